#include "chart/chartframework.h"

namespace skyledger {

namespace {

// "name.ext" -> "name" + `number` + ".png", in the chart folder.
fs::path NumberedChartName(const fs::path& fileName, const fs::path& chartFolder, std::int32_t number)
{
    std::string name = ChangeFileExt(fileName.filename(), ".png").filename().string();
    name.insert(name.size() - 4, std::to_string(number));
    return chartFolder / name;
}

void SetAxisFonts(ChartAxis& axis, const Settingstype& s)
{
    axis.labelFont = {s.Labelfontname, s.Labelsfontsize, kBlack};
    axis.titleFont = {s.Labelfontname, s.Labelsfontsize + 2, kBlack};
    axis.gridWidth = 2;
    axis.gridDotted = true;
}

} // namespace

ChartRun& CurrentChartRun()
{
    static ChartRun run;
    return run;
}

std::string_view ChartText(Language language, std::string_view english, std::string_view german)
{
    return language == Language::German ? german : english;
}

ChartDescription NewChart(const ChartSettings& chart)
{
    const Settingstype& s = chart.settings;
    ChartDescription d;
    d.width = s.Breite;
    d.height = s.Hoehe;
    d.legend.font = {s.Legendfontname, s.Legendsize, kBlack};
    d.legend.visible = s.Legendvisible;
    d.legend.alignment = LegendAlignment::Bottom;
    d.titleFont = {s.Titelfont, s.Titlesize, kBlack};
    d.font = {s.Labelfontname, s.Labelsfontsize, kBlack};
    for (ChartAxis& axis : d.axes)
        SetAxisFonts(axis, s);
    d.bottom().setAutomatic(true);
    d.bottom().dropOverlappingLabels = true;
    d.right().visible = false;
    d.top().visible = false;
    d.backWallColor = chart.color(ColorBackground);
    d.transparentWhite = chart.transparent;
    d.resizeToExistingImage = s.Resizeimages;
    return d;
}

void PrepareLegend(ChartDescription& description, const ChartSettings& chart, const fs::path& fileName)
{
    ChartLegend& legend = description.legend;
    legend.visible = chart.settings.Legendvisible;
    legend.verticalMargin = 0;
    legend.verticalSpacing = 0;
    legend.content = LegendContent::SeriesTitles;
    legend.leftMargin = 30;
    legend.rightMargin = 30;
    description.proposedFileName = fileName.empty() ? fs::path() : ChangeFileExt(fileName, ".png");
}

ChartSeries CreateGradientBars(const ChartSettings& chart, Color start, Color end)
{
    ChartSeries bars;
    bars.kind = SeriesKind::Bar;
    bars.orientation =
        chart.settings.Breite < chart.settings.Hoehe ? BarOrientation::Horizontal : BarOrientation::Vertical;
    bars.arrangement = Arrangement::None;
    bars.color = end;
    bars.gradient = {start != end, start, end, GradientDirection::TopToBottom};
    return bars;
}

std::optional<fs::path> FinishChart(ChartJob& job, const ChartDescription& description, const fs::path& saveName)
{
    if (job.run.ChartsToFile) {
        job.sink.save(description, saveName);
        return saveName;
    }
    job.sink.show(description);
    return std::nullopt;
}

fs::path NextChartFileName(ChartRun& run, const fs::path& fileName, const fs::path& chartFolder)
{
    fs::path result = NumberedChartName(fileName, chartFolder, run.ChartFileCounter);
    ++run.ChartFileCounter;
    return result;
}

void DeleteNumberedCharts(const fs::path& fileName, const fs::path& chartFolder)
{
    for (std::int32_t k = 1; k <= 300; ++k) {
        std::error_code ec;
        fs::remove(NumberedChartName(fileName, chartFolder, k), ec);
    }
}

fs::path PrepareChartCommand(ChartRun& run, const fs::path& exportFileName, const fs::path& chartFolder)
{
    run.ChartsToFile = false;
    if (exportFileName.filename().empty())
        return {};
    return chartFolder / ChangeFileExt(exportFileName.filename(), ".png");
}

} // namespace skyledger
