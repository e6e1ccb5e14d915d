#include "chart/datecharts.h"

#include "base/errors.h"
#include "base/strings.h"

#include <algorithm>
#include <cstdio>

namespace skyledger {

namespace {

void CheckKind(int kind, int last)
{
    if (kind < AreaChart || kind > last)
        throw Error("Unknown chart kind " + std::to_string(kind));
}

// Left axis from the data with increment 1 and a stated minimum of 0; title, legend.
ChartDescription CountChart(const ChartJob& job, const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = NewChart(chart);
    d.left().setAutomatic(true);
    d.left().increment = 1;
    d.left().minimum = 0;
    d.title = job.title;
    PrepareLegend(d, chart, fileName);
    d.bottom().labelSource = AxisLabelSource::PointLabels;
    d.bottom().labelSeries = 0;
    return d;
}

ChartMarks HiddenMarks(const Settingstype& s)
{
    return {false, {s.Labelfontname, s.Labelsfontsize, kBlack}};
}

ChartSeries LineSeries(Color color, Arrangement arrangement, const Settingstype& s)
{
    ChartSeries line;
    line.kind = SeriesKind::Line;
    line.color = color;
    line.lineWidth = 4;
    line.pointMarkers = false;
    line.arrangement = arrangement;
    line.marks = HiddenMarks(s);
    return line;
}

// Series 1 (successes) and 2 (failures) of kinds 0 to 2.
std::pair<ChartSeries, ChartSeries> SuccessFailureSeries(const ChartSettings& chart, int kind, Language language)
{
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
        success = LineSeries(chart.color(ColorLine1), Arrangement::Stacked, chart.settings);
        failures = LineSeries(kBlack, Arrangement::Stacked, chart.settings);
        break;
    }
    if (kind != LineChart)
        success.color = c1;
    success.arrangement = Arrangement::Stacked;
    failures.arrangement = Arrangement::Stacked;
    success.marks = HiddenMarks(chart.settings);
    failures.marks = HiddenMarks(chart.settings);
    failures.color = chart.color(ColorFailureStart);
    success.title = ChartText(language, "Success", "Erfolge");
    failures.title = ChartText(language, "Failures", "Misserfolge");
    return {std::move(success), std::move(failures)};
}

double IntegerValue(const std::string& text)
{
    return static_cast<double>(ParseInt(Trim(text)).value_or(0));
}

std::string NumSucLabel(const Normalsatz& row)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d / %d", row.Num, row.Suc);
    return buf;
}

} // namespace

ChartDescription DescribePeriodChart(const ChartJob& job, const Normalsatzarray& rows, const fs::path& fileName,
                                     int kind, PeriodX x)
{
    CheckKind(kind, PieChart);
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = CountChart(job, fileName);
    if (kind == PieChart) {
        ChartSeries pie;
        pie.kind = SeriesKind::Pie;
        pie.color = chart.color(ColorLine1);
        pie.marks = HiddenMarks(chart.settings);
        pie.slicePatterns = chart.patterns;
        pie.circular = true;
        pie.title = ChartText(job.language, "All items", "Gesamt");
        for (const Normalsatz& row : rows)
            pie.points.push_back(ValuePoint(row.Num, row.Bez + ": " + std::to_string(row.Num)));
        d.series.push_back(std::move(pie));
        return d;
    }
    auto [success, failures] = SuccessFailureSeries(chart, kind, job.language);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Normalsatz& row = rows[i];
        std::optional<double> px;
        if (x == PeriodX::Index)
            px = static_cast<double>(i);
        else if (x == PeriodX::DayNumber)
            px = IntegerValue(row.Bez);
        success.points.push_back({px, static_cast<double>(row.Suc), " " + row.Bez + " ", std::nullopt});
        failures.points.push_back({px, static_cast<double>(row.Num - row.Suc), NumSucLabel(row), std::nullopt});
    }
    d.series.push_back(std::move(success));
    d.series.push_back(std::move(failures));
    return d;
}

