/*
 * Builds a DateChartHook for the report writers. When the current chart run is in save-only mode,
 * the hook draws the date chart a page asks for, saves it under the run's next numbered file name
 * and returns that path. An Error goes to the message sink and the page gets no picture.
 */
#include "session/charthooks.h"

#include "chart/datecharts.h"

namespace skyledger {

namespace {

std::optional<fs::path> drawDateChart(ChartSink& sink, const LaunchTable& records, const fs::path& pageFile,
                                      const DateChartRequest& request, const ReportContext& context)
{
    // The run is read from currentChartRun at each call, so the hook follows whichever run is
    // current then, not one fixed when it was made.
    ChartRun& run = currentChartRun();
    if (!run.chartsToFile)
        return std::nullopt;
    ChartJob job{run, sink, context.language, context.titles.dateTitle};
    const fs::path file = nextChartFileName(run, pageFile, context.folders.chart);
    LaunchTable copy; // the year builders sort what they get
    switch (request.chart) {
    case DateChart::Year:
        // The year builders take a table they may change, so only these cases copy `records`.
        copy = records;
        return chartByYear(job, copy, file, request.kind, request.averageYears, request.includeEmptyYears);
    case DateChart::PayloadsByYear: copy = records; return chartPayloadsByYear(job, copy, file, request.kind);
    case DateChart::Month: return chartByMonth(job, records, file, request.kind);
    case DateChart::DayInMonth: return chartByDayInMonth(job, records, file, request.kind);
    case DateChart::DayInYear: return chartByDayInYear(job, records, file, request.kind);
    case DateChart::DayInWeek: return chartByDayInWeek(job, records, file, request.kind, request.hoursToGmt);
    }
    // A chart value outside the listed cases yields no picture.
    return std::nullopt;
}

} // namespace

DateChartHook makeDateChartHook(ChartSink& sink, MessageSink& messages)
{
    return [&sink, &messages](const LaunchTable& records, const fs::path& pageFile, const DateChartRequest& request,
                              const ReportContext& context) -> std::optional<fs::path> {
        try {
            return drawDateChart(sink, records, pageFile, request, context);
        } catch (const Error& e) {
            messages.error(e.what());
            return std::nullopt;
        }
    };
}

} // namespace skyledger
