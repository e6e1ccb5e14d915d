/*
 * Runs the field summary commands as HTML pages, CSV files and charts over the session's output
 * selection. Each command first checks that a field is chosen, with Success allowed only where the
 * output can count it, and throws the matching message otherwise. After writing, the HTML and CSV
 * commands go through present, which copies any clipboard text and opens the file when the
 * settings ask for it. A chart command returns its picture only when one was saved.
 */
#include "session/fieldcommands.h"

#include "chart/fieldcharts.h"
#include "report/fieldsummarycsv.h"
#include "report/fieldsummarypages.h"
#include "session/chartcommands.h"
#include "session/reportpictures.h"
#include "summary/fieldrows.h"
#include "summary/twodimensional.h"

namespace skyledger {

namespace {

void requireField(const SummaryChoice& choice, bool successFieldToo, std::string_view message)
{
    // Throws an Error carrying the given message, which the caller picks to suit the page.
    if (!acceptsField(choice, successFieldToo))
        throw Error(std::string(message));
}

void present(const Session& session, const fs::path& file, const std::optional<std::string>& clipboard,
             OutputServices& services)
{
    // Copies only when the page returned text and a clipboard service exists.
    if (clipboard && services.copyToClipboard)
        services.copyToClipboard(*clipboard);
    // The file is opened only when the launchApplication setting is on and the service exists.
    if (session.settings().flags.launchApplication && services.openFile)
        services.openFile(file);
}

void checkKind(int kind, int last)
{
    // With last 1 only kinds 0 and 1 pass; 2 or -1 throw, e.g. "Unknown chart kind 2".
    if (kind < 0 || kind > last)
        throw Error("Unknown chart kind " + std::to_string(kind));
}

} // namespace

bool acceptsField(const SummaryChoice& choice, bool successFieldToo)
{
    // False when no field is chosen; Success passes only when successFieldToo is set.
    return choice.field && (successFieldToo || *choice.field != FieldId::Success);
}

CommandResult fieldSummaryInHtml(Session& session, const FieldSummaryOptions& options, OutputServices& services)
{
    const bool yearAndField = options.page == FieldPage::YearAndField;
    // HTML pages never accept Success; the year-and-field page has a message of its own.
    requireField(options.choice, false, yearAndField ? kSelectFieldMessageYearField : kSelectFieldMessage);
    ChartCommandRun charts(session, services);
    // Pictures of each run are numbered from 0 again.
    charts.run.fileCounter = 0;
    if (options.saveCharts)
        charts.run.chartsToFile = *options.saveCharts;
    // Without saveCharts the chart mode is left as the user set it, yet pictures are still saved.
    SessionPictures pictures(charts.run, services.charts, services.messages, options.saveCharts.value_or(true));
    ReportContext context = session.reportContext();
    // Clipboard copying stays on only when the user wants it and a clipboard service exists.
    context.copyToClipboard = context.copyToClipboard && static_cast<bool>(services.copyToClipboard);
    // The summary by field and the payloads page are always pages of their own.
    FieldPageOptions page{context.includeSuccessStats, true, true};
    // Only the year-and-field page follows the user's header and footer settings.
    if (yearAndField) {
        page.header = context.page.header;
        page.footer = context.page.footer;
    }
    const LaunchTable& records = session.outputSelection();
    std::optional<std::string> clipboard;
    switch (options.page) {
    case FieldPage::Summary:
        clipboard = fieldSummaryPage(records, options.file, options.choice, page, context, &pictures);
        break;
    case FieldPage::PayloadsPerField:
        clipboard = payloadFieldPage(records, options.file, options.choice, page, context, &pictures);
        break;
    case FieldPage::YearAndField:
        clipboard = yearFieldPage(records, options.file, options.choice, page, context, &pictures);
        break;
    }
    present(session, options.file, clipboard, services);
    return {{options.file}, {}};
}

CommandResult fieldSummaryInCsv(Session& session, const FieldSummaryCsvOptions& options, OutputServices& services)
{
    // The CSV files accept Success as the field.
    requireField(options.choice, true, kSelectFieldMessage);
    const LaunchTable& records = session.outputSelection();
    const ReportContext context = session.reportContext();
    // Any kind other than Summary writes the year-and-field file; the path returned by the writer,
    // not options.file, is opened and returned.
    const fs::path written = options.kind == FieldCsv::Summary
                                 ? fieldSummaryCsvFile(records, options.file, options.choice, context)
                                 : yearFieldSummaryCsvFile(records, options.file, options.choice, context);
    present(session, written, std::nullopt, services);
    return {{written}, {}};
}

CommandResult fieldChart(Session& session, const FieldChartOptions& options, OutputServices& services)
{
    const SummaryChoice& choice = options.choice;
    requireField(choice, options.chart == FieldChart::ByFieldAndDate, kSelectFieldMessage);
    // A two-dimensional chart also needs a column field, and that field may not be Success.
    if (options.chart == FieldChart::TwoDimensional &&
        (!options.columnField || *options.columnField == FieldId::Success))
        throw Error(std::string(kSelectFieldMessage));
    switch (options.chart) {
    case FieldChart::ByField:
    // By field and two-dimensional allow kinds 0 and 1; by field and date allows up to
    // FieldDateLineStacked; other charts are not checked.
    case FieldChart::TwoDimensional: checkKind(options.kind, 1); break;
    case FieldChart::ByFieldAndDate: checkKind(options.kind, FieldDateLineStacked); break;
    default: break;
    }

    ChartCommandRun charts(session, services);
    const RunSettings& settings = session.settings();
    fs::path file;
    // An explicit picture file forces save-to-file mode; otherwise prepareChartCommand picks the
    // file in the chart folder.
    if (options.picture) {
        charts.run.chartsToFile = true;
        file = *options.picture;
    } else {
        file = prepareChartCommand(charts.run, options.proposedName, settings.folders.chart);
    }
    const ReportTitles& titles = settings.titles;
    // By field and date takes the field-date title, payloads per field the payloads title, every
    // other chart the field title; options.title overrides all three.
    const std::string& title = options.chart == FieldChart::ByFieldAndDate     ? titles.fieldDateTitle
                               : options.chart == FieldChart::PayloadsPerField ? titles.payloadsFieldTitle
                                                                               : titles.fieldTitle;
    ChartJob job = charts.job(options.title.value_or(title));
    const LaunchTable& records = session.outputSelection();
    std::optional<fs::path> saved;
    switch (options.chart) {
    case FieldChart::ByField:
        // A pie when the kind is FieldPie; successes default to the user's success statistics
        // setting.
        saved = chartByField(job, records, file, choice, options.kind == FieldPie,
                             options.withSuccesses.value_or(settings.flags.includeSuccessStats));
        break;
    case FieldChart::ByFieldAndDate:
        saved = chartByFieldAndDate(job, records, file, choice, options.kind, mergeRuleOf(session.reportContext()));
        break;
    case FieldChart::PayloadsPerField: {
        const SummaryRows rows = payloadFieldRows(records, choice);
        saved = chartPayloadsPerField(job, rows, file, static_cast<long>(rows.size()) - 1, choice.field);
        break;
    }
    case FieldChart::SuccessOverFields: saved = chartSuccessOverFields(job, records, file, choice); break;
    case FieldChart::TwoDimensional: {
        const TwoDimensionalTable table = twoDimensionalCount(records, *choice.field, *options.columnField);
        // A line chart when the kind is TwoDimensionalLine, bars otherwise.
        saved = chartTwoDimensional(job, table, file, options.kind == TwoDimensionalLine);
        break;
    }
    }
    CommandResult result;
    // The result lists no file when the chart function returned none.
    if (saved)
        result.written.push_back(*saved);
    return result;
}

} // namespace skyledger
