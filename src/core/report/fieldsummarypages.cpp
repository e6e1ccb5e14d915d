/*
 * Builds the HTML summary pages by field. Each page is opened with openPage and gets an h2 title,
 * a table start and a heading row. It then gets one coloured table row per summary row, the table
 * end, the overall summary table, an optional chart link, and finally closeAndCopy. Cells writes
 * the single cells and, in "Column Colors" mode, tints each from the colour table by a column
 * index. Row colours come from one colorStep per page and rowColor per row, using the context's
 * row state. The three pages share requireField, fieldHeadings, writeHeadings and linkPicture, and
 * mergeRuleOf supplies the merge rule for the year summaries.
 */
#include "report/fieldsummarypages.h"

#include "base/errors.h"
#include "report/htmlpage.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"

#include <algorithm>
#include <vector>

namespace skyledger {

namespace {

constexpr std::string_view kNoFieldMessage = "Please Select a Field!";

// Returns the chosen field, or throws Error with kNoFieldMessage before anything is computed or
// opened.
FieldId requireField(const SummaryChoice& choice)
{
    if (!choice.field)
        throw Error(std::string(kNoFieldMessage));
    return *choice.field;
}

// The cells of one table row; in mode "Column Colors" each carries its column colour.
class Cells {
public:
    // Reads the colour table through context.colors, which must be set. The column mode is fixed
    // when the object is built, so one Cells object writes one page in a single mode.
    Cells(ReportFile& file, const ReportContext& context)
        : m_file(file), m_colors(*context.colors), m_columnMode(context.colors->mode == ColoringMode::ColumnColors)
    {
    }
    bool columnMode() const { return m_columnMode; }

    // A left cell; `text` as written (escaped by the caller where it comes from a record).
    void text(const std::string& text, int colorIndex)
    {
        // In column mode the tag stays open after "<td ", and bgColor's text ends it, just as on
        // every "<tr " line. The text itself is never escaped here.
        m_file.line((m_columnMode ? "      <td " + colored(colorIndex) : std::string("      <td>")) + text + "</td>");
    }
    // Never coloured, even in column mode; the year page uses it for the success-row label.
    void plainText(const std::string& text) { m_file.line("      <td>" + text + "</td>"); }
    // A right cell; `value` as written after the tag, a leading blank included where it has one.
    void number(const std::string& value, int colorIndex)
    {
        // Works like text but right-aligned. The value follows the tag unchanged, so callers that
        // want a leading blank put it into the value.
        m_file.line((m_columnMode ? "      <td align=\"Right\" " + colored(colorIndex)
                                  : std::string("      <td align=\"Right\">")) +
                    value + "</td>");
    }
    // The row number of the field pages; its column-colour form has two blanks.
    void rowNumber(long number)
    {
        // Row numbers always take column colour 6. In column mode two blanks stand before align.
        m_file.line(
            (m_columnMode ? "      <td  align=\"Right\" " + colored(6) : std::string("      <td align=\"Right\">")) +
            std::to_string(number) + "</td>");
    }

private:
    // The index goes straight into colors.columns; the callers in this document pass only 1 to 6.
    std::string colored(int index) const { return bgColor(m_colors.columns[static_cast<std::size_t>(index)]); }

