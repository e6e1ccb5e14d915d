#include "selection/dateselection.h"

#include "base/dates.h"
#include "base/errors.h"
#include "selection/quicksort.h"

#include <cmath>

namespace skyledger {

namespace {

template <typename Test> RecordRefs KeptRefs(const Satzarray& records, Test test)
{
    RecordRefs result;
    result.reserve(records.size());
    for (const Satztyp& r : records)
        if (test(r))
            result.push_back(&r);
    return result;
}

template <typename Test> Satzarray Kept(const Satzarray& records, Test test)
{
    Satzarray result;
    result.reserve(records.size());
    for (const Satztyp& r : records)
        if (test(r))
            result.push_back(r);
    return result;
}

double FirstLaunchDay()
{
    return EncodeDate(1957, 10, 4);
}

} // namespace

Satzarray SelectByDate(const Satzarray& full, const Satzarray& current, const DateSelectParams& params)
{
    const int mode = params.mode;
    if (mode < SelectNew || mode > SelectNotIn)
        return current;
    const double start = std::floor(params.startdate);
    const double end = params.enddate;
    const bool reentry = params.isreentrydate;
    const auto inRange = [&](const Satztyp& r) {
        const double d = reentry ? r.wiedereintritt : r.DecodeDate;
        return start <= d && d <= end;
    };
    const bool takeInRange = mode != SelectNotIn;
    const auto taken = [&](const Satztyp& r) {
        return inRange(r) == takeInRange && !(params.exclude && r.isSecondaryPayload());
    };
    RecordRefs result;
    if (mode == SelectOr) {
        result = Refs(current);
        const RecordRefs added = KeptRefs(full, taken);
        result.insert(result.end(), added.begin(), added.end());
    } else {
        result = KeptRefs(mode == SelectNew ? full : current, taken);
    }
    NormaliseRefs(result);
    return Materialise(result);
}

double FirstOfJanuary(double date)
{
    const double day = std::floor(date);
    return EncodeDate(SplitDate(day).year, 1, 1) + (date - day);
}

double LastOfDecember(double date)
{
    const double day = std::floor(date);
    return EncodeDate(SplitDate(day).year, 12, 31) + (date - day);
}

void ClampToFirstLaunch(double& startdate, double& enddate)
{
    const double first = FirstLaunchDay();
    if (startdate < first)
        startdate = first;
    if (enddate < first)
        enddate = first;
}

Satzarray SelectSpecificDay(const Satzarray& full, const DayParams& params)
{
    const DateParts day = SplitDate(std::floor(params.date));
    RecordRefs result = KeptRefs(full, [&](const Satztyp& r) {
        const DateParts p = SplitDate(r.DecodeDate);
        return p.day == day.day && p.month == day.month && !(params.exclude && r.isSecondaryPayload());
    });
    NormaliseRefs(result);
    return Materialise(result);
}

Satzarray OnlySuccessesOrFailures(const Satzarray& current, SuccessChoice choice)
{
    const bool wanted = choice == SuccessChoice::Successes;
    return Kept(current, [&](const Satztyp& r) { return r.Erfolg == wanted; });
}

Satzarray OnlySatellitesOrCapsules(const Satzarray& current, MissionChoice choice)
{
    const bool capsules = choice == MissionChoice::ReturnCapsules;
    return Kept(current, [&](const Satztyp& r) { return r.Satcat.view().starts_with('A') == capsules; });
}

Satzarray OnlyReenteredOrInOrbit(const Satzarray& current, ReentryChoice choice)
{
    return OnlyReenteredOrInOrbit(current, choice, std::floor(Now()));
}

Satzarray OnlyReenteredOrInOrbit(const Satzarray& current, ReentryChoice choice, double today)
{
    const double first = FirstLaunchDay();
    const bool reentered = choice == ReentryChoice::Reentered;
    return Kept(current,
                [&](const Satztyp& r) { return (first < r.wiedereintritt && r.wiedereintritt < today) == reentered; });
}

Satzarray OnlyKnownOrbits(const Satzarray& current)
{
    return Kept(current, [](const Satztyp& r) { return r.hasKnownOrbit(); });
}

Satzarray ExcludeSecondaryPayloads(const Satzarray& current)
{
    if (current.empty())
        throw Error("No Records selected!");
    return Kept(current, [](const Satztyp& r) { return !r.isSecondaryPayload(); });
}

Satzarray OnlyFirstEntries(const Satzarray& current, const Satzarray& full, std::int64_t count)
{
    const Satzarray& records = current.empty() ? full : current;
    if (count < 0 || static_cast<std::uint64_t>(count) >= records.size())
        return records;
    return Satzarray(records.begin(), records.begin() + count);
}

Satzarray OnlyLastEntries(const Satzarray& current, const Satzarray& full, std::int64_t count)
{
    const Satzarray& records = current.empty() ? full : current;
    if (count < 0 || static_cast<std::uint64_t>(count) >= records.size())
        return records;
    return Satzarray(records.end() - count, records.end());
}

} // namespace skyledger
