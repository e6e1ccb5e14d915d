#pragma once
// Charts of the launches grouped by the value of one field: launches per value, values over the
// years, payloads per launch, success share per value, and the counts of one field per value of
// another.

#include "chart/chartframework.h"
#include "summary/fieldgroup.h"
#include "summary/fieldrows.h"
#include "summary/twodimensional.h"

#include <optional>

namespace skyledger {

// The kinds of the chart-type dialogs of the field charts.
enum FieldChartKind : int { FieldPie = 0, FieldBars = 1 };
enum FieldDateKind : int {
    FieldDateArea = 0,
    FieldDateAreaPercent = 1,
    FieldDateBars = 2,
    FieldDateBarsStacked = 3,
    FieldDateBarsPercent = 4,
    FieldDateLine = 5,
    FieldDateLineStacked = 6,
};
enum TwoDimensionalKind : int { TwoDimensionalLine = 0, TwoDimensionalBars = 1 };

// The builders make their summary from the records (which stay as they are), describe the chart
// and finish it: in save-only mode saved under `fileName` (chartPayloadsPerField: with extension
// ".png") and that name returned, else shown. A kind they do not offer throws Error.

// Launches per value of choice.field (fieldRows): a pie of the payloads, or stacked bars of
// successful and failed launches (with successes) or of the payloads (without).
std::optional<fs::path> chartByField(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                     const SummaryChoice& choice, bool pie, bool withSuccesses);
// One series per row of yearFieldRows over the years: counts, or each value's share of the year
// in the percentage kinds (1, 4).
std::optional<fs::path> chartByFieldAndDate(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                            const SummaryChoice& choice, int kind, const MergeRule& merge);
// Payloads per launch of the rows 0 to `lastGroupIndex` that have launches (a chart with axes
// only when that leaves none).
std::optional<fs::path> chartPayloadsPerField(ChartJob& job, const SummaryRows& rows, const fs::path& fileName,
                                              long lastGroupIndex, std::optional<FieldId> field = std::nullopt);
// The success share of the launches of each value, filled up to 100 by the failures.
std::optional<fs::path> chartSuccessOverFields(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                               const SummaryChoice& choice);
// One series per row value, a point per column value. Saved only when a name is given.
std::optional<fs::path> chartTwoDimensional(ChartJob& job, const TwoDimensionalTable& table, const fs::path& fileName,
                                            bool line);

// The descriptions alone, from given rows; `fileName` is what the save dialog proposes (as .png).
// The axes carry titles (the field, the quantity); the charts whose series are the field's values
// always show their legend.
ChartDescription describeFieldChart(const ChartJob& job, const SummaryRows& rows, FieldId field,
                                    const fs::path& fileName, bool pie, bool withSuccesses);
// Sets the run's series colours for the rows.
ChartDescription describeFieldDateChart(ChartJob& job, const YearFieldSummary& summary, const fs::path& fileName,
                                        int kind);
// `field` names the bottom axis.
ChartDescription describePayloadsPerField(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName,
                                          long lastGroupIndex, std::optional<FieldId> field = std::nullopt);
ChartDescription describeSuccessOverFields(const ChartJob& job, const SummaryRows& rows, FieldId field,
                                           const fs::path& fileName);
// Sets the run's series colours for the row values.
ChartDescription describeTwoDimensional(ChartJob& job, const TwoDimensionalTable& table, const fs::path& fileName,
                                        bool line);

} // namespace skyledger
