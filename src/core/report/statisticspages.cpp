/*
 * Writes the HTML statistics pages into ReportFile pages. Each public function computes its
 * figures first (dateStatistics, yearFieldRows, twoDimensionalCount, sections, failureIntervals),
 * then opens the page with openPage and writes table rows line by line. It ends with closePage,
 * most often through closeAndCopy, so the tables can also be returned for the clipboard. Chart
 * pictures are saved and linked only while the given ReportPictures is saving. Date-statistics
 * labels come from a table indexed by DateStatisticsLabel, whose order must match that enum.
 */
#include "report/statisticspages.h"

#include "base/dates.h"
#include "base/errors.h"
#include "report/fieldsummarypages.h"
#include "report/htmlpage.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"
#include "summary/fieldrows.h"
#include "summary/twodimensional.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skyledger {

namespace {

// One label in both output languages; dateStatisticsLabel picks one side by Language.
struct LabelPair {
    std::string_view english;
    std::string_view german;
};

// In the order of DateStatisticsLabel; German in CP1252.
constexpr std::array<LabelPair, 27> kDateStatisticsLabels = {{
    {"Value", "Wert"},
    {"Total Interval", "Einsatzzeitraum"},
    {"Minimal Difference", "Minimaler Startabstand"},
    {"Maximal Difference", "Maximaler Startabstand"},
    {"First Launch", "Erster Start"},
    {"Last Launch", "Letzter Start"},
    {"First unsuccsesslful Launch", "Erster Fehlstart"},
    {"Last unsuccsesslful Launch", "Letzter Fehlstart"},
    {"First succsesslful Launch", "Erster Erfolg"},
    {"Last succsesslful Launch", "Letzter Erfolg"},
    {"Average Number of Launches/Year", "Mittlere Startfrequenz pro Jahr"},
    {"Launches", "Starts"},
    {"Failures", "Misserfolge"},
    {"Reliability", "Zuverl\xE4ssigkeit"},
    {"Bayes Estimate", "Bayes Absch\xE4tzung"},
    {"Years with Maximum Launches", "Maximale Starts pro Jahr"},
    {"Years with Minimum Launches (at least one)", "Minimale Starts pro Jahr (mindestens einer)"},
    {"Years with no Launches", "Jahre ohne Start"},
    {"Maximum Days between Failures", "Maximale Zeit zwischen zwei Fehlstarts"},
    {"Minimum Days between Failures", "Minimale Zeit zwischen zwei Fehlstarts"},
    {"Maximum Launches between Failures", "Maximale Zahl der Starts zwischen zwei Fehlstarts"},
    {"Minimum Launches between Failures", "Minimale Zahl der Starts zwischen zwei Fehlstarts"},
    {"Maximum of consequent Failures", "Maximale Zahl an aufeinanderfolgenden Fehlstarts"},
    {"Number of consequent Failures", "Anzahl der aufeinanderfolgenden Fehlstarts"},
    {"days", "Tage"},
    {"years", "Jahre"},
    {"per year", "pro Jahr"},
}};

// Returns an owned copy so the label can be joined to other strings with +.
std::string label(Label l, const ReportContext& context)
{
    return std::string(reportLabel(l, context.language));
}

// The page is always closed; the tables are copied only when both copies and
// context.copyToClipboard are set, and otherwise nullopt is returned.
std::optional<std::string> closeAndCopy(ReportFile& page, const fs::path& file, bool footer,
                                        const ReportContext& context, bool copies = true)
{
    closePage(page, footer, context);
    if (!copies || !context.copyToClipboard)
        return std::nullopt;
    return copyTablesToClipboard(file);
}

// Nothing is written when there is no ReportPictures, when it is not saving, or when save returns
// no path.
void linkPicture(ReportFile& page, ReportPictures* pictures, const PictureRequest& request, const fs::path& file,
                 std::string_view altText, const ReportContext& context)
{
    if (!pictures || !pictures->saving())
        return;
    if (const std::optional<fs::path> picture = pictures->save(request, file, context))
        chartLink(page, *picture, altText);
}

// The date text of a day number: the short date between 1957-10-03 and now, else eight blanks.
std::string dateText(double day)
{
    return isValidDate(day) ? formatShortDate(day) : std::string(8, ' ');
}

// Writes the two-cell rows of the date statistics table into one page, with each label in the
// page's language; values are written as given, so callers escape any free text.
class StatisticsRows {
public:
    StatisticsRows(ReportFile& page, Language language) : m_page(page), m_language(language) {}

