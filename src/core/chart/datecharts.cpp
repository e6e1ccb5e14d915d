/*
 * Builds chart descriptions of launch counts over calendar periods and passes them to finishChart.
 * Each public builder makes its date summary rows, turns them into a ChartDescription through a
 * describe function, and finishChart saves or shows it. drawDateChart picks the builder from a
 * request. The describe functions share countChart for axes, title and legend, and
 * successFailureSeries for the stacked success and failure pair, so period charts and year charts
 * look alike. The year builders check the kind before building their summary, so a bad kind throws
 * before the selection is sorted.
 */
#include "chart/datecharts.h"

#include "base/errors.h"
#include "base/strings.h"

#include <algorithm>
#include <cstdio>

namespace skyledger {

namespace {

// Accepts kinds from AreaChart (0) up to `last`. The period charts pass PieChart and allow 3; the
// year and payload charts pass LineChart and stop at 2.
void checkKind(int kind, int last)
{
    if (kind < AreaChart || kind > last)
        throw Error("Unknown chart kind " + std::to_string(kind));
}

// Left axis from 0 (lines too) to the data with increment 1; title, legend.
ChartDescription countChart(const ChartJob& job, const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().setAutomatic(true);
    d.left().automaticMinimum = false; // counts start at 0, lines too
    d.left().increment = 1;
    d.left().minimum = 0;
    d.title = job.title;
    prepareLegend(d, chart, fileName);
    // The bottom axis names its places from the point labels of series 0, which is the successes
    // or the pie, so the labels given there are the ones shown.
    d.bottom().labelSource = AxisLabelSource::PointLabels;
    d.bottom().labelSeries = 0;
    return d;
}

// The marks stay hidden but carry the label font and size in black, so a caller that turns them on
// (as the pie does) gets them in that font.
ChartMarks hiddenMarks(const ChartBasicSettings& s)
{
    return {false, {s.labelFont, s.labelFontSize, kBlack}};
}

// Builds the success line, the failure line and the average line alike: width 4, no point markers,
// hidden marks.
ChartSeries lineSeries(Color color, Arrangement arrangement, const ChartBasicSettings& s)
{
    ChartSeries line;
    line.kind = SeriesKind::Line;
    line.color = color;
    line.lineWidth = 4;
    line.pointMarkers = false;
    line.arrangement = arrangement;
    line.marks = hiddenMarks(s);
    return line;
}

// Series 1 (successes) and 2 (failures) of kinds 0 to 2.
std::pair<ChartSeries, ChartSeries> successFailureSeries(const ChartSettings& chart, int kind, Language language)
{
    // A gradient is drawn only when Gradient 1 has two different colours; with equal ends the
    // series keeps a flat c1.
    const Color c1 = chart.color(ColorGradient1Start);
    const Color c2 = chart.color(ColorGradient1End);
    const bool gradient = c1 != c2;
    ChartSeries success;
    ChartSeries failures;
    switch (kind) {
    case AreaChart:
        success.kind = SeriesKind::Area;
        success.gradient = {gradient, c1, c2, GradientDirection::TopToBottom};
        failures.kind = SeriesKind::Area;
        break;
    case BarChart:
        success.kind = SeriesKind::Bar;
        success.gradient = {gradient, c1, c2, GradientDirection::TopToBottom};
        failures.kind = SeriesKind::Bar;
        // Shown exactly when the main pair differs, so both bar series show a gradient or neither.
        failures.gradient = {gradient, chart.color(ColorFailureStart), chart.color(ColorFailureEnd),
                             GradientDirection::BottomToTop};
        break;
    default:
        // Line charts (kind 2): the success line takes ColorLine1. The failure line's black does
        // not last, because failures.color is set after the switch for every kind.
        success = lineSeries(chart.color(ColorLine1), Arrangement::Stacked, chart.settings);
        failures = lineSeries(kBlack, Arrangement::Stacked, chart.settings);
        break;
    }
    // Area and bar successes take the gradient start colour; the success line keeps ColorLine1.
    if (kind != LineChart)
        success.color = c1;
    // Both series are stacked. The callers give failures as payloads minus successes, so the
    // stacked top reaches the payload count: 12 payloads with 10 successes stack 10 and 2 up to
    // 12.
    success.arrangement = Arrangement::Stacked;
    failures.arrangement = Arrangement::Stacked;
    success.marks = hiddenMarks(chart.settings);
    failures.marks = hiddenMarks(chart.settings);
    failures.color = chart.color(ColorFailureStart);
    success.title = chartText(language, "Success", "Erfolge");
    failures.title = chartText(language, "Failures", "Misserfolge");
    return {std::move(success), std::move(failures)};
}

double integerValue(const std::string& text)
{
    // Trims the text and reads it as an integer. Text that is no integer gives 0, so " 7 " gives 7
    // and a name gives 0.
    return static_cast<double>(parseInt(trimmed(text)).value_or(0));
}

std::string payloadsAndSuccessesLabel(const SummaryRow& row)
{
    char buf[40];
    // For example, 12 payloads with 10 successes give "12 / 10".
    std::snprintf(buf, sizeof buf, "%d / %d", row.payloads, row.successes);
    return buf;
}

} // namespace

ChartDescription describePeriodChart(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName, int kind,
                                     PeriodX x)
{
    // Only this chart offers the pie, so kinds 0 to 3 pass here.
    checkKind(kind, PieChart);
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = countChart(job, fileName);
    if (kind == PieChart) {
        ChartSeries pie;
        pie.kind = SeriesKind::Pie;
        pie.color = chart.color(ColorLine1);
        // The slices' labels show from the start: a saved pie without them cannot be read.
        pie.marks = hiddenMarks(chart.settings);
        pie.marks.visible = true;
        pie.slicePatterns = chart.patterns;
        pie.circular = true;
        pie.title = chartText(job.language, "All items", "Gesamt");
        // Each slice is one row's payloads, labelled with the row label, a colon and the count,
        // such as "March: 14".
        for (const SummaryRow& row : rows)
            pie.points.push_back(valuePoint(row.payloads, row.label + ": " + std::to_string(row.payloads)));
        d.series.push_back(std::move(pie));
        return d;
    }
    auto [success, failures] = successFailureSeries(chart, kind, job.language);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& row = rows[i];
        std::optional<double> px;
        // Index puts row i at x = i; DayNumber reads the label as the day, so "15" gives 15.
        // Automatic leaves x empty, so the points follow one another.
        if (x == PeriodX::Index)
            px = static_cast<double>(i);
        else if (x == PeriodX::DayNumber)
            px = integerValue(row.label);
        // The success label is the row label padded with a space on each side. The failure point's
        // value is payloads minus successes, while its label shows "payloads / successes".
        success.points.push_back({px, static_cast<double>(row.successes), " " + row.label + " ", std::nullopt});
        failures.points.push_back(
            {px, static_cast<double>(row.payloads - row.successes), payloadsAndSuccessesLabel(row), std::nullopt});
    }
    d.series.push_back(std::move(success));
    d.series.push_back(std::move(failures));
    return d;
}

