#pragma once
// What every chart builder shares: the sink that shows or saves a chart, the run's chart state
// (settings, save-only mode, numbered chart files, series colours), the chart reset, legend and
// gradient-bar routines, and the final show-or-save step.

#include "chart/chartdescription.h"
#include "chart/chartsettings.h"
#include "record/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

// Implemented by the render module (Qt Charts). Both calls return when the work is done: show()
// when the user has closed the modal chart window, save() when the PNG file is written (it
// throws Error when it cannot be).
class ChartSink {
public:
    virtual ~ChartSink() = default;
    virtual void show(const ChartDescription& chart) = 0;
    virtual void save(const ChartDescription& chart, const fs::path& png) = 0;
};

// One command's chart state: the settings it draws with, save-only mode and the numbering of
// its chart files. Every command starts a fresh one, so neither mode nor counter leaks into the
// next command.
struct ChartRun {
    ChartSettings settings;
    SeriesPalette seriesColors{};
    bool chartsToFile = false; // save-only mode: builders save their chart and show nothing
    std::int32_t fileCounter = 0;
};

// What a builder needs besides its data and file name.
struct ChartJob {
    ChartRun& run;
    ChartSink& sink;
    Language language = Language::English;
    std::string title; // the text of the titles-dialog field the chart uses ("titledate", ...)
};

// The English or German text.
std::string_view chartText(Language language, std::string_view english, std::string_view german);

// A fresh chart with the reset of the chart window applied: size, legend font and visibility
// (aligned at the bottom), black title font, window font, fonts and dotted grids of width 2 of
// the left and bottom axes (bottom axis automatic), back wall colour 0; right and top axes
// hidden; no series.
ChartDescription newChart(const ChartSettings& chart);

// Legend visible as legendVisible, margins 0 above and between, 30 left and right, listing
// series titles; the save dialog proposes `fileName` with extension ".png" (nothing when empty).
void prepareLegend(ChartDescription& description, const ChartSettings& chart, const fs::path& fileName);

// Bars with a gradient from `start` to `end` (shown only when the two differ), colour `end`, no
// arrangement; horizontal when the chart is narrower than high.
ChartSeries createGradientBars(const ChartSettings& chart, Color start, Color end);

// The last step of every builder: in save-only mode the chart is saved under `saveName` and
// that name returned (for the HTML page's link); otherwise it is shown and nullopt returned.
std::optional<fs::path> finishChart(ChartJob& job, const ChartDescription& description, const fs::path& saveName);

// Chart folder + the file-name part of `fileName` with the counter inserted before ".png"
// ("years.html" with counter 0 gives "<chart folder>/years0.png"); the counter then grows by one.
fs::path nextChartFileName(ChartRun& run, const fs::path& fileName, const fs::path& chartFolder);
// Removes the numbered pictures 1 to 300 of `fileName` in the chart folder (number 0 stays).
void deleteNumberedCharts(const fs::path& fileName, const fs::path& chartFolder);

// Run by every interactive chart command before its builder: save-only mode off. Returns the
// file name the chart window's save dialog proposes: chart folder + the file-name part of the
// export dialog's file with extension ".png" (empty when that dialog holds no file name).
fs::path prepareChartCommand(ChartRun& run, const fs::path& exportFileName, const fs::path& chartFolder);

} // namespace skyledger
