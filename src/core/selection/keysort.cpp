#include "selection/keysort.h"

#include "record/fields.h"
#include "selection/keytext.h"
#include "selection/quicksort.h"

namespace skyledger {

void KeySortRefs(RecordRefs& refs, int fieldId, bool ascending)
{
    if (refs.size() < 2)
        return;
    const UpperKeyBlock block(refs, fieldId);
    const auto order = ascending
                           ? QuickSortOrder(block.keys(), [](const TextKey& a, const TextKey& b) { return a < b; })
                           : QuickSortOrder(block.keys(), [](const TextKey& a, const TextKey& b) { return a > b; });
    refs = Permuted(refs, order);
}

void NormaliseRefs(RecordRefs& refs)
{
    KeySortRefs(refs, FeldSatcat, true);
    RecordRefs unique;
    unique.reserve(refs.size());
    for (const Satztyp* r : refs)
        if (unique.empty() || !(unique.back()->Satcat == r->Satcat))
            unique.push_back(r);
    refs = std::move(unique);
    KeySortRefs(refs, FeldDatum, true);
}

void KeySort(Satzarray& records, int fieldId, bool ascending)
{
    if (records.size() < 2)
        return;
    RecordRefs refs = Refs(records);
    KeySortRefs(refs, fieldId, ascending);
    Rearrange(records, refs);
}

} // namespace skyledger