    std::string text(DateStatisticsLabel l) const { return std::string(dateStatisticsLabel(l, m_language)); }
    void row(DateStatisticsLabel l, const std::string& value)
    {
        m_page.line("      <tr><td>" + text(l) + "</td><td>" + value + "</td></tr>");
    }
    void number(DateStatisticsLabel l, long value) { row(l, std::to_string(value)); }
    void days(DateStatisticsLabel l, long value)
    {
        row(l, std::to_string(value) + " " + text(DateStatisticsLabel::DaysUnit));
    }
    // The year count goes into the label cell in parentheses, so a count of 3 gives the label
    // followed by " (3)", and the list of years fills the value cell.
    void years(DateStatisticsLabel l, const YearsWithCount& years)
    {
        m_page.line("      <tr><td>" + text(l) + " (" + std::to_string(years.count) + ")</td><td>" + years.years +
                    "</td></tr>");
    }

private:
    ReportFile& m_page;
    Language m_language;
};

// Writes rows only for figures that exist and skips empty optional fields; the maximum days and
// launches between failures are always written.
void writeDateStatistics(ReportFile& page, const DateStatistics& s, const ReportContext& context)
{
    using L = DateStatisticsLabel;
    StatisticsRows rows(page, context.language);
    rows.number(L::Launches, s.launches);
    rows.number(L::Failures, s.failures);
    // With no launches only the two counts appear; returning here also keeps n nonzero for every
    // division below.
    if (s.launches == 0)
        return;
    const double n = s.launches;
    const double f = s.failures;
    // Reliability is the success share, and the Bayes estimate adds one success and one failure:
    // 10 launches with 2 failures give 80.0% and 9 * 100 / 12 = 75.0%.
    rows.row(L::Reliability, formatFloat("%.1f", (n - f) * 100.0 / n) + "%");
    rows.row(L::BayesEstimate, formatFloat("%.1f", (n - f + 1) * 100.0 / (n + 2)) + "%");
    // The span is given in whole days, truncated, and then in years of 365 days; a span of 730.5
    // gives "730" days and "2.0" years.
    rows.row(L::TotalInterval, std::to_string(static_cast<long>(std::trunc(s.span))) + " " + rows.text(L::DaysUnit) +
                                   " (" + formatFloat("%.1f", s.span / 365.0) + " " + rows.text(L::YearsUnit) + ")");
    // This row is skipped for a zero span, such as one record or all records on one day, to avoid
    // dividing by zero; 10 launches over 730 days give 5.0 per year.
    if (s.span > 0)
        rows.row(L::AveragePerYear, formatFloat("%.1f", n * 365.0 / s.span) + " " + rows.text(L::PerYear));
    rows.row(L::FirstLaunch, htmlEscape(s.firstDate));
    rows.row(L::LastLaunch, htmlEscape(s.lastDate));
    if (s.busiestYears)
        rows.years(L::MaximumYears, *s.busiestYears);
    if (s.quietestYears)
        rows.years(L::MinimumYears, *s.quietestYears);
    if (!s.emptyYears.empty())
        rows.row(L::EmptyYears, s.emptyYears);
    if (s.largestGap)
        rows.days(L::MaximalDifference, *s.largestGap);
    if (s.smallestGap)
        rows.days(L::MinimalDifference, *s.smallestGap);
    // lastFailure is dereferenced on the strength of firstFailure, so the two must be set
    // together; the same holds for the success pair.
    if (s.firstFailure) {
        rows.row(L::FirstFailure, dateText(*s.firstFailure));
        rows.row(L::LastFailure, dateText(*s.lastFailure));
    }
    if (s.firstSuccess) {
        rows.row(L::FirstSuccess, dateText(*s.firstSuccess));
        rows.row(L::LastSuccess, dateText(*s.lastSuccess));
    }
    rows.days(L::MaximumDaysBetweenFailures, s.maxFailureDays);
    rows.number(L::MaximumLaunchesBetweenFailures, s.maxFailureDistance);
    if (s.minFailureDays)
        rows.days(L::MinimumDaysBetweenFailures, *s.minFailureDays);
    if (s.minFailureDistance)
        rows.number(L::MinimumLaunchesBetweenFailures, *s.minFailureDistance);
    // Failure runs appear only with at least two failures and at least one run.
    if (s.failures > 1 && s.failureRuns > 0) {
        rows.number(L::FailureRuns, s.failureRuns);
        rows.number(L::LongestFailureRun, s.longestFailureRun);
    }
}

} // namespace

