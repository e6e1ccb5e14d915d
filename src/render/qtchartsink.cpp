/*
 * Forwards shown charts to the chart window, or throws Error when there is none, and saves PNG
 * files with the window's look or else a default ChartLook.
 */
#include "render/qtchartsink.h"

#include "base/errors.h"
#include "render/chartpng.h"
#include "render/chartwindow.h"

namespace skyledger {

void QtChartSink::show(const ChartDescription& chart)
{
    if (!m_window)
        throw Error("Charts cannot be shown here; save them as PNG files instead");
    m_window->showChart(chart);
}

void QtChartSink::save(const ChartDescription& chart, const fs::path& png)
{
    renderChartPng(chart, png, m_window ? m_window->look() : ChartLook{});
}

} // namespace skyledger
