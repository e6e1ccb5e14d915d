#pragma once
// Launch records as HTML tables: the whole table, a part of it, one table per group of a field's
// values, and the orbit table.

#include "report/reportcontext.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

// A field key cut by the summary field dialog's grouping choice (groupKey).
using GroupKeyFunction = std::function<std::string(std::string_view fieldKey)>;

// One launch from the records at `position`: that record plus the secondary payloads right
// after it at the same date and time, their trimmed payload and alternate names joined by
// " + ". Advances `position` past them.
JoinedRecord joinLaunchRecords(const LaunchTable& records, std::size_t& position);
// The same join, under the name the CSV export knows it by.
inline JoinedRecord mergeLaunchPayloads(const LaunchTable& table, std::size_t& position)
{
    return joinLaunchRecords(table, position);
}
// One record as a row of its own (trimmed names).
JoinedRecord singleLaunchRow(const LaunchRecord& record);
// Launch rows in the records, counted by joinLaunchRecords.
long countLaunches(const LaunchTable& records);

struct RowPosition {
    long number = 0;    // shown in the "Nr." column
    long successes = 0; // successful rows so far, this one included
    long rows = 0;      // rows written so far, this one included: the divisor of "Success %"
};

// The cells of one row, one text without line breaks.
std::string launchCells(const ColumnFlags& columns, const JoinedRecord& row, const RowPosition& position,
                        const ReportContext& context, bool orbitMode = false);
// The same cells, each with its column colour (year pages in mode "Column Colors").
std::string coloredLaunchCells(const ColumnFlags& columns, const JoinedRecord& row, const RowPosition& position,
                               const ReportContext& context, bool orbitMode = false);

struct LaunchTableOptions {
    std::string title; // written as HTML
    bool header = false;
    bool footer = false;
    bool oneEntryPerLaunch = false;
    long first = -1; // -1: the first record
    long last = -1;  // -1: the last record
    bool orbitMode = false;
};
// "Table in &HTML...": the launch-table title and the flags of the context; `first`/`last` give
// the part for "Selected Part as HTML" (0-based, both included).
LaunchTableOptions tableOptions(const ReportContext& context, long first = -1, long last = -1, bool orbitMode = false);

// Writes one launch table page (or appends it). Returns the clipboard text when
// context.copyToClipboard is set.
std::optional<std::string> writeLaunchTable(const LaunchTable& records, const fs::path& file,
                                            const LaunchTableOptions& options, const ReportContext& context);

// "Table grouped in HTML": one table per group of `fieldId` (1 to 21) in one new page. `groupKey`
// cuts a field key by the summary field dialog's grouping choice. Throws Error("Please Select a
// Field to aggregate!") for a field id of 0 or less. With `endPage` false the last group writes no
// page end, so that a report can go on in the same page.
std::optional<std::string> writeGroupedTables(LaunchTable records, const fs::path& file, FieldId fieldId,
                                              const GroupKeyFunction& groupKey, const ReportContext& context,
                                              bool endPage = true);

// "Payloads per Launcher": one table per launch vehicle (field 8, values not cut), one row per
// launch with its payloads joined, whatever "Export: One Entry per Launch" says.
std::optional<std::string> writePayloadsPerLauncher(const LaunchTable& records, const fs::path& file,
                                                    const ReportContext& context);

} // namespace skyledger
