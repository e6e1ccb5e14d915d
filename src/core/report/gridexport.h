#pragma once
// What the table view holds, as a grid of texts: the headings of the shown columns, then one row
// per record with the view's texts. "Selected Part as &CSV...", "Export as Excel" and "Export as
// HTML" write it.

#include "base/files.h"
#include "record/fields.h"
#include "settings/inifile.h"

#include <span>
#include <string>
#include <vector>

namespace skyledger {

// UTF-8 cell texts, the heading row first.
using GridTexts = std::vector<std::vector<std::string>>;

// The headings of `columns` in `language`, then for each record (all of `records`, or the 0-based
// `rows` of it that exist, in the order given) the table-view texts of those columns.
GridTexts gridTexts(const LaunchTable& records, std::span<const FieldId> columns, Language language);
GridTexts gridTexts(const LaunchTable& records, std::span<const FieldId> columns, Language language,
                    std::span<const std::size_t> rows);

// The table view's columns (fields 0 to 20) that the "Visible Columns" settings show, in order.
std::vector<FieldId> visibleColumns(const IniFile& settings);

// A UTF-8 page with one table: a heading row and a row per grid row, every text HTML-escaped;
// CR LF line ends.
std::string gridHtmlText(const GridTexts& grid);

// The grid as an HTML page; written under a temporary name and renamed over `file`. Throws
// Error(cantWriteMessage) on failure, leaving `file` as it was.
void writeGridHtml(const fs::path& file, const GridTexts& grid);

// The grid as a spreadsheet (.xlsx): one sheet, row 1 the headings, then one row per grid row,
// every cell a text. Written under a temporary name and renamed over `file`; throws
// Error(cantWriteMessage) on failure, leaving `file` as it was.
void writeGridXlsx(const fs::path& file, const GridTexts& grid);

} // namespace skyledger
