#pragma once
// The summaries by field as CSV files: by field value, and by year and field value.

#include "report/reportcontext.h"
#include "summary/fieldgroup.h"
#include "summary/fieldrows.h"

namespace skyledger {

// The rows of the summary by field: name, payloads, longest success run, failure run, successful
// launches, and with context.includeSuccessStats the success share of the launches in the long
// float form ("100" without launches).
void writeFieldSummaryCsv(const SummaryRows& rows, FieldId field, const fs::path& file, const ReportContext& context);

// A line of payloads per year for each row, labelled "<value> Payloads" and followed by a line of
// successes "<value> Success" unless `noSuccessRow` (then the line is labelled with the value
// alone); with context.includeSuccessStats a last column of the row's sums.
void writeYearFieldSummaryCsv(const YearFieldSummary& summary, FieldId field, bool noSuccessRow, const fs::path& file,
                              const ReportContext& context);

// "Summary by &Field ..." of "Summary in CSV": the records key-sorted by the field (on a copy),
// then fieldRows; written into `chosenFile` with extension ".csv", which is returned. Throws
// Error("Please Select a Field!") without a field.
fs::path fieldSummaryCsvFile(const LaunchTable& records, const fs::path& chosenFile, const SummaryChoice& choice,
                             const ReportContext& context);
// "Summary by Year and Field ...": yearFieldRows with the titles' merge rule.
fs::path yearFieldSummaryCsvFile(const LaunchTable& records, const fs::path& chosenFile, const SummaryChoice& choice,
                                 const ReportContext& context);

} // namespace skyledger
