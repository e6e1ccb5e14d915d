#pragma once
// The orbit charts of the "&Charts" menu: "by Orbital Parameters" and "Orbit XY-Chart".

#include "session/charttarget.h"
#include "summary/orbitclasses.h"

#include <optional>
#include <string>

namespace skyledger {

struct OrbitClassChartOptions {
    int classCount = 10;
    OrbitParameter parameter = OrbitParameter::Perigee;
    double minimum = 0; // with minimum < maximum the classes' bounds
    double maximum = 0;
    std::optional<std::string> title; // nothing: "Title for Field Summary"
    ChartTarget target;
};
// The class diagram of the current selection's records with a known orbit. Fewer of them than
// classes: Error "%d Entries are too less for %d classes", nothing drawn. Records step kind 11.
CommandResult orbitClassChart(Session& session, const OrbitClassChartOptions& options, OutputServices& services);

struct OrbitXYChartOptions {
    OrbitParameter x = OrbitParameter::Perigee;
    OrbitParameter y = OrbitParameter::Apogee;
    std::optional<std::string> title;       // nothing: "Title for Field Summary"
    std::optional<std::string> seriesTitle; // nothing: "Title for Launch Tables"
    ChartTarget target;
};
// One point per record with a known orbit of the current selection (the full table when empty).
// Records step kind 13.
CommandResult orbitXYChart(Session& session, const OrbitXYChartOptions& options, OutputServices& services);

} // namespace skyledger