std::string_view dateStatisticsLabel(DateStatisticsLabel l, Language language)
{
    // at() throws std::out_of_range for a value beyond the 27 entries; the enum's value is the
    // index, so the table's order must follow the enum.
    const LabelPair& pair = kDateStatisticsLabels.at(static_cast<std::size_t>(l));
    // Any language other than German gets the English label.
    return language == Language::German ? pair.german : pair.english;
}

std::optional<std::string> dateStatisticsPage(const LaunchTable& records, const fs::path& file,
                                              const std::string& title, const StatisticsPageOptions& options,
                                              const ReportContext& context)
{
    const DateStatistics statistics = dateStatistics(records);
    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + title + "</h2>");
    writeTableStart(page, context.columns, context);
    page.line("    <tr " + bgColor(context.colors->header));
    // The first heading is fixed English; only the value heading follows the language.
    page.line("      <th>Parameter</th>");
    page.line("      <th>" + std::string(dateStatisticsLabel(DateStatisticsLabel::Value, context.language)) + "</th>");
    page.line("    </tr>");
    writeDateStatistics(page, statistics, context);
    page.line("  </table>");
    return closeAndCopy(page, file, options.footer, context);
}

std::optional<std::string> minMaxPage(const LaunchTable& records, const fs::path& file, const SummaryChoice& choice,
                                      const StatisticsPageOptions& options, const ReportContext& context)
{
    // The field is checked before the page is opened, so a missing field leaves the file
    // untouched.
    if (!choice.field)
        throw Error("Please select a Field!");
    const YearFieldSummary summary = yearFieldRows(records, choice, mergeRuleOf(context));
    const std::vector<MinMaxRow> rows = minMaxRows(summary, minMaxOrderOf(choice.sortOrder));

    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + context.titles.fieldDateTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    page.line("    <tr " + bgColor(context.colors->header));
    page.line("      <th>" + std::string(fieldHeading(*choice.field, context.language)) + "</th>");
    page.line("      <th>Min</th><th>Max</th><th>" + label(Label::Summ, context) + "</th><th>" +
              label(Label::Average, context) + "</th><th>" + label(Label::Active, context) + "</th>");
    page.line("    </tr>");
    TableColors& colors = *context.colors;
    // colorStep is given the number of gaps between rows, rows.size() - 1, for example 4 for five
    // rows.
    const Color step = colorStep(colors.second, colors.first, static_cast<long>(rows.size()) - 1, colors);
    const auto cell = [&page](const std::string& value) { page.line("      <td align=\"Right\">" + value + "</td>"); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MinMaxRow& r = rows[i];
        // The colour follows the row that stood at this place before the sort.
        const Color color = rowColor(colors, *context.rowState, step, static_cast<long>(i), summary.rows[i].label);
        page.line("    <tr " + bgColor(color));
        // Merged labels are written as they stand; every other label is escaped.
        page.line("      <td>" + (r.merged ? r.label : htmlEscape(r.label)) + "</td>");
        cell(r.min ? std::to_string(*r.min) : std::string("-"));
        cell(std::to_string(r.max));
        cell(std::to_string(r.sum));
        // The average is shown only when start is above zero, otherwise "-".
        cell(r.start > 0 ? formatFloat("%.1f", r.average) : std::string("-"));
        // The active years are written as "start - end", for example "1990 - 2005".
        cell(std::to_string(r.start) + " - " + std::to_string(r.end));
        page.line("    </tr>");
    }
    page.line("  </table>");
    return closeAndCopy(page, file, options.footer, context);
}

