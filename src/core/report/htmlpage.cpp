#include "report/htmlpage.h"

#include "base/dates.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"

#include <array>

namespace skyledger {

namespace {

// Heading order of launch tables; Orbit Status before Orbit.
constexpr std::array<int, 22> kHeadingOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                               12, 13, 14, 15, 16, 18, 17, 19, 20, 0,  21};

std::string ColStyle(Color color)
{
    return "      <col style=\"background-color: " + HtmlColor(color) + "\">";
}

} // namespace

SaveDialogSetup HtmlSaveDialogSetup(const ReportContext& context)
{
    return {"HTML", {"*.htm", "*.html", "*.shtml"}, "html", context.folders.html, {}};
}

ReportFile OpenPage(const fs::path& file, bool newPage, const ReportContext& context)
{
    std::error_code ec;
    if (!newPage && fs::exists(file, ec))
        return ReportFile(file, ReportFile::Mode::Append);

    ReportFile page(file, ReportFile::Mode::Create);
    const std::string& title = context.page.title;
    page.line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    page.line("<html>");
    page.line("<head>");
    page.line("    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=latin1\" >");
    page.line("<title>" + title + "</title>");
    page.line("\r\n" + context.frame.head + "\r\n");
    page.line("<style type=\"text/css\">");
    page.line("table");
    page.line("{");
    page.line("border-collapse:collapse;");
    page.line("}");
    page.line("table,th, td");
    page.line("{");
    page.line("border: " + context.colors->border + " solid black;");
    page.line("}");
    page.line("th");
    page.line("{");
    page.line("background-color: #" + HtmlColor(context.colors->header));
    page.line("}");
    page.line("</style>");
    page.line("</head>");
    page.line("<body>");
    page.line("\r\n" + context.frame.body + "\r\n");
    page.line(kStartMarker);
    if (!title.empty())
        page.line("<h1>" + title + "</h1>");
    return page;
}

void ClosePage(ReportFile& file, bool footer, const ReportContext& context)
{
    if (footer) {
        file.line("<p>Datum: " + FormatShortDate(Now()) + "</p>");
        file.line(kEndMarker);
        file.line("\r\n" + context.frame.end + "\r\n");
        file.line("  </body>");
        file.line("</html>");
    }
    file.close();
}

void WriteTableStart(ReportFile& file, const ColumnFlags& columns, const ReportContext& context, bool orbitMode)
{
    file.line("  <table summary=\"Skyledgerconverter Launch Table\">");
    file.line("  <!-- created by Quarnholts Skyledger Converter " + DateTimeText(Now()) + "-->");
    if (context.colors->mode == ColumnColors)
        file.line(ColumnStyleLine(columns, context, orbitMode));
}

std::string BgColor(Color color)
{
    return "bgcolor=\"#" + HtmlColor(color) + "\">";
}

std::string LaunchHeaderRow(const ColumnFlags& columns, const ReportContext& context, bool orbitMode)
{
    const Language language = context.language;
    std::string text = "    <tr " + BgColor(context.colors->header);
    const auto heading = [&text](std::string_view name) {
        text += "      <th>";
        text += name;
        text += "</th>\r\n";
    };
    if (context.numberedTable)
        heading("Nr.");
    for (const int id : kHeadingOrder) {
        if (columns[static_cast<std::size_t>(id)]) {
            if (id == FeldOrbit && orbitMode) {
                heading(ReportLabel(Label::Perigee, language));
                heading(ReportLabel(Label::Apogee, language));
                heading(ReportLabel(Label::Inclination, language));
            } else {
                heading(FieldHeading(id, language));
            }
        }
        if (id == FeldWiedereintritt && orbitMode)
            heading(ReportLabel(Label::TimeInOrbit, language));
    }
    return text;
}

