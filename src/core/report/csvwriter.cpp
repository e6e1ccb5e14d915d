#include "report/csvwriter.h"

#include "record/fields.h"
#include "report/launchtable.h"
#include "report/reportfile.h"
#include "report/reporttext.h"

namespace skyledger {

namespace {

// Column order of the table export: 1 to 18, then Success, then Success %.
std::vector<int> CsvColumns(const ColumnFlags& flags)
{
    std::vector<int> ids;
    for (int id = FeldLaunch; id <= FeldOrbitstatus; ++id)
        if (flags[static_cast<std::size_t>(id)])
            ids.push_back(id);
    for (const int id : {static_cast<int>(FeldErfolg), static_cast<int>(FeldErfolgsquote)})
        if (flags[static_cast<std::size_t>(id)])
            ids.push_back(id);
    return ids;
}

void AppendCsvText(std::string& out, std::string_view value, char delimiter)
{
    out += delimiter;
    // A blank as string delimiter cannot be doubled without changing the text.
    if (delimiter == ' ' || value.find(delimiter) == std::string_view::npos) {
        out += value;
    } else {
        for (const char c : value) {
            if (c == delimiter)
                out += delimiter;
            out += c;
        }
    }
    out += delimiter;
}

void DropLastChar(std::string& line)
{
    if (!line.empty())
        line.pop_back();
}

} // namespace

SaveDialogSetup PrepareCsvSaveDialog(const fs::path& previousFileName, const ReportContext& context)
{
    std::string name;
    if (!previousFileName.empty())
        name = ChangeFileExt(previousFileName.filename(), ".csv").string();
    return {"Comma Seperated Values", {"*.csv"}, "CSV", context.folders.csv, name};
}

std::string RunningSuccessPercent(long successes, long rows)
{
    return GeneralFloatText(100.0 * static_cast<double>(successes) / static_cast<double>(rows));
}

std::string CsvText(std::string_view value, char stringDelimiter)
{
    std::string out;
    AppendCsvText(out, value, stringDelimiter);
    return out;
}

std::optional<std::string> WriteTableCsv(const Satzarray& table, const fs::path& file, bool merge,
                                         const ReportContext& context)
{
    const char quote = context.delimiters.stringDelimiter;
    const char separator = context.delimiters.fieldSeparator;
    const std::vector<int> ids = CsvColumns(context.columns);
    ReportFile csv(file, ReportFile::Mode::Create);

    std::string line;
    for (const int id : ids) {
        AppendCsvText(line, FieldHeading(id, context.language), quote);
        line += separator;
    }
    DropLastChar(line);
    csv.line(line);

    std::optional<std::string> clipboard;
    if (context.copyToClipboard)
        clipboard.emplace();
    long rows = 0;
    long successes = 0;
    std::size_t p = 0;
    while (p < table.size()) {
        const Satztyp2 row = merge ? MergeLaunchPayloads(table, p) : SingleLaunchRow(table[p++]);
        ++rows;
        if (row.orig.Erfolg)
            ++successes;
        line.clear();
        for (const int id : ids) {
            if (id == FeldErfolg)
                line += row.orig.Erfolg ? 'T' : 'F';
            else if (id == FeldErfolgsquote)
                line += RunningSuccessPercent(successes, rows);
            else if (merge && id == FeldPayload)
                AppendCsvText(line, row.Payload, quote);
            else if (merge && id == FeldOrginal)
                AppendCsvText(line, row.Orginal, quote);
            else
                AppendCsvText(line, StoredFieldText(id, row.orig), quote);
            line += separator;
        }
        DropLastChar(line);
        csv.line(line);
        if (clipboard) {
            *clipboard += line;
            *clipboard += "\r\n";
        }
    }
    csv.close();
    return clipboard;
}

std::string GridCsvText(const std::vector<std::vector<std::string>>& rows, char separator)
{
    std::string text = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += separator;
            const std::string& cell = row[i];
            if (cell.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
                text += cell;
                continue;
            }
            text += '"';
            for (const char c : cell) {
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

fs::path WriteGridCsv(const fs::path& file, const std::vector<std::vector<std::string>>& rows, char separator)
{
    const fs::path path = ChangeFileExt(file, ".csv");
    ReportFile csv(path, ReportFile::Mode::Create);
    csv.write(GridCsvText(rows, separator));
    csv.close();
    return path;
}

} // namespace skyledger
