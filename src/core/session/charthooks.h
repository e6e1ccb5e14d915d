#pragma once
// Connects the report writers to the chart builders: in save-only mode a page's chart is drawn,
// saved as a numbered PNG beside the page's name in the chart folder, and linked.

#include "chart/chartframework.h"
#include "report/datesummarypages.h"

namespace skyledger {

DateChartHook MakeDateChartHook(ChartSink& sink);

} // namespace skyledger
