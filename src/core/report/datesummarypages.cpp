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
double WeekHours(double hours)
{
    return std::isfinite(hours) ? std::fmod(hours, 168.0) : 0.0;
}

// One table row of cells; in mode "Column Colors" every cell carries its column colour.
class RowWriter {
public:
    RowWriter(ReportFile& file, const ReportContext& context)
        : m_file(file), m_colors(*context.colors), m_columnMode(context.colors->mode == ColumnColors)
    {
    }

    void label(const std::string& text, int colorIndex)
    {
        m_file.line((m_columnMode ? "      <td " + BgColor(column(colorIndex)) : std::string("      <td>")) +
                    HtmlEscape(text) + "</td>");
    }
    // `value` as written after the tag, a leading blank included where the cell has one.
    void number(const std::string& value, int colorIndex)
    {
        m_file.line((m_columnMode ? "      <td align=\"Right\" " + BgColor(column(colorIndex))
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
    Color column(int index) const { return m_colors.columns[static_cast<std::size_t>(index)]; }

    ReportFile& m_file;
    const TableColors& m_colors;
    bool m_columnMode;
};

void WriteHeadingRow(ReportFile& file, const std::vector<std::string_view>& headings, const ReportContext& context)
{
    file.line("    <tr " + BgColor(context.colors->header));
    for (const std::string_view heading : headings)
        file.line("      <th>" + std::string(heading) + "</th>");
    file.line("    </tr>");
}

std::vector<std::string_view> Headings(const ReportContext& context, std::initializer_list<Label> labels)
{
    std::vector<std::string_view> headings{FieldHeading(FeldDatum, context.language)};
    for (const Label label : labels)
        headings.push_back(ReportLabel(label, context.language));
    return headings;
}

std::string Percent(long part, long whole)
{
    return FormatFloat("%4.2f", static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

// The success percentage of the row and the running one, or one "-" cell for both when the row's
// count is 0 (the running count includes the row's, so it never fails alone).
void PercentCells(RowWriter& row, const Normalsatz& r, long runningSuc, long runningNum)
{
    if (r.Num == 0) {
        row.dash(4);
        return;
    }
    row.number(Percent(r.Suc, r.Num), 4);
    row.number(Percent(runningSuc, runningNum), 4);
}

std::string PayloadsPerLaunch(const Normalsatz& r)
{
    if (r.Launches == 0)
        return "0";
    return " " + FormatFloat("%.2f", static_cast<double>(r.Num) / static_cast<double>(r.Launches));
}

// The table end and the overall summary below it.
void CloseTable(ReportFile& page, const DateSummary& summary, long records, const DatePageOptions& options,
                const ReportContext& context)
{
    page.line("  </table>");
    WriteSummaryTable(page, summary.successes, records, options.successStats, context.colors->header, std::nullopt,
                      context);
}

void LinkChart(ReportFile& page, const std::optional<fs::path>& picture, std::string_view altText,
               const ReportContext& context)
{
    if (picture)
        ChartLink(page, *picture, altText, context);
}

// The year pages show every failure as "Can''t Write in File"; the page file's own failures
// already are, so only the chart's need it.
template <typename Make> std::optional<fs::path> ChartForYearPage(const fs::path& file, Make&& make)
{
    try {
        return make();
    } catch (const std::exception& e) {
        throw Error(CantWriteMessage(file, e.what()));
    }
}

std::optional<std::string> ClosePageAndCopy(ReportFile& page, const fs::path& file, const DatePageOptions& options,
                                            const ReportContext& context)
{
    ClosePage(page, options.footer, context);
    if (!context.copyToClipboard)
        return std::nullopt;
    return CopyTablesToClipboard(file);
}

struct PeriodChart {
    DateChart chart;
    int kind;
    std::string_view altText;
};

PeriodChart ChartOf(DatePeriod period)
{
    switch (period) {
    case DatePeriod::Month: return {DateChart::Month, 0, "Monatschart"};
    case DatePeriod::DayInMonth: return {DateChart::DayInMonth, 0, "Monatschart"};
    case DatePeriod::DayInYear: return {DateChart::DayInYear, 1, "Monatschart"};
    case DatePeriod::DayInWeek: break;
    }
    return {DateChart::DayInWeek, 0, "DayinWeekChart"};
}

} // namespace

std::span<const GmtChoice> GmtDifferenceChoices()
{
    return kGmtChoices;
}

double GmtDifferenceFromText(std::string_view text)
{
    for (const GmtChoice& choice : kGmtChoices)
        if (text == choice.name)
            return choice.hours;
    std::string number(Trim(text));
    for (char& c : number)
        if (c == ',')
            c = '.';
    const std::optional<double> hours = ParseFloat(number);
    return hours && std::isfinite(*hours) ? *hours : 0.0;
}

DateSummary PeriodRows(const Satzarray& records, DatePeriod period, double hoursToGmt, Language language)
{
    switch (period) {
    case DatePeriod::Month: return MonthRows(records, language);
    case DatePeriod::DayInMonth: return DayInMonthRows(records);
    case DatePeriod::DayInYear: return DayInYearRows(records);
    case DatePeriod::DayInWeek: break;
    }
    return DayInWeekRows(records, WeekHours(hoursToGmt), language);
}

DatePageOptions DatePageOptionsOf(const ReportContext& context)
{
    return {context.includeSuccessStats, context.page.header, context.page.footer};
}

std::optional<std::string> YearSummaryPage(Satzarray& records, const fs::path& file, const DatePageOptions& options,
                                           const ReportContext& context, const DateChartHook& chart)
{
    const int window = context.titles.avaerageyears;
    DateSummary summary = YearRows(records, context.titles.yearsinclude);
    Normalsatzarray& rows = summary.rows;
    MultiYearAverage(rows, static_cast<long>(rows.size()) - 1, window);

    ReportFile page = OpenPage(file, options.header, context);
    page.line("<h2>" + context.titles.titledate + "</h2>");
    WriteTableStart(page, context.columns, context);
    std::vector<std::string_view> headings =
        Headings(context, {Label::Payloads, Label::Success, Label::PayloadsPerLaunch, Label::MoreYearsAverage,
                           Label::OnlyLaunches});
    if (options.successStats) {
        headings.push_back(ReportLabel(Label::LaunchSuccessPercent, context.language));
        headings.push_back(ReportLabel(Label::SumSuccessPercent, context.language));
    }
    WriteHeadingRow(page, headings, context);

    TableColors& colors = *context.colors;
    const Color step = ColorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    RowWriter row(page, context);
    long runningSuc = 0;
    long runningNum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Normalsatz& r = rows[i];
        runningSuc += r.Suc;
        runningNum += r.Num;
        const Color color = RowColor(colors, *context.rowState, step, static_cast<long>(i), r.Bez);
        page.line("    <tr " + BgColor(color));
        row.label(r.Bez, 1);
        row.number(std::to_string(r.Num), 2);
        row.number(std::to_string(r.Suc), 3);
        row.number(PayloadsPerLaunch(r), 6);
        row.number(" " + FormatFloat("%.1f", r.Durchschnitt), 5);
        row.number(" " + std::to_string(r.Launches), 7);
        if (options.successStats)
            PercentCells(row, r, runningSuc, runningNum);
        page.line("    </tr>");
    }
    CloseTable(page, summary, static_cast<long>(records.size()), options, context);
    if (chart && rows.size() > 1) {
        const DateChartRequest request{DateChart::Year, 0, window, context.titles.yearsinclude, 0};
        LinkChart(page, ChartForYearPage(file, [&] { return chart(records, file, request, context); }), "Date chart",
                  context);
    }
    return ClosePageAndCopy(page, file, options, context);
}

std::optional<std::string> PayloadsPerYearPage(Satzarray& records, const fs::path& file, const DatePageOptions& options,
                                               const ReportContext& context, const DateChartHook& chart)
{
    const DateSummary summary = YearRows(records, context.titles.yearsinclude);
    const Normalsatzarray& rows = summary.rows;

    ReportFile page = OpenPage(file, options.header, context);
    page.line("<h2>" + context.titles.titledate + "</h2>");
    WriteTableStart(page, context.columns, context);
    WriteHeadingRow(page, Headings(context, {Label::Payloads, Label::OnlyLaunches, Label::PayloadsPerLaunch}), context);

    TableColors& colors = *context.colors;
    const Color step = ColorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    RowWriter row(page, context);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Normalsatz& r = rows[i];
        const Color color = RowColor(colors, *context.rowState, step, static_cast<long>(i), r.Bez);
        page.line("    <tr " + BgColor(color));
        row.label(r.Bez, 1);
        row.number(std::to_string(r.Num), 2);
        row.number(" " + std::to_string(r.Launches), 3);
        row.number(PayloadsPerLaunch(r), 4);
        page.line("    </tr>");
    }
    CloseTable(page, summary, static_cast<long>(records.size()), options, context);
    if (chart && rows.size() > 1) {
        const DateChartRequest request{DateChart::PayloadsByYear, 0, context.titles.avaerageyears,
                                       context.titles.yearsinclude, 0};
        LinkChart(page, ChartForYearPage(file, [&] { return chart(records, file, request, context); }), "Yearchart",
                  context);
    }
    return ClosePageAndCopy(page, file, options, context);
}

void PeriodSummaryPage(const Satzarray& records, const fs::path& file, const DatePageOptions& options,
                       DatePeriod period, const ReportContext& context, const DateChartHook& chart, double hoursToGmt)
{
    hoursToGmt = WeekHours(hoursToGmt);
    const DateSummary summary = PeriodRows(records, period, hoursToGmt, context.language);
    const Normalsatzarray& rows = summary.rows;

    ReportFile page = OpenPage(file, options.header, context);
    page.line("<h2>" + context.titles.titledate + "</h2>");
    WriteTableStart(page, context.columns, context);
    std::vector<std::string_view> headings = Headings(context, {Label::Payloads, Label::Success});
    if (options.successStats) {
        headings.push_back(ReportLabel(Label::LaunchSuccessPercent, context.language));
        headings.push_back(ReportLabel(Label::SumSuccessPercent, context.language));
    }
    WriteHeadingRow(page, headings, context);

    TableColors& colors = *context.colors;
    const Color step = ColorStep(colors.second, colors.first, static_cast<long>(rows.size()), colors);
    RowWriter row(page, context);
    long runningSuc = 0;
    long runningNum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Normalsatz& r = rows[i];
        runningSuc += r.Suc;
        runningNum += r.Num;
        const Color color = RowColor(colors, *context.rowState, step, static_cast<long>(i), r.Bez);
        page.line("    <tr " + BgColor(color));
        row.label(r.Bez, 1);
        row.number(std::to_string(r.Num), 2);
        row.number(std::to_string(r.Suc), 3);
        if (options.successStats)
            PercentCells(row, r, runningSuc, runningNum);
        page.line("    </tr>");
    }
    CloseTable(page, summary, static_cast<long>(records.size()), options, context);
    if (chart) {
        const PeriodChart wanted = ChartOf(period);
        const DateChartRequest request{wanted.chart, wanted.kind, context.titles.avaerageyears,
                                       context.titles.yearsinclude, hoursToGmt};
        LinkChart(page, chart(records, file, request, context), wanted.altText, context);
    }
    ClosePage(page, options.footer, context);
}

} // namespace skyledger
