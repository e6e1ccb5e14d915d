/*
 * Builds the descriptions of the two orbit charts and then saves or shows them: a bar chart with
 * one bar per class count, and a cross diagram of x-y points. Each chart function first builds its
 * description from the job's run settings and title. It then passes the description and the
 * unchanged file name to finishNamed. finishNamed saves through finishChart only when the run
 * writes charts to file and a name is given; otherwise it hands the description to the job's sink.
 */
#include "chart/orbitcharts.h"

namespace skyledger {

namespace {

// Marks configured this way are switched off, so no value labels appear on the points. The label
// font and size still come from the basic settings, in black.
ChartMarks hiddenMarks(const ChartBasicSettings& s)
{
    return {false, {s.labelFont, s.labelFontSize, kBlack}};
}

// Saved only when a name is given: the commands of the chart menu pass none.
std::optional<fs::path> finishNamed(ChartJob& job, const ChartDescription& description, const fs::path& fileName)
{
    // Both conditions must hold to save. When the name is empty in save-only mode, the chart is
    // shown instead and nothing is returned.
    if (job.run.chartsToFile && !fileName.empty())
        return finishChart(job, description, fileName);
    job.sink.show(description);
    return std::nullopt;
}

} // namespace

ChartDescription describeOrbitClasses(const ChartJob& job, const OrbitClasses& classes, const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    // An empty name stays empty instead of becoming ".png", so the save dialog then proposes
    // nothing.
    d.proposedFileName = fileName.empty() ? fs::path() : changeFileExt(fileName, ".png");
    d.left().increment = 1;
    d.left().minimum = 0;
    d.left().setAutomatic(true);
    d.left().visible = true;
    d.title = job.title;
    d.subtitle = classes.subtitle;
    d.bottom().title = classes.axisTitle;
    // Series 0 is the only bar series, so the bottom axis shows each class label under its bar
    // rather than numbers.
    d.bottom().labelSource = AxisLabelSource::PointLabels;
    d.bottom().labelSeries = 0;
    d.legend.visible = false;

    ChartSeries bars;
    bars.kind = SeriesKind::Bar;
    bars.name = "Balkendiagram";
    bars.title = classes.subtitle;
    bars.marks = hiddenMarks(chart.settings);
    bars.color = chart.color(ColorLine1);
    for (const OrbitClass& c : classes.classes)
        bars.points.push_back(valuePoint(c.count, c.label));
    d.series.push_back(std::move(bars));
    return d;
}

ChartDescription describeOrbitXY(const ChartJob& job, const std::vector<OrbitPoint>& points, const OrbitXYTexts& texts,
                                 const fs::path& fileName)
{
    const ChartSettings& chart = job.run.settings;
    ChartDescription d = newChart(chart);
    d.left().visible = true;
    d.left().setAutomatic(true);
    d.left().title = texts.yTitle;
    d.title = job.title;
    d.bottom().title = texts.xTitle;
    // The legend preparation also receives the file name; the legend visibility it sets is
    // overridden by the next line.
    prepareLegend(d, chart, fileName);
    d.legend.visible = false;

    ChartSeries crosses;
    crosses.kind = SeriesKind::Point;
    crosses.name = "Punktdiagramm";
    crosses.marker = MarkerStyle::Cross;
    crosses.markerColor = chart.color(ColorLine1);
    crosses.color = chart.color(ColorLine1);
    crosses.markerWidth = 2;
    crosses.title = texts.seriesTitle;
    crosses.marks = hiddenMarks(chart.settings);
    crosses.points.reserve(points.size());
    for (const OrbitPoint& p : points)
        crosses.points.push_back(xyPoint(p.x, p.y));
    d.series.push_back(std::move(crosses));
    return d;
}

std::optional<fs::path> chartOrbitClasses(ChartJob& job, const OrbitClasses& classes, const fs::path& fileName)
{
    return finishNamed(job, describeOrbitClasses(job, classes, fileName), fileName);
}

std::optional<fs::path> chartOrbitXY(ChartJob& job, const std::vector<OrbitPoint>& points, const OrbitXYTexts& texts,
                                     const fs::path& fileName)
{
    return finishNamed(job, describeOrbitXY(job, points, texts, fileName), fileName);
}

} // namespace skyledger
