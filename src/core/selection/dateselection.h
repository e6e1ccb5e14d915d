#pragma once
// Selections by date range and by day of the year, the quick filters on the current selection,
// and the first or last entries of it.

#include "record/launchrecord.h"
#include "selection/fieldselection.h"

#include <cstdint>

namespace skyledger {

// What the date selection dialog collects. Dates are day numbers with the time as fraction.
struct DateSelectParams {
    double startDate = 0;
    double endDate = 0;
    SelectionMode mode = SelectionMode::New;
    bool exclude = false;       // secondary payloads are never taken
    bool byReentryDate = false; // test `reentry` instead of the launch date
};

// "&Date Select ...": from the start of the start day to the end date with its time of day, both
// included, each no earlier than 1957-10-04; normalised. An unknown mode leaves the selection as
// it is.
LaunchTable selectByDate(const LaunchTable& full, const LaunchTable& current, const DateSelectParams& params);

// The date selection dialog's buttons and its rule for dates before the first launch.
double firstOfJanuary(double date); // keeps the time of day
double lastOfDecember(double date);
void clampToFirstLaunch(double& startDate, double& endDate); // when the end date changes

struct DayParams {
    double date = 0;
    bool exclude = false; // "Exclude Secondary Payloads"
};

// "From a s&pecific day": the full table's records launched on the day and month of the date,
// in any year; normalised.
LaunchTable selectSpecificDay(const LaunchTable& full, const DayParams& params);

// The quick filters keep the passing records of the current selection in their order. Their
// choices are numbered as the radio buttons of their question, the first preselected.
enum class SuccessChoice : int { Successes = 0, Failures = 1 };
enum class MissionChoice : int { Satellites = 0, ReturnCapsules = 1 };
enum class ReentryChoice : int { Reentered = 0, InOrbit = 1 };

LaunchTable onlySuccessesOrFailures(const LaunchTable& current, SuccessChoice choice);
LaunchTable onlySatellitesOrCapsules(const LaunchTable& current, MissionChoice choice);
// Reentered: 1957-10-04 < `reentry` < today at midnight (the clock's day when `today` is
// not given); in orbit: every other record.
LaunchTable onlyReenteredOrInOrbit(const LaunchTable& current, ReentryChoice choice);
LaunchTable onlyReenteredOrInOrbit(const LaunchTable& current, ReentryChoice choice, double today);
LaunchTable onlyKnownOrbits(const LaunchTable& current);
// Throws Error "No Records selected!" on an empty selection.
LaunchTable excludeSecondaryPayloads(const LaunchTable& current);

// "Only first .. Entries" / "Only last .. Entries": an empty selection stands for the full table;
// a negative count keeps everything.
LaunchTable onlyFirstEntries(const LaunchTable& current, const LaunchTable& full, std::int64_t count);
LaunchTable onlyLastEntries(const LaunchTable& current, const LaunchTable& full, std::int64_t count);

} // namespace skyledger
