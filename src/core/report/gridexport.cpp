/*
 * Turns a launch table into a grid of texts, a heading row of UTF-8 field headings followed by one
 * row per record over the chosen columns. That grid is written either as a standalone HTML table
 * or as an XLSX workbook. gridTexts builds the grid, and visibleColumns picks the columns from the
 * settings. gridHtmlText and writeGridHtml, or writeGridXlsx, consume the grid, and in every
 * output the first row is treated as headings. The spreadsheet path loads libxlsxwriter at run
 * time once per process and writes into a StagedFile, which is committed only after the workbook
 * has closed without a failure.
 */
#include "report/gridexport.h"

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/sharedlibrary.h"
#include "report/reportfile.h"
#include "report/reporttext.h"
#include "report/stagedfile.h"
#include "settings/visiblecolumns.h"

#include <xlsxwriter.h>

#include <mutex>

namespace skyledger {

namespace {

std::vector<std::string> headingRow(std::span<const FieldId> columns, Language language)
{
    std::vector<std::string> row;
    row.reserve(columns.size());
    for (FieldId id : columns)
        row.push_back(cp1252ToUtf8(fieldHeading(id, language)));
    return row;
}

std::vector<std::string> recordRow(const LaunchRecord& record, std::span<const FieldId> columns)
{
    std::vector<std::string> row;
    row.reserve(columns.size());
    for (FieldId id : columns)
        row.push_back(fieldText(id, record));
    return row;
}

// Every cell is HTML-escaped, and each row ends with CRLF like the fixed page parts.
void appendCells(std::string& page, const std::vector<std::string>& row, std::string_view tag)
{
    page += "<tr>";
    for (const std::string& cell : row) {
        page += '<';
        page += tag;
        page += '>';
        appendHtmlEscaped(page, cell);
        page += "</";
        page += tag;
        page += '>';
    }
    page += "</tr>\r\n";
}

// The page declares UTF-8, matching the converted headings. The "white-space: pre" rule keeps
// blanks and line breaks inside cells as written.
constexpr std::string_view kGridPageHead = "<!DOCTYPE html>\r\n"
                                           "<html>\r\n"
                                           "<head>\r\n"
                                           "<meta charset=\"utf-8\">\r\n"
                                           "<title>Skyledger</title>\r\n"
                                           "<style>\r\n"
                                           "table { border-collapse: collapse; font-family: sans-serif; "
                                           "font-size: small; }\r\n"
                                           "th, td { border: 1px solid #999; padding: 2px 6px; text-align: left; "
                                           "white-space: pre; }\r\n"
                                           "th { background: #ddd; }\r\n"
                                           "</style>\r\n"
                                           "</head>\r\n"
                                           "<body>\r\n"
                                           "<table>\r\n";
constexpr std::string_view kGridPageEnd = "</table>\r\n"
                                          "</body>\r\n"
                                          "</html>\r\n";

} // namespace

GridTexts gridTexts(const LaunchTable& records, std::span<const FieldId> columns, Language language)
{
    GridTexts grid;
    grid.reserve(records.size() + 1);
    grid.push_back(headingRow(columns, language));
    for (const LaunchRecord& record : records)
        grid.push_back(recordRow(record, columns));
    return grid;
}

// Row indexes at or beyond the table's size are skipped without error, and a repeated index gives
// a repeated row. The heading row always comes first.
GridTexts gridTexts(const LaunchTable& records, std::span<const FieldId> columns, Language language,
                    std::span<const std::size_t> rows)
{
    GridTexts grid;
    grid.reserve(rows.size() + 1);
    grid.push_back(headingRow(columns, language));
    for (std::size_t row : rows)
        if (row < records.size())
            grid.push_back(recordRow(records[row], columns));
    return grid;
}

std::vector<FieldId> visibleColumns(const IniFile& settings)
{
    std::vector<FieldId> columns;
    // A column whose key is missing counts as visible. Columns come out in id order from 0 to
    // kTableColumns - 1.
    for (int id = 0; id < kTableColumns; ++id)
        if (settings.readBool(kVisibleColumnsSection, visibleColumnKey(id), true))
            columns.push_back(fieldAt(id));
    return columns;
}

std::string gridHtmlText(const GridTexts& grid)
{
    std::string page(kGridPageHead);
    for (std::size_t r = 0; r < grid.size(); ++r)
        appendCells(page, grid[r], r == 0 ? "th" : "td");
    page += kGridPageEnd;
    return page;
}

void writeGridHtml(const fs::path& file, const GridTexts& grid)
{
    const std::string page = gridHtmlText(grid);
    try {
        // The page is written with writeFileAtomic. Any Error it throws is rethrown as
        // cantWriteMessage naming the file and the original reason.
        writeFileAtomic(file, page);
    } catch (const Error& e) {
        throw Error(cantWriteMessage(file, e.what()));
    }
}

namespace {

// libxlsxwriter is loaded on the first spreadsheet, not linked (see base/sharedlibrary.h): with
// the zip and crypto libraries it pulls in it was the largest start-up cost of every command.
struct XlsxLibrary {
    // Each pointer is typed from the library header's own declaration, so calls through it are
    // checked against those signatures.
    decltype(&workbook_new_opt) newWorkbook = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&workbook_close) closeWorkbook = nullptr;
    decltype(&lxw_strerror) errorText = nullptr;
};

constexpr const char* kXlsxLibraryName = "libxlsxwriter.so.4";

const XlsxLibrary& xlsxLibrary()
{
    // std::call_once marks the initialization done only when the lambda returns normally. After a
    // load or bind error the next call tries again, and api is assigned only once all five symbols
    // are bound.
    static std::once_flag once;
    static XlsxLibrary api;
    std::call_once(once, [] {
        std::string why;
        void* library = openSharedLibrary(kXlsxLibraryName, why);
        if (!library)
            throw Error("The spreadsheet library could not be loaded: " + why);
        XlsxLibrary loaded;
        const auto bind = [&](auto& function, const char* name) {
            if (!bindSymbol(library, function, name))
                throw Error(std::string("The spreadsheet library ") + kXlsxLibraryName + " lacks " + name + ".");
        };
        bind(loaded.newWorkbook, "workbook_new_opt");
        bind(loaded.addWorksheet, "workbook_add_worksheet");
        bind(loaded.writeString, "worksheet_write_string");
        bind(loaded.closeWorkbook, "workbook_close");
        bind(loaded.errorText, "lxw_strerror");
        api = loaded;
    });
    return api;
}

} // namespace

