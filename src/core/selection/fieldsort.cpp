/*
 * Sorts a table by one field's upper-cased key text with a top-down merge sort over indices.
 * UpperKeyBlock builds the keys once, MergeSorter sorts an index array by comparing those keys,
 * and the table is then rearranged once by the resulting permutation.
 */
#include "selection/fieldsort.h"

#include "selection/keytext.h"
#include "selection/quicksort.h"

#include <string_view>
#include <vector>

namespace skyledger {

namespace {

// Refers to the keys and the index order being sorted; `work` must be as long as `order`.
struct MergeSorter {
    const std::vector<TextKey>& keys;
    std::vector<std::size_t>& order;
    std::vector<std::size_t> work;

    bool less(std::size_t a, std::size_t b) const { return keys[a] < keys[b]; }

    void sort(std::size_t lo, std::size_t hi)
    {
        if (lo >= hi)
            return;
        const std::size_t mid = lo + (hi - lo) / 2;
        sort(lo, mid);
        sort(mid + 1, hi);
        for (std::size_t k = lo; k <= mid; ++k)
            work[k] = order[k];
        // The right half is copied in reverse, so each half stops the other's run and the merge
        // needs no end checks.
        for (std::size_t k = mid + 1; k <= hi; ++k)
            work[hi - (k - mid - 1)] = order[k];
        std::size_t i = lo, j = hi;
        for (std::size_t k = lo; k <= hi; ++k) {
            // On equal keys the right side wins. Merging left [0] with right [1] of equal keys
            // writes 1, then 0.
            if (less(work[i], work[j]))
                order[k] = work[i++];
            else
                order[k] = work[j--];
        }
    }
};

} // namespace

void mergeSortByField(LaunchTable& records, FieldId fieldId)
{
    // Also keeps `records.size() - 1` below from wrapping for an empty table.
    if (records.size() < 2)
        return;
    RecordRefs refs = refsOf(records);
    const UpperKeyBlock block(refs, fieldId);
    const std::vector<TextKey> keys = block.keys();
    std::vector<std::size_t> order(records.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    MergeSorter sorter{keys, order, std::vector<std::size_t>(records.size())};
    sorter.sort(0, records.size() - 1);
    rearrange(records, permuted(refs, order));
}

LaunchTable sortByField(const LaunchTable& current, const LaunchTable& full, const SortingParams& params)
{
    LaunchTable records = current.empty() ? full : current;
    if (params.field)
        mergeSortByField(records, *params.field);
    return records;
}

} // namespace skyledger
