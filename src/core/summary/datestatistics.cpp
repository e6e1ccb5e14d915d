/*
 * Computes DateStatistics in one pass over the table for counts and success and failure date
 * ranges, then hands the same table to yearFigures and failureFigures, which fill the year figures
 * and the failure spacing. The span, first and last date, gaps and runs follow the table's order.
 * The first and last success and failure day numbers are true minima and maxima, whatever the
 * order. failureFigures reads s.failures, so the counting pass must run before it.
 */
#include "summary/datestatistics.h"

#include "base/dates.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace skyledger {

namespace {

// Truncates toward zero, so 2.9 gives 2 and -1.5 gives -1.
std::int32_t wholeDays(double days)
{
    return static_cast<std::int32_t>(std::trunc(days));
}

int yearOf(const LaunchRecord& r)
{
    return splitDate(r.dayNumber).year;
}

// Widens the range to include `day`. An empty optional takes the day as both ends, so the result
// does not depend on record order.
void keepRange(std::optional<double>& first, std::optional<double>& last, double day)
{
    first = first ? std::min(*first, day) : day;
    last = last ? std::max(*last, day) : day;
}

void yearFigures(const LaunchTable& records, DateStatistics& s)
{
    struct Run {
        int year;
        std::int32_t count;
    };
    std::vector<Run> runs;
    for (const LaunchRecord& r : records) {
        const int year = yearOf(r);
        // A run is a stretch of consecutive records with the same year. When the year jumps
        // forward by more than one, every skipped year is appended to emptyYears.
        if (runs.empty() || runs.back().year != year) {
            if (!runs.empty() && year > runs.back().year + 1) {
                for (int y = runs.back().year + 1; y < year; ++y) {
                    if (!s.emptyYears.empty())
                        s.emptyYears += ',';
                    s.emptyYears += std::to_string(y);
                }
            }
            runs.push_back({year, 0});
        }
        ++runs.back().count;
    }
    if (runs.size() < 2)
        return;
    // The last run is dropped before the extremes are found. With runs 1960:3, 1961:5, 1962:3,
    // 1963:2, the busiest is 5 in "1961" and the quietest is 3 in "1960,1962".
    runs.pop_back();
    const auto [low, high] =
        std::minmax_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.count < b.count; });
    YearsWithCount busiest{high->count, {}};
    YearsWithCount quietest{low->count, {}};
    // Every run that ties an extreme count is listed. The busiest list is joined with a comma and
    // a space, the quietest with a bare comma.
    for (const Run& run : runs) {
        if (run.count == busiest.count)
            busiest.years += (busiest.years.empty() ? "" : ", ") + std::to_string(run.year);
        if (run.count == quietest.count)
            quietest.years += (quietest.years.empty() ? "" : ",") + std::to_string(run.year);
    }
    s.busiestYears = std::move(busiest);
    s.quietestYears = std::move(quietest);
}

void failureFigures(const LaunchTable& records, DateStatistics& s)
{
    const std::int32_t n = static_cast<std::int32_t>(records.size());
    // `previous` is the index of the latest failure, or -1 before any failure. `run` counts
    // consecutive failures and adds one failure run the moment it reaches two.
    std::int32_t previous = -1;
    std::int32_t minDays = INT32_MAX;
    std::int32_t minDistance = 10000;
    std::int32_t run = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const LaunchRecord& r = records[static_cast<std::size_t>(i)];
        if (r.success) {
            run = 0;
            continue;
        }
        if (++run == 2)
            ++s.failureRuns;
        s.longestFailureRun = std::max(s.longestFailureRun, run);
        if (previous >= 0) {
            const std::int32_t days = wholeDays(r.dayNumber - records[static_cast<std::size_t>(previous)].dayNumber);
            s.maxFailureDays = std::max(s.maxFailureDays, days);
            s.maxFailureDistance = std::max(s.maxFailureDistance, i - previous);
            minDays = std::min(minDays, days);
            minDistance = std::min(minDistance, i - previous);
        }
        previous = i;
    }
    if (previous < 0)
        return;
    // The stretch from the last failure to the final record also counts toward the maxima. For S F
    // S F S the gap between failures is 2 records and the tail is 1, so maxFailureDistance is 2.
    const std::int32_t tailDays =
        wholeDays(records.back().dayNumber - records[static_cast<std::size_t>(previous)].dayNumber);
    s.maxFailureDays = std::max(s.maxFailureDays, tailDays);
    s.maxFailureDistance = std::max(s.maxFailureDistance, n - 1 - previous);
    if (s.failures < 2)
        return;
    // The tail joins the minimum only when the last failure is not itself the last record, since
    // otherwise the tail would be zero days.
    if (previous != n - 1)
        minDays = std::min(minDays, tailDays);
    s.minFailureDays = minDays;
    // Set only when a pair of failures lowered the distance below its starting value.
    if (minDistance < 10000)
        s.minFailureDistance = minDistance;
}

} // namespace

DateStatistics dateStatistics(const LaunchTable& records)
{
    DateStatistics s;
    s.launches = static_cast<std::int32_t>(records.size());
    if (records.empty())
        return s;
    for (const LaunchRecord& r : records) {
        if (r.success) {
            keepRange(s.firstSuccess, s.lastSuccess, r.dayNumber);
        } else {
            ++s.failures;
            keepRange(s.firstFailure, s.lastFailure, r.dayNumber);
        }
    }
    s.span = records.back().dayNumber - records.front().dayNumber;
    s.firstDate = std::string(records.front().date.view());
    s.lastDate = std::string(records.back().date.view());
    yearFigures(records, s);
    // The gaps are taken between neighbours in table order. With one record the loop never runs,
    // so both gaps stay empty.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const std::int32_t gap = wholeDays(records[i].dayNumber - records[i - 1].dayNumber);
        s.largestGap = std::max(s.largestGap.value_or(-1), gap);
        s.smallestGap = std::min(s.smallestGap.value_or(INT32_MAX), gap);
    }
    failureFigures(records, s);
    return s;
}

} // namespace skyledger
