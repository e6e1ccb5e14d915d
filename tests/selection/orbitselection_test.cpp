/*
 * Tests orbital quantities derived from a record, selection of records whose quantity lies within
 * inclusive bounds, sorting by orbit parameters, and the in-orbit and reentered tables.
 * orbitingRecord fills perigee, apogee, an orbit text built from them and a blank-padded period
 * text. The selection and tables consider only records whose orbit text is not empty.
 */
#include "base/codes.h"
#include "selection/orbitselection.h"
#include "selection/records.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// The blanks in the period text decide the order in the text sort below.
LaunchRecord orbitingRecord(const std::string& name, int perigee, int apogee, const std::string& period = "  96.2 ")
{
    LaunchRecord r = rec(name, "S" + name);
    r.perigee = perigee;
    r.apogee = apogee;
    r.orbit = std::to_string(perigee) + " x " + std::to_string(apogee) + " x 51.6";
    r.period = period;
    return r;
}

} // namespace

TEST(OrbitalQuantity, Values)
{
    const FixedClock clock(2020, 1, 1);
    LaunchRecord r = orbitingRecord("a", 200, 301, "  96.2 ");
    r.inclination = 51.6;
    r.dayNumber = encodeDate(1960, 1, 1);
    r.reentry = encodeDate(1960, 1, 11);
    // 250.5 is (200 + 301) / 2, the mean of perigee and apogee.
    EXPECT_EQ(orbitalQuantity(r, OrbitQuantity::SemiMajorAxis), 250.5);
    EXPECT_EQ(orbitalQuantity(r, OrbitQuantity::Inclination), 51.6);
    EXPECT_EQ(orbitalQuantity(r, OrbitQuantity::Period), 96.2);
    // Days in orbit is the reentry day minus the launch day: 11 January minus 1 January gives 10.
    EXPECT_EQ(orbitalQuantity(r, OrbitQuantity::DaysInOrbit), 10);
    EXPECT_EQ(orbitalQuantity(r, OrbitQuantity::ApogeeMinusPerigee), 101);
    r.period = "   n/a ";
    r.reentry = kNoReentry;
    // A period text that is not a number gives 0, and with no reentry the days in orbit are -1.
    EXPECT_EQ(orbitalQuantity(r, OrbitQuantity::Period), 0);
    EXPECT_EQ(orbitalQuantity(r, OrbitQuantity::DaysInOrbit), -1);
}

TEST(SelectByOrbitParameters, InclusiveBoundsAndKnownOrbitsOnly)
{
    LaunchRecord unknown = orbitingRecord("unknown", 300, 300);
    unknown.orbit = "";
    const LaunchTable t = {orbitingRecord("low", 199, 500), orbitingRecord("a", 200, 1000),
                           orbitingRecord("b", 400, 900), orbitingRecord("high", 401, 500), unknown};
    struct Case {
        OrbitParameterParams params;
        NameList expected;
    };
    // Perigee 200 to 400 keeps a (200) and b (400) but not low (199) or high (401). The
    // BetweenPerigeeAndApogee range 300 to 1000 keeps b (400 to 900) and high (401 to 500), whose
    // perigee and apogee both lie in range. The record named unknown never appears because its
    // orbit text is empty. The unknown choice code 8 selects nothing.
    const Case cases[] = {
        {{200, 400, OrbitQuantity::Perigee}, {"a", "b"}},
        {{300, 1000, OrbitQuantity::BetweenPerigeeAndApogee}, {"b", "high"}},
        {{0, 100000, OrbitQuantity::DaysInOrbit}, {}}, // still in orbit: -1
        {{-1, 0, OrbitQuantity::DaysInOrbit}, {"low", "a", "b", "high"}},
        {{0, 100000, fromCode<OrbitQuantity>(8)}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payloadNames(selectByOrbitParameters(t, c.params)), c.expected)
            << "choice " << toCode(c.params.choice);
}

TEST(SortByOrbitParameters, QuicksortOrderOfEqualValues)
{
    // Worked through by hand: pivot b; a and b swap; then c and a swap.
    LaunchTable t = {orbitingRecord("a", 2, 10), orbitingRecord("b", 1, 10), orbitingRecord("c", 2, 10)};
    sortByOrbitParameters(t, {OrbitSortChoice::Perigee, true});
    EXPECT_EQ(payloadNames(t), (NameList{"b", "c", "a"}));
}

TEST(SortByOrbitParameters, TextsAndDirections)
{
    LaunchTable t = {orbitingRecord("long", 1, 2, " 100.5 "), orbitingRecord("short", 3, 4, "  96.2 ")};
    sortByOrbitParameters(t, {OrbitSortChoice::Period, true}); // a blank sorts before every digit
    EXPECT_EQ(payloadNames(t), (NameList{"short", "long"}));
    sortByOrbitParameters(t, {OrbitSortChoice::SemiMajorAxis, true});
    // long has the smaller semi-major axis, 1.5 against 3.5, so ascending order puts it first.
    EXPECT_EQ(payloadNames(t), (NameList{"long", "short"}));
    sortByOrbitParameters(t, {OrbitSortChoice::SemiMajorAxis, false});
    EXPECT_EQ(payloadNames(t), (NameList{"short", "long"}));
    sortByOrbitParameters(t, {std::nullopt, true});
    // With no sort choice the table keeps its order.
    EXPECT_EQ(payloadNames(t), (NameList{"short", "long"}));
}

TEST(OrbitTables, KnownOrbitsAlsoWhenReentered)
{
    const FixedClock clock(2020, 1, 1);
    LaunchTable t = {orbitingRecord("up", 500, 600), orbitingRecord("down", 200, 300), rec("none", "S9")};
    t[1].reentry = encodeDate(1990, 1, 1);
    // The record named none has no orbit text and appears in neither table. down is reentered in
    // 1990 yet still appears in the in-orbit table, and it alone is in the reentered table.
    EXPECT_EQ(payloadNames(payloadsInOrbitTable(t, {OrbitSortChoice::Perigee, true})), (NameList{"down", "up"}));
    EXPECT_EQ(payloadNames(reenteredPayloadsTable(t, ReentryChoice::Reentered, {OrbitSortChoice::Perigee, true})),
              NameList{"down"});
}
