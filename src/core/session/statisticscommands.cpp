/*
 * Turns the session's launch records into the statistics HTML pages and, where asked, their
 * charts. Each command checks its options, builds a ReportContext from the session with clipboard
 * copying kept only when a clipboard service exists, has a page writer produce the file, and
 * passes the result to present, which copies the returned text and opens the file as the settings
 * say. Every command but completeInHtml reads its records through Session::outputSelection, which
 * puts the full table in place of an empty selection; completeInHtml reads a copy and leaves the
 * selection alone.
 */
#include "session/statisticscommands.h"

#include "chart/successcharts.h"
#include "report/datesummarypages.h"
#include "report/fieldsummarypages.h"
#include "report/htmlpage.h"
#include "report/launchtable.h"
#include "report/statisticspages.h"
#include "selection/dateselection.h"
#include "selection/keysort.h"
#include "session/chartcommands.h"
#include "session/fieldcommands.h"
#include "session/reportpictures.h"

#include <vector>

namespace skyledger {

namespace {

ReportContext contextFor(Session& session, const OutputServices& services)
{
    ReportContext context = session.reportContext();
    // Copying stays on only when the setting asks for it and the face supplied a clipboard
    // service.
    context.copyToClipboard = context.copyToClipboard && static_cast<bool>(services.copyToClipboard);
    return context;
}

StatisticsPageOptions pageFlags(const ReportContext& context)
{
    return {context.page.header, context.page.footer};
}

CommandResult present(const Session& session, const fs::path& file, const std::optional<std::string>& clipboard,
                      OutputServices& services)
{
    // Writers return clipboard text only when asked; the service check keeps a missing callback
    // from being called.
    if (clipboard && services.copyToClipboard)
        services.copyToClipboard(*clipboard);
    if (session.settings().flags.launchApplication && services.openFile)
        services.openFile(file);
    // The page is the result's only file here; the chart commands append their saved pictures
    // afterwards.
    return {{file}, {}};
}

// A picture that cannot be made is reported; the page goes on without it.
template <typename Draw> std::optional<fs::path> drawReported(OutputServices& services, Draw draw)
{
    try {
        // Only Error is caught; the picture is then absent and the caller carries on with the
        // page.
        return draw();
    } catch (const Error& e) {
        services.messages.error(e.what());
        return std::nullopt;
    }
}

LaunchTable recordsOrFullTable(const Session& session)
{
    // Unlike Session::outputSelection, this returns a copy and never replaces the session's empty
    // selection.
    return session.currentSelection().empty() ? session.fullTable() : session.currentSelection();
}

} // namespace

CommandResult dateStatisticsInHtml(Session& session, const DateStatisticsOptions& options, OutputServices& services)
{
    LaunchTable records = session.outputSelection();
    keySort(records, FieldId::Date, true);
    // The date-sorted copy becomes the current selection, so the sort outlasts this page.
    session.setCurrentSelection(records);
    const ReportContext context = contextFor(session, services);
    // Without a title option the table title from the settings is used.
    const auto clipboard = dateStatisticsPage(records, options.file, options.title.value_or(context.titles.tableTitle),
                                              pageFlags(context), context);
    return present(session, options.file, clipboard, services);
}

CommandResult completeInHtml(Session& session, const CompleteReportOptions& options, OutputServices& services)
{
    const SummaryChoice& choice = options.choice;
    // A missing field or the success field is refused before anything is written, including the
    // file removal below.
    if (!choice.field || *choice.field == FieldId::Success)
        throw Error("Please Select a Field to aggregate!");
    const CompleteChoice& chosen = options.sections;
    const fs::path& file = options.file;

    ChartCommandRun charts(session, services);
    // This report always numbers its chart files from 0 and saves pictures instead of showing
    // them, whatever the chart mode stood at.
    charts.run.fileCounter = 0;
    charts.run.chartsToFile = true;
    SessionPictures pictures(charts.run, services.charts, services.messages);
    const DateChartHook hook = makeDateChartHook(charts.run, services.charts, services.messages);
    ReportContext context = session.reportContext();
    // The parts copy nothing on their own; the whole page's tables are copied once at the end.
    const bool copyTables = context.copyToClipboard && static_cast<bool>(services.copyToClipboard);
    context.copyToClipboard = false;
    const bool stats = context.includeSuccessStats;

    // Read without the fallback's side effect: the selection stays as it is.
    LaunchTable records = recordsOrFullTable(session);
    // Empty until the grouped tables are written; the parts capture it by reference and so see the
    // filled table when they run.
    LaunchTable launches; // one entry per launch, from the summaries by year on

    struct Part {
        std::string name;
        std::function<void(bool footer)> write;
    };
    std::vector<Part> parts;
    // Each date part copies launches when it runs, so whatever the writer does to its table stays
    // out of the later parts.
    const auto datePage = [&](std::string name, DateChart page) {
        parts.push_back({std::move(name), [&, page](bool footer) {
                             LaunchTable copy = launches;
                             writeDateSummaryPage(page, copy, file, {stats, false, footer}, context, hook);
                         }});
    };
    const auto chartPart = [&](std::string name, ChartSectionRequest request, bool allRecords) {
        parts.push_back(
            {std::move(name), [&, request, allRecords](bool footer) {
                 // allRecords picks the table that still holds secondary payloads; only the
                 // orbital XY diagram asks for it.
                 chartSectionPage(allRecords ? records : launches, file, request, {false, footer}, context, pictures);
             }});
    };
    if (chosen.has(CompleteSection::PayloadsPerYear))
        parts.push_back({"Sum by Payloads/Launches Year", [&](bool footer) {
                             LaunchTable copy = records;
                             payloadsPerYearPage(copy, file, {stats, false, footer}, context, hook);
                         }});
    if (chosen.has(CompleteSection::PayloadsPerField))
        parts.push_back({"Sum by Payloads/Launches Field", [&](bool footer) {
                             payloadFieldPage(records, file, choice, {stats, false, footer}, context, &pictures);
                         }});
    if (chosen.has(CompleteSection::Year))
        datePage("Summ by Year", DateChart::Year);
    if (chosen.has(CompleteSection::Month))
        datePage("Sum by Month", DateChart::Month);
    if (chosen.has(CompleteSection::DayInMonth))
        datePage("Sum by Day in Month", DateChart::DayInMonth);
    if (chosen.has(CompleteSection::DayInYear))
        datePage("Sum by Day in Year", DateChart::DayInYear);
    if (chosen.has(CompleteSection::DayInWeek))
        datePage("Sum by Day in Week", DateChart::DayInWeek);
    if (chosen.has(CompleteSection::Field))
        parts.push_back({"Sumy by Field", [&](bool footer) {
                             fieldSummaryPage(launches, file, choice, {stats, false, footer}, context, &pictures);
                         }});
    if (chosen.has(CompleteSection::YearAndField))
        parts.push_back({"Sum by Feild and Date", [&](bool footer) {
                             SummaryChoice noSuccessRow = choice;
                             noSuccessRow.noSuccessRow = true;
                             yearFieldPage(launches, file, noSuccessRow, {stats, false, footer}, context, &pictures);
                         }});
    if (chosen.has(CompletePicture::SummarizedSuccess))
        chartPart("Summarized Successchart", {ChartSection::SummarizedSuccess, {}}, false);
    if (chosen.has(CompletePicture::Trend))
        chartPart("Trendchart", {ChartSection::Trend, {}}, false);
    if (chosen.has(CompletePicture::DaysBetweenLaunches))
        chartPart("Days between Launches", {ChartSection::DaysBetweenLaunches, {}}, false);
    if (chosen.has(CompletePicture::OrbitXY)) {
        const OrbitChartChoice& orbit = session.settings().orbitCharts;
        ChartSectionRequest xy{ChartSection::OrbitXY, {}};
        // Unset axes fall back to perigee on x and apogee on y.
        xy.x = orbit.x.value_or(OrbitParameter::Perigee);
        xy.y = orbit.y.value_or(OrbitParameter::Apogee);
        chartPart("Orbital XY-Diagram", xy, true);
    }

    const auto tell = [&](const std::string& part) {
        if (options.progress)
            options.progress(part);
    };
    std::error_code ec;
    // All parts write into this one file, so an old one is removed first; a missing file only sets
    // ec, which is not checked.
    fs::remove(file, ec);
    tell("Table grouped in HTML");
    // The grouped tables close the page themselves only when no part follows them.
    writeGroupedTables(
        records, file, *choice.field,
        [choice](std::string_view key) { return groupKey(key, choice.grouping, choice.example); }, context,
        parts.empty());
    // The summaries by year on count launches: secondary payloads left out, on the report's own copy.
    launches = records.empty() ? records : excludeSecondaryPayloads(records);
    // launches is filled just above, after the grouped tables and before any part runs, which the
    // parts' reference capture relies on; the payload parts keep using records whole.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        tell(parts[i].name);
        // Only the last part writes the page end: with three parts, only i = 2 gives 2 + 1 == 3
        // and footer true.
        parts[i].write(i + 1 == parts.size());
    }
    std::optional<std::string> clipboard;
    // The finished file's tables are copied once, here, instead of part by part.
    if (copyTables)
        clipboard = copyTablesToClipboard(file);
    return present(session, file, clipboard, services);
}

