/*
 * Writes the field summaries as CSV files: a heading line of localized labels, then one line per
 * summary row, with text cells quoted by csvText using the context's string delimiter and all
 * cells joined by its field separator. fieldSummaryCsvFile and yearFieldSummaryCsvFile are the
 * entry points. Each demands a chosen field, gives the chosen file name the ".csv" extension,
 * builds rows with fieldRows or yearFieldRows, passes them to the matching writer and returns the
 * path written. The writers open the file in create mode and close it explicitly after the last
 * line.
 */
#include "report/fieldsummarycsv.h"

#include "base/errors.h"
#include "base/strings.h"
#include "report/csvwriter.h"
#include "report/fieldsummarypages.h"
#include "report/reportfile.h"
#include "report/reportlabels.h"
#include "report/summarycsv.h"
#include "selection/keysort.h"

namespace skyledger {

namespace {

// Returns the chosen field, or throws Error("Please Select a Field!") when the choice has none.
// Both entry points call it before a file name is derived or a file opened, so no CSV is created
// without a field.
FieldId requireField(const SummaryChoice& choice)
{
    if (!choice.field)
        throw Error("Please Select a Field!");
    return *choice.field;
}

} // namespace

void writeFieldSummaryCsv(const SummaryRows& rows, FieldId field, const fs::path& file, const ReportContext& context)
{
    // Both delimiters are read once: sd wraps text cells and fd precedes every cell after the
    // first, the optional success column included.
    const char sd = context.delimiters.stringDelimiter;
    const char fd = context.delimiters.fieldSeparator;
    const bool stats = context.includeSuccessStats;
    const auto heading = [&](Label label) { return csvText(reportLabel(label, context.language), sd); };

    ReportFile csv(file, ReportFile::Mode::Create);
    std::string line = csvText(fieldHeading(field, context.language), sd) + fd + heading(Label::Payloads) + fd +
                       heading(Label::ContinuesSuccesses) + fd + heading(Label::ContinuesFailures) + fd +
                       heading(Label::Success);
    if (stats)
        line += fd + heading(Label::LaunchSuccessPercent);
    csv.line(line);
    for (const SummaryRow& r : rows) {
        // The label is trimmed before quoting; the counts go out as bare integers.
        line = csvText(trimmed(r.label), sd) + fd + std::to_string(r.payloads) + fd + std::to_string(r.successRun) +
               fd + std::to_string(r.failureRun) + fd + std::to_string(r.successes);
        if (stats) {
            line += fd;
            // A row without launches gets "100" instead of a division by zero. Otherwise, for
            // example, 9 successes of 12 launches give longFloatText(75.0).
            line += r.launches == 0
                        ? std::string("100")
                        : longFloatText(100.0 * static_cast<double>(r.successes) / static_cast<double>(r.launches));
        }
        csv.line(line);
    }
    csv.close();
}

void writeYearFieldSummaryCsv(const YearFieldSummary& summary, FieldId field, bool noSuccessRow, const fs::path& file,
                              const ReportContext& context)
{
    const char sd = context.delimiters.stringDelimiter;
    const char fd = context.delimiters.fieldSeparator;
    const bool stats = context.includeSuccessStats;

    ReportFile csv(file, ReportFile::Mode::Create);
    std::string line = csvText(fieldHeading(field, context.language), sd);
    // One column per year from firstYear to lastYear inclusive, years without payloads included,
    // so 1990 to 1992 gives three columns.
    for (int y = summary.firstYear; y <= summary.lastYear; ++y)
        line += fd + std::to_string(y);
    if (stats) {
        line += fd;
        // Unlike the field heading, this label is appended without csvText quoting.
        line += reportLabel(Label::LaunchSuccessPercent, context.language);
    }
    csv.line(line);

    // The suffixes carry a leading blank, so a row labelled "Ariane" becomes "Ariane Payloads" and
    // "Ariane Success".
    const std::string payloads = " " + std::string(reportLabel(Label::Payloads, context.language));
    const std::string success = " " + std::string(reportLabel(Label::Success, context.language));
    for (const YearFieldRow& r : summary.rows) {
        // With noSuccessRow the line is labelled with the value alone, and the success line below
        // is skipped by the continue.
        line = csvText(noSuccessRow ? r.label : r.label + payloads, sd);
        for (int y = summary.firstYear; y <= summary.lastYear; ++y)
            line += fd + std::to_string(r.payloadsIn(y));
        if (stats)
            line += fd + std::to_string(r.payloadSum);
        csv.line(line);
        if (noSuccessRow)
            continue;
        line = csvText(r.label + success, sd);
        for (int y = summary.firstYear; y <= summary.lastYear; ++y)
            line += fd + std::to_string(r.successesIn(y));
        if (stats)
            line += fd + std::to_string(r.successSum);
        csv.line(line);
    }
    csv.close();
}

fs::path fieldSummaryCsvFile(const LaunchTable& records, const fs::path& chosenFile, const SummaryChoice& choice,
                             const ReportContext& context)
{
    const FieldId field = requireField(choice);
    const fs::path file = changeFileExt(chosenFile, ".csv");
    // The copy is key-sorted by the field, so fieldRows receives the records in that key order
    // while the caller's table keeps its own order.
    LaunchTable sorted = records;
    keySort(sorted, field, true);
    writeFieldSummaryCsv(fieldRows(sorted, choice).rows, field, file, context);
    return file;
}

fs::path yearFieldSummaryCsvFile(const LaunchTable& records, const fs::path& chosenFile, const SummaryChoice& choice,
                                 const ReportContext& context)
{
    const FieldId field = requireField(choice);
    const fs::path file = changeFileExt(chosenFile, ".csv");
    // The year summary works on the unsorted records. It merges small values by the rule built
    // from the report titles' minimum entries and others label.
    writeYearFieldSummaryCsv(yearFieldRows(records, choice, mergeRuleOf(context)), field, choice.noSuccessRow, file,
                             context);
    return file;
}

} // namespace skyledger