ChartDescription describeYearChart(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName, int kind)
{
    // Year charts have no pie: only kinds 0 to 2 pass.
    checkKind(kind, LineChart);
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = countChart(job, fileName);
    auto [success, failures] = successFailureSeries(chart, kind, job.language);
    // The average is not stacked (Arrangement::None), so it is drawn at its own value rather than
    // on top of the success and failure series.
    ChartSeries average = lineSeries(chart.color(ColorLine2), Arrangement::None, chart.settings);
    average.title = chartText(job.language, "More Years Average", "Mehrjahres-Durchschnitt");
    for (const SummaryRow& row : rows) {
        // The label is the year; a label that is no integer puts its points at x = 0.
        const double year = integerValue(row.label);
        success.points.push_back(xyPoint(year, row.successes, " " + row.label + " "));
        failures.points.push_back(xyPoint(year, row.payloads - row.successes, payloadsAndSuccessesLabel(row)));
        average.points.push_back(xyPoint(year, row.average));
    }
    d.series.push_back(std::move(success));
    d.series.push_back(std::move(failures));
    d.series.push_back(std::move(average));
    return d;
}

ChartDescription describePayloadsByYear(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName,
                                        int kind)
{
    checkKind(kind, LineChart);
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    // Unlike countChart, the left axis is fixed: it runs from 0 in steps of 0.1 up to the maximum
    // set after the loop.
    d.left().increment = 0.1;
    d.left().minimum = 0;
    d.left().setAutomatic(false);
    d.title = job.title;
    prepareLegend(d, chart, fileName);
    d.bottom().labelSource = AxisLabelSource::PointLabels;
    d.bottom().labelSeries = 0;

    const Color c1 = chart.color(ColorGradient1Start);
    const Color c2 = chart.color(ColorGradient1End);
    ChartSeries s;
    switch (kind) {
    case AreaChart:
        s.kind = SeriesKind::Area;
        s.color = c1;
        s.gradient = {c1 != c2, c1, c2, GradientDirection::TopToBottom};
        break;
    case BarChart:
        s.kind = SeriesKind::Bar;
        s.color = c1;
        s.gradient = {c1 != c2, c1, c2, GradientDirection::TopToBottom};
        s.arrangement = Arrangement::Stacked;
        break;
    default: s = lineSeries(chart.color(ColorLine1), Arrangement::Stacked, chart.settings); break;
    }
    s.title = chartText(job.language, "Payloads/Launch", "Nutzlasten/Start");
    s.marks = hiddenMarks(chart.settings);

    // Starts at 1 so the axis spans at least 0 to 1, even when no year has payloads. For example,
    // ratios 1.2 and 1.5 make the maximum 1.5.
    double largest = 1;
    for (const SummaryRow& row : rows) {
        // Years without payloads get no point at all.
        if (row.payloads <= 0)
            continue;
        // A year of secondary payloads only has no launch to divide by; it shows 0 as its table row does.
        const double ratio = row.launches > 0 ? static_cast<double>(row.payloads) / row.launches : 0.0;
        s.points.push_back(xyPoint(integerValue(row.label), ratio, row.label));
        largest = std::max(largest, ratio);
    }
    d.left().maximum = largest;
    d.series.push_back(std::move(s));
    return d;
}

