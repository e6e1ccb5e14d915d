#pragma once
// Key figures of a run of records in the order given (the command sorts them by date first):
// counts, span, launches per year, busiest and quietest years, gaps, and how failures are spaced.

#include "record/launchrecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace skyledger {

struct YearsWithCount {
    std::int32_t count = 0;
    std::string years; // "1960, 1962" for the maximum, "1961,1963" for the minimum (stored spellings)
};

struct DateStatistics {
    std::int32_t launches = 0; // records
    std::int32_t failures = 0; // records whose success flag is not set
    double span = 0;           // day number of the last record minus that of the first
    std::string firstDate;     // the date texts of the first and the last record as stored
    std::string lastDate;
    // The calendar-year runs of the records without the last one (a year still running is
    // partial); nothing when there is only one run.
    std::optional<YearsWithCount> busiestYears;
    std::optional<YearsWithCount> quietestYears;
    std::string emptyYears; // years between two runs without records, "1962,1963"
    // Whole days between neighbours; nothing with fewer than two records.
    std::optional<std::int32_t> largestGap;
    std::optional<std::int32_t> smallestGap;
    std::optional<double> firstFailure, lastFailure, firstSuccess, lastSuccess; // day numbers
    // Between consecutive failures, and from the last failure to the last record: the most whole
    // days and records (0 without failures).
    std::int32_t maxFailureDays = 0;
    std::int32_t maxFailureDistance = 0;
    // The same minima; only with two failures or more.
    std::optional<std::int32_t> minFailureDays;
    std::optional<std::int32_t> minFailureDistance;
    std::int32_t failureRuns = 0;       // runs of two or more consecutive failures
    std::int32_t longestFailureRun = 0; // 1 when failures exist but no run
};

DateStatistics dateStatistics(const LaunchTable& records);

} // namespace skyledger
