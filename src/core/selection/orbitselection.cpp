/*
 * Computes orbital quantities of a launch record, filters a table to the records with a known
 * orbit whose chosen quantity lies in a closed range, and sorts a table by one orbital choice.
 * Each sort computes one key per record, orders record references with quickSortOrder (through
 * sortRefsBy or keySortRefs), then rearranges the table in place. The two orbit-table builders
 * first narrow the selection and then apply the same sort.
 */
#include "selection/orbitselection.h"

#include "base/dates.h"
#include "base/strings.h"
#include "record/fields.h"
#include "selection/keytext.h"
#include "selection/quicksort.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace skyledger {

double orbitalQuantity(const LaunchRecord& r, OrbitQuantity quantity)
{
    switch (quantity) {
    case OrbitQuantity::Perigee: return r.perigee;
    case OrbitQuantity::Apogee: return r.apogee;
    // The cast makes the sum a double: apogee 500 and perigee 300 give 400.
    case OrbitQuantity::SemiMajorAxis: return (static_cast<double>(r.apogee) + r.perigee) / 2;
    case OrbitQuantity::Inclination: return r.inclination;
    // The period is stored as text; it is trimmed and parsed, and text that does not parse counts
    // as 0.
    case OrbitQuantity::Period: return parseFloat(trimmed(r.period.view())).value_or(0.0);
    case OrbitQuantity::DaysInOrbit:
        // -1 marks a missing launch or reentry date, so any range whose low is 0 or more leaves
        // such records out.
        if (!isValidDate(r.dayNumber) || !isValidDate(r.reentry))
            return -1;
        // Whole days between launch and reentry, sign and fraction dropped: day numbers 100.25 and
        // 110.75 give 10.
        return std::trunc(std::fabs(r.reentry - r.dayNumber));
    case OrbitQuantity::ApogeeMinusPerigee: return static_cast<double>(r.apogee) - r.perigee;
    default: return 0;
    }
}

LaunchTable selectByOrbitParameters(const LaunchTable& current, const OrbitParameterParams& params)
{
    const OrbitQuantity choice = params.choice;
    // A choice outside 0..7 keeps no records.
    if (choice < OrbitQuantity::Perigee || choice > OrbitQuantity::BetweenPerigeeAndApogee)
        return {};
    const double low = static_cast<double>(params.low);
    const double high = static_cast<double>(params.high);
    LaunchTable result;
    result.reserve(current.size());
    for (const LaunchRecord& r : current) {
        if (!r.hasKnownOrbit())
            continue;
        bool inRange = false;
        if (choice == OrbitQuantity::BetweenPerigeeAndApogee) {
            // Choice 7 needs the whole orbit inside the bounds: with 200..1000, perigee 300 and
            // apogee 800 pass, but apogee 1200 fails.
            inRange = low <= r.perigee && r.apogee <= high;
        } else {
            const double value = orbitalQuantity(r, choice);
            // Both bounds are inclusive.
            inRange = low <= value && value <= high;
        }
        if (inRange)
            result.push_back(r);
    }
    return result;
}

namespace {

// Key is whatever `value` returns; descending uses > rather than reversing, so equal keys keep the
// quicksort's own order in both directions.
template <typename Value> void sortRefs(RecordRefs& refs, Value value, bool ascending)
{
    using Key = decltype(value(*refs.front()));
    if (ascending)
        sortRefsBy(refs, value, [](const Key& a, const Key& b) { return a < b; });
    else
        sortRefsBy(refs, value, [](const Key& a, const Key& b) { return a > b; });
}

void sortRefsByQuantity(RecordRefs& refs, OrbitQuantity quantity, bool ascending)
{
    sortRefs(
        refs, [quantity](const LaunchRecord& r) { return orbitalQuantity(r, quantity); }, ascending);
}

} // namespace

void sortByOrbitParameters(LaunchTable& records, const SortOrbitParams& params)
{
    // Fewer than two records, or no choice: the table is left as it is.
    if (records.size() < 2 || !params.choice)
        return;
    RecordRefs refs = refsOf(records);
    const bool up = params.ascending;
    switch (*params.choice) {
    case OrbitSortChoice::Perigee: sortRefsByQuantity(refs, OrbitQuantity::Perigee, up); break;
    case OrbitSortChoice::Apogee: sortRefsByQuantity(refs, OrbitQuantity::Apogee, up); break;
    case OrbitSortChoice::SemiMajorAxis:
        // The 64-bit sum of apogee and perigee orders the records as their mean does, without
        // halving.
        sortRefs(
            refs, [](const LaunchRecord& r) { return std::int64_t{r.apogee} + r.perigee; }, up);
        break;
    case OrbitSortChoice::Inclination: sortRefsByQuantity(refs, OrbitQuantity::Inclination, up); break;
    // Stored texts by their 8-bit codes.
    case OrbitSortChoice::Period:
        sortRefs(
            refs, [](const LaunchRecord& r) { return r.period.view(); }, up);
        break;
    case OrbitSortChoice::DaysInOrbit: sortRefsByQuantity(refs, OrbitQuantity::DaysInOrbit, up); break;
    // Dates are sorted through the field key sort of keysort.cpp.
    case OrbitSortChoice::LaunchDate: keySortRefs(refs, FieldId::Date, up); break;
    case OrbitSortChoice::ReentryDate: keySortRefs(refs, FieldId::Reentry, up); break;
    case OrbitSortChoice::Status:
        sortRefs(
            refs, [](const LaunchRecord& r) { return r.orbitStatus.view(); }, up);
        break;
    // An unknown choice returns before rearrange, leaving the table unchanged.
    default: return;
    }
    rearrange(records, refs);
}

LaunchTable payloadsInOrbitTable(const LaunchTable& current, const SortOrbitParams& params)
{
    // The sort works on this filtered copy; `current` is not touched.
    LaunchTable records = onlyKnownOrbits(current);
    sortByOrbitParameters(records, params);
    return records;
}

LaunchTable reenteredPayloadsTable(const LaunchTable& current, ReentryChoice choice, const SortOrbitParams& params)
{
    LaunchTable records = onlyReenteredOrInOrbit(current, choice);
    sortByOrbitParameters(records, params);
    return records;
}

} // namespace skyledger
