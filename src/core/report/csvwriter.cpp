/*
 * Writes the CSV exports. writeTableCsv streams a header line, then one line per record or merged
 * launch, through ReportFile. appendCsvText wraps each value in the string delimiter, and the
 * field separator follows it. The separator after the last value is dropped, and the data lines
 * are also collected for the clipboard. gridCsvText builds UTF-8 text that starts with a
 * byte-order mark and quotes a cell only where needed; writeGridCsv saves that text under a ".csv"
 * name.
 */
#include "report/csvwriter.h"

#include "record/fields.h"
#include "report/launchtable.h"
#include "report/reportfile.h"
#include "report/reporttext.h"

namespace skyledger {

namespace {

// Column order of the table export: 1 to 18, then Success, then Success %.
std::vector<FieldId> csvColumns(const ColumnFlags& flags)
{
    std::vector<FieldId> ids;
    // Fields from Launch to OrbitStatus are taken by index order; Success and SuccessRate are
    // appended after them, so they always end the line.
    for (int i = fieldIndex(FieldId::Launch); i <= fieldIndex(FieldId::OrbitStatus); ++i)
        if (flags[i])
            ids.push_back(fieldAt(i));
    for (const FieldId id : {FieldId::Success, FieldId::SuccessRate})
        if (flags[id])
            ids.push_back(id);
    return ids;
}

void appendCsvText(std::string& out, std::string_view value, char delimiter)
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

void dropLastChar(std::string& line)
{
    // This removes the separator added after the last value; with no columns the line stays empty.
    if (!line.empty())
        line.pop_back();
}

} // namespace

SaveDialogSetup prepareCsvSaveDialog(const fs::path& previousFileName, const ReportContext& context)
{
    std::string name;
    if (!previousFileName.empty())
        name = changeFileExt(previousFileName.filename(), ".csv").string();
    return {"Comma Seperated Values", {"*.csv"}, "CSV", context.folders.csv, name};
}

std::string runningSuccessPercent(long successes, long rows)
{
    // From the export loop, rows is already counted up to include the current row, so it is at
    // least 1. Example: 2 successes in 3 rows gives 66.666…
    return generalFloatText(100.0 * static_cast<double>(successes) / static_cast<double>(rows));
}

std::string csvText(std::string_view value, char stringDelimiter)
{
    std::string out;
    appendCsvText(out, value, stringDelimiter);
    return out;
}

std::optional<std::string> writeTableCsv(const LaunchTable& table, const fs::path& file, bool merge,
                                         const ReportContext& context)
{
    const char quote = context.delimiters.stringDelimiter;
    const char separator = context.delimiters.fieldSeparator;
    const std::vector<FieldId> ids = csvColumns(context.columns);
    ReportFile csv(file, ReportFile::Mode::Create);

    std::string line;
    for (const FieldId id : ids) {
        appendCsvText(line, fieldHeading(id, context.language), quote);
        line += separator;
    }
    dropLastChar(line);
    csv.line(line);

    std::optional<std::string> clipboard;
    if (context.copyToClipboard)
        clipboard.emplace();
    long rows = 0;
    long successes = 0;
    std::size_t p = 0;
    // p is advanced here only in the single-row branch; in the merge branch the loop ends only
    // because mergeLaunchPayloads moves p past the rows it joins.
    while (p < table.size()) {
        const JoinedRecord row = merge ? mergeLaunchPayloads(table, p) : singleLaunchRow(table[p++]);
        ++rows;
        if (row.record.success)
            ++successes;
        line.clear();
        for (const FieldId id : ids) {
            // Success and the running percentage are written bare, without string delimiters. The
            // percentage counts the current row, so the first line always shows 100 or 0.
            if (id == FieldId::Success)
                line += row.record.success ? 'T' : 'F';
            else if (id == FieldId::SuccessRate)
                line += runningSuccessPercent(successes, rows);
            else if (merge && id == FieldId::Payload)
                appendCsvText(line, row.payload, quote);
            else if (merge && id == FieldId::AlternateName)
                appendCsvText(line, row.alternateName, quote);
            else
                appendCsvText(line, storedFieldText(id, row.record), quote);
            line += separator;
        }
        dropLastChar(line);
        csv.line(line);
        // The clipboard gets the data lines only, each ending in CR LF; the header line is left
        // out.
        if (clipboard) {
            *clipboard += line;
            *clipboard += "\r\n";
        }
    }
    csv.close();
    return clipboard;
}

std::string gridCsvText(const std::vector<std::vector<std::string>>& rows, char separator)
{
    std::string text = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += separator;
            const std::string& cell = row[i];
            // Example with ';': a;b becomes "a;b", while a plain word stays unquoted.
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

fs::path writeGridCsv(const fs::path& file, const std::vector<std::vector<std::string>>& rows, char separator)
{
    // The path with ".csv" is returned because it can differ from the one passed in.
    const fs::path path = changeFileExt(file, ".csv");
    ReportFile csv(path, ReportFile::Mode::Create);
    csv.write(gridCsvText(rows, separator));
    csv.close();
    return path;
}

} // namespace skyledger
