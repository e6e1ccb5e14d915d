#include "selection/keysort.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

Satzarray WithPayloads(const std::vector<std::string>& names)
{
    Satzarray t(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        t[i].Payload = names[i];
    return t;
}

std::vector<std::string> Payloads(const Satzarray& t)
{
    std::vector<std::string> names;
    for (const Satztyp& r : t)
        names.push_back(r.Payload.str());
    return names;
}

} // namespace

TEST(KeySort, IgnoresCaseAndPlacesEqualKeysAsTheQuicksortDoes)
{
    // Worked through by hand: middle pivot, Hoare partition.
    Satzarray t = WithPayloads({"b", "A", "B", "a"});
    KeySort(t, 5, true);
    EXPECT_EQ(Payloads(t), (std::vector<std::string>{"a", "A", "b", "B"}));

    t = WithPayloads({"delta", "Alpha", "charlie", "Bravo", "echo"});
    KeySort(t, 5, false);
    EXPECT_EQ(Payloads(t), (std::vector<std::string>{"echo", "delta", "charlie", "Bravo", "Alpha"}));

    t = WithPayloads({"x"});
    KeySort(t, 5, true);
    EXPECT_EQ(Payloads(t), std::vector<std::string>{"x"});
}

TEST(KeySort, DateKeyKeepsALaunchBeforeItsSecondaryPayloads)
{
    Satzarray t(3);
    for (Satztyp& r : t) {
        r.DecodeDate = EncodeDate(1960, 9, 13);
        r.Uhrzeit = "22:13";
    }
    t[0].Payload = "secondary";
    t[1].Payload = "launch";
    t[1].Launch = "1960 MU";
    t[2].Payload = "earlier";
    t[2].Launch = "1960 LAM";
    t[2].DecodeDate = EncodeDate(1960, 9, 12);
    KeySort(t, 2, true);
    EXPECT_EQ(Payloads(t), (std::vector<std::string>{"earlier", "launch", "secondary"}));
}

TEST(KeySort, LargeSortedInputStaysShallow)
{
    Satzarray t(200000);
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i].Satcat = std::to_string(1000000 + i);
    KeySort(t, 7, false);
    EXPECT_EQ(t.front().Satcat, "1199999");
    EXPECT_EQ(t.back().Satcat, "1000000");
}
