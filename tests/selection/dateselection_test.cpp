/*
 * Tests the date-based selections and quick filters on small tables built with rec and
 * asSecondary. Each selector returns the records it keeps in table order, checked by payload name.
 * The selectors that take both the full table and the current selection combine them by mode. The
 * cases cover every combine mode, leaving out secondary payloads, reentry dates, the same day in
 * every year, the year buttons, clamping to the first launch, and keeping the first or last
 * entries.
 */
#include "base/codes.h"
#include "base/errors.h"
#include "selection/dateselection.h"
#include "selection/records.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

const LaunchTable& Launches()
{
    // The table is built once on first use and shared by all tests; only After gets a reentry
    // date.
    static const LaunchTable full = [] {
        LaunchTable t = {rec("Sputnik", "S2", 1957, 10, 4),  rec("Before", "S10", 1961, 4, 11),
                         rec("Vostok", "S103", 1961, 4, 12), asSecondary(rec("Rider", "S104", 1961, 4, 12)),
                         rec("After", "S105", 1961, 4, 13),  rec("Later", "S200", 1965, 10, 4)};
        t[4].reentry = encodeDate(1961, 4, 20);
        return t;
    }();
    return full;
}

} // namespace

TEST(SelectByDate, RangeAndModes)
{
    const LaunchTable& full = Launches();
    const LaunchTable current = {full[1], full[2], full[5]};
    DateSelectParams p;
    // The start lies later in the day than the end, but both times are dropped, so the range is
    // exactly 12 April 1961.
    p.startDate = encodeDate(1961, 4, 12) + 0.9; // its time of day is dropped
    p.endDate = encodeDate(1961, 4, 12) + 0.25;
    struct Case {
        SelectionMode mode;
        bool exclude;
        NameList expected;
    };
    // New selects from the full table, and with exclude it leaves out the secondary Rider. Or adds
    // the matches to current in table order without repeating Vostok. And keeps the current
    // records in range, NotIn keeps those out of range, and an unknown code returns current
    // unchanged.
    const Case cases[] = {
        {SelectionMode::New, false, {"Vostok", "Rider"}},
        {SelectionMode::New, true, {"Vostok"}},
        {SelectionMode::Or, false, {"Before", "Vostok", "Rider", "Later"}},
        {SelectionMode::And, false, {"Vostok"}},
        {SelectionMode::NotIn, false, {"Before", "Later"}},
        {fromCode<SelectionMode>(-1), false, {"Before", "Vostok", "Later"}},
    };
    for (const Case& c : cases) {
        p.mode = c.mode;
        p.exclude = c.exclude;
        EXPECT_EQ(payloadNames(selectByDate(full, current, p)), c.expected) << "mode " << toCode(c.mode);
    }
}

TEST(SelectByDate, ReentryDate)
{
    DateSelectParams p;
    p.byReentryDate = true;
    p.startDate = encodeDate(1957, 1, 2);
    p.endDate = encodeDate(2000, 1, 1);
    // Every launch date lies inside the range, but only After has a reentry date, so it is the one
    // match.
    EXPECT_EQ(payloadNames(selectByDate(Launches(), {}, p)), NameList{"After"});
}

TEST(DateSelectionDialog, YearButtonsAndFirstLaunch)
{
    const double day = encodeDate(1961, 4, 12) + 0.5;
    // The year buttons keep the time of day: noon on 12 April 1961 gives noon on 1 January and
    // noon on 31 December.
    EXPECT_EQ(firstOfJanuary(day), encodeDate(1961, 1, 1) + 0.5);
    EXPECT_EQ(lastOfDecember(day), encodeDate(1961, 12, 31) + 0.5);
    double start = encodeDate(1950, 1, 1), end = encodeDate(1957, 10, 3) + 0.5;
    // Both ends lie before 4 October 1957 and are moved to that day, and the end's half day is
    // dropped.
    clampToFirstLaunch(start, end);
    EXPECT_EQ(start, encodeDate(1957, 10, 4));
    EXPECT_EQ(end, encodeDate(1957, 10, 4));
}

