/*
 * Writes the HTML date summary pages. Each page opens with openPage and writes a heading row, then
 * one row per SummaryRow coloured by rowColor over a colour step between the table's two colours.
 * It keeps running success and payload totals, ends with the overall summary table and may link a
 * chart from the DateChartHook before closing. writeDateSummaryPage picks the page by DateChart,
 * and only the two year pages return clipboard text. The weekday page is shifted by a GMT
 * difference taken from a combo entry or a typed number.
 */
#include "report/datesummarypages.h"

#include "base/errors.h"
#include "base/strings.h"
#include "report/htmlpage.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"

#include <array>
#include <cmath>
#include <vector>

namespace skyledger {

namespace {

// The half-hour values (India, Iran) are why the hours are doubles; gmtDifferenceFromText matches
// these names exactly.
constexpr std::array<GmtChoice, 9> kGmtChoices = {{
    {"French Guyana", 3},
    {"USA - CCAF", 5},
    {"USA-VAFB", 8},
    {"USA-Hawaii", -10},
    {"Japan, Woomera, Korea", -9},
    {"China", -7},
    {"Russia", -3},
    {"India", -5.5},
    {"Iran", -4.5},
}};

// Only the hour within a week moves a weekday; this keeps any typed number from overflowing the
// day count.
double weekHours(double hours)
{
    // Example: 170 gives 2, and -170 gives -2 because fmod keeps the sign; NaN or infinity gives
    // 0.
    return std::isfinite(hours) ? std::fmod(hours, 168.0) : 0.0;
}

// One table row of cells; in mode "Column Colors" every cell carries its column colour.
class RowWriter {
public:
    RowWriter(ReportFile& file, const ReportContext& context)
        : m_file(file), m_colors(*context.colors), m_columnMode(context.colors->mode == ColoringMode::ColumnColors)
    {
    }

    void label(const std::string& text, int colorIndex)
    {
        // In column mode colorIndex picks an entry of the column colour list; the plain form
        // ignores it.
        m_file.line((m_columnMode ? "      <td " + bgColor(column(colorIndex)) : std::string("      <td>")) +
                    htmlEscape(text) + "</td>");
    }
    // `value` as written after the tag, a leading blank included where the cell has one.
    void number(const std::string& value, int colorIndex)
    {
        m_file.line((m_columnMode ? "      <td align=\"Right\" " + bgColor(column(colorIndex))
                                  : std::string("      <td align=\"Right\">")) +
                    value + "</td>");
    }
    // The cell that stands for both percentages when a count is 0; the plain one is not indented.
    void dash(int colorIndex)
    {
        if (m_columnMode)
            number("-", colorIndex);
        else
            m_file.line("<td align=\"Right\">-</td>");
    }

private:
    // The index is used unchecked and must be a valid position in columns.
    Color column(int index) const { return m_colors.columns[static_cast<std::size_t>(index)]; }

