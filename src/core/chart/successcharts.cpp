/*
 * Builds the success-related charts of a launch table: the yearly and summed success share,
 * cumulative launches and successes, days between launches, days and success runs between
 * failures, sections of the table, and comparisons of two row sets. Each describe function turns
 * precomputed rows or values into a ChartDescription, using the series helpers here for a
 * consistent look. Each chart function first computes those inputs, for example year rows from a
 * copy, or date-sorted records, and then finishes the chart. chartSummarizedSuccess,
 * chartTimeBetweenFailures and chartSections save under a ".png" name, chartTrend and
 * chartDaysBetweenLaunches pass the name as given, and the two comparisons go through finishNamed.
 */
#include "chart/successcharts.h"

#include "base/strings.h"
#include "selection/keysort.h"
#include "summary/daterows.h"

#include <algorithm>
#include <cmath>

namespace skyledger {

namespace {

// The marks are switched off, with the label font and size of the basic settings in black, so
// points carry no value labels.
ChartMarks hiddenMarks(const ChartBasicSettings& s)
{
    return {false, {s.labelFont, s.labelFontSize, kBlack}};
}

ChartSeries line(const ChartSettings& chart, std::string name, std::string_view title, Color color)
{
    ChartSeries s;
    s.kind = SeriesKind::Line;
    s.name = std::move(name);
    s.title = title;
    s.color = color;
    s.lineWidth = 3;
    s.pointMarkers = false;
    s.marks = hiddenMarks(chart.settings);
    return s;
}

ChartSeries area(const ChartSettings& chart, std::string_view title, Color start, Color end)
{
    ChartSeries s;
    s.kind = SeriesKind::Area;
    s.title = title;
    s.color = start;
    // The gradient is enabled only when the two colours differ, so passing one colour twice gives
    // a plain fill.
    s.gradient = {start != end, start, end, GradientDirection::TopToBottom};
    // With no arrangement, several areas overlap instead of being stacked on one another.
    s.arrangement = Arrangement::None;
    s.marks = hiddenMarks(chart.settings);
    return s;
}

// The bottom axis shows the labels of the first series' points.
void labelBottomWithPoints(ChartDescription& d)
{
    d.bottom().labelSource = AxisLabelSource::PointLabels;
    d.bottom().labelSeries = 0;
}

// The trimmed label is read as an integer year, so " 1998" gives 1998; a label that is not a
// number gives 0.
double yearOf(const SummaryRow& row)
{
    return static_cast<double>(parseInt(trimmed(row.label)).value_or(0));
}

// 10 to the power of log10(largest / 10) with its fraction cut off toward zero: 2500 gives 100,
// 5 gives 1, 0.5 gives 0.1.
double decadeIncrement(double largest)
{
    // Both callers keep the value positive: non-positive values are raised to 1 first.
    return std::pow(10.0, std::trunc(std::log10(largest / 10)));
}

SummaryRows yearsOf(const LaunchTable& records)
{
    LaunchTable copy = records; // the year summary sorts what it gets
    // Only the rows are kept. Working on a copy leaves the caller's const table in its order, at
    // the cost of copying every record.
    return yearRows(copy, false).rows;
}

std::optional<fs::path> finishNamed(ChartJob& job, const ChartDescription& description, const fs::path& fileName)
{
    // Saving needs both save-only mode and a non-empty name; otherwise the sink shows the chart
    // and nothing is returned.
    if (job.run.chartsToFile && !fileName.empty())
        return finishChart(job, description, fileName);
    job.sink.show(description);
    return std::nullopt;
}

std::string yearText(const LaunchRecord& record)
{
    // The year field's text is copied into an owned string so it can be concatenated into labels.
    return std::string(record.year.view());
}

} // namespace

ChartDescription describeSummarizedSuccess(const ChartJob& job, const SummaryRows& years, const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.title = job.title;
    prepareLegend(d, chart, fileName);
    labelBottomWithPoints(d);

    ChartSeries yearly =
        line(chart, {}, chartText(job.language, "Launch success [%]", "Erfolgreich [%]"), chart.color(ColorLine1));
    // The same start colour is passed twice, so the summed area has a plain fill without gradient.
    ChartSeries summed = area(chart, chartText(job.language, "Sum. success %", "Erfolg summiert"),
                              chart.color(ColorGradient1Start), chart.color(ColorGradient1Start));
    summed.lineWidth = 3;
    // Starting at 100 means only a year below 100 % can lower the axis minimum.
    double lowest = 100;
    std::int64_t successes = 0;
    std::int64_t entries = 0;
    for (const SummaryRow& row : years) {
        // Years without payloads are skipped, which avoids a division by zero and leaves those
        // years out of both series.
        if (row.payloads == 0)
            continue;
        // For example, rows of 8 of 10 and then 2 of 5 give yearly points of 80 and 40. The summed
        // points are 80 and 10 of 15, about 66.7. The lowest value is 40, so the axis runs from 40
        // to 100.
        const double percent = row.successes * 100.0 / row.payloads;
        yearly.points.push_back(valuePoint(percent, row.label));
        successes += row.successes;
        entries += row.payloads;
        summed.points.push_back(
            valuePoint(static_cast<double>(successes) * 100.0 / static_cast<double>(entries), row.label));
        lowest = std::min(lowest, percent);
    }
    d.left().increment = 1;
    d.left().setAutomatic(false);
    d.left().maximum = 100;
    // A range from 100 to 100 has no height: without a year below 100 % the axis starts at 0.
    d.left().minimum = lowest < 100 ? lowest : 0;
    // The summed area is pushed first and becomes series 0, so its labels, the same year labels as
    // the line's, name the bottom axis.
    d.series.push_back(std::move(summed));
    d.series.push_back(std::move(yearly));
    return d;
}

ChartDescription describeTrend(const ChartJob& job, const SummaryRows& years, const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().minimum = 0;
    d.left().increment = 1;
    d.left().setAutomatic(true);
    d.title = job.title;
    prepareLegend(d, chart, fileName);

    ChartSeries launches = area(chart, chartText(job.language, "Usage Period", "Einsatzzeitraum"),
                                chart.color(ColorFailureStart), chart.color(ColorFailureEnd));
    ChartSeries successes = area(chart, chartText(job.language, "Success", "Erfolge"), chart.color(ColorGradient1Start),
                                 chart.color(ColorGradient1End));
    // A year counts as filled when it has payloads.
    const auto filled = [](const SummaryRow& row) { return row.payloads != 0; };
    // The launch series runs from the first to the last filled year, so empty years before and
    // after are dropped. Empty years in between keep the running total flat.
    const auto first = std::find_if(years.begin(), years.end(), filled);
    if (first != years.end()) {
        const auto last = std::find_if(years.rbegin(), years.rend(), filled).base(); // one past
        std::int64_t total = 0;
        // Totals accumulate, so payloads of 3, 0 and 2 give points of 3, 3 and 5.
        for (auto row = first; row != last; ++row) {
            total += row->payloads;
            // The x value is the parsed year, so the points are placed by year number rather than
            // by row position.
            launches.points.push_back(xyPoint(yearOf(*row), static_cast<double>(total), row->label));
        }
        std::int64_t succeeded = 0;
        // The success series starts at the first row of all years and ends at the same year as the
        // launch series.
        for (auto row = years.begin(); row != last; ++row) {
            succeeded += row->successes;
            successes.points.push_back(
                xyPoint(yearOf(*row), static_cast<double>(succeeded), std::to_string(succeeded)));
        }
    }
    d.series.push_back(std::move(launches));
    d.series.push_back(std::move(successes));
    return d;
}

ChartDescription describeDaysBetweenLaunches(const ChartJob& job, const std::vector<double>& days,
                                             const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().title = chartText(job.language, "Days", "Tage");
    // The left axis is fixed at 0 up to the largest gap set below, not scaled automatically.
    d.left().setAutomatic(false);
    d.left().minimum = 0;
    d.bottom().increment = 1;
    d.bottom().setAutomatic(true);
    d.bottom().title = chartText(job.language, "Launch", "Start");

    ChartSeries gaps =
        line(chart, "Tage", chartText(job.language, "Days between Launches", "Tage zwischen zwei Starts"),
             chart.color(ColorLine1));
    ChartSeries average =
        line(chart, "Summe",
             chartText(job.language, "Average Days between Launches", "Mittelwert Tage zwischen zwei Starts"),
             chart.color(ColorLine2));
    double sum = 0;
    double largest = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The gap points have no label, so the bottom axis counts launches by position.
        gaps.points.push_back(valuePoint(days[i]));
        sum += days[i];
        // The running mean of the gaps so far: gaps of 10, 20 and 30 give 10, 15 and 20.
        average.points.push_back(valuePoint(sum / static_cast<double>(i + 1)));
        largest = std::max(largest, days[i]);
    }
    // Fewer than two launches, or all on one day: an axis of one day rather than one of no height.
    if (largest <= 0)
        largest = 1;
    d.left().maximum = largest;
    // The largest gap of 30 gives log10(3) ≈ 0.48, truncated to 0, so the step is 1. A largest gap
    // of 2500 gives a step of 100.
    d.left().increment = decadeIncrement(largest);
    d.title = job.title;
    prepareLegend(d, chart, fileName);
    d.series.push_back(std::move(gaps));
    d.series.push_back(std::move(average));
    return d;
}

