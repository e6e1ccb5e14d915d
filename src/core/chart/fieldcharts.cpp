/*
 * Builds chart descriptions over the values of a chosen field: launches and payloads per value,
 * payloads per value and year, payloads per launch, success shares, and two-dimensional count
 * tables. The public chart functions build summary rows from the selection, describe the chart and
 * pass it to finishChart; chartTwoDimensional instead saves or shows through job.sink itself. The
 * describe functions share fieldChart for title, legend and a left axis from 0, labelBottomAxis to
 * name categories from a series' point labels, and showValueLegend to force a legend where each
 * series is one value. The multi-series charts first write job.run.seriesColors through
 * setSeriesColors and then read colours from it, so they need a non-const job.
 */
#include "chart/fieldcharts.h"

#include "base/errors.h"
#include "base/strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace skyledger {

namespace {

// Kinds run from 0 to `last`; anything else throws before a series is made.
void checkKind(int kind, int last)
{
    if (kind < 0 || kind > last)
        throw Error("Unknown chart kind " + std::to_string(kind));
}

ChartMarks marks(bool visible, const ChartBasicSettings& s)
{
    return {visible, {s.labelFont, s.labelFontSize, kBlack}};
}

// A fresh chart with the job's title, the legend set up and the left axis from the data with
// increment `increment` from 0 (lines too).
ChartDescription fieldChart(const ChartJob& job, const fs::path& fileName, double increment)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    // The maximum follows the data and the minimum is fixed at 0 below, so the percent charts turn
    // automaticMinimum back on themselves, as describeFieldDateChart does.
    d.left().setAutomatic(true);
    d.left().automaticMinimum = false; // counts start at 0, lines too
    d.left().increment = increment;
    d.left().minimum = 0;
    d.title = job.title;
    prepareLegend(d, chart, fileName);
    return d;
}

// Category charts: the bottom axis names the points of series `labels`.
void labelBottomAxis(ChartDescription& d, int labels, std::string_view title = {})
{
    // `labels` is an index into d.series; the bottom axis shows that series' point labels.
    d.bottom().labelSource = AxisLabelSource::PointLabels;
    d.bottom().labelSeries = labels;
    d.bottom().title = title;
}

// The series of these charts are the field's values: without the legend nobody could tell them
// apart, whatever the legend setting says. A column beside the chart keeps their names whole.
void showValueLegend(ChartDescription& d)
{
    // Called after prepareLegend wherever both are used, so it overrides the visibility and
    // alignment set there.
    d.legend.visible = true;
    d.legend.alignment = LegendAlignment::Right;
}

// An empty selection still shows its axes: a chart without series would have none.
void keepAxes(ChartDescription& d, SeriesKind kind)
{
    // Only an empty chart gets the placeholder, a series of the requested kind with no points.
    if (!d.series.empty())
        return;
    ChartSeries empty;
    empty.kind = kind;
    d.series.push_back(std::move(empty));
}

std::string countLabel(int all, int successes)
{
    char buffer[40];
    // For example, 7 launches with 5 successes give "7 / 5", and 7 with 7 give "7".
    if (all == successes)
        std::snprintf(buffer, sizeof buffer, "%d", all);
    else
        std::snprintf(buffer, sizeof buffer, "%d / %d", all, successes);
    return buffer;
}

// The colour of series `i`: more series than the list holds take its colours again.
Color seriesColor(const SeriesPalette& colors, std::size_t i)
{
    // With the 142 colours of SeriesPalette, series 150 takes colour 8.
    return colors[i % colors.size()];
}

} // namespace

