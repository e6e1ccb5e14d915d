#pragma once
// The statistics reports: "Date Statistics in HTML", "Complete ...", "Min/Max by Field/Date",
// "Two-Dimensional Summary ...", "By Orbital Parameters" (in HTML), "Section Statistiks" and
// "Time between Failures".

#include "session/completechoice.h"
#include "session/services.h"
#include "session/session.h"
#include "summary/fieldgroup.h"
#include "summary/orbitclasses.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

struct DateStatisticsOptions {
    fs::path file;
    std::optional<std::string> title; // nothing: "Title for Launch Tables"
};
// Sorts the current selection (the full table when empty) by date, where it stays, and writes its
// date statistics with the page settings' header and footer flags.
CommandResult dateStatisticsInHtml(Session& session, const DateStatisticsOptions& options, OutputServices& services);

struct CompleteReportOptions {
    fs::path file;
    SummaryChoice choice; // the grouped tables' field and grouping, also the summaries' field
    CompleteChoice sections;
    // Told the name of each part as it starts (the desktop program's status line).
    std::function<void(const std::string& part)> progress;
};
// "Complete ...": the grouped tables of the current selection (the full table when empty), then
// the chosen summaries and pictures, all in one page whose end is written once, by its last
// part. Save-only chart mode is on from the start; a part links only pictures that were saved.
// From the summaries by year on, secondary payloads are left out. The current selection and the
// recorded step kind stay as they were. An existing file of that name is replaced. Throws
// Error("Please Select a Field to aggregate!") without a usable field, before writing.
CommandResult completeInHtml(Session& session, const CompleteReportOptions& options, OutputServices& services);

struct MinMaxOptions {
    fs::path file;
    SummaryChoice choice; // the field, grouping and order (sortOrder 0 rows, 1 max, 2 average, else sum)
};
// "Min/Max by Field/Date". Throws Error("Please select a Field!") without a usable field.
CommandResult minMaxInHtml(Session& session, const MinMaxOptions& options, OutputServices& services);

struct TwoDimensionalOptions {
    fs::path file;
    SummaryChoice rows; // the row field and its grouping
    std::optional<FieldId> columnField;
    std::optional<bool> saveCharts; // save-only mode for this page; nothing: as it stands
};
// "Two-Dimensional Summary ...": always a whole page. Throws Error("Please Select a Field!")
// without two usable fields.
CommandResult twoDimensionalInHtml(Session& session, const TwoDimensionalOptions& options, OutputServices& services);

struct OrbitClassesPageOptions {
    fs::path file;
    int classCount = 10;
    OrbitParameter parameter = OrbitParameter::Perigee;
    double minimum = 0; // with minimum < maximum the classes' bounds
    double maximum = 0;
    std::optional<bool> saveCharts;
};
// "By Orbital Parameters" in HTML. Fewer records than classes: Error "%d Entries are too less
// for %d classes", nothing written. Records step kind 11.
CommandResult orbitClassesInHtml(Session& session, const OrbitClassesPageOptions& options, OutputServices& services);

// What follows the two pages of "Specials": their chart as save-only mode stands (saved beside
// the page as ".png" while it is on, else shown), saved in any case, or none.
enum class ChartAfterPage { AsModeStands, Save, None };

struct SectionStatisticsOptions {
    fs::path file;
    int sections = 5; // 1 or more
    ChartAfterPage chart = ChartAfterPage::AsModeStands;
};
// "Section Statistiks": the page of the current selection (the full table when empty), then its
// chart. A number of sections below 1 is refused (Error) before anything is written.
CommandResult sectionStatistics(Session& session, const SectionStatisticsOptions& options, OutputServices& services);
inline constexpr std::string_view kSectionsCaption = "Number of Sections";
inline constexpr std::string_view kSectionsPrompt = "Sections?";

struct TimeBetweenFailuresOptions {
    fs::path file;
    ChartAfterPage chart = ChartAfterPage::AsModeStands;
};
// "Time between Failures": the current selection (the full table when empty) is sorted by date,
// where it stays; the page links the chart's picture when one was saved.
CommandResult timeBetweenFailures(Session& session, const TimeBetweenFailuresOptions& options,
                                  OutputServices& services);

} // namespace skyledger