ChartDescription describeTimeBetweenFailures(const ChartJob& job, const std::vector<FailureInterval>& failures,
                                             const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().title = chartText(job.language, "Days between Launches", "Tage zwischen zwei Starts");
    d.left().setAutomatic(false);
    // The left axis is logarithmic for days. The success runs use the right axis, so the two
    // quantities keep their own scales.
    d.left().logarithmic = true;
    d.bottom().increment = 1;
    d.bottom().setAutomatic(true);
    d.bottom().title = chartText(job.language, "Failures", "Misserfolge");
    d.right().title = chartText(job.language, "Continues Successes", "Kontinuierliche Erfolge");
    d.right().setAutomatic(false);
    d.right().visible = true;

    ChartSeries runs = line(chart, "Summe", chartText(job.language, "Continues Successes", "Kontinuierliche Erfolge"),
                            chart.color(ColorLine2));
    // Assigning the runs to the right axis is what makes the right axis titles and limits below
    // apply to them.
    runs.verticalAxis = AxisId::Right;
    ChartSeries days =
        line(chart, "Tage", chartText(job.language, "Days between Launches", "Tage zwischen zwei Starts"),
             chart.color(ColorLine1));
    // A logarithmic axis has no 0: it starts at 1 day, and 0 or -1 days (an invalid date) stand there.
    constexpr double axisMinimum = 1;
    double maxDays = 0;
    std::int32_t maxRun = 0;
    for (const FailureInterval& f : failures) {
        const std::int32_t run = std::max(f.successes, 0); // a first record that failed follows no run
        // Gaps below one day are raised to 1 so they stay drawable on the logarithmic axis. The
        // maximum is still tracked from the raw value.
        days.points.push_back(valuePoint(std::max(static_cast<double>(f.days), axisMinimum)));
        runs.points.push_back(valuePoint(run));
        maxDays = std::max(maxDays, static_cast<double>(f.days));
        maxRun = std::max(maxRun, run);
    }
    d.left().minimum = axisMinimum;
    // The top is the next power of ten at or above the largest gap, and at least 10. For example,
    // 350 days gives ceil(2.54) = 3, so 1000. A gap of 4 days gives 10.
    d.left().maximum = std::max(10.0, std::pow(10.0, std::ceil(std::log10(std::max(maxDays, axisMinimum)))));
    // For 350 days the step is 10 to the power of trunc(log10 35) = 1, so 10.
    d.left().increment = decadeIncrement(std::max(maxDays, axisMinimum));
    d.right().minimum = 0;
    // At least 1, so a chart without any success run still gets a right axis with height.
    d.right().maximum = std::max(maxRun, 1);
    d.right().increment = 1;
    d.title = job.title;
    prepareLegend(d, chart, fileName);
    // The days line is pushed first as series 0, and the runs line follows.
    d.series.push_back(std::move(days));
    d.series.push_back(std::move(runs));
    return d;
}

