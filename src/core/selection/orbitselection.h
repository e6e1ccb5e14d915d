#pragma once
// Selection and ordering by orbital parameters, and the selection steps of the two orbit
// tables of the Specials menu.

#include "record/fields.h"

#include <optional>
#include "selection/dateselection.h"

#include <cstdint>

namespace skyledger {

// Orbital quantities; also the choices of the orbital-parameter selection (7 is the range test
// of perigee and apogee together).
enum class OrbitQuantity : int {
    Perigee = 0,
    Apogee = 1,
    SemiMajorAxis = 2,
    Inclination = 3,
    Period = 4,
    DaysInOrbit = 5,
    ApogeeMinusPerigee = 6,
    BetweenPerigeeAndApogee = 7,
};

double orbitalQuantity(const LaunchRecord& record, OrbitQuantity quantity);

// What `OrbitSelectionDialog` collects.
struct OrbitParameterParams {
    std::int64_t low = 0;
    std::int64_t high = 0;
    OrbitQuantity choice = OrbitQuantity::Perigee;
};

// "By orbital parameters": the records with a known orbit whose quantity lies in low..high, in
// their order; an unknown choice keeps nothing.
LaunchTable selectByOrbitParameters(const LaunchTable& current, const OrbitParameterParams& params);

// The entries of `OrbitSortDialog`'s list.
enum class OrbitSortChoice : int {
    Perigee = 0,
    Apogee = 1,
    SemiMajorAxis = 2,
    Inclination = 3,
    Period = 4,
    DaysInOrbit = 5,
    LaunchDate = 6,
    ReentryDate = 7,
    Status = 8,
};

struct SortOrbitParams {
    std::optional<OrbitSortChoice> choice; // nothing chosen: no sorting
    bool ascending = false;
};

// "Sort by &Orbital Parameters", in place.
void sortByOrbitParameters(LaunchTable& records, const SortOrbitParams& params);

// The records of the two orbit tables before they are written: "Only Payloads in Orbit" and
// "Only reentred Payloads" (with the answer to the reentered filter's question). The caller
// stops before its dialog when the current selection holds fewer than 2 records.
LaunchTable payloadsInOrbitTable(const LaunchTable& current, const SortOrbitParams& params);
LaunchTable reenteredPayloadsTable(const LaunchTable& current, ReentryChoice choice, const SortOrbitParams& params);

} // namespace skyledger
