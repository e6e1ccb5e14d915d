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
std::string PercentOr100(long part, long whole)
{
    if (whole == 0)
        return "100";
    return FormatFloat("%.2f", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

} // namespace

std::string LongFloatText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "Nan" : (value > 0 ? "+Inf" : "-Inf");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    std::string text = buffer; // "3.50000000000000E+00", "-1.25000000000000E-105"
    const std::size_t e = text.find('E');
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    std::snprintf(buffer, sizeof buffer, "%c%04ld", exponent < 0 ? '-' : '+', std::labs(exponent));
    text.resize(e + 1);
    text += buffer;
    return text.front() == '-' ? text : " " + text;
}

void WriteYearSummaryCsv(Normalsatzarray& rows, const fs::path& file, bool cumulated, const ReportContext& context)
{
    MultiYearAverage(rows, static_cast<long>(rows.size()) - 1, context.titles.avaerageyears);
    const char sd = context.delimiters.stringDelimiter;
    const char fd = context.delimiters.fieldSeparator;
    const bool stats = context.includeSuccessStats;
    const auto heading = [&](Label label) { return CsvText(ReportLabel(label, context.language), sd); };

    ReportFile csv(file, ReportFile::Mode::Create);
    std::string line = heading(Label::Years) + fd + heading(Label::Payloads) + fd + heading(Label::Success) + fd +
                       heading(Label::MoreYearsAverage);
    if (stats)
        line += fd + heading(Label::LaunchSuccessPercent);
    if (cumulated)
        line += fd + heading(Label::SumSuccessPercent);
    csv.line(line);

    long sumSuc = 0;
    long sumNum = 0;
    for (const Normalsatz& r : rows) {
        sumSuc += r.Suc;
        sumNum += r.Num;
        line = CsvText(r.Bez, sd) + fd + std::to_string(r.Num) + fd + std::to_string(r.Suc) + fd +
               LongFloatText(r.Durchschnitt);
        if (stats)
            line += fd + PercentOr100(r.Suc, r.Num);
        if (cumulated)
            line += fd + PercentOr100(sumSuc, sumNum);
        csv.line(line);
    }
    csv.close();
}

void WriteSummaryRowsCsv(const Normalsatzarray& rows, const fs::path& file, const ReportContext& context)
{
    const char sd = context.delimiters.stringDelimiter;
    const char fd = context.delimiters.fieldSeparator;
    const std::size_t language = context.language == Language::German ? 1 : 0;

    ReportFile csv(file, ReportFile::Mode::Create);
    std::string line;
    for (const auto& heading : kPeriodHeadings) {
        if (!line.empty())
            line += fd;
        line += heading[language];
    }
    csv.line(line);
    for (const Normalsatz& r : rows) {
        const std::string name = CsvText(r.Bez, sd);
        line = name + fd + name + fd + std::to_string(r.Num) + fd + std::to_string(r.Suc) + fd +
               CsvText(r.Startdatum, sd) + fd + CsvText(r.Enddatum, sd) + fd + std::to_string(r.ErfolgInSerie) + fd +
               std::to_string(r.AkterfolgeinSerie) + fd + std::to_string(r.FehlstartsinFolge) + fd +
               GeneralFloatText(r.Durchschnitt);
        csv.line(line);
    }
    csv.close();
}

fs::path YearSummaryCsvFile(Satzarray& records, const fs::path& chosenFile, bool cumulated,
                            const ReportContext& context)
{
    const fs::path file = ChangeFileExt(chosenFile, ".csv");
    DateSummary summary = YearRows(records, context.titles.yearsinclude);
    WriteYearSummaryCsv(summary.rows, file, cumulated, context);
    return file;
}

fs::path PeriodSummaryCsvFile(const Satzarray& records, const fs::path& chosenFile, DatePeriod period,
                              const ReportContext& context)
{
    const fs::path file = ChangeFileExt(chosenFile, ".csv");
    WriteSummaryRowsCsv(PeriodRows(records, period, 0, context.language).rows, file, context);
    return file;
}

} // namespace skyledger
