#pragma once
// How launches are spaced: the days between consecutive records, the days and successes between
// consecutive failures, and sections of consecutive records. Each reads the records in the order
// given; the charts sort them by date first.

#include "record/launchrecord.h"

#include <cstdint>
#include <vector>

namespace skyledger {

// Day number of record i + 1 minus that of record i, with fractions: one value fewer than records.
std::vector<double> daysBetweenLaunches(const LaunchTable& records);

// One failure, measured from the failure before it (the first from record 0).
struct FailureInterval {
    std::size_t record = 0; // index of the failed record
    // Whole days between the two dates whatever their order; -1 when either date lies before
    // 3 October 1957 or after the present moment.
    std::int32_t days = 0;
    // The records between the two: i - previous - 1, which is -1 for a first record that failed.
    std::int32_t successes = 0;
};
std::vector<FailureInterval> failureIntervals(const LaunchTable& records);

// A run of consecutive records.
struct Section {
    std::size_t first = 0; // index of its first record
    std::size_t last = 0;  // and of its last
    std::int32_t successes = 0;
    std::int32_t failures = 0;
};
// `count` sections of ceil(N / count) records (the last may hold fewer, and fewer sections come
// out when there are fewer records than sections). Throws Error for a count below 1.
std::vector<Section> sections(const LaunchTable& records, int count);

} // namespace skyledger