std::optional<std::string> twoDimensionalPage(const LaunchTable& records, const fs::path& file, FieldId rowField,
                                              FieldId columnField, const StatisticsPageOptions& options,
                                              const ReportContext& context, ReportPictures* pictures)
{
    // counts[r] holds one count per column value for row value r, which is how the header and row
    // loops below read it.
    const TwoDimensionalTable table = twoDimensionalCount(records, rowField, columnField);
    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + context.titles.fieldTitle + "</h2>");
    writeTableStart(page, context.columns, context);
    const std::string header = bgColor(context.colors->header);
    page.line("    <tr " + header);
    page.line("      <th>" + std::string(fieldHeading(rowField, context.language)) + "</th>");
    for (const std::string& column : table.columnValues)
        page.line("      <th>" + htmlEscape(column) + "</th>");
    page.line("      <th>" + label(Label::AllItems, context) + "</th>");
    page.line("    </tr>");
    for (std::size_t r = 0; r < table.rowValues.size(); ++r) {
        page.line("    <tr>");
        page.line("      <th " + header + htmlEscape(table.rowValues[r]) + "</th>");
        // The row sum is accumulated in long while the cells are written, and goes into the last
        // column, the all-items column.
        long sum = 0;
        for (const std::int32_t count : table.counts[r]) {
            sum += count;
            page.line("      <td align=\"right\">" + std::to_string(count) + "</td>");
        }
        page.line("      <td align=\"right\">" + std::to_string(sum) + "</td>");
        page.line("    </tr>");
    }
    page.line("    </table>");
    linkPicture(page, pictures, TwoDimensionalPicture{table, true}, file, "Two DimensionalSummarychart over Fields",
                context);
    return closeAndCopy(page, file, options.footer, context);
}

std::optional<std::string> orbitClassPage(const OrbitClasses& classes, const fs::path& file,
                                          const StatisticsPageOptions& options, const ReportContext& context,
                                          ReportPictures* pictures)
{
    // The total is summed first because each row's share divides by it.
    long total = 0;
    for (const OrbitClass& c : classes.classes)
        total += c.count;
    ReportFile page = openPage(file, options.header, context);
    page.line("<h2>" + classes.subtitle + "</h2>");
    writeTableStart(page, context.columns, context);
    page.line("    <tr >");
    page.line("<th>" + classes.axisTitle + "</th><th>" + label(Label::Count, context) + "</th><th>%</th>");
    page.line("    </tr>");
    TableColors& colors = *context.colors;
    // In column-colour mode the rows get no background; otherwise each row's colour comes from
    // rowColor with a step of 1.
    const bool columnMode = colors.mode == ColoringMode::ColumnColors;
    for (std::size_t i = 0; i < classes.classes.size(); ++i) {
        const OrbitClass& c = classes.classes[i];
        page.line(columnMode
                      ? std::string("    <tr >")
                      : "    <tr " + bgColor(rowColor(colors, *context.rowState, 1, static_cast<long>(i), c.label)));
        // The share is count * 100 / total with one decimal, so 3 of 8 gives 37.5; with a zero
        // total it is "-" instead of a division by zero.
        const std::string share =
            total == 0 ? std::string("-")
                       : formatFloat("%.1f", static_cast<double>(c.count * 100L) / static_cast<double>(total));
        page.line("<td >" + c.label + "</td><td align=\"Right\">" + std::to_string(c.count) +
                  "</td><td align=\"Right\">" + share + "</td>");
        page.line("    </tr>");
    }
    page.line("    <tr>");
    // The total row's label "Gesamt" and its "100,0" are fixed text, the same in every language
    // and also when the total is zero.
    page.line("<th>Gesamt</th><th>" + std::to_string(total) + "</th><th>100,0</th>");
    page.line("    </tr>");
    page.line("  </table>");
    linkPicture(page, pictures, OrbitClassesPicture{classes}, file, "OrbitSummay chart", context);
    return closeAndCopy(page, file, options.footer, context);
}