CommandResult minMaxInHtml(Session& session, const MinMaxOptions& options, OutputServices& services)
{
    // The field check comes first, so a refused request writes nothing.
    if (!acceptsField(options.choice, false))
        throw Error(std::string(kSelectFieldMessageYearField));
    const ReportContext context = contextFor(session, services);
    const auto clipboard =
        minMaxPage(session.outputSelection(), options.file, options.choice, pageFlags(context), context);
    return present(session, options.file, clipboard, services);
}

CommandResult twoDimensionalInHtml(Session& session, const TwoDimensionalOptions& options, OutputServices& services)
{
    // Rows need a usable field, and the column needs a field that is not Success.
    if (!acceptsField(options.rows, false) || !options.columnField || *options.columnField == FieldId::Success)
        throw Error(std::string(kSelectFieldMessage));
    ChartCommandRun charts(session, services);
    // Chart files for this page are numbered from 0; saveCharts, when given, sets save-only mode
    // for this run, otherwise the mode stays as it stands.
    charts.run.fileCounter = 0;
    if (options.saveCharts)
        charts.run.chartsToFile = *options.saveCharts;
    SessionPictures pictures(charts.run, services.charts, services.messages, false);
    const ReportContext context = contextFor(session, services);
    // {true, true}: this page always gets its header and footer, unlike the pages that follow the
    // page settings.
    const auto clipboard = twoDimensionalPage(session.outputSelection(), options.file, *options.rows.field,
                                              *options.columnField, {true, true}, context, &pictures);
    return present(session, options.file, clipboard, services);
}

