#pragma once
// Charts as PNG pictures, drawn without a window (the offscreen platform will do). A QApplication
// must exist.

#include "chart/chartdescription.h"
#include "render/skychart.h"

#include <QImage>
#include <QSize>

namespace skyledger {

// The chart drawn at `size` (the description's width and height when not valid). With the
// description's transparency on, every white pixel is transparent; else the picture is opaque.
// Throws Error when the size cannot be drawn.
QImage renderChartImage(const ChartDescription& chart, const ChartLook& look = {}, QSize size = {});

// Saves the chart as a PNG file, replacing one of that name. With "resize to existing images" on
// and such a file present, the picture takes that file's size (a file that is no readable
// picture ends the save: nothing is written). Throws Error naming the file.
void renderChartPng(const ChartDescription& chart, const fs::path& png, const ChartLook& look = {});

// The size renderChartPng draws `chart` at for `png`.
QSize chartPictureSize(const ChartDescription& chart, const fs::path& png);

} // namespace skyledger
