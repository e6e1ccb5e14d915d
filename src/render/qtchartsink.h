#pragma once
// The chart sink of the desktop program and of the command line: shows charts in the chart
// window, saves them as PNG files.

#include "chart/chartframework.h"

namespace skyledger {

class ChartWindow;

class QtChartSink : public ChartSink {
public:
    // Without a window (the command line) charts can only be saved; show() throws Error.
    explicit QtChartSink(ChartWindow* window = nullptr) : m_window(window) {}

    void show(const ChartDescription& chart) override;
    // Uses the window's 3D look and grid choice when there is a window.
    void save(const ChartDescription& chart, const fs::path& png) override;

private:
    ChartWindow* m_window;
};

} // namespace skyledger
