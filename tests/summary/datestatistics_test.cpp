/*
 * Checks dateStatistics, which sums up a date-ordered LaunchTable into counts, span, gaps between
 * records, the busiest, quietest and empty years, failure spacing and runs, and the first and last
 * success and failure. Optionals stay empty where there is nothing to measure. The second part
 * checks minMaxRows, which turns the per-year payload columns of a YearFieldSummary into a
 * minimum, maximum, sum, average and active years for each row, in an order chosen by
 * minMaxOrderOf.
 */
#include "base/dates.h"
#include "summary/datestatistics.h"
#include "summary/minmaxrows.h"

#include <gtest/gtest.h>

#include <climits>

using namespace skyledger;

namespace {

// One record per letter, ten days apart from `year`-01-01: 's' a success, 'f' a failure.
LaunchTable outcomes(const std::string& pattern, int year = 1990)
{
    LaunchTable t;
    double day = encodeDate(year, 1, 1);
    for (const char c : pattern) {
        LaunchRecord r;
        r.dayNumber = day;
        r.success = c == 's';
        t.push_back(r);
        day += 10;
    }
    return t;
}

LaunchTable inYears(std::initializer_list<std::pair<int, int>> yearCounts)
{
    // Gives each year `count` successful records on consecutive days from 1 March.
    LaunchTable t;
    for (const auto& [year, count] : yearCounts)
        for (int i = 0; i < count; ++i) {
            LaunchRecord r;
            r.dayNumber = encodeDate(year, 3, 1 + i);
            r.success = true;
            t.push_back(r);
        }
    return t;
}

} // namespace

TEST(DateStatistics, CountsAndNoRecords)
{
    const DateStatistics s = dateStatistics(outcomes("ssfsssssfs"));
    EXPECT_EQ(s.launches, 10);
    EXPECT_EQ(s.failures, 2);
    // Span is the last minus the first day number: nine gaps of 10 days.
    EXPECT_DOUBLE_EQ(s.span, 90);

    const DateStatistics none = dateStatistics({});
    EXPECT_EQ(none.launches, 0);
    EXPECT_EQ(none.failures, 0);
    EXPECT_FALSE(none.largestGap);
    EXPECT_FALSE(none.busiestYears);
}

TEST(DateStatistics, YearsWithMostFewestAndNoLaunchesLeaveTheLastYearOut)
{
    // 1963 is the last year and takes no part in most, fewest or empty. That leaves 1960 as the
    // busiest with 3, 1961 as the quietest with 1, and 1962 as the only year without launches.
    const DateStatistics s = dateStatistics(inYears({{1960, 3}, {1961, 1}, {1963, 2}}));
    ASSERT_TRUE(s.busiestYears && s.quietestYears);
    EXPECT_EQ(s.busiestYears->count, 3);
    EXPECT_EQ(s.busiestYears->years, "1960");
    EXPECT_EQ(s.quietestYears->count, 1);
    EXPECT_EQ(s.quietestYears->years, "1961");
    EXPECT_EQ(s.emptyYears, "1962");

    const DateStatistics ties = dateStatistics(inYears({{1960, 2}, {1961, 2}, {1964, 9}}));
    EXPECT_EQ(ties.busiestYears->years, "1960, 1961");
    // The expected separators differ: ", " between busiest years, "," between quietest and empty
    // years.
    EXPECT_EQ(ties.quietestYears->years, "1960,1961");
    EXPECT_EQ(ties.emptyYears, "1962,1963");

    // A single year is also the last year, leaving no year to compare.
    EXPECT_FALSE(dateStatistics(inYears({{1970, 4}})).busiestYears);
}

TEST(DateStatistics, OneRecordHasNoGaps)
{
    const DateStatistics s = dateStatistics(outcomes("s"));
    EXPECT_DOUBLE_EQ(s.span, 0);
    EXPECT_FALSE(s.largestGap);
    EXPECT_FALSE(s.smallestGap);
    const DateStatistics two = dateStatistics(outcomes("ss"));
    // Two records give one gap of 10 days, which is both the largest and the smallest.
    EXPECT_EQ(two.largestGap, 10);
    EXPECT_EQ(two.smallestGap, 10);
}

// maxDistance counts records between failures, or from the last failure to the last record, and
// maxDays the days over the same span, ten per record here. runs counts stretches of two or more
// failures in a row, and longest is the longest stretch, with a single failure counting 1.
struct FailureCase {
    const char* pattern;
    std::int32_t maxDistance, maxDays;
    std::optional<std::int32_t> minDistance, minDays;
    std::int32_t runs, longest;
};

