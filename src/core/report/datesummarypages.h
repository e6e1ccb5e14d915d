#pragma once
// The HTML summaries by date: by year, payloads and launches per year, and by month, day of the
// month, day of the year and day of the week.

#include "report/reportcontext.h"
#include "summary/daterows.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace skyledger {

enum class DatePeriod { Month, DayInMonth, DayInYear, DayInWeek };

// The rows of a period summary; `hoursToGmt` is used by the weekday only.
DateSummary periodRows(const LaunchTable& records, DatePeriod period, double hoursToGmt, Language language);

// "Difference Local Time to GMT": the combo box entries with their hours (positive west of
// Greenwich).
struct GmtChoice {
    std::string_view name;
    double hours;
};
std::span<const GmtChoice> gmtDifferenceChoices();
// The hours of an entry, else the typed number ("." or "," as decimal point), else 0.
double gmtDifferenceFromText(std::string_view text);

// The chart a page asks for, with what its builder needs beside the records.
enum class DateChart { Year, PayloadsByYear, Month, DayInMonth, DayInYear, DayInWeek };
struct DateChartRequest {
    DateChart chart = DateChart::Year;
    int kind = 0;
    int averageYears = 5;          // Year
    bool includeEmptyYears = true; // Year
    double hoursToGmt = 0;         // DayInWeek
};

// Made outside this module: in save-only mode draws the requested chart of `records` (in date
// order for the year charts), saves it under nextChartFileName(pageFile) and returns that file;
// nothing when save-only mode is off.
using DateChartHook = std::function<std::optional<fs::path>(const LaunchTable& records, const fs::path& pageFile,
                                                            const DateChartRequest& request, const ReportContext&)>;

struct DatePageOptions {
    bool successStats = false; // "Export: &Include Success Stats"
    bool header = false;       // new page
    bool footer = false;
};
// The commands' choice: the success-stats setting and the HTML page settings of `context`.
DatePageOptions datePageOptionsOf(const ReportContext& context);

// "Summary by &Year ...": one row per year (context.titles.includeEmptyYears adds the empty ones) with
// the multi-year average over context.titles.averageYears years. Leaves `records` sorted by
// date. Returns the page's tables when context.copyToClipboard is set. Every failure throws
// Error(cantWriteMessage); what was written stays.
std::optional<std::string> yearSummaryPage(LaunchTable& records, const fs::path& file, const DatePageOptions& options,
                                           const ReportContext& context, const DateChartHook& chart = {});

// "Summary by Payload/Launches/Year": payloads, launches and payloads per launch of each year.
std::optional<std::string> payloadsPerYearPage(LaunchTable& records, const fs::path& file,
                                               const DatePageOptions& options, const ReportContext& context,
                                               const DateChartHook& chart = {});

// "Summary by &Month ...", "by &Day ...", "by Day &in Year ...", "by Day in Week" (the weekday
// moved by `hoursToGmt`, see localWeekday). No clipboard copy.
void periodSummaryPage(const LaunchTable& records, const fs::path& file, const DatePageOptions& options,
                       DatePeriod period, const ReportContext& context, const DateChartHook& chart = {},
                       double hoursToGmt = 0);

// The one way from a date summary to its page writer (`hoursToGmt` for the weekday). Returns the
// page's tables for the clipboard where that page copies them.
std::optional<std::string> writeDateSummaryPage(DateChart page, LaunchTable& records, const fs::path& file,
                                                const DatePageOptions& options, const ReportContext& context,
                                                const DateChartHook& chart = {}, double hoursToGmt = 0);

} // namespace skyledger
