/*
 * Runs the date-based output commands: the HTML summary page with its optional pictures, the CSV
 * summary and a single date chart. A ChartCommandRun copies the session's chart run when a command
 * starts, and its destructor stores the run's save-only flag and file counter back into the
 * session's chart mode. The HTML page gets its pictures through a DateChartHook that draws only in
 * save-only mode and takes each file name from the same run.
 */
#include "session/chartcommands.h"

#include "chart/datecharts.h"
#include "report/summarycsv.h"

namespace skyledger {

ChartCommandRun::ChartCommandRun(Session& session, OutputServices& services)
    : run(session.chartRun()), m_session(session), m_services(services)
{
}

ChartCommandRun::~ChartCommandRun()
{
    // As a destructor this runs on every exit, exceptions included, so the counter the pictures
    // advanced is kept.
    m_session.chartMode() = {run.chartsToFile, run.fileCounter};
}

ChartJob ChartCommandRun::job(std::string title)
{
    return ChartJob{run, m_services.charts, m_session.language(), std::move(title)};
}

DateChartHook makeDateChartHook(ChartRun& run, ChartSink& sink, MessageSink& messages)
{
    // run, sink and messages are captured by reference and must outlive every call; in
    // dateSummaryInHtml the run is the ChartCommandRun's member, which lives until the command
    // returns.
    return
        [&run, &sink, &messages](const LaunchTable& records, const fs::path& pageFile, const DateChartRequest& request,
                                 const ReportContext& context) -> std::optional<fs::path> {
            if (!run.chartsToFile)
                return std::nullopt;
            try {
                ChartJob job{run, sink, context.language, context.titles.dateTitle};
                return drawDateChart(job, records, nextChartFileName(run, pageFile, context.folders.chart), request);
            } catch (const Error& e) {
                // Only Error is caught here: the page goes on without this picture, and other
                // exceptions propagate to the page writer.
                messages.error(e.what());
                return std::nullopt;
            }
        };
}

CommandResult dateSummaryInHtml(Session& session, const DateSummaryOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    // The counter restarts, so this page's pictures are numbered from the start.
    charts.run.fileCounter = 0;
    if (options.saveCharts)
        charts.run.chartsToFile = *options.saveCharts;
    ReportContext context = session.reportContext();
    // Clipboard copying is asked of the writer only when a clipboard service exists.
    context.copyToClipboard = context.copyToClipboard && static_cast<bool>(services.copyToClipboard);
    DateChartHook hook = makeDateChartHook(charts.run, services.charts, services.messages);
    // The wrapper takes the original hook by value and forces the chosen kind into every picture's
    // request.
    if (options.chartKind)
        hook = [inner = hook, kind = *options.chartKind](const LaunchTable& r, const fs::path& f,
                                                         DateChartRequest request, const ReportContext& c) {
            request.kind = kind;
            return inner(r, f, request, c);
        };
    LaunchTable records = session.outputSelection();
    const auto clipboard = writeDateSummaryPage(options.page, records, options.file, datePageOptionsOf(context),
                                                context, hook, options.hoursToGmt);
    if (clipboard && services.copyToClipboard)
        services.copyToClipboard(*clipboard);
    if (session.settings().flags.launchApplication && services.openFile)
        services.openFile(options.file);
    // Only the page file is reported; pictures saved by the hook are not added.
    return {{options.file}, {}};
}

CommandResult dateSummaryInCsv(Session& session, const DateSummaryCsvOptions& options, OutputServices& services)
{
    LaunchTable records = session.outputSelection();
    // The name the writer returns, not options.file, is the one opened and reported.
    const fs::path written =
        writeDateSummaryCsv(options.period, records, options.file, options.cumulated, session.reportContext());
    if (session.settings().flags.launchApplication && services.openFile)
        services.openFile(written);
    return {{written}, {}};
}

CommandResult dateChart(Session& session, const DateChartOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    const RunSettings& settings = session.settings();
    fs::path file;
    if (options.picture) {
        // This mode stays in the session after the command, through the ChartCommandRun
        // destructor.
        charts.run.chartsToFile = true;
        file = *options.picture;
    } else {
        // Without a picture path, prepareChartCommand sets up the run for the chart window and
        // yields the proposed file name.
        file = prepareChartCommand(charts.run, options.proposedName, settings.folders.chart);
    }
    ChartJob job = charts.job(options.title.value_or(settings.titles.dateTitle));
    const DateChartRequest request{options.chart, options.kind, settings.titles.averageYears,
                                   settings.titles.includeEmptyYears, options.hoursToGmt};
    const std::optional<fs::path> saved = drawDateChart(job, session.outputSelection(), file, request);
    CommandResult result;
    if (saved)
        result.written.push_back(*saved);
    return result;
}

} // namespace skyledger