ChartDescription describeFieldChart(const ChartJob& job, const SummaryRows& rows, FieldId field,
                                    const fs::path& fileName, bool pie, bool withSuccesses)
{
    const ChartSettings& chart = job.run.settings;
    const ChartBasicSettings& s = chart.settings;
    ChartDescription d = fieldChart(job, fileName, 1);
    const std::string_view heading = fieldHeading(field, job.language);
    // The pie shows each value's payloads, labelled with the value, with the marks visible.
    if (pie) {
        ChartSeries slices;
        slices.kind = SeriesKind::Pie;
        slices.title = heading;
        slices.color = chart.color(ColorGradient1Start);
        slices.slicePatterns = chart.patterns;
        slices.marks = marks(true, s);
        slices.circular = true;
        for (const SummaryRow& row : rows)
            slices.points.push_back(valuePoint(row.payloads, row.label));
        d.series.push_back(std::move(slices));
        return d;
    }
    if (withSuccesses) {
        // Bars of launches: a launch with many payloads is one success or one failure. The axis
        // names the values; the counts stand over the successes.
        labelBottomAxis(d, 1, heading);
        d.left().title = chartText(job.language, "Launches", "Starts");
        ChartSeries success =
            createGradientBars(chart, chart.color(ColorGradient1Start), chart.color(ColorGradient1End));
        success.title = chartText(job.language, "Success", "Erfolge");
        success.marks = marks(true, s);
        success.arrangement = Arrangement::Stacked;
        ChartSeries failures = createGradientBars(chart, chart.color(ColorFailureStart), chart.color(ColorFailureEnd));
        failures.title = chartText(job.language, "Failures", "Misserfolge");
        failures.marks = marks(false, s);
        failures.arrangement = Arrangement::Stacked;
        for (const SummaryRow& row : rows) {
            // Successes count the launches that succeeded and failures count the rest, so together
            // the stacked bars reach the launch count.
            success.points.push_back(valuePoint(row.successes, countLabel(row.launches, row.successes)));
            failures.points.push_back(valuePoint(row.launches - row.successes, row.label));
        }
        d.series.push_back(std::move(success));
        d.series.push_back(std::move(failures));
        return d;
    }
    labelBottomAxis(d, 0, heading);
    d.left().title = chartText(job.language, "Payloads", "Nutzlasten");
    // Both gradient ends are the start colour.
    ChartSeries payloads =
        createGradientBars(chart, chart.color(ColorGradient1Start), chart.color(ColorGradient1Start));
    payloads.title = chartText(job.language, "Success", "Erfolge");
    payloads.marks = marks(false, s);
    payloads.arrangement = Arrangement::Stacked;
    for (const SummaryRow& row : rows)
        payloads.points.push_back(valuePoint(row.payloads, std::string(trimmed(row.label))));
    d.series.push_back(std::move(payloads));
    return d;
}

ChartDescription describeFieldDateChart(ChartJob& job, const YearFieldSummary& summary, const fs::path& fileName,
                                        int kind)
{
    checkKind(kind, FieldDateLineStacked);
    const ChartSettings& chart = job.run.settings;
    const ChartBasicSettings& s = chart.settings;
    ChartDescription d = fieldChart(job, fileName, 1);
    // Only the area and bar percent kinds use each row's percentIn values; the other kinds use
    // payload counts.
    const bool percent = kind == FieldDateAreaPercent || kind == FieldDateBarsPercent;
    const std::size_t count = summary.rows.size();
    const bool several = count > 1;
    // The colours for all series are made before the loop reads them through seriesColor. With no
    // rows n is -1, and the colours stay as they were.
    setSeriesColors(job.run.seriesColors, s, static_cast<int>(count) - 1);
    labelBottomAxis(d, 0, chartText(job.language, "Years", "Jahre"));
    d.left().title = percent ? chartText(job.language, "Payloads [%]", "Nutzlasten [%]")
                             : chartText(job.language, "Payloads", "Nutzlasten");
    showValueLegend(d);

    for (std::size_t i = 0; i < count; ++i) {
        const YearFieldRow& row = summary.rows[i];
        const Color color = seriesColor(job.run.seriesColors, i);
        ChartSeries series;
        series.title = row.label;
        series.color = color;
        series.marks = marks(false, s);
        switch (kind) {
        case FieldDateArea:
        case FieldDateAreaPercent:
            series.kind = SeriesKind::Area;
            // A single series is never stacked.
            series.arrangement = several ? Arrangement::Stacked : Arrangement::None;
            if (chart.patterns) {
                // Areas cycle through all 8 pattern styles, with the series colour on white; bars
                // and lines cycle through only the first 7.
                series.pattern = kPatternStyles[i % 8];
                series.patternColor = color;
                series.patternBackground = kWhite;
            }
            break;
        case FieldDateBars:
        case FieldDateBarsStacked:
        case FieldDateBarsPercent:
            series.kind = SeriesKind::Bar;
            // For example, three rows with FieldDateBarsPercent give Stacked100, while a single
            // row is drawn side by side whatever the kind.
            series.arrangement = !several || kind == FieldDateBars ? Arrangement::SideBySide
                                 : kind == FieldDateBarsStacked    ? Arrangement::Stacked
                                                                   : Arrangement::Stacked100;
            if (chart.patterns)
                series.pattern = kPatternStyles[i % 7];
            break;
        default:
            series.kind = SeriesKind::Line;
            series.lineWidth = 4;
            series.pointMarkers = false;
            // Only FieldDateLineStacked with several rows stacks its lines; the other line kind
            // draws each line at its own values.
            series.arrangement = several && kind == FieldDateLineStacked ? Arrangement::Stacked : Arrangement::None;
            if (chart.patterns)
                series.pattern = kPatternStyles[i % 7];
            break;
        }
        // Every series gets one point per year from firstYear to lastYear inclusive, labelled with
        // the year, so all series share the same x values.
        for (int y = summary.firstYear; y <= summary.lastYear; ++y)
            series.points.push_back(
                xyPoint(y, percent ? row.percentIn(y) : static_cast<double>(row.payloadsIn(y)), std::to_string(y)));
        d.series.push_back(std::move(series));
    }
    // The placeholder kind follows the order of the kinds: areas up to FieldDateAreaPercent, bars
    // up to FieldDateBarsPercent, lines for the rest.
    keepAxes(d, kind <= FieldDateAreaPercent   ? SeriesKind::Area
                : kind <= FieldDateBarsPercent ? SeriesKind::Bar
                                               : SeriesKind::Line);
    d.left().automaticMinimum = percent; // counts from 0, shares from the data
    return d;
}

