/*
 * Connects four host commands, found by object name, to export handlers. Each handler asks for a
 * target file with a save dialog set up from the session and stops if none is chosen. It then runs
 * the export through the host's run. The SQL and SQLite exports need only the file, and SQL always
 * uses the MariaDb dialect. The Excel and HTML exports start from the host's viewGrid options and
 * add the file to them.
 */
#include "menus/databaseexportmenu.h"

#include "menus/outputdialogs.h"
#include "session/exportcommands.h"

#include <QAction>

namespace skyledger {

DatabaseExportMenu::DatabaseExportMenu(CommandHost& host) : m_host(host)
{
    connect(host.command("ExportasSQL"), &QAction::triggered, this, &DatabaseExportMenu::exportAsSql);
    connect(host.command("ExportasHTML"), &QAction::triggered, this, &DatabaseExportMenu::exportAsHtml);
    connect(host.command("ExportasExcel"), &QAction::triggered, this, &DatabaseExportMenu::exportAsExcel);
    connect(host.command("ExportasSQLitedatabase"), &QAction::triggered, this, &DatabaseExportMenu::exportAsSqlite);
}

void DatabaseExportMenu::exportAsSql()
{
    const auto file = askSaveFile(m_host.window(), sqlSaveDialogSetup(m_host.session()), tr("Export Database"));
    if (file)
        m_host.run([&] { skyledger::exportAsSql(m_host.session(), {*file, SqlDialect::MariaDb}); });
}

void DatabaseExportMenu::exportAsSqlite()
{
    const auto file = askSaveFile(m_host.window(), sqliteSaveDialogSetup(m_host.session()), tr("Export Database"));
    if (file)
        m_host.run([&] { skyledger::exportAsSqlite(m_host.session(), *file); });
}

void DatabaseExportMenu::exportAsExcel()
{
    const auto file = askSaveFile(m_host.window(), excelSaveDialogSetup(m_host.session()), tr("Export Database"));
    if (!file)
        return;
    // Anything viewGrid puts in the file field is overwritten by the chosen path on the next line.
    GridExportOptions options = viewGrid(m_host, false);
    options.file = *file;
    m_host.run([&] { skyledger::exportAsExcel(m_host.session(), options); });
}

void DatabaseExportMenu::exportAsHtml()
{
    const auto file = askSaveFile(m_host.window(), gridHtmlSaveDialogSetup(m_host.session()), tr("Export Database"));
    if (!file)
        return;
    GridExportOptions options = viewGrid(m_host, false);
    options.file = *file;
    m_host.run([&] { skyledger::exportAsHtml(m_host.session(), options); });
}

} // namespace skyledger
