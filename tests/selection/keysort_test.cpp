/*
 * Tests keySort, a quicksort over the keys that fieldAt selects. The tests sort field 5 as payload
 * text, with case ignored, field 2 as the launch date and field 7 as the satcat. The third
 * argument true gives ascending order and false descending.
 */
#include "selection/keysort.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

LaunchTable withPayloads(const std::vector<std::string>& names)
{
    // Every other field of the records keeps its default value.
    LaunchTable t(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        t[i].payload = names[i];
    return t;
}

std::vector<std::string> Payloads(const LaunchTable& t)
{
    std::vector<std::string> names;
    for (const LaunchRecord& r : t)
        names.push_back(r.payload.str());
    return names;
}

} // namespace

TEST(KeySort, IgnoresCaseAndPlacesEqualKeysAsTheQuicksortDoes)
{
    // Worked through by hand: middle pivot, Hoare partition.
    LaunchTable t = withPayloads({"b", "A", "B", "a"});
    keySort(t, fieldAt(5), true);
    // The equal keys a/A and b/B each come out with the lowercase one first.
    EXPECT_EQ(Payloads(t), (std::vector<std::string>{"a", "A", "b", "B"}));

    t = withPayloads({"delta", "Alpha", "charlie", "Bravo", "echo"});
    keySort(t, fieldAt(5), false);
    EXPECT_EQ(Payloads(t), (std::vector<std::string>{"echo", "delta", "charlie", "Bravo", "Alpha"}));

    t = withPayloads({"x"});
    keySort(t, fieldAt(5), true);
    EXPECT_EQ(Payloads(t), std::vector<std::string>{"x"});
}

TEST(KeySort, DateKeyKeepsALaunchBeforeItsSecondaryPayloads)
{
    LaunchTable t(3);
    for (LaunchRecord& r : t) {
        r.dayNumber = encodeDate(1960, 9, 13);
        r.time = "22:13";
    }
    t[0].payload = "secondary";
    t[1].payload = "launch";
    t[1].launch = "1960 MU";
    t[2].payload = "earlier";
    t[2].launch = "1960 LAM";
    t[2].dayNumber = encodeDate(1960, 9, 12);
    // All three share the time and two share the day. The record dated a day earlier comes first,
    // and on the shared day the one with a launch designation sorts before the secondary record
    // with an empty one.
    keySort(t, fieldAt(2), true);
    EXPECT_EQ(Payloads(t), (std::vector<std::string>{"earlier", "launch", "secondary"}));
}

TEST(KeySort, LargeSortedInputStaysShallow)
{
    // Two hundred thousand satcats already in ascending order are sorted descending and must come
    // out fully reversed.
    LaunchTable t(200000);
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i].satcat = std::to_string(1000000 + i);
    keySort(t, fieldAt(7), false);
    EXPECT_EQ(t.front().satcat, "1199999");
    EXPECT_EQ(t.back().satcat, "1000000");
}
