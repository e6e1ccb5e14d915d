/*
 * Writes every HTML report page through a ReportFile. openPage writes the head, style sheet and
 * start marker; writeTableStart and launchHeaderRow open a table; the callers write the rows;
 * writeSummaryTable adds the totals; closePage writes the end marker and the page end. A page that
 * gets several tables is opened once with a head, and only its last closePage passes footer true.
 * Heading order, column styles and the cells of launchtable.cpp follow one order, so each col
 * colour and each heading land on their own cells.
 */
#include "report/htmlpage.h"

#include "base/dates.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"

#include <array>

namespace skyledger {

namespace {

// Heading order of launch tables; Orbit Status before Orbit.
constexpr std::array<FieldId, 22> kHeadingOrder = {
    FieldId::Launch,        FieldId::Date,        FieldId::Time,    FieldId::Cospar,        FieldId::Payload,
    FieldId::AlternateName, FieldId::Satcat,      FieldId::Vehicle, FieldId::VehicleNumber, FieldId::Site,
    FieldId::Reference,     FieldId::Year,        FieldId::Family,  FieldId::Model,         FieldId::Nation,
    FieldId::Spaceport,     FieldId::OrbitStatus, FieldId::Orbit,   FieldId::Period,        FieldId::Reentry,
    FieldId::Success,       FieldId::SuccessRate};

// A browser gives the n-th col element to the n-th cell of each row, so columnStyleLine must emit
// these in cell order.
std::string colStyle(Color color)
{
    return "      <col style=\"background-color: " + htmlColor(color) + "\">";
}

} // namespace

SaveDialogSetup htmlSaveDialogSetup(const ReportContext& context)
{
    return {"HTML", {"*.htm", "*.html", "*.shtml"}, "html", context.folders.html, {}};
}

ReportFile openPage(const fs::path& file, bool newPage, const ReportContext& context)
{
    std::error_code ec;
    // Appending writes no head, so the page is well-formed only if the call that created it wrote
    // one. fs::exists with an error code returns false on failure, so a file that cannot be
    // checked is created anew.
    if (!newPage && fs::exists(file, ec))
        return ReportFile(file, ReportFile::Mode::Append);

    ReportFile page(file, ReportFile::Mode::Create);
    const std::string& title = context.page.title;
    page.line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    page.line("<html>");
    page.line("<head>");
    page.line("    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=latin1\" >");
    page.line("<title>" + title + "</title>");
    // The frame texts and the title are written as given, each frame text between line breaks.
    page.line("\r\n" + context.frame.head + "\r\n");
    page.line("<style type=\"text/css\">");
    page.line("table");
    page.line("{");
    page.line("border-collapse:collapse;");
    page.line("}");
    page.line("table,th, td");
    page.line("{");
    // The border setting is used as the border width text.
    page.line("border: " + context.colors->border + " solid black;");
    page.line("}");
    page.line("th");
    page.line("{");
    page.line("background-color: #" + htmlColor(context.colors->header));
    page.line("}");
    page.line("</style>");
    page.line("</head>");
    page.line("<body>");
    page.line("\r\n" + context.frame.body + "\r\n");
    // kStartMarker and the kEndMarker written by closePage enclose the generated part of the page.
    page.line(kStartMarker);
    if (!title.empty())
        page.line("<h1>" + title + "</h1>");
    return page;
}

// Without a footer the page is left open-ended, so a later openPage with newPage false can append
// more tables; the file is closed either way.
void closePage(ReportFile& file, bool footer, const ReportContext& context)
{
    if (footer) {
        file.line("<p>Datum: " + formatShortDate(now()) + "</p>");
        file.line(kEndMarker);
        file.line("\r\n" + context.frame.end + "\r\n");
        file.line("  </body>");
        file.line("</html>");
    }
    file.close();
}

void writeTableStart(ReportFile& file, const ColumnFlags& columns, const ReportContext& context, bool orbitMode)
{
    file.line("  <table summary=\"Skyledgerconverter Launch Table\">");
    file.line("  <!-- created by Quarnholts Skyledger Converter " + dateTimeText(now()) + "-->");
    // In column-colour mode the colours come from col elements once per table; in the other modes
    // writeLaunchTable colours each row with bgcolor instead.
    if (context.colors->mode == ColoringMode::ColumnColors)
        file.line(columnStyleLine(columns, context, orbitMode));
}

// The result ends with the tag's '>', so callers write "<tr " + bgColor(c) to get a complete start
// tag.
std::string bgColor(Color color)
{
    return "bgcolor=\"#" + htmlColor(color) + "\">";
}

std::string launchHeaderRow(const ColumnFlags& columns, const ReportContext& context, bool orbitMode)
{
    const Language language = context.language;
    std::string text = "    <tr " + bgColor(context.colors->header);
    const auto heading = [&text](std::string_view name) {
        text += "      <th>";
        text += name;
        // Each heading adds its own CR LF, so the returned text spans several lines although the
        // caller writes it as one line.
        text += "</th>\r\n";
    };
    // The "Nr." heading comes before all fields, matching the number cell that buildCells puts
    // first.
    if (context.numberedTable)
        heading("Nr.");
    for (const FieldId id : kHeadingOrder) {
        if (columns[id]) {
            // Orbit mode splits the orbit into three headings, matching the three cells of
            // orbitCells.
            if (id == FieldId::Orbit && orbitMode) {
                heading(reportLabel(Label::Perigee, language));
                heading(reportLabel(Label::Apogee, language));
                heading(reportLabel(Label::Inclination, language));
            } else {
                heading(fieldHeading(id, language));
            }
        }
        // This check sits outside the columns check: in orbit mode the time-in-orbit heading
        // follows Reentry's place whether or not Reentry is shown, as its cell does in buildCells.
        if (id == FieldId::Reentry && orbitMode)
            heading(reportLabel(Label::TimeInOrbit, language));
    }
    return text;
}

std::string columnStyleLine(const ColumnFlags& columns, const ReportContext& context, bool orbitMode)
{
    const auto& colors = context.colors->columns;
    const auto chosen = [&columns](FieldId id) { return columns[id]; };
    std::string text;
    // The number column has a cell of its own, so it needs a column style too, or every colour
    // would land one column to the left.
    if (context.numberedTable)
        text += colStyle(colors[0]);
    // Launch to Spaceport take colour i - 1, the same index that buildCells gives those fields.
    for (int i = fieldIndex(FieldId::Launch); i <= fieldIndex(FieldId::Spaceport); ++i)
        if (chosen(fieldAt(i)))
            text += colStyle(colors[i - 1]);
    // In orbit mode the orbit spreads over three cells.
    if (chosen(FieldId::Orbit))
        for (int k = 0; k < (orbitMode ? 3 : 1); ++k)
            text += colStyle(colors[16]);
    // Orbit's styles come before OrbitStatus's here, unlike the heading order. Both use colour 16,
    // so every col still carries the right colour.
    if (chosen(FieldId::OrbitStatus))
        text += colStyle(colors[16]);
    if (chosen(FieldId::Period))
        text += colStyle(colors[17]);
    if (chosen(FieldId::Reentry))
        text += colStyle(colors[18]);
    // The time-in-orbit column, present in orbit mode whatever is chosen.
    if (orbitMode)
        text += colStyle(colors[19]);
    // Success and Success % share colour 20.
    if (chosen(FieldId::Success))
        text += colStyle(colors[20]);
    if (chosen(FieldId::SuccessRate))
        text += colStyle(colors[20]);
    return text;
}

void writeSummaryTable(ReportFile& file, long successes, long total, bool percent, Color rowColor,
                       const std::optional<std::string>& period, const ReportContext& context,
                       std::optional<long> percentBase)
{
    // percentBase lets the caller divide by another count than the shown total.
    const long base = percentBase.value_or(total);
    const Language language = context.language;
    const auto heading = [&](Label label) {
        file.line("      <th>" + std::string(reportLabel(label, language)) + "</th>");
    };
    file.line("  <table summary=\"Gesamt\xFC"
              "bersicht\">");
    file.line("    <tr " + bgColor(context.colors->header));
    heading(Label::AllItems);
    heading(Label::Payloads);
    heading(Label::Success);
    if (percent)
        heading(Label::LaunchSuccessPercent);
    if (period)
        heading(Label::UsagePeriod);
    file.line("    </tr>");
    file.line("    <tr " + bgColor(rowColor));
    file.line("      <td>" + std::string(reportLabel(Label::Summary, language)) + "</td>");
    file.line("      <td align=\"Right\">" + std::to_string(total) + "</td>");
    file.line("      <td align=\"Right\">" + std::to_string(successes) + "</td>");
    if (percent) {
        // Example: 45 successes with base 50 give "90.00"; a base of 0 gives "-" instead of a
        // division by zero.
        if (base == 0)
            file.line("      <td align=\"Right\">-</td>");
        else
            file.line("      <td align=\"Right\">" +
                      formatFloat("%4.2f", static_cast<double>(successes) * 100.0 / static_cast<double>(base)) +
                      "</td>");
    }
    if (period)
        file.line("      <td>" + *period + "</td>");
    file.line("    </tr>");
    file.line("  </table>");
}

std::string chartPathForHtml(const fs::path& chartFile, const fs::path& htmlFolder)
{
    fs::path relative = chartFile;
    if (!htmlFolder.empty()) {
        // lexically_relative gives an empty path when no relative path exists, such as across
        // different root names; then the absolute path is kept. Example: chart /r/img/a.png and
        // folder /r give img/a.png.
        const fs::path candidate = chartFile.lexically_normal().lexically_relative(htmlFolder.lexically_normal());
        if (!candidate.empty())
            relative = candidate;
    }
    std::string text = relative.generic_string();
    // generic_string leaves a backslash that is a plain file-name character, so any that remain
    // are turned into '/' for the URL.
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

void chartLink(ReportFile& file, const fs::path& chartFile, std::string_view altText)
{
    // A file name is no HTML: escaped, so that a quote in it cannot end the attribute.
    const fs::path pageFolder = fs::absolute(file.path()).parent_path();
    file.line("  <img src=\"" + htmlEscape(chartPathForHtml(fs::absolute(chartFile), pageFolder)) + "\" alt=\"" +
              std::string(altText) + "\">");
}

std::string copyTablesToClipboard(const fs::path& file)
{
    const TextLines lines = readTextLineViews(file);
    std::string text;
    bool collecting = false;
    for (const std::string_view line : lines.lines) {
        // The "</body>" test comes first, so a line holding both turns collecting off. Once
        // collecting is on, every later line is taken up to the body end, including headings and
        // the summary between tables.
        if (line.find("</body>") != std::string_view::npos)
            collecting = false;
        else if (line.find("<table") != std::string_view::npos)
            collecting = true;
        if (collecting) {
            text += line;
            // Every collected line ends with CR LF, whatever line end the file had.
            text += "\r\n";
        }
    }
    return text;
}

} // namespace skyledger
