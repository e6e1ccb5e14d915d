#pragma once
// "Directory Settings": the CSV, HTML, chart and script output folders.

#include <QDialog>

namespace skyledger {

class PathEdit;

class Tchartsettingsform : public QDialog {
    Q_OBJECT

public:
    explicit Tchartsettingsform(QWidget* parent = nullptr);
    ~Tchartsettingsform() override;

    // The edits' paths become the run's folders (with a trailing separator); returns the lines
    // for folders that do not exist.
    QStringList apply();

private:
    void Okbutclick();

    PathEdit* m_csv;
    PathEdit* m_html;
    PathEdit* m_charts;
    PathEdit* m_script;
};

} // namespace skyledger
