#pragma once
// Sorting helpers shared by the selection commands: the quicksort that keySort and the orbital
// sorts use, run on precomputed keys, and record references, so that a command sorts and
// filters pointers and copies the records of its result only once.

#include "record/launchrecord.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace skyledger {

using RecordRefs = std::vector<const LaunchRecord*>;

inline RecordRefs refsOf(const LaunchTable& records)
{
    RecordRefs refs;
    refs.reserve(records.size());
    for (const LaunchRecord& r : records)
        refs.push_back(&r);
    return refs;
}

inline LaunchTable materialise(const RecordRefs& refs)
{
    LaunchTable result;
    result.reserve(refs.size());
    for (const LaunchRecord* r : refs)
        result.push_back(*r);
    return result;
}

// Puts the records into the order of `refs`, a permutation of pointers to them, in place: a
// table-sized copy would cost more in fresh memory than the moves do.
inline void rearrange(LaunchTable& records, const RecordRefs& refs)
{
    std::vector<bool> placed(records.size(), false);
    for (std::size_t start = 0; start < records.size(); ++start) {
        if (placed[start])
            continue;
        // Follow the cycle through `start`: each slot takes the record that belongs there.
        const LaunchRecord first = records[start];
        std::size_t slot = start;
        for (;;) {
            placed[slot] = true;
            const auto from = static_cast<std::size_t>(refs[slot] - records.data());
            if (from == start) {
                records[slot] = first;
                break;
            }
            records[slot] = records[from];
            slot = from;
        }
    }
}

// Sorts `keys` with `less` and returns, for each final position, the index the key came from.
// The order of equal keys is part of the output: middle pivot, Hoare partition. `Key` should be
// cheap to copy (a number or a string_view): the pivot is a copy.
template <typename Key, typename Less> std::vector<std::size_t> quickSortOrder(std::vector<Key> keys, Less less)
{
    // Each key beside its index, so that a swap touches one place in memory.
    struct Item {
        Key key;
        std::size_t index;
    };
    std::vector<Item> items;
    items.reserve(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        items.push_back({std::move(keys[k]), k});
    const auto at = [](long i) { return static_cast<std::size_t>(i); };
    const auto sort = [&](auto& self, long lo, long hi) -> void {
        // Recurse into the smaller part and loop on the larger, so the depth stays logarithmic.
        while (lo < hi) {
            long i = lo, j = hi;
            const Key pivot = items[at((lo + hi) / 2)].key;
            do {
                while (less(items[at(i)].key, pivot))
                    ++i;
                while (less(pivot, items[at(j)].key))
                    --j;
                if (i <= j) {
                    std::swap(items[at(i)], items[at(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (j - lo < hi - i) {
                if (lo < j)
                    self(self, lo, j);
                lo = i;
            } else {
                if (i < hi)
                    self(self, i, hi);
                hi = j;
            }
        }
    };
    if (items.size() > 1)
        sort(sort, 0, static_cast<long>(items.size()) - 1);
    std::vector<std::size_t> order;
    order.reserve(items.size());
    for (const Item& item : items)
        order.push_back(item.index);
    return order;
}

template <typename T> std::vector<T> permuted(const std::vector<T>& items, const std::vector<std::size_t>& order)
{
    std::vector<T> result;
    result.reserve(order.size());
    for (std::size_t index : order)
        result.push_back(items[index]);
    return result;
}

// Quicksort of references by one value per record.
template <typename Value, typename Less> void sortRefsBy(RecordRefs& refs, Value value, Less less)
{
    if (refs.size() < 2)
        return;
    using Key = decltype(value(*refs.front()));
    std::vector<Key> keys;
    keys.reserve(refs.size());
    for (const LaunchRecord* r : refs)
        keys.push_back(value(*r));
    refs = permuted(refs, quickSortOrder(std::move(keys), less));
}

// keySort and normaliseSelection on references.
void keySortRefs(RecordRefs& refs, FieldId fieldId, bool ascending);
void normaliseRefs(RecordRefs& refs);

} // namespace skyledger
