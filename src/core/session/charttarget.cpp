/*
 * Chooses where a chart command's picture goes and turns the builder's saved path into the
 * command's result.
 */
#include "session/charttarget.h"

namespace skyledger {

fs::path startChartTarget(ChartCommandRun& charts, const Session& session, const ChartTarget& target)
{
    if (target.picture) {
        // ChartCommandRun's destructor keeps this mode in the session.
        charts.run.chartsToFile = true;
        return *target.picture;
    }
    return prepareChartCommand(charts.run, target.proposedName, session.settings().folders.chart);
}

CommandResult pictureResult(const std::optional<fs::path>& saved)
{
    CommandResult result;
    if (saved)
        result.written.push_back(*saved);
    return result;
}

} // namespace skyledger
