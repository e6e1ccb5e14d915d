#pragma once
// The success, interval and comparison charts of the "&Charts" menu, and the charts that the
// two statistics commands of "Specials" draw after their pages.

#include "session/charttarget.h"
#include "summary/comparisonrows.h"

#include <optional>
#include <string>

namespace skyledger {

struct SuccessChartOptions {
    std::optional<std::string> title; // nothing: the stored title of the chart's field
    ChartTarget target;
};

// "Summarized Success Chart": the current selection (the full table when empty); title "Title for
// Success Stats". A picture is saved with extension ".png".
CommandResult summarizedSuccessChart(Session& session, const SuccessChartOptions& options, OutputServices& services);
// "Trend Chart": title "Title for Trendchart".
CommandResult trendChart(Session& session, const SuccessChartOptions& options, OutputServices& services);
// "Days between Launches": an empty current selection becomes the full table, then
// "E&xclude Secondary Payloads" runs on it (step kind 3) and it is sorted by date; title "Title
// for Trendchart".
CommandResult daysBetweenLaunchesChart(Session& session, const SuccessChartOptions& options, OutputServices& services);
// The chart of "Time between Failures": the current selection (the full table when empty), which
// is sorted by date; title the HTML page title. A picture is saved with extension ".png".
CommandResult timeBetweenFailuresChart(Session& session, const SuccessChartOptions& options, OutputServices& services);

struct SectionsChartOptions {
    int sections = 5;                 // 1 or more
    std::optional<std::string> title; // nothing: the HTML page title
    ChartTarget target;
};
// The chart of "Section Statistiks", over the current selection in its order. A picture is
// saved with extension ".png"; a number of sections below 1 is refused (Error).
CommandResult sectionsChart(Session& session, const SectionsChartOptions& options, OutputServices& services);

struct CompareChartOptions {
    ComparisonChoice choice;          // names of the current and the stored selection, the years
    std::optional<std::string> title; // nothing: "Title for Date Summary"
    ChartTarget target;
};
// "Compare Two Series" and "Compare Success of two Series": the current selection (the full table
// when empty) against the stored one. Without a stored selection: Error, nothing drawn (the
// desktop program does nothing then and never calls these).
CommandResult compareTwoSeriesChart(Session& session, const CompareChartOptions& options, OutputServices& services);
CommandResult compareSuccessChart(Session& session, const CompareChartOptions& options, OutputServices& services);
inline constexpr std::string_view kNoStoredSelection = "No stored Selection to compare with (Store Selektion)!";

} // namespace skyledger
