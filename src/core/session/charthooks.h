#pragma once
// Connects the report writers to the chart builders: in save-only mode a page's chart is drawn,
// saved as a numbered PNG beside the page's name in the chart folder, and linked.

#include "base/errors.h"
#include "chart/chartframework.h"
#include "report/datesummarypages.h"

namespace skyledger {

// A chart that cannot be saved (chart folder missing or read-only) is reported to `messages`; the
// page is then written without its picture.
DateChartHook makeDateChartHook(ChartSink& sink, MessageSink& messages);

} // namespace skyledger
