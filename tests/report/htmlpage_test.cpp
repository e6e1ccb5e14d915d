/*
 * Checks the HTML page writer: the page head and end, the launch-table heading row and column
 * styles, summary tables, chart links, copying tables for the clipboard, frame texts, labels, and
 * number and date texts. Most tests build a ReportFixture and write into a file in its temporary
 * folder through a ReportFile. They then read the bytes back and compare them with a golden file
 * or with expected text whose lines end in CRLF. Colour values come out with their low byte first,
 * so 0x00CCFF is written as FFCC00. A page needs openPage before its blocks and closePage after
 * them, as writeBlocks does.
 */
#include "report/htmlpage.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"

#include "base/errors.h"
#include "reportfixture.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

std::string writeBlocks(ReportFixture& f, bool newPage, bool footer)
{
    const fs::path file = f.file("blocks.html");
    ReportFile page = openPage(file, newPage, f.context);
    writeTableStart(page, f.context.columns, f.context);
    // Closes the table that writeTableStart opened, so the summary table follows it rather than
    // sitting inside it.
    page.line("  </table>");
    writeSummaryTable(page, 2, 3, true, f.colors.header, std::string("1957 &ndash; 1959"), f.context);
    closePage(page, footer, f.context);
    return readFileBytes(file);
}

} // namespace

TEST(HtmlPage, NewPageHeadAndEnd)
{
    ReportFixture f;
    EXPECT_EQ(compareGolden("report/page-blocks.html", writeBlocks(f, true, true)), "");
}

TEST(HtmlPage, HeaderOffAppendsToAnExistingPage)
{
    ReportFixture f;
    // The second call, with newPage false, keeps the first page byte for byte and adds its blocks
    // after it, with no second head or html end; the added part starts right at the launch table.
    const std::string first = writeBlocks(f, true, true);
    const std::string both = writeBlocks(f, false, false);
    ASSERT_EQ(both.substr(0, first.size()), first);
    const std::string added = both.substr(first.size());
    EXPECT_EQ(added.find("<head>"), std::string::npos);
    EXPECT_EQ(added.find("</html>"), std::string::npos);
    EXPECT_EQ(added.rfind("  <table summary=\"Skyledgerconverter Launch Table\">\r\n", 0), 0u);
}

TEST(HtmlPage, HeaderOffAndNoFileWritesTheHead)
{
    ReportFixture f;
    // With newPage false and no file yet, the head is written anyway. The cleared title leaves an
    // empty title element and no h1 heading, and footer false leaves the body open.
    f.context.page.title.clear();
    const std::string text = writeBlocks(f, false, false);
    EXPECT_EQ(text.rfind("<!DOCTYPE HTML PUBLIC", 0), 0u);
    EXPECT_NE(text.find("<title></title>\r\n"), std::string::npos);
    EXPECT_EQ(text.find("<h1>"), std::string::npos);
    EXPECT_EQ(text.find("</body>"), std::string::npos);
}

TEST(HtmlPage, SaveDialog)
{
    ReportFixture f;
    const SaveDialogSetup setup = htmlSaveDialogSetup(f.context);
    EXPECT_EQ(setup.typeName, "HTML");
    EXPECT_EQ(setup.masks, (std::vector<std::string>{"*.htm", "*.html", "*.shtml"}));
    EXPECT_EQ(setup.defaultExtension, "html");
    EXPECT_EQ(setup.folder, f.context.folders.html);
}

TEST(HtmlPage, ColorsAsRrggbb)
{
    // bgColor reverses the byte order, so 0x00CCFF gives #FFCC00, and the text also closes the tag
    // with '>'.
    EXPECT_EQ(bgColor(0x00CCFF), "bgcolor=\"#FFCC00\">");
    ReportFixture f;
    f.context.columns.fill(false);
    f.context.columns[FieldId::Launch] = true;
    f.colors.columns[0] = 0x00CCFF;
    // With only the Launch column chosen, a single col element is written, coloured by column slot
    // 0.
    EXPECT_EQ(columnStyleLine(f.context.columns, f.context), "      <col style=\"background-color: FFCC00\">");
}

