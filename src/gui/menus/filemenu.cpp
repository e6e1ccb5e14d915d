/*
 * Connects the File and Help commands to handlers that ask for a path with a Qt file dialog and
 * then run a session operation through the host. Window state changes only after a successful run:
 * after a launch log import or a data load, the host shows the result, is marked open, and after
 * an import the field selection dialog gets fresh value lists. An empty path from a cancelled
 * dialog ends each command before anything runs.
 */
#include "menus/filemenu.h"

#include "dialogs/aboutdialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "guihelpers.h"
#include "help.h"
#include "render/qtext.h"
#include "session/tablecommands.h"
#include "settings/hosts.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QStatusBar>

namespace skyledger {

namespace {

const QString kDatabaseFilter = QStringLiteral("Skyledger Databases (*.ldbf)");
const QString kTextFilter = QStringLiteral("Text Files (*.txt)");
const QString kAnythingFilter = QStringLiteral("Anything (*)");

} // namespace

FileMenu::FileMenu(CommandHost& host) : m_host(host)
{
    connect(host.command("OpenTextFile"), &QAction::triggered, this, &FileMenu::openTextFile);
    connect(host.command("SaveData"), &QAction::triggered, this, &FileMenu::saveData);
    connect(host.command("LoadData"), &QAction::triggered, this, &FileMenu::loadData);
    connect(host.command("ExportExtended"), &QAction::triggered, this, &FileMenu::exportExtended);
    // Close is connected directly to the window's close slot, with no handler of its own.
    connect(host.command("Close"), &QAction::triggered, host.window(), &QWidget::close);

    connect(host.command("Help"), &QAction::triggered, this, &FileMenu::openHelp);
    connect(host.command("Info"), &QAction::triggered, this, &FileMenu::showAbout);
}

void FileMenu::openTextFile()
{
    Session& session = m_host.session();
    const Folders& folders = session.folders();
    // The filter list starts with "Anything", but the text filter is preselected through selected.
    QString selected = kTextFilter;
    const QString file =
        QFileDialog::getOpenFileName(m_host.window(), tr("Open TextFile"), fromPath(folders.launchLogFile()),
                                     kAnythingFilter + QStringLiteral(";;") + kTextFilter, &selected);
    if (file.isEmpty())
        return;
    std::string message;
    // run returns false when the import fails, and then the view, the open state and the value
    // lists stay as they were.
    if (!m_host.run([&] {
            message = session.importLaunchLog(toPath(file), folders.catalogueFile(), m_host.services().messages);
        }))
        return;
    m_host.showSelection();
    m_host.setOpen(true);
    // The selection dialog's name lists and orbit modes are refreshed from the newly imported
    // data.
    m_host.dialogs().fieldSelection->setValueLists(session.nameLists(), session.orbitModes());
    m_host.services().messages.info(message);
}

void FileMenu::saveData()
{
    const QString file = QFileDialog::getSaveFileName(m_host.window(), tr("Export Database"),
                                                      fromPath(m_host.session().folders().documents / "skyledger.ldbf"),
                                                      kDatabaseFilter);
    if (!file.isEmpty())
        m_host.run([&] { m_host.session().saveData(toPath(file)); });
}

void FileMenu::loadData()
{
    const QString file =
        QFileDialog::getOpenFileName(m_host.window(), tr("Load Data"), fromPath(m_host.session().folders().documents),
                                     kDatabaseFilter + QStringLiteral(";;") + kAnythingFilter);
    // The sink is built from the window's status bar before the empty check, so it also exists
    // when the dialog was cancelled.
    StatusLineSink sink(m_host.window()->findChild<QStatusBar*>());
    if (file.isEmpty() || !m_host.run([&] { m_host.session().loadData(toPath(file), sink); }))
        return;
    // The view shows the loaded table; the outputs go on reading the current selection.
    m_host.showTable(m_host.session().fullSnapshot());
    m_host.setOpen(true);
}

void FileMenu::exportExtended()
{
    const QString file =
        QFileDialog::getSaveFileName(m_host.window(), tr("Export Database"),
                                     fromPath(m_host.session().folders().documents / "skyledger.txt"), kTextFilter);
    if (!file.isEmpty())
        m_host.run([&] { skyledger::exportExtended(m_host.session(), toPath(file)); });
}

void FileMenu::openHelp()
{
    // The help page is chosen by the session's language, with German getting its own index and
    // every other language the English one.
    openHelpPage(m_host.session().folders().settingsFile(), m_host.session().language() == Language::German
                                                                ? QStringLiteral("/skyledger-index-deutsch.shtml")
                                                                : QStringLiteral("/skyledger-index.shtml"));
}

void FileMenu::showAbout()
{
    const fs::path settingsFile = m_host.session().folders().settingsFile();
    // The about box gets the help site read from the settings file under kHelpSiteKey.
    AboutDialog dialog(fromCp(hostSetting(IniFile(settingsFile), kHelpSiteKey)), m_host.window());
    dialog.exec();
}

} // namespace skyledger
