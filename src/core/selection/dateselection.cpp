/*
 * Filters the launch table by dates and by simple record properties, each function returning a new
 * table. Filters that may draw from the full table collect pointers with keptRefs, pass them
 * through normaliseRefs and copy the records out with materialise. Filters over the current
 * selection alone copy matching records directly with keepWhere. Date ranges are raised to the
 * first launch day before any comparison.
 */
#include "selection/dateselection.h"

#include "base/dates.h"
#include "base/errors.h"
#include "selection/quicksort.h"

#include <cmath>

namespace skyledger {

namespace {

// The result points into `records`, so it is only valid while that table lives and stays
// unchanged.
template <typename Test> RecordRefs keptRefs(const LaunchTable& records, Test test)
{
    RecordRefs result;
    result.reserve(records.size());
    for (const LaunchRecord& r : records)
        if (test(r))
            result.push_back(&r);
    return result;
}

template <typename Test> LaunchTable keepWhere(const LaunchTable& records, Test test)
{
    LaunchTable result;
    result.reserve(records.size());
    for (const LaunchRecord& r : records)
        if (test(r))
            result.push_back(r);
    return result;
}

// The lower bound of every date range and of the reentry test.
double firstLaunchDay()
{
    return encodeDate(1957, 10, 4);
}

} // namespace

LaunchTable selectByDate(const LaunchTable& full, const LaunchTable& current, const DateSelectParams& params)
{
    const SelectionMode mode = params.mode;
    // A mode outside the New..NotIn span of the enum returns the current selection unchanged.
    if (mode < SelectionMode::New || mode > SelectionMode::NotIn)
        return current;
    // The dialog's floor belongs to the selection, so that a script or the command line given an
    // earlier date select what the dialog would.
    double start = params.startDate;
    double end = params.endDate;
    clampToFirstLaunch(start, end);
    // Only the start is floored: a start of 100.6 still takes all of day 100, while the end keeps
    // its fraction.
    start = std::floor(start);
    const bool reentry = params.byReentryDate;
    const auto inRange = [&](const LaunchRecord& r) {
        const double d = reentry ? r.reentry : r.dayNumber;
        return start <= d && d <= end;
    };
    // NotIn keeps records outside the range and every other mode keeps those inside. With exclude
    // set, secondary payloads are dropped in every mode.
    const bool takeInRange = mode != SelectionMode::NotIn;
    const auto taken = [&](const LaunchRecord& r) {
        return inRange(r) == takeInRange && !(params.exclude && r.isSecondaryPayload());
    };
    RecordRefs result;
    // Or appends matches from the full table to the current selection. New filters the full table,
    // and the remaining modes filter the current one.
    if (mode == SelectionMode::Or) {
        result = refsOf(current);
        const RecordRefs added = keptRefs(full, taken);
        result.insert(result.end(), added.begin(), added.end());
    } else {
        result = keptRefs(mode == SelectionMode::New ? full : current, taken);
    }
    normaliseRefs(result);
    return materialise(result);
}

double firstOfJanuary(double date)
{
    const double day = std::floor(date);
    // The fraction of `date` is added back to the new day, so the time of day survives.
    return encodeDate(splitDate(day).year, 1, 1) + (date - day);
}

double lastOfDecember(double date)
{
    const double day = std::floor(date);
    return encodeDate(splitDate(day).year, 12, 31) + (date - day);
}

void clampToFirstLaunch(double& startDate, double& endDate)
{
    const double first = firstLaunchDay();
    // The end is raised as well, so a range lying wholly before the first launch becomes that
    // single day.
    if (startDate < first)
        startDate = first;
    if (endDate < first)
        endDate = first;
}

LaunchTable selectSpecificDay(const LaunchTable& full, const DayParams& params)
{
    // Only day and month are compared, over the full table, so launches on that date in every year
    // are taken.
    const DateParts day = splitDate(std::floor(params.date));
    RecordRefs result = keptRefs(full, [&](const LaunchRecord& r) {
        const DateParts p = splitDate(r.dayNumber);
        return p.day == day.day && p.month == day.month && !(params.exclude && r.isSecondaryPayload());
    });
    normaliseRefs(result);
    return materialise(result);
}

LaunchTable onlySuccessesOrFailures(const LaunchTable& current, SuccessChoice choice)
{
    const bool wanted = choice == SuccessChoice::Successes;
    return keepWhere(current, [&](const LaunchRecord& r) { return r.success == wanted; });
}

LaunchTable onlySatellitesOrCapsules(const LaunchTable& current, MissionChoice choice)
{
    const bool capsules = choice == MissionChoice::ReturnCapsules;
    // A catalogue text starting with 'A' counts as a return capsule.
    return keepWhere(current, [&](const LaunchRecord& r) { return r.satcat.view().starts_with('A') == capsules; });
}

LaunchTable onlyReenteredOrInOrbit(const LaunchTable& current, ReentryChoice choice)
{
    return onlyReenteredOrInOrbit(current, choice, std::floor(now()));
}

LaunchTable onlyReenteredOrInOrbit(const LaunchTable& current, ReentryChoice choice, double today)
{
    const double first = firstLaunchDay();
    const bool reentered = choice == ReentryChoice::Reentered;
    // Reentered means strictly between the first launch day and `today`. A reentry on either bound
    // or outside them counts as in orbit, including one dated today.
    return keepWhere(current,
                     [&](const LaunchRecord& r) { return (first < r.reentry && r.reentry < today) == reentered; });
}

LaunchTable onlyKnownOrbits(const LaunchTable& current)
{
    return keepWhere(current, [](const LaunchRecord& r) { return r.hasKnownOrbit(); });
}

LaunchTable excludeSecondaryPayloads(const LaunchTable& current)
{
    // Unlike the other filters here, an empty selection is an error.
    if (current.empty())
        throw Error("No Records selected!");
    return keepWhere(current, [](const LaunchRecord& r) { return !r.isSecondaryPayload(); });
}

LaunchTable onlyFirstEntries(const LaunchTable& current, const LaunchTable& full, std::int64_t count)
{
    // An empty selection falls back to the full table. A negative count, or one at least the
    // table's size, returns every record; a count of 3 of 10 gives records 0..2.
    const LaunchTable& records = current.empty() ? full : current;
    if (count < 0 || static_cast<std::uint64_t>(count) >= records.size())
        return records;
    return LaunchTable(records.begin(), records.begin() + count);
}

LaunchTable onlyLastEntries(const LaunchTable& current, const LaunchTable& full, std::int64_t count)
{
    const LaunchTable& records = current.empty() ? full : current;
    if (count < 0 || static_cast<std::uint64_t>(count) >= records.size())
        return records;
    // The last `count` records: 3 of 10 gives records 7..9.
    return LaunchTable(records.end() - count, records.end());
}

} // namespace skyledger