void writeGridXlsx(const fs::path& file, const GridTexts& grid)
{
    const XlsxLibrary& xlsx = xlsxLibrary();
    StagedFile staged(file);
    // Row by row, so the library keeps one row in memory; its own temporary files go beside the
    // target, where there is room for the target anyway.
    std::string folder = (file.has_parent_path() ? file.parent_path() : fs::path(".")).string();
    // The options start zeroed. constant_memory makes the library flush each row as it goes, so
    // rows must be written in ascending order, as the loop does. tmpdir points into folder, which
    // lives until the function returns, after the workbook is closed.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    lxw_workbook* workbook = xlsx.newWorkbook(staged.path().c_str(), &options);
    if (!workbook)
        staged.fail("The spreadsheet could not be started");
    // The library writes the file when the workbook closes, also after an error; so the workbook
    // is closed first and the temporary file thrown away after.
    std::string failure;
    lxw_worksheet* sheet = xlsx.addWorksheet(workbook, nullptr);
    if (!sheet)
        failure = "The spreadsheet could not be started";
    else if (grid.size() > LXW_ROW_MAX)
        failure = "More rows than a spreadsheet holds";
    for (std::size_t r = 0; failure.empty() && r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const std::string& text = grid[r][c];
            // Empty texts are not written, which leaves those cells blank in the sheet.
            if (text.empty())
                continue;
            const lxw_error error =
                xlsx.writeString(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.c_str(), nullptr);
            if (error != LXW_NO_ERROR) {
                // The first library error stops both loops, because the outer condition tests
                // failure; its message comes from lxw_strerror.
                failure = xlsx.errorText(error);
                break;
            }
        }
    }
    // The workbook is closed on every path that gets past creation. A close error is reported only
    // if nothing failed before it.
    const lxw_error closed = xlsx.closeWorkbook(workbook);
    if (failure.empty() && closed != LXW_NO_ERROR)
        failure = xlsx.errorText(closed);
    if (!failure.empty())
        staged.fail(failure);
    // Commit is reached only when failure stayed empty, so the target is replaced only by a
    // completely written workbook.
    staged.commit();
}

} // namespace skyledger
