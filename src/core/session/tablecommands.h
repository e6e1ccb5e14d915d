#pragma once
// The commands that write the launch tables: "Table in &HTML...", "Selected Part as HTML", "Table
// grouped in HTML", "Payloads per Launcher", "&Table in CSV...", "Selected Part as &CSV...",
// "Table in HTML one page per Year", the two orbit tables of the Specials menu, and "Export
// Extended Skyledger.txt File".

#include "report/yearpages.h"
#include "selection/orbitselection.h"
#include "session/exportcommands.h"
#include "session/services.h"
#include "session/session.h"
#include "summary/fieldgroup.h"

#include <optional>
#include <string>
#include <vector>

namespace skyledger {

struct TableHtmlOptions {
    fs::path file;
    // "Selected Part as HTML": the rows of `shown` (0-based, both included), the table the view
    // shows; without it the current selection (the full table when that is empty).
    TableSnapshot shown;
    long first = -1;
    long last = -1;
    bool orbitMode = false; // the orbit tables: perigee, apogee, inclination and time in orbit
};
CommandResult tableInHtml(Session& session, const TableHtmlOptions& options, OutputServices& services);

struct GroupedTablesOptions {
    fs::path file;
    SummaryChoice grouping; // its field and how the field's keys are cut
};
// Throws Error("Please Select a Field to aggregate!") without a field (or with the success field).
CommandResult tableGroupedInHtml(Session& session, const GroupedTablesOptions& options, OutputServices& services);

CommandResult payloadsPerLauncher(Session& session, const fs::path& file, OutputServices& services);

CommandResult tableInCsv(Session& session, const fs::path& file, OutputServices& services);

// The marked rows of the table view with its visible columns, as the view shows them (see
// gridTexts); the file gets the extension ".csv".
CommandResult selectedPartAsCsv(Session& session, const GridExportOptions& options);

struct YearPagesCommandOptions {
    fs::path indexFile; // "uebersicht.shtml" is what the save dialog proposes
    YearPageOptions pages;
    bool pictures = true; // the chart of each chosen count table
};
inline constexpr std::string_view kYearIndexFileName = "uebersicht.shtml";
// Pages of the full table, with a bar chart of successes and failures after each chosen count
// table (grouped by the summary choice at "first two Words"); leaves save-only chart mode on and
// that grouping, as the desktop program always did. The note is "Skyledger files from %d to %d created!".
CommandResult tableInHtmlPerYear(Session& session, const YearPagesCommandOptions& options, OutputServices& services);

// "Only Payloads in Orbit" / "Only reentred Payloads" (with the reentered filter's choice): the
// current selection (the full table when empty) filtered and sorted by `sort`. Throws Error("No
// Records selected!") when it holds fewer than two records; the table is then written with
// tableInHtml in orbit mode.
void selectOrbitTable(Session& session, std::optional<ReentryChoice> reentered, const SortOrbitParams& sort);

// The full table as the extended launch-log text; a file name without extension gets ".txt".
CommandResult exportExtended(Session& session, const fs::path& file);
inline constexpr std::string_view kTextExtension = ".txt";

} // namespace skyledger
