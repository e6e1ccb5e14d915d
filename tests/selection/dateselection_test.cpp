#include "base/errors.h"
#include "selection/dateselection.h"
#include "selection/records.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

const Satzarray& Launches()
{
    static const Satzarray full = [] {
        Satzarray t = {Rec("Sputnik", "S2", 1957, 10, 4),  Rec("Before", "S10", 1961, 4, 11),
                       Rec("Vostok", "S103", 1961, 4, 12), Secondary(Rec("Rider", "S104", 1961, 4, 12)),
                       Rec("After", "S105", 1961, 4, 13),  Rec("Later", "S200", 1965, 10, 4)};
        t[4].wiedereintritt = EncodeDate(1961, 4, 20);
        return t;
    }();
    return full;
}

} // namespace

TEST(SelectByDate, RangeAndModes)
{
    const Satzarray& full = Launches();
    const Satzarray current = {full[1], full[2], full[5]};
    DateSelectParams p;
    p.startdate = EncodeDate(1961, 4, 12) + 0.9; // its time of day is dropped
    p.enddate = EncodeDate(1961, 4, 12) + 0.25;
    struct Case {
        int mode;
        bool exclude;
        NameList expected;
    };
    const Case cases[] = {
        {SelectNew, false, {"Vostok", "Rider"}},
        {SelectNew, true, {"Vostok"}},
        {SelectOr, false, {"Before", "Vostok", "Rider", "Later"}},
        {SelectAnd, false, {"Vostok"}},
        {SelectNotIn, false, {"Before", "Later"}},
        {-1, false, {"Before", "Vostok", "Later"}},
    };
    for (const Case& c : cases) {
        p.mode = c.mode;
        p.exclude = c.exclude;
        EXPECT_EQ(Names(SelectByDate(full, current, p)), c.expected) << "mode " << c.mode;
    }
}

TEST(SelectByDate, ReentryDate)
{
    DateSelectParams p;
    p.isreentrydate = true;
    p.startdate = EncodeDate(1957, 1, 2);
    p.enddate = EncodeDate(2000, 1, 1);
    EXPECT_EQ(Names(SelectByDate(Launches(), {}, p)), NameList{"After"});
}

TEST(DateSelectionDialog, YearButtonsAndFirstLaunch)
{
    const double day = EncodeDate(1961, 4, 12) + 0.5;
    EXPECT_EQ(FirstOfJanuary(day), EncodeDate(1961, 1, 1) + 0.5);
    EXPECT_EQ(LastOfDecember(day), EncodeDate(1961, 12, 31) + 0.5);
    double start = EncodeDate(1950, 1, 1), end = EncodeDate(1957, 10, 3) + 0.5;
    ClampToFirstLaunch(start, end);
    EXPECT_EQ(start, EncodeDate(1957, 10, 4));
    EXPECT_EQ(end, EncodeDate(1957, 10, 4));
}

TEST(SelectSpecificDay, SameDayEveryYear)
{
    DayParams p;
    p.date = EncodeDate(2020, 10, 4) + 0.3;
    EXPECT_EQ(Names(SelectSpecificDay(Launches(), p)), (NameList{"Sputnik", "Later"}));
    p.date = EncodeDate(2020, 4, 12);
    EXPECT_EQ(Names(SelectSpecificDay(Launches(), p)), (NameList{"Vostok", "Rider"}));
    p.exclude = true;
    EXPECT_EQ(Names(SelectSpecificDay(Launches(), p)), NameList{"Vostok"});
}

TEST(QuickFilters, KeepPassingRecordsInTheirOrder)
{
    Satzarray t = {Rec("Ok", "S1"), Rec("Failed", "S2"), Rec("Capsule", "A3"), Rec("NoSatcat", "")};
    t[1].Erfolg = false;
    t[0].Orbit = "215 x 939 x 65.1";
    t[1].Orbit = "x 939";
    EXPECT_EQ(Names(OnlySuccessesOrFailures(t, SuccessChoice::Successes)), (NameList{"Ok", "Capsule", "NoSatcat"}));
    EXPECT_EQ(Names(OnlySuccessesOrFailures(t, SuccessChoice::Failures)), NameList{"Failed"});
    EXPECT_EQ(Names(OnlySatellitesOrCapsules(t, MissionChoice::Satellites)), (NameList{"Ok", "Failed", "NoSatcat"}));
    EXPECT_EQ(Names(OnlySatellitesOrCapsules(t, MissionChoice::ReturnCapsules)), NameList{"Capsule"});
    EXPECT_EQ(Names(OnlyKnownOrbits(t)), NameList{"Ok"});
    EXPECT_TRUE(OnlySatellitesOrCapsules({t[0]}, MissionChoice::ReturnCapsules).empty());
}

TEST(QuickFilters, ReenteredBeforeToday)
{
    const FixedClock clock(2020, 6, 15);
    Satzarray t = {Rec("Yesterday", "S1"), Rec("Today", "S2"), Rec("FirstDay", "S3"), Rec("Never", "S4")};
    t[0].wiedereintritt = EncodeDate(2020, 6, 14);
    t[1].wiedereintritt = EncodeDate(2020, 6, 15);
    t[2].wiedereintritt = EncodeDate(1957, 10, 4);
    EXPECT_EQ(Names(OnlyReenteredOrInOrbit(t, ReentryChoice::Reentered)), NameList{"Yesterday"});
    EXPECT_EQ(Names(OnlyReenteredOrInOrbit(t, ReentryChoice::InOrbit)), (NameList{"Today", "FirstDay", "Never"}));
}

TEST(QuickFilters, ExcludeSecondaryPayloads)
{
    const Satzarray& full = Launches();
    EXPECT_EQ(ExcludeSecondaryPayloads(full).size(), full.size() - 1);
    try {
        ExcludeSecondaryPayloads({});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "No Records selected!");
    }
}

TEST(FirstAndLastEntries, Counts)
{
    Satzarray ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back(Rec(std::to_string(i), "S" + std::to_string(i)));
    struct Case {
        bool last;
        std::int64_t count;
        NameList expected;
    };
    const Case cases[] = {
        {true, 3, {"8", "9", "10"}},
        {false, 2, {"1", "2"}},
        {false, 0, {}},
        {true, 20, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {true, -1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const Case& c : cases) {
        const Satzarray kept = c.last ? OnlyLastEntries(ten, {}, c.count) : OnlyFirstEntries(ten, {}, c.count);
        EXPECT_EQ(Names(kept), c.expected) << (c.last ? "last " : "first ") << c.count;
    }
    // An empty selection stands for the full table.
    EXPECT_EQ(Names(OnlyFirstEntries({}, ten, 1)), NameList{"1"});
}