CommandResult orbitClassesInHtml(Session& session, const OrbitClassesPageOptions& options, OutputServices& services)
{
    // The count is checked against the current selection as it is, before outputSelection may fill
    // it from the full table.
    checkEnoughForClasses(session.currentSelection(), options.classCount);
    ChartCommandRun charts(session, services);
    charts.run.fileCounter = 0;
    if (options.saveCharts)
        charts.run.chartsToFile = *options.saveCharts;
    session.steps().setLastStepKind(StepKind::Nothing);
    const OrbitClasses classes = orbitClassCount(session.outputSelection(), options.classCount, options.parameter,
                                                 options.minimum, options.maximum);
    SessionPictures pictures(charts.run, services.charts, services.messages, false);
    const ReportContext context = contextFor(session, services);
    const auto clipboard = orbitClassPage(classes, options.file, pageFlags(context), context, &pictures);
    return present(session, options.file, clipboard, services);
}

CommandResult sectionStatistics(Session& session, const SectionStatisticsOptions& options, OutputServices& services)
{
    if (options.sections < 1)
        throw Error("The number of sections must be 1 or more.");
    const LaunchTable& records = session.outputSelection();
    const ReportContext context = contextFor(session, services);
    sectionStatisticsPage(records, options.file, options.sections, pageFlags(context), context);
    CommandResult result = present(session, options.file, std::nullopt, services);
    // No chart with None or an empty table; the page alone is returned.
    if (options.chart == ChartAfterPage::None || records.empty())
        return result;
    ChartCommandRun charts(session, services);
    if (options.chart == ChartAfterPage::Save)
        charts.run.chartsToFile = true;
    ChartJob job = charts.job(session.settings().page.title);
    // A chart that fails is reported and the page result is still returned; a saved picture joins
    // the written files.
    if (const auto saved =
            drawReported(services, [&] { return chartSections(job, records, options.file, options.sections); }))
        result.written.push_back(*saved);
    return result;
}

CommandResult timeBetweenFailures(Session& session, const TimeBetweenFailuresOptions& options, OutputServices& services)
{
    LaunchTable records = session.outputSelection();
    keySort(records, FieldId::Date, true);
    session.setCurrentSelection(records);
    const ReportContext context = contextFor(session, services);
    ChartCommandRun charts(session, services);
    if (options.chart == ChartAfterPage::Save)
        charts.run.chartsToFile = true;
    // A picture is wanted and there are records to draw.
    const bool chart = options.chart != ChartAfterPage::None && !records.empty();
    ChartJob job = charts.job(session.settings().page.title);
    const auto draw = [&] {
        return drawReported(services, [&] {
            // Each drawing gets its own copy of the date-sorted records.
            LaunchTable copy = records;
            return chartTimeBetweenFailures(job, copy, options.file);
        });
    };
    // A saved picture is drawn first, so that the page links only a picture that exists.
    std::optional<fs::path> picture;
    // Only in save-only mode is the picture drawn before the page, so the page can link a file
    // that exists.
    if (chart && charts.run.chartsToFile)
        picture = draw();
    timeBetweenFailuresPage(records, options.file, pageFlags(context), context, picture);
    CommandResult result = present(session, options.file, std::nullopt, services);
    if (picture)
        result.written.push_back(*picture);
    else if (chart && !charts.run.chartsToFile)
        draw();
    return result;
}

} // namespace skyledger
