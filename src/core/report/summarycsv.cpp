/*
 * Writes the date summaries as delimited text: the year file, with its computed averages and
 * optional percentage columns, and the month and day files, with ten fixed headings.
 * writeDateSummaryCsv picks the writer by chart kind. Each writer builds its rows first (yearRows
 * or periodRows), swaps the chosen file's extension for ".csv" and returns that path. Each output
 * line is built as one string joined by the context's field separator, and text fields go through
 * csvText with the string delimiter.
 */
#include "report/summarycsv.h"

#include "report/csvwriter.h"
#include "report/reportfile.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace skyledger {

namespace {

// Each pair holds the English text, then the German one. writeSummaryRowsCsv picks the column by
// language, so the order of the pairs is the column order of the month and day files.
constexpr std::array<std::array<std::string_view, 2>, 10> kPeriodHeadings = {{
    {"Name", "Bezeichnung"},
    {"Referencename", "Referenzbezeichnung"},
    {"Number", "Anzahl"},
    {"Successes", "Erfolge"},
    {"Start", "Start"},
    {"End", "Ende"},
    {"Success in a Row", "Erfolge in Serie"},
    {"Actual Successes", "Letzte Erfolge"},
    {"Failures in a Row", "Fehlstarts in Serie"},
    {"Average", "Durchschnitt"},
}};

// "%.2f" of 100 x part / whole, or "100" when whole is 0.
std::string percentOr100(long part, long whole)
{
    if (whole == 0)
        return "100";
    // A part of 8 in a whole of 10 gives "80.00"; the doubles keep the fraction that integer
    // division would drop.
    return formatFloat("%.2f", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

} // namespace

std::string longFloatText(double value)
{
    // Infinities and NaN get fixed words and return before formatting, because the exponent
    // handling below looks for the "E" that a finite value prints.
    if (!std::isfinite(value))
        return std::isnan(value) ? "Nan" : (value > 0 ? "+Inf" : "-Inf");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    std::string text = buffer; // "3.50000000000000E+00", "-1.25000000000000E-105"
    const std::size_t e = text.find('E');
    // The exponent is read back as a number so it can be rewritten with four digits. For 3.5 the
    // text is "3.50000000000000E+00", e is 16 and the exponent is 0.
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    std::snprintf(buffer, sizeof buffer, "%c%04ld", exponent < 0 ? '-' : '+', std::labs(exponent));
    // Cutting after the "E" and appending "+0000" gives "3.50000000000000E+0000". A value that
    // does not start with "-" then gets a leading blank, so it is as wide as a negative one.
    text.resize(e + 1);
    text += buffer;
    return text.front() == '-' ? text : " " + text;
}

void writeYearSummaryCsv(SummaryRows& rows, const fs::path& file, bool cumulated, const ReportContext& context)
{
    // Averages are set before anything is written, since each row prints r.average. The last row's
    // index is passed, which is -1 for an empty list.
    multiYearAverage(rows, static_cast<long>(rows.size()) - 1, context.titles.averageYears);
    const char sd = context.delimiters.stringDelimiter;
    const char fd = context.delimiters.fieldSeparator;
    const bool stats = context.includeSuccessStats;
    const auto heading = [&](Label label) { return csvText(reportLabel(label, context.language), sd); };

    ReportFile csv(file, ReportFile::Mode::Create);
    std::string line = heading(Label::Years) + fd + heading(Label::Payloads) + fd + heading(Label::Success) + fd +
                       heading(Label::MoreYearsAverage);
    if (stats)
        line += fd + heading(Label::LaunchSuccessPercent);
    if (cumulated)
        line += fd + heading(Label::SumSuccessPercent);
    csv.line(line);

    // Running totals feed the cumulated column. Rows of 8 of 10 and 5 of 5 print 80.00 and 100.00
    // in the per-row column, and 80.00 then 86.67 (13 of 15) in the cumulated one.
    long sumSuccesses = 0;
    long sumPayloads = 0;
    for (const SummaryRow& r : rows) {
        sumSuccesses += r.successes;
        sumPayloads += r.payloads;
        line = csvText(r.label, sd) + fd + std::to_string(r.payloads) + fd + std::to_string(r.successes) + fd +
               longFloatText(r.average);
        if (stats)
            line += fd + percentOr100(r.successes, r.payloads);
        if (cumulated)
            line += fd + percentOr100(sumSuccesses, sumPayloads);
        csv.line(line);
    }
    csv.close();
}

void writeSummaryRowsCsv(const SummaryRows& rows, const fs::path& file, const ReportContext& context)
{
    const char sd = context.delimiters.stringDelimiter;
    const char fd = context.delimiters.fieldSeparator;
    // German takes the second text of each heading pair, and every other language takes the first.
    const std::size_t language = context.language == Language::German ? 1 : 0;

    ReportFile csv(file, ReportFile::Mode::Create);
    std::string line;
    // The headings are written without csvText, so they carry no string delimiters.
    for (const auto& heading : kPeriodHeadings) {
        if (!line.empty())
            line += fd;
        line += heading[language];
    }
    csv.line(line);
    for (const SummaryRow& r : rows) {
        const std::string name = csvText(r.label, sd);
        // The label fills both the Name and the Referencename column.
        line = name + fd + name + fd + std::to_string(r.payloads) + fd + std::to_string(r.successes) + fd +
               csvText(r.firstDate, sd) + fd + csvText(r.lastDate, sd) + fd + std::to_string(r.successRun) + fd +
               std::to_string(r.currentSuccessRun) + fd + std::to_string(r.failureRun) + fd +
               generalFloatText(r.average);
        csv.line(line);
    }
    csv.close();
}

fs::path yearSummaryCsvFile(LaunchTable& records, const fs::path& chosenFile, bool cumulated,
                            const ReportContext& context)
{
    const fs::path file = changeFileExt(chosenFile, ".csv");
    DateSummary summary = yearRows(records, context.titles.includeEmptyYears);
    writeYearSummaryCsv(summary.rows, file, cumulated, context);
    return file;
}

fs::path periodSummaryCsvFile(const LaunchTable& records, const fs::path& chosenFile, DatePeriod period,
                              const ReportContext& context)
{
    const fs::path file = changeFileExt(chosenFile, ".csv");
    writeSummaryRowsCsv(periodRows(records, period, 0, context.language).rows, file, context);
    return file;
}

fs::path writeDateSummaryCsv(DateChart period, LaunchTable& records, const fs::path& chosenFile, bool cumulated,
                             const ReportContext& context)
{
    // Only the year kind uses `cumulated` and needs the records to be mutable. Any chart kind
    // other than the three named falls through to the day-of-year file.
    switch (period) {
    case DateChart::Year: return yearSummaryCsvFile(records, chosenFile, cumulated, context);
    case DateChart::Month: return periodSummaryCsvFile(records, chosenFile, DatePeriod::Month, context);
    case DateChart::DayInMonth: return periodSummaryCsvFile(records, chosenFile, DatePeriod::DayInMonth, context);
    default: return periodSummaryCsvFile(records, chosenFile, DatePeriod::DayInYear, context);
    }
}

} // namespace skyledger