std::string ColumnStyleLine(const ColumnFlags& columns, const ReportContext& context, bool orbitMode)
{
    const auto& colors = context.colors->columns;
    const auto chosen = [&columns](int id) { return columns[static_cast<std::size_t>(id)]; };
    std::string text;
    // The number column has a cell of its own, so it needs a column style too, or every colour
    // would land one column to the left.
    if (context.numberedTable)
        text += ColStyle(colors[0]);
    for (int id = FeldLaunch; id <= FeldHafen; ++id)
        if (chosen(id))
            text += ColStyle(colors[static_cast<std::size_t>(id - 1)]);
    // In orbit mode the orbit spreads over three cells.
    if (chosen(FeldOrbit))
        for (int k = 0; k < (orbitMode ? 3 : 1); ++k)
            text += ColStyle(colors[16]);
    if (chosen(FeldOrbitstatus))
        text += ColStyle(colors[16]);
    if (chosen(FeldUmlaufszeit))
        text += ColStyle(colors[17]);
    if (chosen(FeldWiedereintritt))
        text += ColStyle(colors[18]);
    if (orbitMode)
        text += ColStyle(colors[19]);
    if (chosen(FeldErfolg))
        text += ColStyle(colors[20]);
    if (chosen(FeldErfolgsquote))
        text += ColStyle(colors[20]);
    return text;
}

void WriteSummaryTable(ReportFile& file, long successes, long total, bool percent, Color rowColor,
                       const std::optional<std::string>& period, const ReportContext& context)
{
    const Language language = context.language;
    const auto heading = [&](Label label) {
        file.line("      <th>" + std::string(ReportLabel(label, language)) + "</th>");
    };
    file.line("  <table summary=\"Gesamt\xFC"
              "bersicht\">");
    file.line("    <tr " + BgColor(context.colors->header));
    heading(Label::AllItems);
    heading(Label::Payloads);
    heading(Label::Success);
    if (percent)
        heading(Label::LaunchSuccessPercent);
    if (period)
        heading(Label::UsagePeriod);
    file.line("    </tr>");
    file.line("    <tr " + BgColor(rowColor));
    file.line("      <td>" + std::string(ReportLabel(Label::Summary, language)) + "</td>");
    file.line("      <td align=\"Right\">" + std::to_string(total) + "</td>");
    file.line("      <td align=\"Right\">" + std::to_string(successes) + "</td>");
    if (percent) {
        if (total == 0)
            file.line("      <td align=\"Right\">-</td>");
        else
            file.line("      <td align=\"Right\">" +
                      FormatFloat("%4.2f", static_cast<double>(successes) * 100.0 / static_cast<double>(total)) +
                      "</td>");
    }
    if (period)
        file.line("      <td>" + *period + "</td>");
    file.line("    </tr>");
    file.line("  </table>");
}

std::string ChartPathForHtml(const fs::path& chartFile, const fs::path& htmlFolder)
{
    fs::path relative = chartFile;
    if (!htmlFolder.empty()) {
        const fs::path candidate = chartFile.lexically_normal().lexically_relative(htmlFolder.lexically_normal());
        if (!candidate.empty())
            relative = candidate;
    }
    std::string text = relative.generic_string();
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

void ChartLink(ReportFile& file, const fs::path& chartFile, std::string_view altText, const ReportContext& context)
{
    // A file name is no HTML: escaped, so that a quote in it cannot end the attribute.
    file.line("  <img src=\"" + HtmlEscape(ChartPathForHtml(chartFile, context.folders.html)) + "\" alt=\"" +
              std::string(altText) + "\">");
}

std::string CopyTablesToClipboard(const fs::path& file)
{
    const TextLines lines = ReadTextLineViews(file);
    std::string text;
    bool collecting = false;
    for (const std::string_view line : lines.lines) {
        if (line.find("</body>") != std::string_view::npos)
            collecting = false;
        else if (line.find("<table") != std::string_view::npos)
            collecting = true;
        if (collecting) {
            text += line;
            text += "\r\n";
        }
    }
    return text;
}

} // namespace skyledger