TEST(HtmlPage, HeadingRowAndColumnStyles)
{
    ReportFixture f;
    f.context.columns.fill(false);
    for (const FieldId id : {FieldId::Launch, FieldId::Orbit, FieldId::OrbitStatus, FieldId::Reentry, FieldId::Success})
        f.context.columns[id] = true;
    // Each column colour is set to its own slot index, so the col lines show which slot each
    // column uses.
    for (int i = 0; i < kFieldCount; ++i)
        f.colors.columns[static_cast<std::size_t>(i)] = i;
    struct Case {
        bool numbered, orbit;
        Language language;
        std::string header, styles;
    };
    const auto col = [](int k) { return "      <col style=\"background-color: " + htmlColor(k) + "\">"; };
    // In the first case Orbit Status and Orbit both use slot 16, Reentry uses 18 and Success uses
    // 20, and Orbit is one column. The second case adds a numbered column on slot 0. Its orbit
    // flag splits Orbit into three columns and adds an in-orbit column on slot 19, and its
    // headings are German.
    const Case cases[] = {
        {false, false, Language::English,
         "    <tr bgcolor=\"#FFCC00\">      <th>Launch ID</th>\r\n      <th>Orbit Status</th>\r\n      "
         "<th>Orbit</th>\r\n      <th>Reentry</th>\r\n      <th>Success</th>\r\n",
         col(0) + col(16) + col(16) + col(18) + col(20)},
        {true, true, Language::German,
         "    <tr bgcolor=\"#FFCC00\">      <th>Nr.</th>\r\n      <th>Startnummer</th>\r\n      <th>Orbit "
         "Status</th>\r\n      <th>Perig\xE4um</th>\r\n      <th>Apog\xE4um</th>\r\n      <th>Inklination</th>\r\n  "
         "    <th>R\xFC"
         "ckkehr</th>\r\n      <th>Im Orbit</th>\r\n      <th>Erfolg</th>\r\n",
         col(0) + col(0) + col(16) + col(16) + col(16) + col(16) + col(18) + col(19) + col(20)},
    };
    for (const Case& c : cases) {
        f.context.numberedTable = c.numbered;
        f.context.language = c.language;
        EXPECT_EQ(launchHeaderRow(f.context.columns, f.context, c.orbit), c.header);
        EXPECT_EQ(columnStyleLine(f.context.columns, f.context, c.orbit), c.styles);
    }
}

TEST(HtmlPage, SummaryTableWithoutItems)
{
    ReportFixture f;
    f.context.language = Language::German;
    const fs::path file = f.file("summary.html");
    {
        ReportFile page(file, ReportFile::Mode::Create);
        // With zero counts the percentage cell holds '-', and the row colour 0x123456 appears as
        // #563412, its bytes reversed.
        writeSummaryTable(page, 0, 0, true, 0x123456, std::nullopt, f.context);
        page.close();
    }
    const std::string text = readFileBytes(file);
    EXPECT_EQ(text, "  <table summary=\"Gesamt\xFC"
                    "bersicht\">\r\n    <tr bgcolor=\"#FFCC00\">\r\n      <th>Gesamt</th>\r\n      "
                    "<th>Nutzlasten</th>\r\n      <th>Erfolge</th>\r\n      <th>Erfolgreich [%]</th>\r\n    </tr>\r\n "
                    "   <tr bgcolor=\"#563412\">\r\n      <td>Gesamt</td>\r\n      <td align=\"Right\">0</td>\r\n   "
                    "   <td align=\"Right\">0</td>\r\n      <td align=\"Right\">-</td>\r\n    </tr>\r\n  </table>\r\n");
}

