/*
 * Turns each row of a year-and-field summary into its yearly minimum, maximum, sum, active span
 * and average, then sorts the rows ascending by the chosen value unless their own order is asked
 * for.
 */
#include "summary/minmaxrows.h"

#include <utility>

namespace skyledger {

namespace {

// The sort key of an order; minMaxRows returns before sorting for Rows, so Sum serves as the
// fallback here.
double sortValue(const MinMaxRow& r, MinMaxOrder order)
{
    switch (order) {
    case MinMaxOrder::Max: return r.max;
    case MinMaxOrder::Average: return r.average;
    default: return r.sum;
    }
}

} // namespace

MinMaxOrder minMaxOrderOf(int sortOrder)
{
    switch (sortOrder) {
    case 0: return MinMaxOrder::Rows;
    case 1: return MinMaxOrder::Max;
    case 2: return MinMaxOrder::Average;
    default: return MinMaxOrder::Sum;
    }
}

std::vector<MinMaxRow> minMaxRows(const YearFieldSummary& summary, MinMaxOrder order)
{
    std::vector<MinMaxRow> result;
    result.reserve(summary.rows.size());
    for (std::size_t i = 0; i < summary.rows.size(); ++i) {
        const YearFieldRow& row = summary.rows[i];
        MinMaxRow r;
        r.label = row.label;
        r.merged = row.merged;
        r.colorRow = i;
        r.max = -1000;
        for (int y = summary.firstYear; y <= summary.lastYear; ++y) {
            const std::int32_t n = row.payloadsIn(y);
            r.max = std::max(r.max, n);
            // The check comes before start is set, so the first active year is left out of the
            // minimum while later years, zeros included, count: counts 0, 3, 0, 5 for 2000 to 2003
            // give start 2001 and min 0.
            if (r.start > 0)
                r.min = std::min(r.min.value_or(n), n);
            r.sum += n;
            if (n > 0) {
                r.end = y;
                if (r.start == 0)
                    r.start = y;
            }
        }
        // With the counts above, sum 8 over 2001 to 2003 gives an average of about 2.67; a row
        // with no records keeps average 0.
        if (r.start > 0)
            r.average = static_cast<double>(r.sum) / static_cast<double>(r.end - r.start + 1);
        result.push_back(std::move(r));
    }
    if (order == MinMaxOrder::Rows)
        return result;
    // Each later row with a smaller value is swapped into place i, which leaves the rows
    // ascending; colorRow still holds each row's place before the sort.
    for (std::size_t i = 0; i + 1 < result.size(); ++i)
        for (std::size_t j = i + 1; j < result.size(); ++j)
            if (sortValue(result[j], order) < sortValue(result[i], order))
                std::swap(result[i], result[j]);
    return result;
}

} // namespace skyledger
