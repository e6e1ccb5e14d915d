#pragma once
// Selection and ordering by orbital parameters, and the selection steps of the two orbit
// tables of the Specials menu.

#include "record/satztyp.h"
#include "selection/dateselection.h"

#include <cstdint>

namespace skyledger {

// Orbital quantities; also the choices of the orbital-parameter selection (7 is the range test
// of perigee and apogee together).
enum OrbitQuantity : int {
    QuantityPerigee = 0,
    QuantityApogee = 1,
    QuantitySemiMajorAxis = 2,
    QuantityInclination = 3,
    QuantityPeriod = 4,
    QuantityDaysInOrbit = 5,
    QuantityApogeeMinusPerigee = 6,
    QuantityBetweenPerigeeAndApogee = 7,
};

double OrbitalQuantity(const Satztyp& record, int quantity);

// What `Torbitparameterselection` collects.
struct OrbitParameterParams {
    std::int64_t low = 0;
    std::int64_t high = 0;
    int choice = QuantityPerigee;
};

// "By orbital parameters": the records with a known orbit whose quantity lies in low..high, in
// their order; an unknown choice keeps nothing.
Satzarray SelectByOrbitParameters(const Satzarray& current, const OrbitParameterParams& params);

// The entries of `TSortOrbitForm`'s list.
enum OrbitSortChoice : int {
    OrbitSortPerigee = 0,
    OrbitSortApogee = 1,
    OrbitSortSemiMajorAxis = 2,
    OrbitSortInclination = 3,
    OrbitSortPeriod = 4,
    OrbitSortDaysInOrbit = 5,
    OrbitSortLaunchDate = 6,
    OrbitSortReentryDate = 7,
    OrbitSortStatus = 8,
};

struct SortOrbitParams {
    int choice = -1; // -1: nothing chosen, no sorting
    bool upawards = false;
};

// "Sort by &Orbital Parameters", in place.
void SortByOrbitParameters(Satzarray& records, const SortOrbitParams& params);

// The records of the two orbit tables before they are written: "Only Payloads in Orbit" and
// "Only reentred Payloads" (with the answer to the reentered filter's question). The caller
// stops before its dialog when the current selection holds fewer than 2 records.
Satzarray PayloadsInOrbitTable(const Satzarray& current, const SortOrbitParams& params);
Satzarray ReenteredPayloadsTable(const Satzarray& current, ReentryChoice choice, const SortOrbitParams& params);

} // namespace skyledger
