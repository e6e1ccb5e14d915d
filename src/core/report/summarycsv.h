#pragma once
// The date summaries as CSV files: by year, and by month, day of the month and day of the year.

#include "report/datesummarypages.h"
#include "report/reportcontext.h"
#include "summary/summaryrow.h"

#include <string>

namespace skyledger {

// The long float form of the year file: 23 characters, a blank or "-", one digit, ".", 14 digits,
// "E", the exponent's sign and four digits (3.5 gives " 3.50000000000000E+0000").
std::string longFloatText(double value);

// Sets the multi-year average over context.titles.averageYears years into `rows` (years
// ascending) and writes them: years, payloads, successes, average, then the success percentage
// when context.includeSuccessStats and the cumulated one when `cumulated` ("Do you want include a
// Summary of Success over the Years Column?"). A division by 0 writes "100". Failures throw
// Error(cantWriteMessage).
void writeYearSummaryCsv(SummaryRows& rows, const fs::path& file, bool cumulated, const ReportContext& context);

// The month and day files: the ten headings without string delimiters, then one line per row.
void writeSummaryRowsCsv(const SummaryRows& rows, const fs::path& file, const ReportContext& context);

// "&Summary by Year ...": the year rows of `records` (sorted by date on the way, empty years as
// context.titles.includeEmptyYears says) into `chosenFile` with extension ".csv". Returns that file.
fs::path yearSummaryCsvFile(LaunchTable& records, const fs::path& chosenFile, bool cumulated,
                            const ReportContext& context);
// "Summary by Month", "Summary by Day", "Summray by Day in Year ..." (a weekday file counts at GMT).
fs::path periodSummaryCsvFile(const LaunchTable& records, const fs::path& chosenFile, DatePeriod period,
                              const ReportContext& context);

// The one way from a date summary to its CSV file (year, month, day of month, day of year; the
// summaries without a file of their own write the day-of-year file). Returns the file written.
fs::path writeDateSummaryCsv(DateChart period, LaunchTable& records, const fs::path& chosenFile, bool cumulated,
                             const ReportContext& context);

} // namespace skyledger
