#pragma once
// CSV files of the launch table: the delimiters, the export columns, the save dialog, and the
// grid's own export of the selected cells.

#include "report/reportcontext.h"

#include <optional>
#include <string>
#include <vector>

namespace skyledger {

// The save dialog of every CSV command: type "Comma Seperated Values" ("*.csv"), default extension
// "CSV", the CSV folder, and the previous file name with extension ".csv" and without folder.
SaveDialogSetup prepareCsvSaveDialog(const fs::path& previousFileName, const ReportContext& context);

// 100 x successes / rows in the shortest general form ("100", "50", "66.6666666666667").
std::string runningSuccessPercent(long successes, long rows);

// One value between string delimiters, a string delimiter inside it doubled so that the file reads
// back as written.
std::string csvText(std::string_view value, char stringDelimiter);

// "&Table in CSV...": the export columns of `context` (field ids 1 to 18, then 0, then 21), one row
// per record or, with `merge`, per launch (mergeLaunchPayloads). Returns the clipboard text (the
// rows without the header line) when context.copyToClipboard is set. Failures throw
// Error(cantWriteMessage); what was written stays.
std::optional<std::string> writeTableCsv(const LaunchTable& table, const fs::path& file, bool merge,
                                         const ReportContext& context);

// "Selected Part as &CSV...": the texts the table view shows (UTF-8; first row the headings), as
// UTF-8 text with a byte-order mark, `separator` between the cells, a cell quoted with '"' (inner
// quotes doubled) when it holds the separator, a quote or a line break; CR LF line ends. The file
// gets the extension ".csv"; returns the path written.
fs::path writeGridCsv(const fs::path& file, const std::vector<std::vector<std::string>>& rows, char separator);
std::string gridCsvText(const std::vector<std::vector<std::string>>& rows, char separator);

} // namespace skyledger