void sectionStatisticsPage(const LaunchTable& records, const fs::path& file, int sectionCount,
                           const StatisticsPageOptions& options, const ReportContext& context)
{
    // The sections are computed before the page is opened, so anything sections throws comes
    // before the file is touched.
    const std::vector<Section> parts = sections(records, sectionCount);
    ReportFile page = openPage(file, options.header, context);
    page.line("<table>");
    page.line("<tr " + bgColor(context.colors->header) + "<th>" + label(Label::Years, context) + "</th><th>" +
              label(Label::Success, context) + "</th><th>" + label(Label::Failures, context) + "</th><th>" +
              label(Label::AllItems, context) + "</th></tr>");
    // Each section is labelled by the years of its first and last record, and its total is
    // successes plus failures.
    for (const Section& s : parts)
        page.line("<tr><td>" + htmlEscape(records[s.first].year.view()) + "-" +
                  htmlEscape(records[s.last].year.view()) + "</td><td>" + std::to_string(s.successes) + "</td><td>" +
                  std::to_string(s.failures) + "</td><td>" + std::to_string(s.successes + s.failures) + "</td></tr>");
    page.line("</table>");
    // The page is closed with closePage directly, so this page returns nothing for the clipboard.
    closePage(page, options.footer, context);
}

void timeBetweenFailuresPage(const LaunchTable& records, const fs::path& file, const StatisticsPageOptions& options,
                             const ReportContext& context, const std::optional<fs::path>& picture)
{
    ReportFile page = openPage(file, options.header, context);
    page.line("<table>");
    page.line("<tr " + bgColor(context.colors->header) + "<th>" +
              std::string(fieldHeading(FieldId::Payload, context.language)) + "</th><th>" +
              std::string(fieldHeading(FieldId::Date, context.language)) + "</th><th>" + label(Label::Days, context) +
              "</th><th>" + label(Label::ContinuesSuccesses, context) + "</th></tr>");
    // Each interval names its failing record by index into records.
    for (const FailureInterval& f : failureIntervals(records)) {
        const LaunchRecord& r = records[f.record];
        // The successes between failures are clamped at 0 before printing.
        page.line("<tr><td>" + htmlEscape(r.payload.view()) + "</td><td>" + htmlEscape(r.date.view()) + "</td><td>" +
                  std::to_string(f.days) + "</td><td>" + std::to_string(std::max(f.successes, 0)) + "</td></tr>");
    }
    page.line("</table>");
    // The chart is linked only when a picture path is passed in; nothing is saved here.
    if (picture)
        chartLink(page, *picture, kFailuresPictureAlt);
    closePage(page, options.footer, context);
}

std::optional<fs::path> chartSectionPage(const LaunchTable& records, const fs::path& file,
                                         const ChartSectionRequest& request, const StatisticsPageOptions& options,
                                         const ReportContext& context, ReportPictures& pictures)
{
    ReportFile page = openPage(file, options.header, context);
    // Holds the last picture that link saved, which is what the function returns, or nullopt when
    // nothing was saved.
    std::optional<fs::path> saved;
    const auto link = [&](const PictureRequest& picture, std::string_view alt) {
        if (!pictures.saving())
            return;
        saved = pictures.save(picture, file, context);
        if (saved)
            chartLink(page, *saved, alt);
    };
    // Only one section is handled per call; there is no default, so a value not listed writes just
    // the page start and end.
    switch (request.section) {
    case ChartSection::PayloadsPerYear:
        link(DatePicture{records, {DateChart::PayloadsByYear, 0}}, "Payload per Year chart");
        break;
    case ChartSection::PayloadsOverFields: {
        if (!request.choice.field)
            throw Error("Please Select a Field!");
        // Saving is started before link runs, because link returns early while pictures is not
        // saving.
        pictures.startSaving();
        const SummaryRows rows = payloadFieldRows(records, request.choice);
        link(PayloadsPerFieldPicture{rows, request.choice.field}, "Payloads over Fields");
        break;
    }
    case ChartSection::Trend: link(SuccessPicture{records, SuccessPictureKind::Trend}, "Trendchart"); break;
    case ChartSection::SummarizedSuccess:
        link(SuccessPicture{records, SuccessPictureKind::Summarized}, "Summarized Successchart");
        break;
    case ChartSection::DaysBetweenLaunches:
        link(SuccessPicture{records, SuccessPictureKind::DaysBetweenLaunches}, "Days between Launches");
        break;
    case ChartSection::OrbitXY: link(OrbitXYPicture{records, request.x, request.y}, "Orbital XY-Diagram"); break;
    }
    closePage(page, options.footer, context);
    return saved;
}

} // namespace skyledger