ChartDescription describePayloadsPerField(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName,
                                          long lastGroupIndex, std::optional<FieldId> field)
{
    const ChartSettings& chart = job.run.settings;
    // Steps of 0.1 suit ratios such as 1.3.
    ChartDescription d = fieldChart(job, fileName, 0.1);
    labelBottomAxis(d, 0, field ? fieldHeading(*field, job.language) : std::string_view());
    d.left().title = chartText(job.language, "Payloads/Launch", "Nutzlasten/Start");
    ChartSeries ratio = createGradientBars(chart, chart.color(ColorGradient1Start), chart.color(ColorGradient1End));
    ratio.title = chartText(job.language, "Payloads/Launch", "Nutzlasten/Start");
    ratio.marks = marks(true, chart.settings);
    // Rows after lastGroupIndex are left out. For example, lastGroupIndex 10 with 4 rows stops at
    // index 3, and no rows give -1, so the loop does not run.
    const long last = std::min(lastGroupIndex, static_cast<long>(rows.size()) - 1);
    for (long i = 0; i <= last; ++i) {
        const SummaryRow& row = rows[static_cast<std::size_t>(i)];
        // A value of secondary payloads only has no launch to divide by.
        if (row.payloads > 0 && row.launches > 0)
            ratio.points.push_back(valuePoint(static_cast<double>(row.payloads) / row.launches, row.label));
    }
    d.series.push_back(std::move(ratio));
    return d;
}

ChartDescription describeSuccessOverFields(const ChartJob& job, const SummaryRows& rows, FieldId field,
                                           const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    prepareLegend(d, chart, fileName);
    labelBottomAxis(d, 0, fieldHeading(field, job.language));
    d.left().title = chartText(job.language, "Launch success [%]", "Erfolgreich [%]");
    ChartSeries success = createGradientBars(chart, chart.color(ColorGradient1Start), chart.color(ColorGradient1End));
    ChartSeries failures = createGradientBars(chart, chart.color(ColorFailureStart), chart.color(ColorFailureEnd));
    success.title = chartText(job.language, "Success", "Erfolge");
    success.marks = marks(false, chart.settings);
    success.arrangement = Arrangement::Stacked;
    failures.title = chartText(job.language, "Failures", "Misserfolge");
    failures.marks = marks(false, chart.settings);
    failures.arrangement = Arrangement::Stacked;
    // Starts at 100. A summary without launches leaves it there, and the check below then turns
    // the minimum to 0.
    double lowest = 100;
    char buffer[160];
    for (const SummaryRow& row : rows) {
        // Shares of launches; a value of secondary payloads only has none.
        if (row.launches <= 0)
            continue;
        const int failed = row.launches - row.successes;
        // For example, 8 launches with 7 successes give a share of 87.5 and 1 failure.
        const double share = static_cast<double>(row.successes) * 100.0 / row.launches;
        lowest = std::min(lowest, share);
        const std::string name = row.label;
        // The label is the launch count, with the failures in brackets when there are any, then a
        // carriage return and the value's name, such as "8 (1)\r" followed by the name.
        if (failed == 0)
            std::snprintf(buffer, sizeof buffer, "%d\r", row.launches);
        else
            std::snprintf(buffer, sizeof buffer, "%d (%d)\r", row.launches, failed);
        success.points.push_back(valuePoint(failed == 0 ? 100.0 : share, buffer + name));
        // The failure share is the rest of 100, so each stacked pair reaches 100.
        failures.points.push_back(valuePoint(static_cast<double>(failed) * 100.0 / row.launches));
    }
    d.series.push_back(std::move(success));
    d.series.push_back(std::move(failures));
    ChartAxis& left = d.left();
    left.setAutomatic(false);
    left.increment = 5;
    // Rounds the lowest share down to a multiple of 10, so 87.5 gives 80 and the lowest bar keeps
    // a visible part.
    left.minimum = 10 * std::floor(lowest / 10);
    left.maximum = 100;
    // A share of 100 % everywhere would leave no range at all.
    if (left.minimum >= left.maximum)
        left.minimum = 0;
    d.title = job.title;
    // The bottom axis range follows the data; the left axis keeps the fixed range set above.
    d.bottom().setAutomatic(true);
    return d;
}

