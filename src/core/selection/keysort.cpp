#include "selection/keysort.h"

#include "base/strings.h"
#include "record/fields.h"

#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace skyledger {

namespace {

struct Sorter {
    std::vector<std::string>& keys;
    std::vector<std::size_t>& order;
    bool ascending;

    bool less(const std::string& a, const std::string& b) const { return ascending ? a < b : a > b; }

    void swap(long i, long j)
    {
        std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }

    void sort(long lo, long hi)
    {
        // Recurse into the smaller part and loop on the larger, so the depth stays logarithmic.
        while (lo < hi) {
            long i = lo, j = hi;
            const std::string pivot = keys[static_cast<std::size_t>((lo + hi) / 2)];
            do {
                while (less(keys[static_cast<std::size_t>(i)], pivot))
                    ++i;
                while (less(pivot, keys[static_cast<std::size_t>(j)]))
                    --j;
                if (i <= j) {
                    swap(i, j);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (j - lo < hi - i) {
                if (lo < j)
                    sort(lo, j);
                lo = i;
            } else {
                if (i < hi)
                    sort(i, hi);
                hi = j;
            }
        }
    }
};

} // namespace

void KeySort(Satzarray& records, int fieldId, bool ascending)
{
    if (records.size() < 2)
        return;
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const Satztyp& r : records)
        keys.push_back(UpperAscii(FieldKey(fieldId, r)));
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    Sorter{keys, order, ascending}.sort(0, static_cast<long>(records.size()) - 1);
    Satzarray sorted;
    sorted.reserve(records.size());
    for (std::size_t index : order)
        sorted.push_back(records[index]);
    records = std::move(sorted);
}

} // namespace skyledger
