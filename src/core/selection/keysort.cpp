/*
 * Sorts record references by the upper-cased key text of one field. The keys are built once into
 * an UpperKeyBlock, quickSortOrder orders their indices, and the references are permuted to match.
 * keySort then moves the table's own records into that order, and normaliseRefs runs two such
 * sorts around a duplicate removal.
 */
#include "selection/keysort.h"

#include "record/fields.h"
#include "selection/keytext.h"
#include "selection/quicksort.h"

namespace skyledger {

void keySortRefs(RecordRefs& refs, FieldId fieldId, bool ascending)
{
    if (refs.size() < 2)
        return;
    // The TextKeys that keys() returns view this block's text, so the block must stay alive until
    // the order is computed; as a local it lives through the permutation below.
    const UpperKeyBlock block(refs, fieldId);
    const auto order = ascending
                           ? quickSortOrder(block.keys(), [](const TextKey& a, const TextKey& b) { return a < b; })
                           : quickSortOrder(block.keys(), [](const TextKey& a, const TextKey& b) { return a > b; });
    refs = permuted(refs, order);
}

void normaliseRefs(RecordRefs& refs)
{
    // Sorting by Satcat first puts records with equal satcat next to each other, so the adjacent
    // check keeps one per satcat; which one survives follows the quicksort's order of equal keys.
    keySortRefs(refs, FieldId::Satcat, true);
    RecordRefs unique;
    unique.reserve(refs.size());
    for (const LaunchRecord* r : refs)
        if (unique.empty() || !(unique.back()->satcat == r->satcat))
            unique.push_back(r);
    refs = std::move(unique);
    keySortRefs(refs, FieldId::Date, true);
}

void keySort(LaunchTable& records, FieldId fieldId, bool ascending)
{
    if (records.size() < 2)
        return;
    RecordRefs refs = refsOf(records);
    keySortRefs(refs, fieldId, ascending);
    // rearrange needs pointers into `records` itself, which refsOf supplies.
    rearrange(records, refs);
}

} // namespace skyledger
