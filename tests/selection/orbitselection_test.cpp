#include "selection/orbitselection.h"
#include "selection/records.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

Satztyp Orbiting(const std::string& name, int peri, int apo, const std::string& period = "  96.2 ")
{
    Satztyp r = Rec(name, "S" + name);
    r.peri = peri;
    r.apo = apo;
    r.Orbit = std::to_string(peri) + " x " + std::to_string(apo) + " x 51.6";
    r.umlaufszeit = period;
    return r;
}

} // namespace

TEST(OrbitalQuantity, Values)
{
    const FixedClock clock(2020, 1, 1);
    Satztyp r = Orbiting("a", 200, 301, "  96.2 ");
    r.inkl = 51.6;
    r.DecodeDate = EncodeDate(1960, 1, 1);
    r.wiedereintritt = EncodeDate(1960, 1, 11);
    EXPECT_EQ(OrbitalQuantity(r, QuantitySemiMajorAxis), 250.5);
    EXPECT_EQ(OrbitalQuantity(r, QuantityInclination), 51.6);
    EXPECT_EQ(OrbitalQuantity(r, QuantityPeriod), 96.2);
    EXPECT_EQ(OrbitalQuantity(r, QuantityDaysInOrbit), 10);
    EXPECT_EQ(OrbitalQuantity(r, QuantityApogeeMinusPerigee), 101);
    r.umlaufszeit = "   n/a ";
    r.wiedereintritt = kNoReentry;
    EXPECT_EQ(OrbitalQuantity(r, QuantityPeriod), 0);
    EXPECT_EQ(OrbitalQuantity(r, QuantityDaysInOrbit), -1);
}

TEST(SelectByOrbitParameters, InclusiveBoundsAndKnownOrbitsOnly)
{
    Satztyp unknown = Orbiting("unknown", 300, 300);
    unknown.Orbit = "";
    const Satzarray t = {Orbiting("low", 199, 500), Orbiting("a", 200, 1000), Orbiting("b", 400, 900),
                         Orbiting("high", 401, 500), unknown};
    struct Case {
        OrbitParameterParams params;
        NameList expected;
    };
    const Case cases[] = {
        {{200, 400, QuantityPerigee}, {"a", "b"}},
        {{300, 1000, QuantityBetweenPerigeeAndApogee}, {"b", "high"}},
        {{0, 100000, QuantityDaysInOrbit}, {}}, // still in orbit: -1
        {{-1, 0, QuantityDaysInOrbit}, {"low", "a", "b", "high"}},
        {{0, 100000, 8}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(SelectByOrbitParameters(t, c.params)), c.expected) << "choice " << c.params.choice;
}

TEST(SortByOrbitParameters, QuicksortOrderOfEqualValues)
{
    // Worked through by hand: pivot b; a and b swap; then c and a swap.
    Satzarray t = {Orbiting("a", 2, 10), Orbiting("b", 1, 10), Orbiting("c", 2, 10)};
    SortByOrbitParameters(t, {OrbitSortPerigee, true});
    EXPECT_EQ(Names(t), (NameList{"b", "c", "a"}));
}

TEST(SortByOrbitParameters, TextsAndDirections)
{
    Satzarray t = {Orbiting("long", 1, 2, " 100.5 "), Orbiting("short", 3, 4, "  96.2 ")};
    SortByOrbitParameters(t, {OrbitSortPeriod, true}); // a blank sorts before every digit
    EXPECT_EQ(Names(t), (NameList{"short", "long"}));
    SortByOrbitParameters(t, {OrbitSortSemiMajorAxis, true});
    EXPECT_EQ(Names(t), (NameList{"long", "short"}));
    SortByOrbitParameters(t, {OrbitSortSemiMajorAxis, false});
    EXPECT_EQ(Names(t), (NameList{"short", "long"}));
    SortByOrbitParameters(t, {-1, true});
    EXPECT_EQ(Names(t), (NameList{"short", "long"}));
}

TEST(OrbitTables, KnownOrbitsAlsoWhenReentered)
{
    const FixedClock clock(2020, 1, 1);
    Satzarray t = {Orbiting("up", 500, 600), Orbiting("down", 200, 300), Rec("none", "S9")};
    t[1].wiedereintritt = EncodeDate(1990, 1, 1);
    EXPECT_EQ(Names(PayloadsInOrbitTable(t, {OrbitSortPerigee, true})), (NameList{"down", "up"}));
    EXPECT_EQ(Names(ReenteredPayloadsTable(t, ReentryChoice::Reentered, {OrbitSortPerigee, true})), NameList{"down"});
}
