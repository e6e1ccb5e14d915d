#include "record/fields.h"
#include "selection/fieldsort.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

Satzarray WithNations(const std::vector<std::pair<std::string, std::string>>& rows)
{
    Satzarray t;
    for (const auto& [name, nation] : rows) {
        t.push_back(Rec(name, "S" + name));
        t.back().Nation = nation;
    }
    return t;
}

} // namespace

TEST(MergeSortByField, EqualKeysLandWhereTheMergeStepsPutThem)
{
    // Worked through by hand: the right half is merged from its far end and wins ties.
    Satzarray t = WithNations({{"x1", "USA"}, {"x2", "usa"}, {"x3", "USA"}});
    MergeSortByField(t, FeldNation);
    EXPECT_EQ(Names(t), (NameList{"x3", "x1", "x2"}));

    t = WithNations({{"R1", "Russia"}, {"C1", "China"}, {"R2", "Russia"}, {"C2", "China"}});
    MergeSortByField(t, FeldNation);
    EXPECT_EQ(Names(t), (NameList{"C2", "C1", "R2", "R1"}));

    t = WithNations({{"d", "D"}, {"b", "B"}, {"e", "E"}, {"a", "A"}, {"c", "C"}});
    MergeSortByField(t, FeldNation);
    EXPECT_EQ(Names(t), (NameList{"a", "b", "c", "d", "e"}));
}

TEST(SortByField, EmptySelectionStandsForTheFullTable)
{
    const Satzarray full = WithNations({{"b", "B"}, {"a", "A"}});
    EXPECT_EQ(Names(SortByField({}, full, {FeldNation})), (NameList{"a", "b"}));
    EXPECT_EQ(Names(SortByField({}, full, {-1})), (NameList{"b", "a"}));
    EXPECT_EQ(Names(SortByField({full[0]}, full, {FeldNation})), NameList{"b"});
}