TEST(SelectSpecificDay, SameDayEveryYear)
{
    DayParams p;
    // Only month and day count, and the time fraction is ignored: 4 October finds Sputnik in 1957
    // and Later in 1965.
    p.date = encodeDate(2020, 10, 4) + 0.3;
    EXPECT_EQ(payloadNames(selectSpecificDay(Launches(), p)), (NameList{"Sputnik", "Later"}));
    p.date = encodeDate(2020, 4, 12);
    EXPECT_EQ(payloadNames(selectSpecificDay(Launches(), p)), (NameList{"Vostok", "Rider"}));
    p.exclude = true;
    EXPECT_EQ(payloadNames(selectSpecificDay(Launches(), p)), NameList{"Vostok"});
}

TEST(QuickFilters, KeepPassingRecordsInTheirOrder)
{
    // In these results the A satcat marks Capsule as a return capsule, and the empty satcat of
    // NoSatcat counts as a satellite.
    LaunchTable t = {rec("Ok", "S1"), rec("Failed", "S2"), rec("Capsule", "A3"), rec("NoSatcat", "")};
    t[1].success = false;
    t[0].orbit = "215 x 939 x 65.1";
    // "x 939" lacks its first number and the last two records have no orbit text, so only Ok has a
    // known orbit.
    t[1].orbit = "x 939";
    EXPECT_EQ(payloadNames(onlySuccessesOrFailures(t, SuccessChoice::Successes)),
              (NameList{"Ok", "Capsule", "NoSatcat"}));
    EXPECT_EQ(payloadNames(onlySuccessesOrFailures(t, SuccessChoice::Failures)), NameList{"Failed"});
    EXPECT_EQ(payloadNames(onlySatellitesOrCapsules(t, MissionChoice::Satellites)),
              (NameList{"Ok", "Failed", "NoSatcat"}));
    EXPECT_EQ(payloadNames(onlySatellitesOrCapsules(t, MissionChoice::ReturnCapsules)), NameList{"Capsule"});
    EXPECT_EQ(payloadNames(onlyKnownOrbits(t)), NameList{"Ok"});
    EXPECT_TRUE(onlySatellitesOrCapsules({t[0]}, MissionChoice::ReturnCapsules).empty());
}

TEST(QuickFilters, ReenteredBeforeToday)
{
    // The fixed clock makes today 15 June 2020. Reentry must fall strictly before today, and a
    // reentry on 4 October 1957 counts as still in orbit.
    const FixedClock clock(2020, 6, 15);
    LaunchTable t = {rec("Yesterday", "S1"), rec("Today", "S2"), rec("FirstDay", "S3"), rec("Never", "S4")};
    t[0].reentry = encodeDate(2020, 6, 14);
    t[1].reentry = encodeDate(2020, 6, 15);
    t[2].reentry = encodeDate(1957, 10, 4);
    EXPECT_EQ(payloadNames(onlyReenteredOrInOrbit(t, ReentryChoice::Reentered)), NameList{"Yesterday"});
    EXPECT_EQ(payloadNames(onlyReenteredOrInOrbit(t, ReentryChoice::InOrbit)),
              (NameList{"Today", "FirstDay", "Never"}));
}

TEST(QuickFilters, excludeSecondaryPayloads)
{
    const LaunchTable& full = Launches();
    // Only Rider is secondary, so exactly one record is dropped.
    EXPECT_EQ(excludeSecondaryPayloads(full).size(), full.size() - 1);
    try {
        // An empty input throws Error with a fixed message instead of returning an empty result.
        excludeSecondaryPayloads({});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "No Records selected!");
    }
}

TEST(FirstAndLastEntries, Counts)
{
    LaunchTable ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back(rec(std::to_string(i), "S" + std::to_string(i)));
    struct Case {
        bool last;
        std::int64_t count;
        NameList expected;
    };
    // A count above the size, or a negative count, keeps the whole table, and 0 keeps nothing.
    const Case cases[] = {
        {true, 3, {"8", "9", "10"}},
        {false, 2, {"1", "2"}},
        {false, 0, {}},
        {true, 20, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {true, -1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const Case& c : cases) {
        const LaunchTable kept = c.last ? onlyLastEntries(ten, {}, c.count) : onlyFirstEntries(ten, {}, c.count);
        EXPECT_EQ(payloadNames(kept), c.expected) << (c.last ? "last " : "first ") << c.count;
    }
    // An empty selection stands for the full table.
    EXPECT_EQ(payloadNames(onlyFirstEntries({}, ten, 1)), NameList{"1"});
}
