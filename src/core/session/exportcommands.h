#pragma once
// The database exports of the File menu: "Export as SQL", "Export as SQLite database", "Export as
// Excel" and "Export as HTML". The SQL script and the SQLite file hold the full table; the
// spreadsheet and the grid page what the table view holds.

#include "report/gridexport.h"
#include "report/reportcontext.h"
#include "report/sqlexport.h"
#include "session/services.h"
#include "session/session.h"

#include <optional>
#include <string_view>
#include <vector>

namespace skyledger {

struct SqlExportOptions {
    fs::path file; // without extension it gets ".sql"
    SqlDialect dialect = SqlDialect::MariaDb;
};
CommandResult exportAsSql(Session& session, const SqlExportOptions& options);

// A file name without extension gets ".sqlite".
CommandResult exportAsSqlite(Session& session, const fs::path& file);

// What the table view holds and shows.
struct GridExportOptions {
    fs::path file;
    TableSnapshot shown;                          // the table the view shows; none: the current selection
    std::vector<FieldId> columns;                 // the view's visible columns, in order
    std::optional<std::vector<std::size_t>> rows; // the marked rows (0-based); none: every row
};
GridTexts gridTexts(const Session& session, const GridExportOptions& options);

// The file always gets the extension ".xlsx" (the old binary format is not written).
CommandResult exportAsExcel(Session& session, const GridExportOptions& options);
// A file name without extension gets ".html".
CommandResult exportAsHtml(Session& session, const GridExportOptions& options);

inline constexpr std::string_view kSqlExtension = ".sql";
inline constexpr std::string_view kSqliteExtension = ".sqlite";
inline constexpr std::string_view kXlsxExtension = ".xlsx";
inline constexpr std::string_view kGridHtmlExtension = ".html";

// The save dialogs, in the documents folder (the grid page in the HTML folder) with the name
// "skyledger".
SaveDialogSetup sqlSaveDialogSetup(const Session& session);
SaveDialogSetup sqliteSaveDialogSetup(const Session& session);
SaveDialogSetup excelSaveDialogSetup(const Session& session);
SaveDialogSetup gridHtmlSaveDialogSetup(const Session& session);

} // namespace skyledger
