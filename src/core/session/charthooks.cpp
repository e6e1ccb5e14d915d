#include "session/charthooks.h"

#include "chart/datecharts.h"

namespace skyledger {

namespace {

std::optional<fs::path> DrawDateChart(ChartSink& sink, const Satzarray& records, const fs::path& pageFile,
                                      const DateChartRequest& request, const ReportContext& context)
{
    ChartRun& run = CurrentChartRun();
    if (!run.ChartsToFile)
        return std::nullopt;
    ChartJob job{run, sink, context.language, context.titles.titledate};
    const fs::path file = NextChartFileName(run, pageFile, context.folders.chart);
    Satzarray copy; // the year builders sort what they get
    switch (request.chart) {
    case DateChart::Year:
        copy = records;
        return ChartByYear(job, copy, file, request.kind, request.averageYears, request.includeEmptyYears);
    case DateChart::PayloadsByYear: copy = records; return ChartPayloadsByYear(job, copy, file, request.kind);
    case DateChart::Month: return ChartByMonth(job, records, file, request.kind);
    case DateChart::DayInMonth: return ChartByDayInMonth(job, records, file, request.kind);
    case DateChart::DayInYear: return ChartByDayInYear(job, records, file, request.kind);
    case DateChart::DayInWeek: return ChartByDayInWeek(job, records, file, request.kind, request.hoursToGmt);
    }
    return std::nullopt;
}

} // namespace

DateChartHook MakeDateChartHook(ChartSink& sink, MessageSink& messages)
{
    return [&sink, &messages](const Satzarray& records, const fs::path& pageFile, const DateChartRequest& request,
                              const ReportContext& context) -> std::optional<fs::path> {
        try {
            return DrawDateChart(sink, records, pageFile, request, context);
        } catch (const Error& e) {
            messages.error(e.what());
            return std::nullopt;
        }
    };
}

} // namespace skyledger
