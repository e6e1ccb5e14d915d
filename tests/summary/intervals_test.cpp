/*
 * Tests for the launch-interval summaries: the day gaps between records that follow each other,
 * the intervals between failures, splitting a table into equal sections, the year rows comparing
 * two selections, and reading the comparison dialog's settings. The helper launch builds one
 * record. The helper outcomes turns a pattern into records ten days apart, with 's' a success and
 * any other character a failure, all labelled with the one year.
 */
#include "base/dates.h"
#include "base/errors.h"
#include "summary/comparisonrows.h"
#include "summary/intervals.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

// Fields other than the day, the outcome and the year keep LaunchRecord's defaults.
LaunchRecord launch(double dayNumber, bool success = true, const char* year = "")
{
    LaunchRecord r;
    r.dayNumber = dayNumber;
    r.success = success;
    r.year = year;
    return r;
}

// For example, "sfs" in 1990 gives records on 1 Jan, 11 Jan and 21 Jan 1990, with records 0 and 2
// successes. A pattern long enough to run past December still labels every record with the
// starting year.
LaunchTable outcomes(const std::string& pattern, int year = 1990)
{
    LaunchTable t;
    double day = encodeDate(year, 1, 1);
    for (const char c : pattern) {
        t.push_back(launch(day, c == 's', std::to_string(year).c_str()));
        day += 10;
    }
    return t;
}

} // namespace

TEST(DaysBetweenLaunches, FractionsAndTooFewRecords)
{
    const double d = encodeDate(2000, 1, 1);
    // Fractions of a day are kept: two records 1.5 days apart give the single gap 1.5.
    EXPECT_EQ(daysBetweenLaunches({launch(d), launch(d + 1.5)}), std::vector<double>{1.5});
    // Records on the same day give a gap of 0 rather than being dropped, so n records give n-1
    // gaps.
    EXPECT_EQ(daysBetweenLaunches({launch(d), launch(d), launch(d + 2)}), (std::vector<double>{0, 2}));
    // Fewer than two records leave no gap to measure.
    EXPECT_TRUE(daysBetweenLaunches({launch(d)}).empty());
    EXPECT_TRUE(daysBetweenLaunches({}).empty());
}

TEST(FailureIntervals, DaysAndSuccessesBetweenFailures)
{
    // Today is pinned to 1 Jan 2020 for this test, so 1990 dates are in range and the 2021 table
    // below lies after today.
    const test::FixedClock clock(2020, 1, 1);
    // success, failure, success, success, failure: 0 and 2 records between.
    const std::vector<FailureInterval> f = failureIntervals(outcomes("sfssf"));
    // The days and successes are counted from the previous failure, or from record 0 for the first
    // failure. Here the failure at 1 is 10 days after record 0 with 1-0-1 = 0 successes, and the
    // failure at 4 is 40-10 = 30 days after the failure at 1 with 4-1-1 = 2 successes.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].record, 1u);
    EXPECT_EQ(f[0].days, 10);
    EXPECT_EQ(f[0].successes, 0);
    EXPECT_EQ(f[1].record, 4u);
    EXPECT_EQ(f[1].days, 30);
    EXPECT_EQ(f[1].successes, 2);

    // A first record that failed is measured from itself.
    const std::vector<FailureInterval> first = failureIntervals(outcomes("fsf"));
    EXPECT_EQ(first[0].days, 0);
    // The same rule with the failure at index 0 gives 0-0-1 = -1 successes; the next failure at 2
    // gives 2-0-1 = 1.
    EXPECT_EQ(first[0].successes, -1);
    EXPECT_EQ(first[1].successes, 1);

    // A date outside 3 October 1957 .. today gives -1 days.
    EXPECT_EQ(failureIntervals(outcomes("sf", 1950))[0].days, -1);
    EXPECT_EQ(failureIntervals(outcomes("sf", 2021))[0].days, -1);
    // A table with no failure, or no record at all, yields no interval.
    EXPECT_TRUE(failureIntervals(outcomes("sss")).empty());
    EXPECT_TRUE(failureIntervals({}).empty());
}

