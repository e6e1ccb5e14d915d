#pragma once
// The smallest, largest, summed and average yearly count of each value of a field, from the rows
// of the summary by year and field.

#include "summary/fieldrows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skyledger {

struct MinMaxRow {
    std::string label;
    bool merged = false; // the merged small values, labelled by the user's text
    // The smallest count of the years after the first active one up to the summary's last year
    // (a debut year is partial); nothing when there is no such year.
    std::optional<std::int32_t> min;
    std::int32_t max = 0;
    std::int32_t sum = 0;
    std::int32_t start = 0; // first and last year with records
    std::int32_t end = 0;
    double average = 0;       // sum over the active years, start to end
    std::size_t colorRow = 0; // the row's place before the sort, which its colour follows
};

enum class MinMaxOrder : int { Rows = 0, Max = 1, Average = 2, Sum = 3 };
// The summary choice's sort order as the min/max page reads it: 0 rows, 1 max, 2 average, any
// other the sum.
MinMaxOrder minMaxOrderOf(int sortOrder);

// One row per row of `summary` in its order, then ordered by `order` (ascending; an exchange
// sort, so rows with equal values may change places, as the stored reports do).
std::vector<MinMaxRow> minMaxRows(const YearFieldSummary& summary, MinMaxOrder order);

} // namespace skyledger
