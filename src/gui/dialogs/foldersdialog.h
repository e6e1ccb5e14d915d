#pragma once
// "Directory Settings": the CSV, HTML, chart and script output folders.

#include <QDialog>

namespace skyledger {

class PathEdit;

class FoldersDialog : public QDialog {
    Q_OBJECT

public:
    explicit FoldersDialog(QWidget* parent = nullptr);
    ~FoldersDialog() override;

    // The edits' paths become the run's folders (with a trailing separator); returns the lines
    // for folders that do not exist.
    QStringList apply();

private:
    void accept();

    PathEdit* m_csv;
    PathEdit* m_html;
    PathEdit* m_charts;
    PathEdit* m_script;
};

} // namespace skyledger