ChartDescription describeSections(const ChartJob& job, const LaunchTable& records, const std::vector<Section>& sections,
                                  const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    prepareLegend(d, chart, fileName);
    d.left().setAutomatic(true);
    d.left().increment = 1;
    d.left().minimum = 0;
    d.title = job.title;
    labelBottomWithPoints(d);

    const Color c1 = chart.color(ColorGradient1Start);
    ChartSeries successes = createGradientBars(chart, c1, c1);
    successes.title = chartText(job.language, "Success", "Erfolge");
    successes.marks = hiddenMarks(chart.settings);
    // Both bar series are stacked, so each section shows its failures on top of its successes.
    successes.arrangement = Arrangement::Stacked;
    ChartSeries failures = createGradientBars(chart, chart.color(ColorFailureStart), chart.color(ColorFailureEnd));
    failures.title = chartText(job.language, "Failures", "Misserfolge");
    failures.marks = hiddenMarks(chart.settings);
    failures.arrangement = Arrangement::Stacked;
    for (const Section& s : sections) {
        successes.points.push_back(
            valuePoint(s.successes, yearText(records.at(s.first)) + "-" + yearText(records.at(s.last))));
        // The failure bars carry their own count as label; the axis does not use it.
        failures.points.push_back(valuePoint(s.failures, std::to_string(s.failures)));
    }
    d.series.push_back(std::move(successes));
    d.series.push_back(std::move(failures));
    return d;
}

