#pragma once
// Charts of the launches over calendar periods, from the date summary rows.

#include "chart/chartframework.h"
#include "report/datesummarypages.h"
#include "summary/daterows.h"

#include <optional>

namespace skyledger {

// Kinds of the chart-type dialog; the year and payload charts take 0 to 2.
enum ChartKind : int { AreaChart = 0, BarChart = 1, LineChart = 2, PieChart = 3 };

// The builders make their summary, describe the chart and finish it: in save-only mode saved under
// `fileName` as given (that name is returned), else shown. A kind they do not offer throws Error.
// The year builders leave `selection` sorted by date.
std::optional<fs::path> chartByYear(ChartJob& job, LaunchTable& selection, const fs::path& fileName, int kind,
                                    int averageYears, bool includeEmptyYears);
std::optional<fs::path> chartPayloadsByYear(ChartJob& job, LaunchTable& selection, const fs::path& fileName, int kind);
std::optional<fs::path> chartByMonth(ChartJob& job, const LaunchTable& selection, const fs::path& fileName, int kind);
std::optional<fs::path> chartByDayInMonth(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                          int kind);
std::optional<fs::path> chartByDayInYear(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                         int kind);
// `hoursToGmt` as for dayInWeekRows.
std::optional<fs::path> chartByDayInWeek(ChartJob& job, const LaunchTable& selection, const fs::path& fileName,
                                         int kind, double hoursToGmt);

// The one way from a date chart to its builder: the pages' pictures and the chart commands. The
// year charts work on a copy, so `records` stay as they are.
std::optional<fs::path> drawDateChart(ChartJob& job, const LaunchTable& records, const fs::path& fileName,
                                      const DateChartRequest& request);

// The x value of a period row's points.
enum class PeriodX {
    Index,     // the row index (month, day of year)
    DayNumber, // the integer value of the label (day of month)
    Automatic, // points added one after the other (weekday)
};

// The descriptions alone, from given rows; `fileName` is what the save dialog proposes (as .png).
// Successes and failures per period, or one pie of the payloads per period (kind 3).
ChartDescription describePeriodChart(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName, int kind,
                                     PeriodX x);
// Successes and failures per year and the multi-year average (rows with the average set).
ChartDescription describeYearChart(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName, int kind);
// Payloads per launch of the years with entries; left axis from 0 to max(1, largest ratio).
ChartDescription describePayloadsByYear(const ChartJob& job, const SummaryRows& rows, const fs::path& fileName,
                                        int kind);

} // namespace skyledger
