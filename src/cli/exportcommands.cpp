/*
 * Provides four database and grid export commands. Each command parses its own arguments with
 * CommandArgs and takes exactly one positional output file. It then passes the session and the
 * options to the matching export function. The xlsx and HTML grid exports share gridOptions, which
 * takes the columns from --fields or else from the settings file.
 */
#include "cli/cliargs.h"

#include "session/exportcommands.h"

namespace skyledger::cli {

const char* const kExportUsage = R"(
Database exports:
  export-sql OUT [--dialect 0|1|2]
                       the full table as an SQL script that creates and fills the tables
                       rocket and payloads (CP1252, CR LF; OUT without extension gets .sql);
                       dialect 0 MySQL/MariaDB (default; load it with
                       mariadb --default-character-set=latin1), 1 plain (SQLite,
                       PostgreSQL), 2 SQL Server
  export-sqlite OUT    the same tables and indexes as a ready SQLite database file
                       (OUT without extension gets .sqlite)
  export-xlsx OUT [--fields 0,1,...]
                       the current selection as a spreadsheet (.xlsx): a heading row,
                       then the table texts of the fields, one record a row
  export-grid-html OUT [--fields 0,1,...]
                       the same as one HTML table in a UTF-8 page
  --fields defaults to the visible columns stored by the desktop program.
)";

namespace {

void exportSql(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--dialect"}, {});
    // The MariaDB dialect applies unless --dialect is given.
    SqlExportOptions options{outputFile(a, "export-sql"), SqlDialect::MariaDb};
    if (a.named.contains("--dialect")) {
        // numberOption rejects a value that is not a number. sqlDialectFromCode gives nothing for
        // an unknown code, so "--dialect 3" ends as a usage error.
        const auto dialect = sqlDialectFromCode(numberOption(a, "--dialect"));
        if (!dialect)
            throw UsageError("--dialect takes 0, 1 or 2");
        options.dialect = *dialect;
    }
    exportAsSql(c.session, options);
}

void exportSqlite(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {}, {});
    exportAsSqlite(c.session, outputFile(a, "export-sqlite"));
}

// Shared by export-xlsx and export-grid-html. command only shapes the usage message when the
// output file is missing.
GridExportOptions gridOptions(const CommandArgs& a, std::string_view command, CliContext& c)
{
    GridExportOptions options;
    options.file = outputFile(a, command);
    if (const auto fields = a.named.find("--fields"); fields != a.named.end())
        options.columns = parseFieldList(fields->second);
    else
        options.columns = visibleColumns(IniFile(c.session.folders().settingsFile()));
    return options;
}

void exportXlsx(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--fields"}, {});
    exportAsExcel(c.session, gridOptions(a, "export-xlsx", c));
}

void exportGridHtml(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--fields"}, {});
    exportAsHtml(c.session, gridOptions(a, "export-grid-html", c));
}

} // namespace

const std::vector<CliCommand>& exportCommands()
{
    // Built once on first use. The names must match the entry lines of kExportUsage, or
    // commandHelp cannot find the command's help.
    static const std::vector<CliCommand> commands = {
        {"export-sql", exportSql},
        {"export-sqlite", exportSqlite},
        {"export-xlsx", exportXlsx},
        {"export-grid-html", exportGridHtml},
    };
    return commands;
}

} // namespace skyledger::cli