ChartDescription DescribeYearChart(const ChartJob& job, const Normalsatzarray& rows, const fs::path& fileName, int kind)
{
    CheckKind(kind, LineChart);
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = CountChart(job, fileName);
    auto [success, failures] = SuccessFailureSeries(chart, kind, job.language);
    ChartSeries average = LineSeries(chart.color(ColorLine2), Arrangement::None, chart.settings);
    average.title = ChartText(job.language, "More Years Average", "Mehrjahres-Durchschnitt");
    for (const Normalsatz& row : rows) {
        const double year = IntegerValue(row.Bez);
        success.points.push_back(XYPoint(year, row.Suc, " " + row.Bez + " "));
        failures.points.push_back(XYPoint(year, row.Num - row.Suc, NumSucLabel(row)));
        average.points.push_back(XYPoint(year, row.Durchschnitt));
    }
    d.series.push_back(std::move(success));
    d.series.push_back(std::move(failures));
    d.series.push_back(std::move(average));
    return d;
}

ChartDescription DescribePayloadsByYear(const ChartJob& job, const Normalsatzarray& rows, const fs::path& fileName,
                                        int kind)
{
    CheckKind(kind, LineChart);
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = NewChart(chart);
    d.left().increment = 0.1;
    d.left().minimum = 0;
    d.left().setAutomatic(false);
    d.title = job.title;
    PrepareLegend(d, chart, fileName);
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
    default: s = LineSeries(chart.color(ColorLine1), Arrangement::Stacked, chart.settings); break;
    }
    s.title = ChartText(job.language, "Payloads/Launch", "Nutzlasten/Start");
    s.marks = HiddenMarks(chart.settings);

    double largest = 1;
    for (const Normalsatz& row : rows) {
        if (row.Num <= 0)
            continue;
        // A year of secondary payloads only has no launch to divide by; it shows 0 as its table row does.
        const double ratio = row.Launches > 0 ? static_cast<double>(row.Num) / row.Launches : 0.0;
        s.points.push_back(XYPoint(IntegerValue(row.Bez), ratio, row.Bez));
        largest = std::max(largest, ratio);
    }
    d.left().maximum = largest;
    d.series.push_back(std::move(s));
    return d;
}

std::optional<fs::path> ChartByYear(ChartJob& job, Satzarray& selection, const fs::path& fileName, int kind,
                                    int averageYears, bool includeEmptyYears)
{
    CheckKind(kind, LineChart);
    DateSummary summary = YearRows(selection, includeEmptyYears);
    MultiYearAverage(summary.rows, static_cast<long>(summary.rows.size()) - 1, averageYears);
    return FinishChart(job, DescribeYearChart(job, summary.rows, fileName, kind), fileName);
}

std::optional<fs::path> ChartPayloadsByYear(ChartJob& job, Satzarray& selection, const fs::path& fileName, int kind)
{
    CheckKind(kind, LineChart);
    const DateSummary summary = YearRows(selection, false);
    return FinishChart(job, DescribePayloadsByYear(job, summary.rows, fileName, kind), fileName);
}

std::optional<fs::path> ChartByMonth(ChartJob& job, const Satzarray& selection, const fs::path& fileName, int kind)
{
    const DateSummary summary = MonthRows(selection, job.language);
    return FinishChart(job, DescribePeriodChart(job, summary.rows, fileName, kind, PeriodX::Index), fileName);
}

std::optional<fs::path> ChartByDayInMonth(ChartJob& job, const Satzarray& selection, const fs::path& fileName, int kind)
{
    const DateSummary summary = DayInMonthRows(selection);
    return FinishChart(job, DescribePeriodChart(job, summary.rows, fileName, kind, PeriodX::DayNumber), fileName);
}

std::optional<fs::path> ChartByDayInYear(ChartJob& job, const Satzarray& selection, const fs::path& fileName, int kind)
{
    const DateSummary summary = DayInYearRows(selection);
    return FinishChart(job, DescribePeriodChart(job, summary.rows, fileName, kind, PeriodX::Index), fileName);
}

std::optional<fs::path> ChartByDayInWeek(ChartJob& job, const Satzarray& selection, const fs::path& fileName, int kind,
                                         double hoursToGmt)
{
    const DateSummary summary = DayInWeekRows(selection, hoursToGmt, job.language);
    return FinishChart(job, DescribePeriodChart(job, summary.rows, fileName, kind, PeriodX::Automatic), fileName);
}

} // namespace skyledger
