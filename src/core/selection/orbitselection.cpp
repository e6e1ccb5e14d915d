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

double OrbitalQuantity(const Satztyp& r, int quantity)
{
    switch (quantity) {
    case QuantityPerigee: return r.peri;
    case QuantityApogee: return r.apo;
    case QuantitySemiMajorAxis: return (static_cast<double>(r.apo) + r.peri) / 2;
    case QuantityInclination: return r.inkl;
    case QuantityPeriod: return ParseFloat(Trim(r.umlaufszeit.view())).value_or(0.0);
    case QuantityDaysInOrbit:
        if (!IsValidDate(r.DecodeDate) || !IsValidDate(r.wiedereintritt))
            return -1;
        return std::trunc(std::fabs(r.wiedereintritt - r.DecodeDate));
    case QuantityApogeeMinusPerigee: return static_cast<double>(r.apo) - r.peri;
    default: return 0;
    }
}

Satzarray SelectByOrbitParameters(const Satzarray& current, const OrbitParameterParams& params)
{
    const int choice = params.choice;
    if (choice < QuantityPerigee || choice > QuantityBetweenPerigeeAndApogee)
        return {};
    const double low = static_cast<double>(params.low);
    const double high = static_cast<double>(params.high);
    Satzarray result;
    result.reserve(current.size());
    for (const Satztyp& r : current) {
        if (!r.hasKnownOrbit())
            continue;
        bool inRange = false;
        if (choice == QuantityBetweenPerigeeAndApogee) {
            inRange = low <= r.peri && r.apo <= high;
        } else {
            const double value = OrbitalQuantity(r, choice);
            inRange = low <= value && value <= high;
        }
        if (inRange)
            result.push_back(r);
    }
    return result;
}

namespace {

template <typename Value> void SortRefs(RecordRefs& refs, Value value, bool ascending)
{
    using Key = decltype(value(*refs.front()));
    if (ascending)
        SortRefsBy(refs, value, [](const Key& a, const Key& b) { return a < b; });
    else
        SortRefsBy(refs, value, [](const Key& a, const Key& b) { return a > b; });
}

void SortRefsByQuantity(RecordRefs& refs, int quantity, bool ascending)
{
    SortRefs(
        refs, [quantity](const Satztyp& r) { return OrbitalQuantity(r, quantity); }, ascending);
}

} // namespace

void SortByOrbitParameters(Satzarray& records, const SortOrbitParams& params)
{
    if (records.size() < 2)
        return;
    RecordRefs refs = Refs(records);
    const bool up = params.upawards;
    switch (params.choice) {
    case OrbitSortPerigee: SortRefsByQuantity(refs, QuantityPerigee, up); break;
    case OrbitSortApogee: SortRefsByQuantity(refs, QuantityApogee, up); break;
    case OrbitSortSemiMajorAxis:
        SortRefs(
            refs, [](const Satztyp& r) { return std::int64_t{r.apo} + r.peri; }, up);
        break;
    case OrbitSortInclination: SortRefsByQuantity(refs, QuantityInclination, up); break;
    // Stored texts by their 8-bit codes.
    case OrbitSortPeriod:
        SortRefs(
            refs, [](const Satztyp& r) { return r.umlaufszeit.view(); }, up);
        break;
    case OrbitSortDaysInOrbit: SortRefsByQuantity(refs, QuantityDaysInOrbit, up); break;
    case OrbitSortLaunchDate: KeySortRefs(refs, FeldDatum, up); break;
    case OrbitSortReentryDate: KeySortRefs(refs, FeldWiedereintritt, up); break;
    case OrbitSortStatus:
        SortRefs(
            refs, [](const Satztyp& r) { return r.Orbitstatus.view(); }, up);
        break;
    default: return;
    }
    Rearrange(records, refs);
}

Satzarray PayloadsInOrbitTable(const Satzarray& current, const SortOrbitParams& params)
{
    Satzarray records = OnlyKnownOrbits(current);
    SortByOrbitParameters(records, params);
    return records;
}

Satzarray ReenteredPayloadsTable(const Satzarray& current, ReentryChoice choice, const SortOrbitParams& params)
{
    Satzarray records = OnlyReenteredOrInOrbit(current, choice);
    SortByOrbitParameters(records, params);
    return records;
}

} // namespace skyledger
