/*
 * Helpers shared by the chart builders: newChart sets up a fresh description from the settings,
 * prepareLegend and createGradientBars fill in the legend and a bar series, and finishChart passes
 * the result to the ChartSink as a show or a save. ChartRun carries save-only mode and the file
 * counter; prepareChartCommand switches that mode off, and nextChartFileName hands out the
 * numbered file names that deleteNumberedCharts later removes.
 */
#include "chart/chartframework.h"

namespace skyledger {

namespace {

// "name.ext" -> "name" + `number` + ".png", in the chart folder.
fs::path numberedChartName(const fs::path& fileName, const fs::path& chartFolder, std::int32_t number)
{
    // "years.html" with number 2 becomes "years.png", then the number goes in before the four
    // characters of ".png": "years2.png".
    std::string name = changeFileExt(fileName.filename(), ".png").filename().string();
    name.insert(name.size() - 4, std::to_string(number));
    return chartFolder / name;
}

void setAxisFonts(ChartAxis& axis, const ChartBasicSettings& s)
{
    axis.labelFont = {s.labelFont, s.labelFontSize, kBlack};
    // Axis titles are two points larger than the axis labels.
    axis.titleFont = {s.labelFont, s.labelFontSize + 2, kBlack};
    axis.gridWidth = 2;
    axis.gridDotted = true;
}

} // namespace

std::string_view chartText(Language language, std::string_view english, std::string_view german)
{
    return language == Language::German ? german : english;
}

ChartDescription newChart(const ChartSettings& chart)
{
    const ChartBasicSettings& s = chart.settings;
    ChartDescription d;
    d.width = s.width;
    d.height = s.height;
    d.legend.font = {s.legendFont, s.legendFontSize, kBlack};
    d.legend.visible = s.legendVisible;
    d.legend.alignment = LegendAlignment::Bottom;
    d.titleFont = {s.titleFont, s.titleFontSize, kBlack};
    d.font = {s.labelFont, s.labelFontSize, kBlack};
    // All four axes get fonts and grids, the hidden right and top axes included.
    for (ChartAxis& axis : d.axes)
        setAxisFonts(axis, s);
    d.bottom().setAutomatic(true);
    d.bottom().dropOverlappingLabels = true;
    d.right().visible = false;
    d.top().visible = false;
    d.backWallColor = chart.color(ColorBackground);
    d.transparentWhite = chart.transparent;
    d.resizeToExistingImage = s.resizeImages;
    return d;
}

void prepareLegend(ChartDescription& description, const ChartSettings& chart, const fs::path& fileName)
{
    ChartLegend& legend = description.legend;
    legend.visible = chart.settings.legendVisible;
    legend.verticalMargin = 0;
    legend.verticalSpacing = 0;
    legend.content = LegendContent::SeriesTitles;
    legend.leftMargin = 30;
    legend.rightMargin = 30;
    // An empty file name leaves the proposed name empty, so the save dialog proposes nothing.
    description.proposedFileName = fileName.empty() ? fs::path() : changeFileExt(fileName, ".png");
}

ChartSeries createGradientBars(const ChartSettings& chart, Color start, Color end)
{
    ChartSeries bars;
    bars.kind = SeriesKind::Bar;
    bars.orientation =
        chart.settings.width < chart.settings.height ? BarOrientation::Horizontal : BarOrientation::Vertical;
    bars.arrangement = Arrangement::None;
    bars.color = end;
    // The gradient is shown only when start and end differ; otherwise the plain colour `end` fills
    // the bars.
    bars.gradient = {start != end, start, end, GradientDirection::TopToBottom};
    return bars;
}

std::optional<fs::path> finishChart(ChartJob& job, const ChartDescription& description, const fs::path& saveName)
{
    if (job.run.chartsToFile) {
        // If save throws, the exception passes to the caller and no name is returned.
        job.sink.save(description, saveName);
        return saveName;
    }
    job.sink.show(description);
    return std::nullopt;
}

fs::path nextChartFileName(ChartRun& run, const fs::path& fileName, const fs::path& chartFolder)
{
    // The current counter is used before the increment, so a fresh run's first file carries number
    // 0.
    fs::path result = numberedChartName(fileName, chartFolder, run.fileCounter);
    ++run.fileCounter;
    return result;
}

void deleteNumberedCharts(const fs::path& fileName, const fs::path& chartFolder)
{
    for (std::int32_t k = 1; k <= 300; ++k) {
        std::error_code ec;
        // The error_code overload makes a missing file no error; number 0 is never removed.
        fs::remove(numberedChartName(fileName, chartFolder, k), ec);
    }
}

fs::path prepareChartCommand(ChartRun& run, const fs::path& exportFileName, const fs::path& chartFolder)
{
    // Save-only mode is switched off before the file-name check, so it is off even when an empty
    // path comes back.
    run.chartsToFile = false;
    if (exportFileName.filename().empty())
        return {};
    return chartFolder / changeFileExt(exportFileName.filename(), ".png");
}

} // namespace skyledger
