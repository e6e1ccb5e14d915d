#pragma once
// Selections by date range and by day of the year, the quick filters on the current selection,
// and the first or last entries of it.

#include "record/satztyp.h"
#include "selection/fieldselection.h"

#include <cstdint>

namespace skyledger {

// What the date selection dialog collects. Dates are day numbers with the time as fraction.
struct DateSelectParams {
    double startdate = 0;
    double enddate = 0;
    int mode = SelectNew;       // SelectionMode
    bool exclude = false;       // secondary payloads are never taken
    bool isreentrydate = false; // test `wiedereintritt` instead of the launch date
};

// "&Date Select ...": from the start of the start day to the end date with its time of day, both
// included; normalised. An unknown mode leaves the selection as it is.
Satzarray SelectByDate(const Satzarray& full, const Satzarray& current, const DateSelectParams& params);

// The date selection dialog's buttons and its rule for dates before the first launch.
double FirstOfJanuary(double date); // keeps the time of day
double LastOfDecember(double date);
void ClampToFirstLaunch(double& startdate, double& enddate); // when the end date changes

struct DayParams {
    double date = 0;
    bool exclude = false; // "Exclude Secondary Payloads"
};

// "From a s&pecific day": the full table's records launched on the day and month of the date,
// in any year; normalised.
Satzarray SelectSpecificDay(const Satzarray& full, const DayParams& params);

// The quick filters keep the passing records of the current selection in their order. Their
// choices are numbered as the radio buttons of their question, the first preselected.
enum class SuccessChoice : int { Successes = 0, Failures = 1 };
enum class MissionChoice : int { Satellites = 0, ReturnCapsules = 1 };
enum class ReentryChoice : int { Reentered = 0, InOrbit = 1 };

Satzarray OnlySuccessesOrFailures(const Satzarray& current, SuccessChoice choice);
Satzarray OnlySatellitesOrCapsules(const Satzarray& current, MissionChoice choice);
// Reentered: 1957-10-04 < `wiedereintritt` < today at midnight (the clock's day when `today` is
// not given); in orbit: every other record.
Satzarray OnlyReenteredOrInOrbit(const Satzarray& current, ReentryChoice choice);
Satzarray OnlyReenteredOrInOrbit(const Satzarray& current, ReentryChoice choice, double today);
Satzarray OnlyKnownOrbits(const Satzarray& current);
// Throws Error "No Records selected!" on an empty selection.
Satzarray ExcludeSecondaryPayloads(const Satzarray& current);

// "Only first .. Entries" / "Only last .. Entries": an empty selection stands for the full table;
// a negative count keeps everything.
Satzarray OnlyFirstEntries(const Satzarray& current, const Satzarray& full, std::int64_t count);
Satzarray OnlyLastEntries(const Satzarray& current, const Satzarray& full, std::int64_t count);

} // namespace skyledger