std::optional<fs::path> chartByYear(ChartJob& job, LaunchTable& selection, const fs::path& fileName, int kind,
                                    int averageYears, bool includeEmptyYears)
{
    checkKind(kind, LineChart);
    DateSummary summary = yearRows(selection, includeEmptyYears);
    // The average runs over indexes 0 to size - 1. The size is cast to long before subtracting, so
    // an empty summary passes -1 instead of wrapping around.
    multiYearAverage(summary.rows, static_cast<long>(summary.rows.size()) - 1, averageYears);
    return finishChart(job, describeYearChart(job, summary.rows, fileName, kind), fileName);
}

std::optional<fs::path> chartPayloadsByYear(ChartJob& job, LaunchTable& selection, const fs::path& fileName, int kind)
{
    checkKind(kind, LineChart);
    const DateSummary summary = yearRows(selection, false);
    return finishChart(job, describePayloadsByYear(job, summary.rows, fileName, kind), fileName);
}

std::optional<fs::path> chartByMonth(ChartJob& job, const LaunchTable& selection, const fs::path& fileName, int kind)
{
    // These period builders check no kind themselves; describePeriodChart throws for a bad kind
    // after the summary is made.
    const DateSummary summary = monthRows(selection, job.language);
    return finishChart(job, describePeriodChart(job, summary.rows, fileName, kind, PeriodX::Index), fileName);
}

std::optional<fs::path> chartByDayInMonth(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                          int kind)
{
    const DateSummary summary = dayInMonthRows(selection);
    return finishChart(job, describePeriodChart(job, summary.rows, fileName, kind, PeriodX::DayNumber), fileName);
}

std::optional<fs::path> chartByDayInYear(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                         int kind)
{
    const DateSummary summary = dayInYearRows(selection);
    return finishChart(job, describePeriodChart(job, summary.rows, fileName, kind, PeriodX::Index), fileName);
}

std::optional<fs::path> chartByDayInWeek(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                         int kind, double hoursToGmt)
{
    const DateSummary summary = dayInWeekRows(selection, hoursToGmt, job.language);
    return finishChart(job, describePeriodChart(job, summary.rows, fileName, kind, PeriodX::Automatic), fileName);
}

std::optional<fs::path> drawDateChart(ChartJob& job, const LaunchTable& records, const fs::path& fileName,
                                      const DateChartRequest& request)
{
    LaunchTable copy; // the year builders sort what they get
    switch (request.chart) {
    case DateChart::Year:
        // Only the year charts copy, because only their builders take a non-const table.
        copy = records;
        return chartByYear(job, copy, fileName, request.kind, request.averageYears, request.includeEmptyYears);
    case DateChart::PayloadsByYear: copy = records; return chartPayloadsByYear(job, copy, fileName, request.kind);
    case DateChart::Month: return chartByMonth(job, records, fileName, request.kind);
    case DateChart::DayInMonth: return chartByDayInMonth(job, records, fileName, request.kind);
    case DateChart::DayInYear: return chartByDayInYear(job, records, fileName, request.kind);
    case DateChart::DayInWeek: return chartByDayInWeek(job, records, fileName, request.kind, request.hoursToGmt);
    }
    // Reached only for a DateChart value outside the cases above; nothing is drawn then.
    return std::nullopt;
}

} // namespace skyledger
