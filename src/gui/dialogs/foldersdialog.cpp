/*
 * A non-modal dialog with four path edits for the CSV, HTML, chart and script output folders,
 * whose values go into an OutputFolders owned by the caller. The constructor first fills the edits
 * from the documents and common folders. It then lets the stored control state replace those
 * values and adds a trailing '/' to each path. Finally it applies once, so the run's folders are
 * set even if "OK" is never pressed. "OK" applies again, warns about paths that are not
 * directories and closes. The destructor stores the controls' state.
 */
#include "dialogs/foldersdialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "help.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

namespace {

// Appends '/' unless the path is empty or already ends in one. For example, "C:/out" becomes
// "C:/out/", while "" stays "" and does not turn into the root "/".
QString withSeparator(QString path)
{
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

FoldersDialog::FoldersDialog(const Folders& folders, OutputFolders& outputfolders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_outputFolders(outputfolders), m_csv(new PathEdit(this)),
      m_html(new PathEdit(this)), m_charts(new PathEdit(this)), m_script(new PathEdit(this))
{
    // The dialog's object name is the section that the restore and save calls below use, so it has
    // to be set before restoreWindowControls runs.
    setObjectName(fromCp(kFoldersSection));
    setWindowTitle(tr("Directory Settings"));
    setModal(false);
    m_csv->setObjectName(fromCp(kCsvFolderKey.key));
    m_html->setObjectName(fromCp(kHtmlFolderKey.key));
    m_charts->setObjectName(fromCp(kChartFolderKey.key));
    m_script->setObjectName(fromCp(kScriptFolderKey.key));

    auto* form = new QFormLayout;
    form->addRow(tr("CSV Output folder"), m_csv);
    form->addRow(tr("HTML Output Folder"), m_html);
    form->addRow(tr("Charts Output Folder"), m_charts);
    form->addRow(tr("Script Output Folder"), m_script);
    QDialogButtonBox* buttons =
        okCancelHelpButtons(this, m_folders.settingsFile(), tr("&Cancel"), tr("&Hilfe"),
                            QStringLiteral("/skyledger-folders.shtml"), [this] { applyAndClose(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(560);

    // These are only defaults: the three report folders start at the documents folder and scripts
    // at the common folder. restoreWindowControls may then replace them with stored paths.
    for (PathEdit* edit : {m_csv, m_html, m_charts})
        edit->setPath(fromPath(m_folders.documents));
    m_script->setPath(fromPath(m_folders.common));
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    // This runs after the restore, so stored paths without a trailing '/' get one as well.
    for (PathEdit* edit : {m_csv, m_html, m_charts, m_script})
        edit->setPath(withSeparator(edit->path()));
    // The output folders match the edits from construction onwards, not only after "OK".
    apply();
}

FoldersDialog::~FoldersDialog()
{
    // State is saved on destruction, so edits made before closing without "OK" are stored too.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
}

QStringList FoldersDialog::apply()
{
    OutputFolders& out = m_outputFolders;
    // The separator is added again because the user may have typed a path without one since
    // construction.
    out.csv = toPath(withSeparator(m_csv->path()));
    out.html = toPath(withSeparator(m_html->path()));
    out.chart = toPath(withSeparator(m_charts->path()));
    out.script = toPath(withSeparator(m_script->path()));
    QStringList missing;
    const std::pair<QString, PathEdit*> checks[] = {{tr("CSV Folder does not exist:"), m_csv},
                                                    {tr("HTML Folder does not exist:"), m_html},
                                                    {tr("Chart Folder does not exist:"), m_charts},
                                                    {tr("Script Folder does not exist:"), m_script}};
    // Each path that is not an existing directory gives one entry: its label, a line break and the
    // path as typed.
    for (const auto& [label, edit] : checks)
        if (!QFileInfo(edit->path()).isDir())
            missing << label + QLatin1Char('\n') + edit->path();
    return missing;
}

void FoldersDialog::applyAndClose()
{
    const QStringList missing = apply();
    // Missing folders only produce a warning. The folders are already applied, and the dialog
    // accepts in either case.
    if (!missing.isEmpty())
        QMessageBox::warning(this, windowTitle(), missing.join(QStringLiteral("\n\n")));
    QDialog::accept();
}

} // namespace skyledger
