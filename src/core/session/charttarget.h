#pragma once
// Where the picture of a chart command goes, and the start of such a command's chart run.

#include "session/chartcommands.h"

#include <optional>

namespace skyledger {

struct ChartTarget {
    // Saved there as a picture; nothing: shown in the chart window, whose save dialog proposes
    // `proposedName` (with ".png") in the chart folder.
    std::optional<fs::path> picture;
    fs::path proposedName;
};

// Save-only mode on for a picture, else off with the chart window's proposal. Returns the file
// name the builder gets: the picture, or the proposal (empty when there is none).
fs::path startChartTarget(ChartCommandRun& charts, const Session& session, const ChartTarget& target);

// The picture the builder saved, if any.
CommandResult pictureResult(const std::optional<fs::path>& saved);

} // namespace skyledger