TEST(HtmlPage, ChartLinkRelativeToThePage)
{
    struct Case {
        fs::path chart, html;
        std::string src;
    };
    // The chart path becomes relative to the HTML folder, with or without a trailing separator,
    // and climbs with '..' when the chart lies beside that folder. An empty HTML folder leaves the
    // path absolute.
    const Case cases[] = {
        {"/out/html/charts/years0.png", "/out/html/", "charts/years0.png"},
        {"/out/html/years0.png", "/out/html", "years0.png"},
        {"/out/charts/years0.png", "/out/html/", "../charts/years0.png"},
        {"/out/charts/years0.png", "", "/out/charts/years0.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chartPathForHtml(c.chart, c.html), c.src) << c.chart;

    ReportFixture f;
    const fs::path file = f.file("chart.html");
    {
        ReportFile page(file, ReportFile::Mode::Create);
        // chartLink escapes the quote in the file name and makes the path relative to the page
        // file's folder; here that is the fixture folder, so the chart subfolder gives charts/.
        chartLink(page, f.context.folders.chart / "a\"b0.png", "Date chart");
        page.close();
    }
    EXPECT_EQ(readFileBytes(file), "  <img src=\"charts/a&quot;b0.png\" alt=\"Date chart\">\r\n");

    // A page written in another folder links the picture from where the page is.
    const fs::path elsewhere = f.context.folders.html / "pages";
    fs::create_directories(elsewhere);
    {
        ReportFile page(elsewhere / "page.html", ReportFile::Mode::Create);
        chartLink(page, f.context.folders.chart / "y0.png", "Date chart");
        page.close();
    }
    EXPECT_EQ(readFileBytes(elsewhere / "page.html"), "  <img src=\"../charts/y0.png\" alt=\"Date chart\">\r\n");
}

TEST(HtmlPage, copyTablesToClipboard)
{
    ReportFixture f;
    const fs::path file = f.file("two.html");
    {
        ReportFile page = openPage(file, true, f.context);
        page.line("<p>before</p>");
        page.line("  <table>");
        page.line("  </table>");
        page.line("<p>between</p>");
        // A line holding </body> ends the copied run, even though it starts a table, and copying
        // resumes only at the next table line, so this line and the next one are missing from the
        // result.
        page.line("  <table summary=\"x\"></body>");
        page.line("<p>skipped</p>");
        page.line("  <table>");
        page.line("  </table>");
        closePage(page, true, f.context);
    }
    // The copied text runs from the first table to the end of the page. It takes in the footer
    // date, the end comment and the frame's end text, but not the lines that close the page.
    EXPECT_EQ(copyTablesToClipboard(file), "  <table>\r\n  </table>\r\n<p>between</p>\r\n  <table>\r\n  </table>\r\n"
                                           "<p>Datum: 01.01.2021</p>\r\n<!-- Skyledgerconverterende-->\r\n\r\n"
                                           "<div>bottom</div>\r\n\r\n\r\n");
}

TEST(HtmlPage, MissingFolderGivesTheWriteMessage)
{
    ReportFixture f;
    const fs::path file = f.file("no-such-folder") / "table.html";
    try {
        // The missing folder makes openPage throw an Error whose text has three lines: the
        // message, the file path and the system's reason.
        openPage(file, true, f.context);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't Write in File\n" + file.string() + "\nNo such file or directory");
    }
}

TEST(HtmlPage, FrameTextsFromTheCommonFolder)
{
    TempDir dir;
    EXPECT_EQ(loadHtmlFrameTexts(dir.path()).head, ""); // missing files give empty texts
    // After a save and a load, a head without a final CRLF gets one, a body that already ends in
    // CRLF is kept as it is, and an empty end stays empty.
    saveHtmlFrameTexts(dir.path(), {"<link rel=\"x\">", "a\r\nb\r\n", ""});
    const HtmlFrameTexts texts = loadHtmlFrameTexts(dir.path());
    EXPECT_EQ(texts.head, "<link rel=\"x\">\r\n");
    EXPECT_EQ(texts.body, "a\r\nb\r\n");
    EXPECT_EQ(texts.end, "");
}

TEST(HtmlPage, LabelsInBothLanguages)
{
    EXPECT_EQ(reportLabel(Label::AllItems, Language::English), "All items");
    EXPECT_EQ(reportLabel(Label::FollowYear, Language::German), "N\xE4"
                                                                "chstes Jahr");
    EXPECT_EQ(reportLabel(Label::YearIndex, Language::German), "Jahres\xFC"
                                                               "bersicht");
    EXPECT_EQ(reportLabel(Label::Summ, Language::German), "Anzahl");
    EXPECT_EQ(reportLabel(Label::Active, Language::German), "Aktiv von ... bis");
}

TEST(ReportText, Numbers)
{
    // Numbers show up to 15 significant digits, small values use exponent form without padding,
    // and zero prints as 0.
    EXPECT_EQ(generalFloatText(100), "100");
    EXPECT_EQ(generalFloatText(200.0 / 3), "66.6666666666667");
    EXPECT_EQ(generalFloatText(0.00001), "1E-5");
    EXPECT_EQ(generalFloatText(0), "0");
    EXPECT_EQ(formatFloat("%4.2f", 2.0 / 3), "0.67");
    EXPECT_EQ(htmlEscape("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
    // Date values count days, so adding 0.5 gives noon. A whole day prints the date alone, day
    // first.
    EXPECT_EQ(dateTimeText(encodeDate(2021, 1, 1) + 0.5), "01.01.2021 12:00:00");
    EXPECT_EQ(dateTimeText(encodeDate(2021, 1, 1)), "01.01.2021");
}
