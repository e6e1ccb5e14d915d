/*
 * Derives spacing figures from the table in its given order: day differences between neighbours,
 * the stretch before each failure, and equal-length sections with their success and failure
 * counts.
 */
#include "summary/intervals.h"

#include "base/dates.h"
#include "base/errors.h"

#include <algorithm>
#include <cmath>

namespace skyledger {

std::vector<double> daysBetweenLaunches(const LaunchTable& records)
{
    std::vector<double> days;
    if (records.size() < 2)
        return days;
    days.reserve(records.size() - 1);
    // The differences are signed, so an unsorted table can yield negative days; n records give n-1
    // values.
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
        days.push_back(records[i + 1].dayNumber - records[i].dayNumber);
    return days;
}

std::vector<FailureInterval> failureIntervals(const LaunchTable& records)
{
    std::vector<FailureInterval> intervals;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].success)
            continue;
        // Measured from the previous failure, or from record 0 before the first failure. days is
        // the absolute whole difference, or -1 when either day number fails isValidDate.
        const double from = records[previous].dayNumber;
        const double to = records[i].dayNumber;
        FailureInterval f;
        f.record = i;
        f.days =
            isValidDate(from) && isValidDate(to) ? static_cast<std::int32_t>(std::trunc(std::fabs(to - from))) : -1;
        f.successes = static_cast<std::int32_t>(i) - static_cast<std::int32_t>(previous) - 1;
        intervals.push_back(f);
        previous = i;
    }
    return intervals;
}

std::vector<Section> sections(const LaunchTable& records, int count)
{
    if (count < 1)
        throw Error("The number of sections must be 1 or more.");
    std::vector<Section> result;
    const std::size_t n = records.size();
    // The length is the ceiling of n/count. 10 records in 3 sections give length 4 and sections
    // 0-3, 4-7, 8-9, but 9 records in 4 give length 3 and only 3 sections. An empty table gives
    // length 0 and no sections.
    const std::size_t length = (n + static_cast<std::size_t>(count) - 1) / static_cast<std::size_t>(count);
    for (std::size_t first = 0; first < n; first += length) {
        Section s;
        s.first = first;
        s.last = std::min(first + length, n) - 1;
        for (std::size_t i = s.first; i <= s.last; ++i) {
            if (records[i].success)
                ++s.successes;
            else
                ++s.failures;
        }
        result.push_back(s);
    }
    return result;
}

} // namespace skyledger