    ReportFile& m_file;
    const TableColors& m_colors;
    bool m_columnMode;
};

void writeHeadingRow(ReportFile& file, const std::vector<std::string_view>& headings, const ReportContext& context)
{
    // The heading row takes the header colour; heading texts are written as given, without
    // htmlEscape.
    file.line("    <tr " + bgColor(context.colors->header));
    for (const std::string_view heading : headings)
        file.line("      <th>" + std::string(heading) + "</th>");
    file.line("    </tr>");
}

std::vector<std::string_view> headingsOf(const ReportContext& context, std::initializer_list<Label> labels)
{
    // Every heading list starts with the Date field's heading, then the labels in the given order.
    std::vector<std::string_view> headings{fieldHeading(FieldId::Date, context.language)};
    for (const Label label : labels)
        headings.push_back(reportLabel(label, context.language));
    return headings;
}

std::string percentText(long part, long whole)
{
    // Example: 3 of 4 gives "75.00". whole must not be 0; percentCells only calls this after
    // checking the row's payloads, and the running total includes them.
    return formatFloat("%4.2f", static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

// The success percentage of the row and the running one, or one "-" cell for both when the row's
// count is 0 (the running count includes the row's, so it never fails alone).
void percentCells(RowWriter& row, const SummaryRow& r, long runningSuccesses, long runningPayloads)
{
    if (r.payloads == 0) {
        // Only one cell is written here, so such a row has one cell fewer than the heading row.
        row.dash(4);
        return;
    }
    row.number(percentText(r.successes, r.payloads), 4);
    row.number(percentText(runningSuccesses, runningPayloads), 4);
}

std::string payloadsPerLaunch(const SummaryRow& r)
{
    if (r.launches == 0)
        return "0";
    // Example: 5 payloads over 2 launches give " 2.50", with the leading blank of the other number
    // cells. Zero launches give a bare "0" and avoid the division.
    return " " + formatFloat("%.2f", static_cast<double>(r.payloads) / static_cast<double>(r.launches));
}

// The table end and the overall summary below it.
void closeTable(ReportFile& page, const DateSummary& summary, long records, const DatePageOptions& options,
                const ReportContext& context)
{
    page.line("  </table>");
    // The overall summary counts against all records, not against the number of summary rows.
    writeSummaryTable(page, summary.successes, records, options.successStats, context.colors->header, std::nullopt,
                      context);
}

void linkChart(ReportFile& page, const std::optional<fs::path>& picture, std::string_view altText)
{
    if (picture)
        chartLink(page, *picture, altText);
}

// The year pages show every failure as "Can't Write in File"; the page file's own failures
// already are, so only the chart's need it.
template <typename Make> std::optional<fs::path> chartForYearPage(const fs::path& file, Make&& make)
{
    try {
        // Only std::exception types are rewrapped, and the message names the page file rather than
        // the chart file.
        return make();
    } catch (const std::exception& e) {
        throw Error(cantWriteMessage(file, e.what()));
    }
}

std::optional<std::string> closePageAndCopy(ReportFile& page, const fs::path& file, const DatePageOptions& options,
                                            const ReportContext& context)
{
    // copyTablesToClipboard gets only the file path, so the page is closed first to have it fully
    // written.
    closePage(page, options.footer, context);
    if (!context.copyToClipboard)
        return std::nullopt;
    return copyTablesToClipboard(file);
}

struct PeriodChart {
    DateChart chart;
    int kind;
    std::string_view altText;
};

PeriodChart chartOf(DatePeriod period)
{
    switch (period) {
    // Only DayInYear asks for kind 1; the three non-weekday periods share the alt text
    // "Monatschart".
    case DatePeriod::Month: return {DateChart::Month, 0, "Monatschart"};
    case DatePeriod::DayInMonth: return {DateChart::DayInMonth, 0, "Monatschart"};
    case DatePeriod::DayInYear: return {DateChart::DayInYear, 1, "Monatschart"};
    case DatePeriod::DayInWeek: break;
    }
    // DayInWeek breaks out of the switch so that one return after it covers it, and any other
    // value falls back to the weekday chart.
    return {DateChart::DayInWeek, 0, "DayinWeekChart"};
}

} // namespace

std::span<const GmtChoice> gmtDifferenceChoices()
{
    return kGmtChoices;
}

double gmtDifferenceFromText(std::string_view text)
{
    // Entry names are matched first, exactly and case-sensitively.
    for (const GmtChoice& choice : kGmtChoices)
        if (text == choice.name)
            return choice.hours;
    // Example: " -5,5 " becomes "-5.5", which gives -5.5. Text that parseFloat rejects, or a
    // non-finite result, gives 0.
    std::string number(trimmed(text));
    for (char& c : number)
        if (c == ',')
            c = '.';
    const std::optional<double> hours = parseFloat(number);
    return hours && std::isfinite(*hours) ? *hours : 0.0;
}

DateSummary periodRows(const LaunchTable& records, DatePeriod period, double hoursToGmt, Language language)
{
    switch (period) {
    case DatePeriod::Month: return monthRows(records, language);
    case DatePeriod::DayInMonth: return dayInMonthRows(records);
    case DatePeriod::DayInYear: return dayInYearRows(records);
    case DatePeriod::DayInWeek: break;
    }
    // weekHours is applied here as well, so periodRows can be called alone; a second application
    // changes nothing, since the value is already inside ±168.
    return dayInWeekRows(records, weekHours(hoursToGmt), language);
}

DatePageOptions datePageOptionsOf(const ReportContext& context)
{
    return {context.includeSuccessStats, context.page.header, context.page.footer};
}

std::optional<std::string> yearSummaryPage(LaunchTable& records, const fs::path& file, const DatePageOptions& options,
                                           const ReportContext& context, const DateChartHook& chart)
{
    const int window = context.titles.averageYears;
    DateSummary summary = yearRows(records, context.titles.includeEmptyYears);
    SummaryRows& rows = summary.rows;
    // Averages run up to the last row index; with no rows the index passed is -1.
    multiYearAverage(rows, static_cast<long>(rows.size()) - 1, window);

    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + context.titles.dateTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    std::vector<std::string_view> headings =
        headingsOf(context, {Label::Payloads, Label::Success, Label::PayloadsPerLaunch, Label::MoreYearsAverage,
                             Label::OnlyLaunches});
    // These two extra headings match the two cells that percentCells adds below.
    if (options.successStats) {
        headings.push_back(reportLabel(Label::LaunchSuccessPercent, context.language));
        headings.push_back(reportLabel(Label::SumSuccessPercent, context.language));
    }
    writeHeadingRow(page, headings, context);

    TableColors& colors = *context.colors;
    // The year pages pass rows.size() - 1 as the step count, while the period page passes
    // rows.size().
    const Color step = colorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    RowWriter row(page, context);
    long runningSuccesses = 0;
    long runningPayloads = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& r = rows[i];
        // The totals are added before the row's cells, so the running percentage includes this
        // row.
        runningSuccesses += r.successes;
        runningPayloads += r.payloads;
        const Color color = rowColor(colors, *context.rowState, step, static_cast<long>(i), r.label);
        page.line("    <tr " + bgColor(color));
        row.label(r.label, 1);
        // Colour indexes follow each column's colour slot, not its position: payloads per launch
        // uses 6 although it comes before the average at 5.
        row.number(std::to_string(r.payloads), 2);
        row.number(std::to_string(r.successes), 3);
        row.number(payloadsPerLaunch(r), 6);
        row.number(" " + formatFloat("%.1f", r.average), 5);
        row.number(" " + std::to_string(r.launches), 7);
        if (options.successStats)
            percentCells(row, r, runningSuccesses, runningPayloads);
        page.line("    </tr>");
    }
    closeTable(page, summary, static_cast<long>(records.size()), options, context);
    // A chart is asked for only with more than one row, and its failures become "Can't Write"
    // errors for the page file.
    if (chart && rows.size() > 1) {
        const DateChartRequest request{DateChart::Year, 0, window, context.titles.includeEmptyYears, 0};
        linkChart(page, chartForYearPage(file, [&] { return chart(records, file, request, context); }), "Date chart");
    }
    return closePageAndCopy(page, file, options, context);
}

std::optional<std::string> payloadsPerYearPage(LaunchTable& records, const fs::path& file,
                                               const DatePageOptions& options, const ReportContext& context,
                                               const DateChartHook& chart)
{
    const DateSummary summary = yearRows(records, context.titles.includeEmptyYears);
    const SummaryRows& rows = summary.rows;

    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + context.titles.dateTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    writeHeadingRow(page, headingsOf(context, {Label::Payloads, Label::OnlyLaunches, Label::PayloadsPerLaunch}),
                    context);

    TableColors& colors = *context.colors;
    const Color step = colorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    RowWriter row(page, context);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& r = rows[i];
        const Color color = rowColor(colors, *context.rowState, step, static_cast<long>(i), r.label);
        page.line("    <tr " + bgColor(color));
        row.label(r.label, 1);
        row.number(std::to_string(r.payloads), 2);
        row.number(" " + std::to_string(r.launches), 3);
        row.number(payloadsPerLaunch(r), 4);
        page.line("    </tr>");
    }
    closeTable(page, summary, static_cast<long>(records.size()), options, context);
    if (chart && rows.size() > 1) {
        const DateChartRequest request{DateChart::PayloadsByYear, 0, context.titles.averageYears,
                                       context.titles.includeEmptyYears, 0};
        linkChart(page, chartForYearPage(file, [&] { return chart(records, file, request, context); }), "Yearchart");
    }
    return closePageAndCopy(page, file, options, context);
}

void periodSummaryPage(const LaunchTable& records, const fs::path& file, const DatePageOptions& options,
                       DatePeriod period, const ReportContext& context, const DateChartHook& chart, double hoursToGmt)
{
    // Normalised once, so the rows and the chart request get the same hours.
    hoursToGmt = weekHours(hoursToGmt);
    const DateSummary summary = periodRows(records, period, hoursToGmt, context.language);
    const SummaryRows& rows = summary.rows;

    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + context.titles.dateTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    std::vector<std::string_view> headings = headingsOf(context, {Label::Payloads, Label::Success});
    if (options.successStats) {
        headings.push_back(reportLabel(Label::LaunchSuccessPercent, context.language));
        headings.push_back(reportLabel(Label::SumSuccessPercent, context.language));
    }
    writeHeadingRow(page, headings, context);

    TableColors& colors = *context.colors;
    const Color step = colorStep(colors.second, colors.first, static_cast<long>(rows.size()), colors);
    RowWriter row(page, context);
    long runningSuccesses = 0;
    long runningPayloads = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& r = rows[i];
        runningSuccesses += r.successes;
        runningPayloads += r.payloads;
        const Color color = rowColor(colors, *context.rowState, step, static_cast<long>(i), r.label);
        page.line("    <tr " + bgColor(color));
        row.label(r.label, 1);
        row.number(std::to_string(r.payloads), 2);
        row.number(std::to_string(r.successes), 3);
        if (options.successStats)
            percentCells(row, r, runningSuccesses, runningPayloads);
        page.line("    </tr>");
    }
    closeTable(page, summary, static_cast<long>(records.size()), options, context);
    // Unlike the year pages, the chart is requested whatever the row count, and its exceptions
    // pass unchanged.
    if (chart) {
        const PeriodChart wanted = chartOf(period);
        const DateChartRequest request{wanted.chart, wanted.kind, context.titles.averageYears,
                                       context.titles.includeEmptyYears, hoursToGmt};
        linkChart(page, chart(records, file, request, context), wanted.altText);
    }
    closePage(page, options.footer, context);
}

std::optional<std::string> writeDateSummaryPage(DateChart page, LaunchTable& records, const fs::path& file,
                                                const DatePageOptions& options, const ReportContext& context,
                                                const DateChartHook& chart, double hoursToGmt)
{
    switch (page) {
    case DateChart::Year: return yearSummaryPage(records, file, options, context, chart);
    case DateChart::PayloadsByYear: return payloadsPerYearPage(records, file, options, context, chart);
    // Month, DayInMonth and DayInYear get the default hoursToGmt of 0; only DayInWeek forwards it.
    case DateChart::Month: periodSummaryPage(records, file, options, DatePeriod::Month, context, chart); break;
    case DateChart::DayInMonth:
        periodSummaryPage(records, file, options, DatePeriod::DayInMonth, context, chart);
        break;
    case DateChart::DayInYear: periodSummaryPage(records, file, options, DatePeriod::DayInYear, context, chart); break;
    case DateChart::DayInWeek:
        periodSummaryPage(records, file, options, DatePeriod::DayInWeek, context, chart, hoursToGmt);
        break;
    }
    // The period pages reach this point and return no clipboard text.
    return std::nullopt;
}

} // namespace skyledger
