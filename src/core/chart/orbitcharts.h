#pragma once
// The orbit charts: the class diagram of one orbital parameter and the X-Y point diagram of two.

#include "chart/chartframework.h"
#include "summary/orbitclasses.h"

#include <optional>

namespace skyledger {

// One bar per class (count, labelled with its range) in line colour 1, the subtitle and bottom
// axis title of the parameter; no legend. The chart title is the job's ("Title for Field
// Summary"); `fileName` is what the save dialog proposes (as .png; nothing when empty).
ChartDescription describeOrbitClasses(const ChartJob& job, const OrbitClasses& classes, const fs::path& fileName);

struct OrbitXYTexts {
    std::string seriesTitle; // "Title for Launch Tables"
    std::string xTitle;      // the unit captions of the two parameters
    std::string yTitle;
};
// One cross per point in line colour 1 at its real values; no legend.
ChartDescription describeOrbitXY(const ChartJob& job, const std::vector<OrbitPoint>& points, const OrbitXYTexts& texts,
                                 const fs::path& fileName);

// In save-only mode, and only when a file name is given, saved under that name as given (and the
// name returned); otherwise shown.
std::optional<fs::path> chartOrbitClasses(ChartJob& job, const OrbitClasses& classes, const fs::path& fileName);
std::optional<fs::path> chartOrbitXY(ChartJob& job, const std::vector<OrbitPoint>& points, const OrbitXYTexts& texts,
                                     const fs::path& fileName);

} // namespace skyledger
