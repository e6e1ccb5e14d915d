/*
 * Each chart command follows the same path: a ChartCommandRun is built from the session and
 * services, startChartTarget picks the output file, and a ChartJob is titled with the option's
 * title or a stored settings title. The chart function's result then goes through pictureResult.
 * The two interval charts pass a copy of the selection to their chart function and store that
 * table back as the current selection afterwards. The comparison charts check for a stored
 * selection before any chart target is started.
 */
#include "session/successchartcommands.h"

#include "chart/successcharts.h"
#include "session/steps.h"

namespace skyledger {

CommandResult summarizedSuccessChart(Session& session, const SuccessChartOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    ChartJob job = charts.job(options.title.value_or(session.settings().titles.successTitle));
    return pictureResult(chartSummarizedSuccess(job, session.outputSelection(), file));
}

CommandResult trendChart(Session& session, const SuccessChartOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    ChartJob job = charts.job(options.title.value_or(session.settings().titles.trendTitle));
    return pictureResult(chartTrend(job, session.outputSelection(), file));
}

CommandResult daysBetweenLaunchesChart(Session& session, const SuccessChartOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    // One entry per launch; the fallback comes first, so an empty selection is no error. Only an
    // empty full table leaves nothing to exclude from.
    if (!session.outputSelection().empty())
        SelectionCommands(session).excludeSecondaryPayloads();
    // The copy is taken after the exclusion, so it holds only what excludeSecondaryPayloads left,
    // or the full table when the output selection was empty.
    LaunchTable records = session.currentSelection();
    ChartJob job = charts.job(options.title.value_or(session.settings().titles.trendTitle));
    const std::optional<fs::path> saved = chartDaysBetweenLaunches(job, records, file);
    // The table handed to the chart becomes the current selection, so the date order the header
    // describes is what later commands see.
    session.setCurrentSelection(std::move(records));
    return pictureResult(saved);
}

CommandResult timeBetweenFailuresChart(Session& session, const SuccessChartOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    // Taken from outputSelection, so an empty current selection ends up as the full table once it
    // is stored back below.
    LaunchTable records = session.outputSelection();
    // This chart is titled with the HTML page title, not with one of the chart titles.
    ChartJob job = charts.job(options.title.value_or(session.settings().page.title));
    const std::optional<fs::path> saved = chartTimeBetweenFailures(job, records, file);
    session.setCurrentSelection(std::move(records));
    return pictureResult(saved);
}

CommandResult sectionsChart(Session& session, const SectionsChartOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    ChartJob job = charts.job(options.title.value_or(session.settings().page.title));
    // options.sections goes to chartSections as it is; this function does no check of its own.
    return pictureResult(chartSections(job, session.outputSelection(), file, options.sections));
}

namespace {

// Throws before any rows are built, so a missing stored selection never reaches comparisonRows.
// The current side is the output selection, the other side the stored one.
ComparisonRows compared(Session& session, const CompareChartOptions& options)
{
    if (session.storedSelection().empty())
        throw Error(std::string(kNoStoredSelection));
    return comparisonRows(session.outputSelection(), session.storedSelection(), options.choice.onlyCommonYears);
}

} // namespace

CommandResult compareTwoSeriesChart(Session& session, const CompareChartOptions& options, OutputServices& services)
{
    // The rows are built before the ChartCommandRun and chart target exist, so the Error leaves no
    // target started.
    const ComparisonRows rows = compared(session, options);
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    ChartJob job = charts.job(options.title.value_or(session.settings().titles.dateTitle));
    return pictureResult(chartCompareSeries(job, rows, options.choice.name1, options.choice.name2, file));
}

CommandResult compareSuccessChart(Session& session, const CompareChartOptions& options, OutputServices& services)
{
    const ComparisonRows rows = compared(session, options);
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    ChartJob job = charts.job(options.title.value_or(session.settings().titles.dateTitle));
    return pictureResult(chartCompareSuccess(job, rows, options.choice.name1, options.choice.name2, file));
}

} // namespace skyledger
