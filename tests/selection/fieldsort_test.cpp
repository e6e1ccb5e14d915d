/*
 * Tests mergeSortByField and sortByField on the nation field. The tests pin where records with
 * equal keys end up and how an empty selection is treated.
 */
#include "record/fields.h"
#include "selection/fieldsort.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Gives each record the satcat S plus its name, so that only the nation differs between records in
// the key under test.
LaunchTable withNations(const std::vector<std::pair<std::string, std::string>>& rows)
{
    LaunchTable t;
    for (const auto& [name, nation] : rows) {
        t.push_back(rec(name, "S" + name));
        t.back().nation = nation;
    }
    return t;
}

} // namespace

TEST(MergeSortByField, EqualKeysLandWhereTheMergeStepsPutThem)
{
    // Worked through by hand: the right half is merged from its far end and wins ties.
    LaunchTable t = withNations({{"x1", "USA"}, {"x2", "usa"}, {"x3", "USA"}});
    mergeSortByField(t, FieldId::Nation);
    EXPECT_EQ(payloadNames(t), (NameList{"x3", "x1", "x2"}));

    t = withNations({{"R1", "Russia"}, {"C1", "China"}, {"R2", "Russia"}, {"C2", "China"}});
    mergeSortByField(t, FieldId::Nation);
    // Both pairs come out reversed, C2 before C1 and R2 before R1, so ties do not keep their input
    // order.
    EXPECT_EQ(payloadNames(t), (NameList{"C2", "C1", "R2", "R1"}));

    t = withNations({{"d", "D"}, {"b", "B"}, {"e", "E"}, {"a", "A"}, {"c", "C"}});
    mergeSortByField(t, FieldId::Nation);
    EXPECT_EQ(payloadNames(t), (NameList{"a", "b", "c", "d", "e"}));
}

TEST(SortByField, EmptySelectionStandsForTheFullTable)
{
    const LaunchTable full = withNations({{"b", "B"}, {"a", "A"}});
    // An empty selection sorts the full table. With no field (nullopt), the full table comes back
    // in its own order. A non-empty selection is sorted on its own, without the rest of the table.
    EXPECT_EQ(payloadNames(sortByField({}, full, {FieldId::Nation})), (NameList{"a", "b"}));
    EXPECT_EQ(payloadNames(sortByField({}, full, {std::nullopt})), (NameList{"b", "a"}));
    EXPECT_EQ(payloadNames(sortByField({full[0]}, full, {FieldId::Nation})), NameList{"b"});
}
