#include "selection/firstlast.h"

#include "record/fields.h"
#include "selection/quicksort.h"
#include "selection/keytext.h"

#include <unordered_map>
#include <vector>

namespace skyledger {

LaunchTable firstOrLastPerGroup(const LaunchTable& current, const FirstLastParams& params,
                                const GroupKeyFunction& groupKey)
{
    if (!params.field)
        return current;
    RecordRefs sorted = refsOf(current);
    keySortRefs(sorted, *params.field, true);

    // Groups in the order their values first appear. Walking the sorted copy forwards (or
    // backwards) to the first record of a group's value finds its first (or last) occurrence.
    struct Group {
        std::size_t first;
        std::size_t last;
        long count;
    };
    std::vector<Group> groups;
    std::unordered_map<std::string, std::size_t> byKey;
    byKey.reserve(sorted.size());
    std::string buffer, key, previous;
    std::size_t group = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        key = groupKey(keyText(*params.field, *sorted[i], buffer));
        // Equal keys mostly follow each other; only a new one needs the look-up.
        if (i == 0 || key != previous) {
            const auto [it, added] = byKey.try_emplace(key, groups.size());
            if (added)
                groups.push_back({i, i, 0});
            group = it->second;
            previous.swap(key);
        }
        Group& g = groups[group];
        g.last = i;
        ++g.count;
    }

    RecordRefs result;
    result.reserve(groups.size());
    for (const Group& g : groups)
        if (params.minEntries < 0 || g.count >= params.minEntries)
            result.push_back(sorted[params.last ? g.last : g.first]);
    keySortRefs(result, FieldId::Date, true);
    return materialise(result);
}

} // namespace skyledger
