#pragma once
// The statistics pages: date statistics, min/max per value and year, the two-dimensional
// summary, orbit classes, sections and the time between failures, and the chart sections that the
// complete report and the family pages put between their tables. Each writes into the file it
// is given from the records it is given; none keeps state of its own.

#include "report/reportcontext.h"
#include "report/reportpictures.h"
#include "summary/datestatistics.h"
#include "summary/fieldgroup.h"
#include "summary/intervals.h"
#include "summary/minmaxrows.h"
#include "summary/orbitclasses.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

// Where a page goes: a new page with its head, or appended; and whether it writes the page end.
struct StatisticsPageOptions {
    bool header = true;
    bool footer = true;
};

// The labels of the date statistics page in the output language (CP1252; stored spellings).
enum class DateStatisticsLabel {
    Value,
    TotalInterval,
    MinimalDifference,
    MaximalDifference,
    FirstLaunch,
    LastLaunch,
    FirstFailure,
    LastFailure,
    FirstSuccess,
    LastSuccess,
    AveragePerYear,
    Launches,
    Failures,
    Reliability,
    BayesEstimate,
    MaximumYears,
    MinimumYears,
    EmptyYears,
    MaximumDaysBetweenFailures,
    MinimumDaysBetweenFailures,
    MaximumLaunchesBetweenFailures,
    MinimumLaunchesBetweenFailures,
    LongestFailureRun,
    FailureRuns,
    DaysUnit,
    YearsUnit,
    PerYear,
};
std::string_view dateStatisticsLabel(DateStatisticsLabel label, Language language);

// "Date Statistics in HTML": the figures of dateStatistics(records) as a two-column table under
// `title`. Rows without a value are left out (no records: launches and failures only; one
// record: no gaps). Returns the page's tables when context.copyToClipboard is set. Every failure
// throws Error(cantWriteMessage); what was written stays.
std::optional<std::string> dateStatisticsPage(const LaunchTable& records, const fs::path& file,
                                              const std::string& title, const StatisticsPageOptions& options,
                                              const ReportContext& context);

// "Min/Max by Field/Date": one row per value of choice.field (the rows of the summary by year and
// field, small values merged as the titles say) with Min, Max, Summ, Average and the active
// years, ordered by choice.sortOrder (minMaxOrderOf). A missing Min is "-".
std::optional<std::string> minMaxPage(const LaunchTable& records, const fs::path& file, const SummaryChoice& choice,
                                      const StatisticsPageOptions& options, const ReportContext& context);

// "Two-Dimensional Summary ...": the count of the records of each row value (rows of
// `rowField`) per column value, with the row sums; the chart of the table while saving.
std::optional<std::string> twoDimensionalPage(const LaunchTable& records, const fs::path& file, FieldId rowField,
                                              FieldId columnField, const StatisticsPageOptions& options,
                                              const ReportContext& context, ReportPictures* pictures = nullptr);

// "By Orbital Parameters": one row per class with its count and share ("-" when no record
// counts), the total row "Gesamt"; the class diagram while saving.
std::optional<std::string> orbitClassPage(const OrbitClasses& classes, const fs::path& file,
                                          const StatisticsPageOptions& options, const ReportContext& context,
                                          ReportPictures* pictures = nullptr);

// "Section Statistiks": successes and failures of each section (sections(records, count)),
// labelled from the year of its first record to that of its last. No records: the heading row
// only. Throws Error for a count below 1 before writing.
void sectionStatisticsPage(const LaunchTable& records, const fs::path& file, int sectionCount,
                           const StatisticsPageOptions& options, const ReportContext& context);

// "Time between Failures": one row per failure (failureIntervals) with its payload, date, the
// days since the failure before it and the records between (the first measured from record 0,
// never below 0). `picture`, when given, is linked relative to the page's folder.
void timeBetweenFailuresPage(const LaunchTable& records, const fs::path& file, const StatisticsPageOptions& options,
                             const ReportContext& context, const std::optional<fs::path>& picture = std::nullopt);
inline constexpr std::string_view kFailuresPictureAlt = "Summary Days and Launches between two Failures";

// The chart sections: the page start (or nothing when appending), the picture while saving,
// linked relative to the page, and the page end when options.footer.
enum class ChartSection {
    PayloadsPerYear,     // "Payload per Year chart"
    PayloadsOverFields,  // "Payloads over Fields" (needs the choice's field)
    Trend,               // "Trendchart"
    SummarizedSuccess,   // "Summarized Successchart"
    DaysBetweenLaunches, // "Days between Launches"
    OrbitXY,             // "Orbital XY-Diagram"
};
struct ChartSectionRequest {
    ChartSection section = ChartSection::SummarizedSuccess;
    SummaryChoice choice;                       // PayloadsOverFields: the field and its grouping
    OrbitParameter x = OrbitParameter::Perigee; // OrbitXY
    OrbitParameter y = OrbitParameter::Apogee;
};
// Returns the picture linked, if any. PayloadsOverFields switches save-only mode on.
std::optional<fs::path> chartSectionPage(const LaunchTable& records, const fs::path& file,
                                         const ChartSectionRequest& request, const StatisticsPageOptions& options,
                                         const ReportContext& context, ReportPictures& pictures);

} // namespace skyledger