ChartDescription describeCompareSeries(const ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                       const std::string& name2, const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().increment = 1;
    d.left().minimum = 0;
    d.title = job.title;
    d.left().setAutomatic(true);
    prepareLegend(d, chart, fileName);
    labelBottomWithPoints(d);

    const auto bars = [&](Color start, Color end, const std::string& name, const SummaryRows& series) {
        ChartSeries s = createGradientBars(chart, start, end);
        // The two series stand side by side per label, with current rows in gradient 1 and stored
        // rows in gradient 2.
        s.arrangement = Arrangement::SideBySide;
        s.title = name;
        s.marks = hiddenMarks(chart.settings);
        for (const SummaryRow& row : series)
            s.points.push_back(valuePoint(row.payloads, row.label));
        return s;
    };
    d.series.push_back(bars(chart.color(ColorGradient1Start), chart.color(ColorGradient1End), name1, rows.current));
    d.series.push_back(bars(chart.color(ColorGradient2Start), chart.color(ColorGradient2End), name2, rows.stored));
    return d;
}

ChartDescription describeCompareSuccess(const ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                        const std::string& name2, const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().increment = 1;
    // The axis is fixed from 0 to 100 because both lines are percentages.
    d.left().setAutomatic(false);
    d.left().minimum = 0;
    d.left().maximum = 100;
    d.left().visible = true;
    d.title = job.title;
    prepareLegend(d, chart, fileName);
    labelBottomWithPoints(d);

    const std::string suffix(chartText(job.language, "Sum. success %", "Erfolg summiert"));
    const auto cumulated = [&](Color color, const std::string& name, const SummaryRows& series) {
        // The series title is the given name followed by the localized "summed" suffix.
        ChartSeries s = line(chart, {}, name + " " + suffix, color);
        std::int64_t entries = 0;
        std::int64_t successes = 0;
        for (const SummaryRow& row : series) {
            entries += row.payloads;
            successes += row.successes;
            // Each point is the cumulative share up to that row, and 0 while no entries have been
            // seen yet. Rows of 3 of 4, then 0 of 0, then 3 of 6 give 75, 75 and 60.
            const double percent =
                entries == 0 ? 0.0 : static_cast<double>(successes) * 100.0 / static_cast<double>(entries);
            s.points.push_back(valuePoint(percent, row.label));
        }
        return s;
    };
    d.series.push_back(cumulated(chart.color(ColorLine1), name1, rows.current));
    d.series.push_back(cumulated(chart.color(ColorLine2), name2, rows.stored));
    return d;
}

std::optional<fs::path> chartSummarizedSuccess(ChartJob& job, const LaunchTable& records, const fs::path& fileName)
{
    const ChartDescription d = describeSummarizedSuccess(job, yearsOf(records), fileName);
    // The description keeps the name as given, while the saved file gets the ".png" extension.
    return finishChart(job, d, changeFileExt(fileName, ".png"));
}

std::optional<fs::path> chartTrend(ChartJob& job, const LaunchTable& records, const fs::path& fileName)
{
    // Unlike the summarized success chart, the name is passed on without changing its extension.
    return finishChart(job, describeTrend(job, yearsOf(records), fileName), fileName);
}

std::optional<fs::path> chartDaysBetweenLaunches(ChartJob& job, LaunchTable& records, const fs::path& fileName)
{
    // The caller's table is sorted by date in place before the gaps are computed, and it stays
    // sorted after the call.
    keySort(records, FieldId::Date, true);
    return finishChart(job, describeDaysBetweenLaunches(job, daysBetweenLaunches(records), fileName), fileName);
}

std::optional<fs::path> chartTimeBetweenFailures(ChartJob& job, LaunchTable& records, const fs::path& fileName)
{
    // The caller's table is sorted by date in place before the failure intervals are computed from
    // it.
    keySort(records, FieldId::Date, true);
    const ChartDescription d = describeTimeBetweenFailures(job, failureIntervals(records), fileName);
    return finishChart(job, d, changeFileExt(fileName, ".png"));
}

std::optional<fs::path> chartSections(ChartJob& job, const LaunchTable& records, const fs::path& fileName,
                                      int sectionCount)
{
    // The table is divided into the requested number of sections. The description reads the years
    // of each section's first and last record from the same table.
    const ChartDescription d = describeSections(job, records, sections(records, sectionCount), fileName);
    return finishChart(job, d, changeFileExt(fileName, ".png"));
}

std::optional<fs::path> chartCompareSeries(ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                           const std::string& name2, const fs::path& fileName)
{
    return finishNamed(job, describeCompareSeries(job, rows, name1, name2, fileName), fileName);
}

std::optional<fs::path> chartCompareSuccess(ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                            const std::string& name2, const fs::path& fileName)
{
    return finishNamed(job, describeCompareSuccess(job, rows, name1, name2, fileName), fileName);
}

} // namespace skyledger
