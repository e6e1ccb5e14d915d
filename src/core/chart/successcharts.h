#pragma once
// How success develops and how launches are spaced: the yearly and cumulative success
// percentage, the trend of launches and successes, the days between launches, the days and
// successes between failures, successes and failures per section, and the comparison of the
// current selection with the stored one.

#include "chart/chartframework.h"
#include "summary/comparisonrows.h"
#include "summary/intervals.h"
#include "summary/summaryrow.h"

#include <optional>

namespace skyledger {

// The descriptions alone. The chart title is the job's; `fileName` is what the save dialog
// proposes (as .png; nothing when empty).

// Success percentage per year (line) over the cumulated percentage (area), for the years with
// entries; left axis from the lowest yearly percentage (0 when none is below 100) to 100.
ChartDescription describeSummarizedSuccess(const ChartJob& job, const SummaryRows& years, const fs::path& fileName);
// Cumulated entries from the first to the last year with entries (area "Usage Period") and
// cumulated successes up to the last year with entries (area "Success"), x = the year.
ChartDescription describeTrend(const ChartJob& job, const SummaryRows& years, const fs::path& fileName);
// The days between launches and their running average; left axis from 0 to the largest value.
ChartDescription describeDaysBetweenLaunches(const ChartJob& job, const std::vector<double>& days,
                                             const fs::path& fileName);
// Days between failures on a logarithmic left axis from 1 to the next power of ten at or above
// the largest (values of 0 or less at 1), and the successes between them on the right axis.
ChartDescription describeTimeBetweenFailures(const ChartJob& job, const std::vector<FailureInterval>& failures,
                                             const fs::path& fileName);
// Stacked successes and failures per section, labelled with the years of its first and last
// record.
ChartDescription describeSections(const ChartJob& job, const LaunchTable& records, const std::vector<Section>& sections,
                                  const fs::path& fileName);
// Entries per year of both selections, side by side.
ChartDescription describeCompareSeries(const ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                       const std::string& name2, const fs::path& fileName);
// Cumulated success percentage of both selections, left axis 0 to 100.
ChartDescription describeCompareSuccess(const ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                        const std::string& name2, const fs::path& fileName);

// The builders: in save-only mode each saves under the name stated and returns it; otherwise the
// chart is shown and nothing returned.

// Saved under `fileName` with extension ".png".
std::optional<fs::path> chartSummarizedSuccess(ChartJob& job, const LaunchTable& records, const fs::path& fileName);
// Saved under `fileName` as given.
std::optional<fs::path> chartTrend(ChartJob& job, const LaunchTable& records, const fs::path& fileName);
// Sorts `records` by date in place (keySort on the date); saved under `fileName` as given.
std::optional<fs::path> chartDaysBetweenLaunches(ChartJob& job, LaunchTable& records, const fs::path& fileName);
// Sorts `records` by date in place; saved under `fileName` with extension ".png", so that a page
// named `fileName` can link the picture beside it.
std::optional<fs::path> chartTimeBetweenFailures(ChartJob& job, LaunchTable& records, const fs::path& fileName);
// The records in their order; saved under `fileName` with extension ".png". Throws Error for a
// number of sections below 1.
std::optional<fs::path> chartSections(ChartJob& job, const LaunchTable& records, const fs::path& fileName,
                                      int sectionCount);
// Saved only when a file name is given, under that name as given.
std::optional<fs::path> chartCompareSeries(ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                           const std::string& name2, const fs::path& fileName);
std::optional<fs::path> chartCompareSuccess(ChartJob& job, const ComparisonRows& rows, const std::string& name1,
                                            const std::string& name2, const fs::path& fileName);

} // namespace skyledger