    // The Cells object holds references to the page and the colours, so it must not outlive
    // either; each page builds it locally after opening the file.
    ReportFile& m_file;
    const TableColors& m_colors;
    bool m_columnMode;
};

void writeHeadings(ReportFile& page, const std::vector<std::string>& headings, const ReportContext& context)
{
    // The heading row takes the header colour. Headings are written as given, unescaped, because
    // they are labels and field headings, not record texts.
    page.line("    <tr " + bgColor(context.colors->header));
    for (const std::string& heading : headings)
        page.line("      <th>" + heading + "</th>");
    page.line("    </tr>");
}

std::string label(Label l, const ReportContext& context)
{
    return std::string(reportLabel(l, context.language));
}

// The leading headings of the field pages: the number column and the field.
std::vector<std::string> fieldHeadings(FieldId field, const ReportContext& context)
{
    std::vector<std::string> headings;
    // The "Nr." heading appears only with numberedTable, matching the rowNumber cell each row then
    // writes.
    if (context.numberedTable)
        headings.emplace_back("Nr.");
    headings.emplace_back(fieldHeading(field, context.language));
    return headings;
}

std::string percentText(const char* pattern, long part, long whole)
{
    // The whole must not be zero; every caller checks launches or payloadSum first and writes "-"
    // instead. For example, 3 of 4 with "%4.2f" gives "75.00".
    return formatFloat(pattern, static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

// The first and last year over the rows; an empty text without rows, never a made-up period.
std::optional<std::string> usagePeriod(const SummaryRows& rows)
{
    // With no rows the result is an empty text, not nullopt.
    if (rows.empty())
        return std::string();
    std::string first = rows.front().firstDate;
    std::string last = rows.front().lastDate;
    for (const SummaryRow& r : rows) {
        // std::min and std::max compare the date texts as strings, so the result is the earliest
        // and latest only where the texts sort like their dates.
        first = std::min(first, r.firstDate);
        last = std::max(last, r.lastDate);
    }
    return first + " &ndash; " + last;
}

std::optional<std::string> closeAndCopy(ReportFile& page, const fs::path& file, const FieldPageOptions& options,
                                        const ReportContext& context)
{
    // The page is closed before the copy, so the clipboard text is taken from the finished file.
    // Without copyToClipboard the result is nullopt.
    closePage(page, options.footer, context);
    if (!context.copyToClipboard)
        return std::nullopt;
    return copyTablesToClipboard(file);
}

void linkPicture(ReportFile& page, ReportPictures* pictures, const PictureRequest& request, const fs::path& file,
                 std::string_view altText, const ReportContext& context)
{
    // Nothing is linked without a pictures object or outside saving mode. A save that yields no
    // file also leaves the page without a link.
    if (!pictures || !pictures->saving())
        return;
    if (const std::optional<fs::path> picture = pictures->save(request, file, context))
        chartLink(page, *picture, altText);
}

} // namespace

// Combines the minimum entry count with the others label; othersLabel receives that same count and
// the report language.
MergeRule mergeRuleOf(const ReportContext& context)
{
    const ReportTitles& t = context.titles;
    return {t.minimumEntries, othersLabel(t.minimumEntries, t.othersLabel, context.language)};
}

std::optional<std::string> fieldSummaryPage(const LaunchTable& records, const fs::path& file,
                                            const SummaryChoice& choice, const FieldPageOptions& options,
                                            const ReportContext& context, ReportPictures* pictures)
{
    const FieldId field = requireField(choice);
    // Unlike the CSV writer, this page passes the records to fieldRows in the order the caller
    // gives them.
    const FieldSummary summary = fieldRows(records, choice);
    const SummaryRows& rows = summary.rows;

    ReportFile page = openPage(file, options.header, context);
    // The title is written as HTML, unescaped.
    page.line("<h2>" + context.titles.fieldTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    std::vector<std::string> headings = fieldHeadings(field, context);
    for (const Label l :
         {Label::Payloads, Label::ContinuesSuccesses, Label::ContinuesFailures, Label::Success, Label::OnlyLaunches})
        headings.push_back(label(l, context));
    if (options.successStats)
        headings.push_back(label(Label::LaunchSuccessPercent, context));
    headings.push_back(label(Label::UsagePeriod, context));
    writeHeadings(page, headings, context);

    TableColors& colors = *context.colors;
    // One step is computed from the row count minus one (4 for five rows). Each row p then passes
    // that step, its index and its label to rowColor.
    const Color step = colorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    Cells cells(page, context);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const SummaryRow& r = rows[p];
        const Color color = rowColor(colors, *context.rowState, step, static_cast<long>(p), r.label);
        page.line("    <tr " + bgColor(color));
        if (context.numberedTable)
            cells.rowNumber(static_cast<long>(p));
        cells.text(htmlEscape(r.label), 1);
        cells.number(std::to_string(r.payloads), 2);
        cells.number(std::to_string(r.successRun), 3);
        cells.number(std::to_string(r.failureRun), 4);
        cells.number(std::to_string(r.successes), 5);
        // The launches value carries a leading blank in both modes.
        cells.number(" " + std::to_string(r.launches), 6);
        if (options.successStats)
            cells.number(r.launches == 0 ? "-" : percentText("%4.2f", r.successes, r.launches), 4);
        const std::string period = r.firstDate + " &ndash; " + r.lastDate;
        // In row mode the period gets a leading blank; in column mode it is written as it is.
        cells.text(cells.columnMode() ? period : " " + period, 1);
        page.line("    </tr>");
    }
    page.line("  </table>");
    // The overall table gets the summary's own success count and the number of all records, with
    // the period spanning every row.
    writeSummaryTable(page, summary.successes, static_cast<long>(records.size()), options.successStats, colors.header,
                      usagePeriod(rows), context);
    // A chart is made only for two or more rows. startSaving switches the pictures into saving
    // mode before linkPicture checks saving().
    if (pictures && rows.size() > 1) {
        pictures->startSaving();
        linkPicture(page, pictures, FieldPicture{records, choice, true, options.successStats}, file,
                    "Summarychart over Fields", context);
    }
    return closeAndCopy(page, file, options, context);
}

std::optional<std::string> payloadFieldPage(const LaunchTable& records, const fs::path& file,
                                            const SummaryChoice& choice, const FieldPageOptions& options,
                                            const ReportContext& context, ReportPictures* pictures)
{
    const FieldId field = requireField(choice);
    // The rows come from payloadFieldRows; the function takes no merge rule.
    const SummaryRows rows = payloadFieldRows(records, choice);

    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + context.titles.fieldTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    std::vector<std::string> headings = fieldHeadings(field, context);
    for (const Label l : {Label::Payloads, Label::Success, Label::OnlyLaunches, Label::PayloadsPerLaunch})
        headings.push_back(label(l, context));
    if (options.successStats)
        headings.push_back(label(Label::LaunchSuccessPercent, context));
    headings.push_back(label(Label::UsagePeriod, context));
    writeHeadings(page, headings, context);

    TableColors& colors = *context.colors;
    const Color step = colorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    Cells cells(page, context);
    long successes = 0;
    long launches = 0;
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const SummaryRow& r = rows[p];
        // Successes and launches are summed over the rows for the overall table, rather than taken
        // from a summary object as on the field page.
        successes += r.successes;
        launches += r.launches;
        const Color color = rowColor(colors, *context.rowState, step, static_cast<long>(p), r.label);
        page.line("    <tr " + bgColor(color));
        if (context.numberedTable)
            cells.rowNumber(static_cast<long>(p));
        cells.text(htmlEscape(r.label), 1);
        cells.number(std::to_string(r.payloads), 2);
        cells.number(std::to_string(r.successes), 5);
        cells.number(" " + std::to_string(r.launches), 6);
        // Secondary payloads alone have no launch to divide by.
        cells.number(r.launches == 0
                         ? "-"
                         : " " + formatFloat("%.2f", static_cast<double>(r.payloads) / static_cast<double>(r.launches)),
                     4);
        if (options.successStats)
            cells.number(r.launches == 0 ? "-" : percentText("%4.2f %%", r.successes, r.launches), 4);
        const std::string period = r.firstDate + " &ndash; " + r.lastDate;
        cells.text(cells.columnMode() ? period : " " + period, 1);
        page.line("    </tr>");
    }
    page.line("  </table>");
    // The summed launches are passed as the extra last argument.
    writeSummaryTable(page, successes, static_cast<long>(records.size()), options.successStats, colors.header,
                      usagePeriod(rows), context, launches);
    // This call neither checks the row count nor calls startSaving, so the chart appears only when
    // saving mode is already on.
    linkPicture(page, pictures, PayloadsPerFieldPicture{rows, field}, file, "Payload over Fields", context);
    return closeAndCopy(page, file, options, context);
}

std::optional<std::string> yearFieldPage(const LaunchTable& records, const fs::path& file, const SummaryChoice& choice,
                                         const FieldPageOptions& options, const ReportContext& context,
                                         ReportPictures* pictures)
{
    const FieldId field = requireField(choice);
    const YearFieldSummary summary = yearFieldRows(records, choice, mergeRuleOf(context));
    const std::vector<YearFieldRow>& rows = summary.rows;
    // With includeEmptyYears every year of the range becomes a column. Otherwise only years in
    // which some row has payloads do, so rows with payloads in 1990 and 1992 only drop 1991.
    std::vector<int> years;
    for (int y = summary.firstYear; y <= summary.lastYear; ++y)
        if (context.titles.includeEmptyYears ||
            std::any_of(rows.begin(), rows.end(), [y](const YearFieldRow& r) { return r.payloadsIn(y) > 0; }))
            years.push_back(y);

    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + context.titles.fieldDateTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    // The heading row has no "Nr." column and the rows write no row numbers, whatever
    // numberedTable says.
    std::vector<std::string> headings{std::string(fieldHeading(field, context.language))};
    for (const int y : years)
        headings.push_back(std::to_string(y));
    if (options.successStats)
        headings.push_back(label(Label::LaunchSuccessPercent, context));
    writeHeadings(page, headings, context);

    TableColors& colors = *context.colors;
    const Color step = colorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    Cells cells(page, context);
    const std::string payloads = " " + label(Label::Payloads, context);
    const std::string success = " " + label(Label::Success, context);
    // Zero counts become empty cells, not "0".
    const auto count = [](std::int32_t n) { return n == 0 ? std::string() : std::to_string(n); };
    long successSum = 0;
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const YearFieldRow& r = rows[p];
        // The label of the merged values is the user's text, written as HTML.
        const std::string name = r.merged ? r.label : htmlEscape(r.label);
        // The colour is chosen from the raw label, while the escaped or merged name is what gets
        // written.
        const Color color = rowColor(colors, *context.rowState, step, static_cast<long>(p), r.label);
        // Each row's successSum is added to the total for the overall table.
        successSum += r.successSum;
        page.line("    <tr " + bgColor(color));
        // The " Payloads" suffix is dropped only when both column mode and noSuccessRow are set.
        // In row mode it stays even without a success row.
        cells.text(cells.columnMode() && choice.noSuccessRow ? name : name + payloads, 1);
        for (const int y : years)
            cells.number(count(r.payloadsIn(y)), 2);
        if (options.successStats)
            cells.number(r.payloadSum == 0 ? "-" : percentText("%4.2f", r.successSum, r.payloadSum), 4);
        page.line("    </tr>");
        if (choice.noSuccessRow)
            continue;
        page.line("    <tr " + bgColor(color));
        cells.plainText(name + success);
        for (const int y : years)
            cells.number(count(r.successesIn(y)), 3);
        if (options.successStats) {
            // With stats the success row ends with "successes / payloads", for example "8 / 10".
            // In column mode it is right-aligned in colour 3; otherwise it goes in a plain cell.
            const std::string sums = std::to_string(r.successSum) + " / " + std::to_string(r.payloadSum);
            if (cells.columnMode())
                cells.number(sums, 3);
            else
                cells.plainText(sums);
        }
        page.line("    </tr>");
    }
    page.line("  </table>");
    // The overall table always gets success stats on and no usage period here, whatever
    // options.successStats is.
    writeSummaryTable(page, successSum, static_cast<long>(records.size()), true, colors.header, std::nullopt, context);
    linkPicture(page, pictures, FieldDatePicture{records, choice, 0}, file, "Summarychart over Field and Date",
                context);
    return closeAndCopy(page, file, options, context);
}

} // namespace skyledger
