#pragma once
// "Directory Settings": the CSV, HTML, chart and script output folders.

#include "settings/folders.h"
#include <QDialog>

namespace skyledger {

class PathEdit;

class FoldersDialog : public QDialog {
    Q_OBJECT

public:
    FoldersDialog(const Folders& folders, OutputFolders& outputfolders, QWidget* parent = nullptr);
    ~FoldersDialog() override;

    // The edits' paths become the run's folders (with a trailing separator); returns the lines
    // for folders that do not exist.
    QStringList apply();

private:
    // "OK": apply, tell about missing folders, close.
    void applyAndClose();

    Folders m_folders;
    OutputFolders& m_outputFolders;
    PathEdit* m_csv;
    PathEdit* m_html;
    PathEdit* m_charts;
    PathEdit* m_script;
};

} // namespace skyledger