TEST(Sections, EqualLengthsFromTheCount)
{
    struct Case {
        std::size_t records;
        int count;
        std::vector<std::pair<std::size_t, std::size_t>> bounds;
    };
    // Sections take ceil(records / count) records each and the last takes what is left: 10 in 3
    // gives 4, 4 and 2. The count is capped by the records, so 2 records asked for 5 sections give
    // 2, and 0 records give none.
    const Case cases[] = {
        {10, 3, {{0, 3}, {4, 7}, {8, 9}}},
        {10, 1, {{0, 9}}},
        {10, 10, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {2, 5, {{0, 0}, {1, 1}}},
        {0, 3, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Section> s = sections(outcomes(std::string(c.records, 's')), c.count);
        ASSERT_EQ(s.size(), c.bounds.size()) << c.records << "/" << c.count;
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].first, c.bounds[i].first);
            EXPECT_EQ(s[i].last, c.bounds[i].second);
        }
    }
    // Seven records in 2 sections of 4 and 3: "sffs" has 2 successes and 2 failures, and "ssf" has
    // 2 successes and 1 failure.
    const std::vector<Section> s = sections(outcomes("sffsssf"), 2);
    EXPECT_EQ(s[0].successes, 2);
    EXPECT_EQ(s[0].failures, 2);
    EXPECT_EQ(s[1].successes, 2);
    EXPECT_EQ(s[1].failures, 1);
    // A count of zero or below is refused with an Error rather than giving an empty result.
    EXPECT_THROW(sections(outcomes("ss"), 0), Error);
    EXPECT_THROW(sections(outcomes("ss"), -4), Error);
}

TEST(ComparisonRows, OneRunOfYearsForBoth)
{
    // Selection a has 1990 (s, s, f) and 1993 (s); selection b has 1992 (s, f) and 1994 (s).
    LaunchTable a = outcomes("ssf", 1990);
    const LaunchTable aLate = outcomes("s", 1993);
    a.insert(a.end(), aLate.begin(), aLate.end());
    LaunchTable b = outcomes("sf", 1992);
    const LaunchTable bLate = outcomes("s", 1994);
    b.insert(b.end(), bLate.begin(), bLate.end());

    // Without the common-years flag, both sides get one row per year from the earliest year, 1990,
    // to the latest, 1994. That gives 5 rows each, including 1991, which neither side has, and a
    // count of 0 wherever a side has no record.
    const ComparisonRows all = comparisonRows(a, b, false);
    ASSERT_EQ(all.current.size(), 5u);
    ASSERT_EQ(all.stored.size(), 5u);
    EXPECT_EQ(all.current[0].label, "1990");
    EXPECT_EQ(all.current[0].payloads, 3);
    EXPECT_EQ(all.current[0].successes, 2);
    EXPECT_EQ(all.current[2].payloads, 0); // 1992: none in the current selection
    EXPECT_EQ(all.stored[0].label, "1990");
    EXPECT_EQ(all.stored[0].payloads, 0);
    EXPECT_EQ(all.stored[2].payloads, 2);
    EXPECT_EQ(all.stored[4].label, "1994");

    // With the flag, the years run from the later start, 1992 in b, to the earlier end, 1993 in a,
    // so each side gets 2 rows and can still have a 0 count in one of them.
    const ComparisonRows common = comparisonRows(a, b, true);
    ASSERT_EQ(common.current.size(), 2u);
    EXPECT_EQ(common.current[0].label, "1992");
    EXPECT_EQ(common.stored[1].label, "1993");
    EXPECT_EQ(common.stored[1].payloads, 0);
    EXPECT_EQ(common.current[1].payloads, 1);

    // No overlap, or an empty side, leaves no common years.
    EXPECT_TRUE(comparisonRows(outcomes("s", 1990), outcomes("s", 1995), true).current.empty());
    EXPECT_TRUE(comparisonRows(a, {}, true).stored.empty());
    // With one side empty and no flag, the run of years comes from the other side alone.
    const ComparisonRows oneSide = comparisonRows({}, b, false);
    ASSERT_EQ(oneSide.current.size(), 3u); // the stored selection's years, 1992 to 1994
    EXPECT_EQ(oneSide.current[0].payloads, 0);
    EXPECT_EQ(oneSide.stored[0].payloads, 2);
    EXPECT_TRUE(comparisonRows({}, {}, false).current.empty());
}

TEST(ComparisonChoice, ReadFromTheDialogSection)
{
    test::TempDir dir;
    writeTextLines(dir / "skyledger.ini",
                   {"[comparechartsettings]", "titel1=USA", "titel2=Russland", "onlycommonyears=1"});
    ComparisonChoice choice;
    // The keys titel1, titel2 and onlycommonyears of [comparechartsettings] fill the choice, with
    // "1" read as true.
    readSettings(IniFile(dir / "skyledger.ini"), comparisonEntries(), choice);
    EXPECT_EQ(choice.name1, "USA");
    EXPECT_EQ(choice.name2, "Russland");
    EXPECT_TRUE(choice.onlyCommonYears);
}
