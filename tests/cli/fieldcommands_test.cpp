/*
 * Checks the field-based summary commands, which write HTML pages, CSV files and PNG charts into
 * an out folder under the fixture's home. Data-driven cases run one command each, then look for
 * expected pieces of the written file or for the expected exit code and error text. Further tests
 * check how pages name and link their pictures: page stem plus a running index. They also check
 * that year pages add a count table with a picture only when charts are asked for. Each test
 * relies on the mini log that the fixture imports in SetUp.
 */
#include "base/dates.h"
#include "base/files.h"
#include "minilogcli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

using Outcome = test::CliOutcome;

// Fixture whose outputs all go to home/out, so the helpers take bare file names.
class FieldCli : public test::MiniLogCli {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so that HOME is set and the mini log is imported before
        // any command runs.
        MiniLogCli::SetUp();
        fs::create_directories(out);
    }
    std::string file(const std::string& name) const { return (out / name).string(); }
    std::string text(const std::string& name) const { return readFileBytes(out / name); }

    // home is a member of the base class and is built before this initializer runs, so out can be
    // derived from it.
    fs::path out = home / "out";
};

} // namespace

TEST_F(FieldCli, PagesAndCsvFiles)
{
    struct Case {
        std::vector<std::string> args;
        const char* file;
        std::vector<const char*> contains;
    };
    // Each case holds the command line, the file it should produce and snippets that must appear
    // in that file.
    const Case cases[] = {
        {{"summary-field-html", file("f.html"), "--field", "13", "--success-stats", "--title", "By <i>family</i>"},
         "f.html",
         {"<h2>By <i>family</i></h2>", "<td>Atlas</td>", "<td>Thor</td>", "<th>Launch success [%]</th>", "</html>"}},
        {{"summary-field-html", file("g.html"), "--field", "8", "--group", "none", "--sort", "failures"},
         "g.html",
         {"<td>Thor Agena A* </td>", "<td>Mystery Rocket </td>"}},
        {{"payloads-field-html", file("p.html"), "--field", "13", "--min", "1"},
         "p.html",
         {"<td>Thor</td>", "<th>Payloads/Launch</th>", "      <td align=\"Right\"> 3.00</td>"}},
        {{"summary-year-field-html", file("y.html"), "--field", "15", "--minimum", "1", "--others", "Rest",
          "--new-page", "--footer", "--no-success-row"},
         "y.html",
         {"<th>1962</th>", "<td>Rest Payloads</td>", "</html>"}},
        {{"--lang", "de", "summary-field-csv", file("f.txt"), "--field", "13", "--newest", "--max", "1"},
         "f.csv",
         {"\"Tr\xE4gerfamilie\";\"Nutzlasten\"", "\"Thor\";1;"}},
        {{"summary-year-field-csv", file("y.csv"), "--field", "13", "--minimum", "0", "--success-stats"},
         "y.csv",
         {"\"Launch Family\";1957;1958;1959;1960;1961;1962;Launch success [%]", "\"Thor Payloads\";0;0;0;3;0;0;3",
          "\"Thor Success\";0;0;0;3;0;0;3"}},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        // ASSERT stops the test at the first command that fails, since its file would not exist to
        // read.
        ASSERT_EQ(o.code, 0) << c.file << ": " << o.err;
        const std::string written = text(c.file);
        for (const char* part : c.contains)
            EXPECT_NE(written.find(part), std::string::npos) << c.file << ": " << part << "\n" << written;
    }
    // Without --charts a page draws no picture.
    EXPECT_EQ(text("f.html").find("<img"), std::string::npos);
}

