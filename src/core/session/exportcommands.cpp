/*
 * Writes the File menu's database exports and sets up their save dialogs. The SQL script and the
 * SQLite file take the session's full table. The Excel and grid HTML exports take the view's
 * snapshot, or else the current selection, through gridTexts. Each export returns the one file it
 * wrote, with the extension it ended up with.
 */
#include "session/exportcommands.h"

#include "base/strings.h"
#include "report/sqlitedatabase.h"

namespace skyledger {

namespace {

fs::path withDefaultExtension(const fs::path& file, std::string_view extension)
{
    // Any extension the user typed is kept, even a foreign one; only a bare name such as "out"
    // becomes "out.sql".
    return file.has_extension() ? file : changeFileExt(file, extension);
}

constexpr std::string_view kProposedName = "skyledger";

SaveDialogSetup saveSetup(std::string typeName, std::vector<std::string> masks, std::string_view extension,
                          fs::path folder)
{
    // Dropping the dot gives the dialog's suffix, e.g. "sqlite", and the proposed name is
    // "skyledger" plus the dotted extension, e.g. "skyledger.sqlite".
    return {std::move(typeName), std::move(masks), std::string(extension.substr(1)), std::move(folder),
            std::string(kProposedName) + std::string(extension)};
}

} // namespace

CommandResult exportAsSql(Session& session, const SqlExportOptions& options)
{
    const fs::path target = withDefaultExtension(options.file, kSqlExtension);
    writeSqlScript(target, options.dialect, session.fullTable());
    return {{target}, {}};
}

CommandResult exportAsSqlite(Session& session, const fs::path& file)
{
    const fs::path target = withDefaultExtension(file, kSqliteExtension);
    writeSqliteDatabase(target, session.fullTable());
    return {{target}, {}};
}

GridTexts gridTexts(const Session& session, const GridExportOptions& options)
{
    // A snapshot from the view wins over the session's current selection.
    const LaunchTable& records = options.shown ? *options.shown : session.currentSelection();
    // With marked rows only those indexes are written; without them every row is.
    if (options.rows)
        return gridTexts(records, options.columns, session.language(), *options.rows);
    return gridTexts(records, options.columns, session.language());
}

CommandResult exportAsExcel(Session& session, const GridExportOptions& options)
{
    // The extension is compared ASCII case-insensitively, so "Data.XLSX" stays as it is, while
    // "data" and "data.xls" both end in ".xlsx".
    const fs::path target = sameTextAscii(options.file.extension().string(), kXlsxExtension)
                                ? options.file
                                : changeFileExt(options.file, kXlsxExtension);
    writeGridXlsx(target, gridTexts(session, options));
    return {{target}, {}};
}

CommandResult exportAsHtml(Session& session, const GridExportOptions& options)
{
    const fs::path target = withDefaultExtension(options.file, kGridHtmlExtension);
    writeGridHtml(target, gridTexts(session, options));
    return {{target}, {}};
}

SaveDialogSetup sqlSaveDialogSetup(const Session& session)
{
    return saveSetup("SQL Files", {"*.sql"}, kSqlExtension, session.folders().documents);
}

SaveDialogSetup sqliteSaveDialogSetup(const Session& session)
{
    return saveSetup("SQLite Databases", {"*.sqlite", "*.db"}, kSqliteExtension, session.folders().documents);
}

SaveDialogSetup excelSaveDialogSetup(const Session& session)
{
    return saveSetup("Excel Files", {"*.xlsx"}, kXlsxExtension, session.folders().documents);
}

SaveDialogSetup gridHtmlSaveDialogSetup(const Session& session)
{
    // Unlike the other three dialogs, the grid page opens in the HTML folder of the settings
    // rather than the documents folder.
    return saveSetup("HTML", {"*.htm", "*.html", "*.shtml"}, kGridHtmlExtension, session.settings().folders.html);
}

} // namespace skyledger