class FailureSpacing : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureSpacing, BetweenFailuresAndAfterTheLast)
{
    const FailureCase& c = GetParam();
    const DateStatistics s = dateStatistics(outcomes(c.pattern));
    EXPECT_EQ(s.maxFailureDistance, c.maxDistance);
    EXPECT_EQ(s.maxFailureDays, c.maxDays);
    EXPECT_EQ(s.minFailureDistance, c.minDistance);
    EXPECT_EQ(s.minFailureDays, c.minDays);
    EXPECT_EQ(s.failureRuns, c.runs);
    EXPECT_EQ(s.longestFailureRun, c.longest);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FailureSpacing,
                         testing::Values(
                             // Failures at 2 and 6 of 10: 4 apart, 3 records after the last.
                             FailureCase{"ssfsssfsss", 4, 40, 4, 30, 0, 1},
                             // Runs 4-6 and 8-9: two runs, the longest three.
                             FailureCase{"ssssfffsff", 2, 20, 1, 10, 2, 3},
                             // No failure: the maxima stay 0, no minima.
                             FailureCase{"sss", 0, 0, std::nullopt, std::nullopt, 0, 0},
                             // One failure: measured to the last record only.
                             FailureCase{"sfss", 2, 20, std::nullopt, std::nullopt, 0, 1},
                             // A last record that failed adds no tail.
                             FailureCase{"fssf", 3, 30, 3, 30, 0, 1}));

TEST(DateStatistics, FirstAndLastOfFailuresAndSuccesses)
{
    const LaunchTable t = outcomes("sfsfs");
    const DateStatistics s = dateStatistics(t);
    // outcomes("sfsfs") has failures at indices 1 and 3 and successes at 0 and 4.
    EXPECT_EQ(s.firstFailure, t[1].dayNumber);
    EXPECT_EQ(s.lastFailure, t[3].dayNumber);
    EXPECT_EQ(s.firstSuccess, t[0].dayNumber);
    EXPECT_EQ(s.lastSuccess, t[4].dayNumber);
    EXPECT_FALSE(dateStatistics(outcomes("ss")).firstFailure);
}

namespace {

YearFieldSummary yearCounts(int first, int last, std::initializer_list<std::vector<std::int32_t>> rows)
{
    YearFieldSummary s;
    s.firstYear = first;
    s.lastYear = last;
    int k = 0;
    for (const std::vector<std::int32_t>& counts : rows) {
        YearFieldRow row;
        row.label = "row" + std::to_string(k++);
        for (std::size_t i = 0; i < counts.size(); ++i)
            row.payloads[static_cast<std::size_t>(first - kFirstSummaryYear) + i] = counts[i];
        s.rows.push_back(row);
    }
    return s;
}

} // namespace

TEST(MinMaxRows, TheDebutYearTakesNoPartInMin)
{
    // A row's start is its first year with payloads and its end its last. The average divides the
    // sum by end - start + 1, and the minimum leaves out the start year but takes in the later
    // years. Row 1: start 1962, a sum of 10 over two years gives 5.0, and without 1962's 4 the
    // minimum is 6.
    const std::vector<MinMaxRow> rows =
        minMaxRows(yearCounts(1960, 1963, {{2, 0, 5, 3}, {0, 0, 4, 6}, {0, 0, 0, 7}, {4, 0, 0, 0}}), MinMaxOrder::Rows);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].min, 0);
    EXPECT_EQ(rows[0].max, 5);
    EXPECT_EQ(rows[0].sum, 10);
    EXPECT_DOUBLE_EQ(rows[0].average, 2.5);
    EXPECT_EQ(rows[0].start, 1960);
    EXPECT_EQ(rows[0].end, 1963);

    EXPECT_EQ(rows[1].min, 6);
    EXPECT_EQ(rows[1].max, 6);
    EXPECT_DOUBLE_EQ(rows[1].average, 5.0);
    EXPECT_EQ(rows[1].start, 1962);

    // Active only in the summary's last year: no Min at all.
    EXPECT_FALSE(rows[2].min);
    EXPECT_EQ(rows[2].max, 7);

    // Only in the first year: the empty later years count, the average is the sum.
    EXPECT_EQ(rows[3].min, 0);
    EXPECT_DOUBLE_EQ(rows[3].average, 4.0);
    EXPECT_EQ(rows[3].end, 1960);
}

TEST(MinMaxRows, OrdersAscendingAndKeepsTheColourOfThePlace)
{
    const YearFieldSummary s = yearCounts(1960, 1961, {{5, 5}, {1, 0}, {3, 0}});
    // Sorted ascending by sum, the sums 10, 1 and 3 give row1, row2, row0; code 0 keeps the input
    // order.
    const std::vector<MinMaxRow> bySum = minMaxRows(s, minMaxOrderOf(3));
    EXPECT_EQ(bySum[0].label, "row1");
    EXPECT_EQ(bySum[1].label, "row2");
    EXPECT_EQ(bySum[2].label, "row0");
    EXPECT_EQ(minMaxRows(s, minMaxOrderOf(1))[0].label, "row1");
    EXPECT_EQ(minMaxRows(s, minMaxOrderOf(0))[0].label, "row0");
    EXPECT_EQ(minMaxOrderOf(4), MinMaxOrder::Sum);
}