ChartDescription describeTwoDimensional(ChartJob& job, const TwoDimensionalTable& table, const fs::path& fileName,
                                        bool line)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().increment = 1;
    d.left().minimum = 0;
    d.left().setAutomatic(true);
    d.left().visible = true;
    d.title = job.title;
    d.bottom().title.clear();
    // One colour per row value, set before the loop reads them.
    setSeriesColors(job.run.seriesColors, chart.settings, static_cast<int>(table.rowValues.size()) - 1);
    prepareLegend(d, chart, fileName);
    // Comes after prepareLegend, so the legend shows on the right whatever the legend setting
    // says.
    showValueLegend(d);
    // Series 0's point labels are the column values, so the axis names the columns.
    labelBottomAxis(d, 0);
    d.left().title = chartText(job.language, "Count", "Anzahl");
    for (std::size_t k = 0; k < table.rowValues.size(); ++k) {
        ChartSeries series;
        if (line) {
            series.kind = SeriesKind::Line;
            series.lineWidth = 4;
        } else {
            series.kind = SeriesKind::Bar;
            series.arrangement = Arrangement::Stacked;
            series.borderWidth = 2;
        }
        // For example, series 2 gets the name "I2"; its title is the row value.
        series.name = "I" + std::to_string(k);
        series.title = table.rowValues[k];
        series.marks = marks(false, chart.settings);
        series.color = seriesColor(job.run.seriesColors, k);
        for (std::size_t c = 0; c < table.columnValues.size(); ++c)
            series.points.push_back(valuePoint(table.counts[k][c], table.columnValues[c]));
        d.series.push_back(std::move(series));
    }
    keepAxes(d, line ? SeriesKind::Line : SeriesKind::Bar);
    return d;
}

std::optional<fs::path> chartByField(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                     const SummaryChoice& choice, bool pie, bool withSuccesses)
{
    // A summary over no field is refused before any rows are built.
    if (!choice.field)
        throw Error("Please Select a Field!");
    const FieldSummary summary = fieldRows(selection, choice);
    return finishChart(job, describeFieldChart(job, summary.rows, *choice.field, fileName, pie, withSuccesses),
                       fileName);
}

std::optional<fs::path> chartByFieldAndDate(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                            const SummaryChoice& choice, int kind, const MergeRule& merge)
{
    // Checked here so a bad kind throws before the summary is built; describeFieldDateChart checks
    // again.
    checkKind(kind, FieldDateLineStacked);
    const YearFieldSummary summary = yearFieldRows(selection, choice, merge);
    return finishChart(job, describeFieldDateChart(job, summary, fileName, kind), fileName);
}

std::optional<fs::path> chartPayloadsPerField(ChartJob& job, const SummaryRows& rows, const fs::path& fileName,
                                              long lastGroupIndex, std::optional<FieldId> field)
{
    // The description gets fileName unchanged; finishChart gets it with .png as its extension.
    const fs::path png = changeFileExt(fileName, ".png");
    return finishChart(job, describePayloadsPerField(job, rows, fileName, lastGroupIndex, field), png);
}

std::optional<fs::path> chartSuccessOverFields(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                               const SummaryChoice& choice)
{
    if (!choice.field)
        throw Error("Please Select a Field!");
    const FieldSummary summary = fieldRows(selection, choice);
    return finishChart(job, describeSuccessOverFields(job, summary.rows, *choice.field, fileName), fileName);
}

std::optional<fs::path> chartTwoDimensional(ChartJob& job, const TwoDimensionalTable& table, const fs::path& fileName,
                                            bool line)
{
    const ChartDescription d = describeTwoDimensional(job, table, fileName, line);
    // Saves only in save-to-file mode and with a name, and only a save returns a path. An empty
    // name shows the chart even in that mode.
    if (job.run.chartsToFile && !fileName.empty()) {
        job.sink.save(d, fileName);
        return fileName;
    }
    job.sink.show(d);
    return std::nullopt;
}

} // namespace skyledger