TEST_F(FieldCli, WrongFieldsAndOptions)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // find is case-sensitive, so each message is written with the exact capitalization its own
    // command uses, for example "Please select" for the year summary.
    const Case cases[] = {
        {{"summary-field-html", file("x.html"), "--field", "0"}, 1, "Please Select a Field!"},
        {{"summary-year-field-html", file("x.html"), "--field", "0"}, 1, "Please select a Field!"},
        {{"chart-field", "--png", file("x.png"), "--field", "0"}, 1, "Please Select a Field!"},
        {{"chart-two-dim", "--png", file("x.png"), "--row-field", "15", "--column-field", "0"},
         1,
         "Please Select a Field!"},
        {{"summary-field-html", file("x.html")}, 2, "Missing --field"},
        {{"summary-field-csv", file("x.csv"), "--field", "13", "--sort", "size"}, 2, "--sort takes"},
        {{"summary-field-csv", file("x.csv"), "--field", "13", "--max", "-3"}, 2, "--max takes a count"},
        {{"chart-field-date", "--png", file("x.png"), "--field", "13"}, 2, "needs --kind"},
        {{"chart-field-date", "--png", file("x.png"), "--field", "13", "--kind", "7"}, 2, "--kind takes"},
        {{"chart-field", "--png", file("x.png"), "--field", "13", "--kind", "donut"}, 2, "--kind takes pie, bars"},
        {{"chart-field", file("x.png"), "--field", "13"}, 2, "takes --png OUT"},
        {{"year-pages", file("i.shtml"), "--from", "1957", "--to", "1957", "--chart-fields", "5"}, 2, "13, 14"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.args.front() << " " << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    // Neither HTML case that refuses field 0 may leave a page behind.
    EXPECT_FALSE(fs::exists(out / "x.html"));
    // The success field is a field for the CSV files and the field-and-date chart.
    EXPECT_EQ(run({"summary-field-csv", file("s.csv"), "--field", "0"}).code, 0);
    EXPECT_NE(text("s.csv").find("\"x\";"), std::string::npos);
}

TEST_F(FieldCli, ChartsArePngPictures)
{
    const std::vector<std::vector<std::string>> charts = {
        {"chart-field", "--field", "13", "--kind", "pie"},
        {"chart-field", "--field", "15", "--success-stats"},
        {"chart-field-date", "--field", "0", "--kind", "4"},
        {"chart-payloads-field", "--field", "13"},
        {"chart-success-fields", "--field", "16"},
        {"chart-two-dim", "--row-field", "15", "--column-field", "13", "--kind", "bars"},
    };
    int n = 0;
    // args is a copy of each entry, so inserting the --png option does not change the charts
    // table.
    for (std::vector<std::string> args : charts) {
        // Pictures are numbered c0.png to c5.png in table order.
        const std::string png = file("c" + std::to_string(n++) + ".png");
        // The output option goes right after the command name, for example {"chart-field",
        // "--png", ".../c0.png", "--field", "13", ...}.
        args.insert(args.begin() + 1, {"--png", png});
        const Outcome o = run(args);
        ASSERT_EQ(o.code, 0) << args.front() << ": " << o.err;
        EXPECT_EQ(o.out, "Written " + png + "\n");
        // A PNG file starts with one byte and then the letters "PNG", so bytes 1 to 3 are
        // compared.
        EXPECT_EQ(readFileBytes(png).substr(1, 3), "PNG") << args.front();
    }
    // The payloads chart is saved as a PNG whatever the name says.
    const Outcome o = run({"chart-payloads-field", "--png", file("pf.txt"), "--field", "13"});
    // The printed path, with its .png extension, is the one actually written.
    EXPECT_EQ(o.out, "Written " + file("pf.png") + "\n");
}

TEST_F(FieldCli, PagesLinkTheirPictures)
{
    ASSERT_EQ(run({"summary-field-html", file("f.html"), "--field", "13", "--charts"}).code, 0);
    ASSERT_EQ(run({"payloads-field-html", file("p.html"), "--field", "13", "--charts"}).code, 0);
    // --new-page is given only for the year summary.
    ASSERT_EQ(run({"summary-year-field-html", file("y.html"), "--field", "13", "--charts", "--new-page"}).code, 0);
    // Without a chart folder in the settings the pictures go beside their page.
    EXPECT_NE(text("f.html").find("<img src=\"f0.png\" alt=\"Summarychart over Fields\">"), std::string::npos)
        << text("f.html");
    EXPECT_NE(text("p.html").find("alt=\"Payload over Fields\""), std::string::npos);
    EXPECT_NE(text("y.html").find("alt=\"Summarychart over Field and Date\""), std::string::npos);
    // The pictures are checked on disk too, not only as links in the pages.
    for (const char* png : {"f0.png", "p0.png", "y0.png"})
        EXPECT_EQ(readFileBytes(out / png).substr(1, 3), "PNG") << png;
}

TEST_F(FieldCli, YearPagesWithPictures)
{
    ASSERT_EQ(
        run({"year-pages", file("index.shtml"), "--from", "1960", "--to", "1960", "--chart-fields", "13,15"}).code, 0);
    std::string page = text("1960.shtml");
    EXPECT_NE(page.find("<th>Launch Family</th>"), std::string::npos);
    EXPECT_NE(page.find("<th>Nation</th>"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);

    // The range 1960 to 1961 writes one page per year, overwriting the 1960.shtml from the first
    // run.
    ASSERT_EQ(run({"year-pages", file("index.shtml"), "--from", "1960", "--to", "1961", "--charts"}).code, 0);
    page = text("1960.shtml");
    // All four count tables, each followed by its picture, numbered per page.
    for (const char* heading : {"Nation", "Launch Family", "Model", "Spaceport"})
        EXPECT_NE(page.find(std::string("<th>") + heading + "</th>"), std::string::npos) << heading;
    // The names are the year followed by the picture's index, 1960 giving 19600.png to 19603.png.
    for (const char* png : {"19600.png", "19601.png", "19602.png", "19603.png"}) {
        EXPECT_NE(page.find(std::string("<img src=\"") + png + "\" alt=\"Summarychart over Fields\">"),
                  std::string::npos)
            << png;
        EXPECT_EQ(readFileBytes(out / png).substr(1, 3), "PNG") << png;
    }
    // The 1961 page starts its numbering at 0 again.
    EXPECT_NE(text("1961.shtml").find("19610.png"), std::string::npos);
}
