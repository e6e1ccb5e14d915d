/*
 * Tests the command-line program end to end. Before every test, gtest runs the fixture's SetUp,
 * which imports a small launch log into a home folder. Each test then calls run with an argument
 * list and checks the exit code, stdout, stderr and the files that were written. In the cases
 * below, exit code 2 mostly marks a malformed command line and 1 a failure to read or write files
 * or data. Some tests rewrite launch.ldbf or skyledger.ini first, so later runs in the same test
 * see the changed data.
 */
#include "base/dates.h"
#include "base/files.h"
#include "io/recordfile.h"
#include "minilogcli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

using Outcome = test::CliOutcome;
using test::runCommandLine;

// Adds checks on the base fixture's import result, so a bad import shows up in every test.
class Cli : public test::MiniLogCli {
protected:
    void SetUp() override
    {
        // The base SetUp must run first because it fills imported.
        MiniLogCli::SetUp();
        // The mini log holds seven payload records.
        EXPECT_EQ(imported.out, "7 Entrys (Payloads) were processed.\n");
        EXPECT_EQ(imported.err, "2\n"); // catalogue line with a re-entry text that is no date
    }
};

} // namespace

TEST_F(Cli, ImportWritesTheCommonFolderFiles)
{
    // The data file is nothing but fixed-size records: 7 records of 416 bytes give exactly 2912
    // bytes, with no header or trailer.
    EXPECT_EQ(fs::file_size(home / "launch.ldbf"), 7u * 416u);
    // Compared as raw bytes, so the CRLF line ends and the leading empty line both matter.
    EXPECT_EQ(readFileBytes(home / "orbitmode.txt"), "\r\nDecayed\r\nIn orbit\r\nReentered\r\n");
    // Even though stderr reported a catalogue problem, no errors.txt is left in the home folder.
    EXPECT_FALSE(fs::exists(home / "errors.txt"));
}

TEST_F(Cli, StatusListAndExport)
{
    // The rate is the share of successes: 5 of 7 is 71.4 percent. The same holds below, where 2 of
    // 3 gives 66.7.
    EXPECT_EQ(run({"status"}).out, "7 Items, Number of Failures : 2 = 71.4\n");

    const Outcome list = run({"list"});
    // An empty result from compareGolden means the output matches the stored golden file.
    EXPECT_EQ(test::compareGolden("mini-list.txt", list.out), "");
    // German labels for fields 0, 8 and 20 plus a header row; the expected bytes are the UTF-8
    // encoding of the umlauts.
    const Outcome some = run({"--lang", "de", "list", "--fields", "0,8,20", "--header"});
    EXPECT_EQ(some.out.substr(0, some.out.find('\n')), "Erfolg\tTr\xC3\xA4gerrakete\tR\xC3\xBC"
                                                       "ckkehr");
    // The 31 bytes are exactly the first data row: a 3-byte check mark, a tab, the 15-character
    // name, a tab, a 10-character day.month.year date and the newline.
    EXPECT_EQ(some.out.substr(some.out.find('\n') + 1, 31), "\xE2\x88\x9A\tSputnik 8K71PS \t22.10.1961\n");

    // ASSERT, because the next check reads the exported file.
    ASSERT_EQ(run({"export-extended", (home / "ext.txt").string()}).code, 0);
    EXPECT_EQ(test::compareGolden("mini-extended-cli.txt", readFileBytes(home / "ext.txt")), "");

    // Given copy.txt, save-data writes copy.ldbf instead: the extension is replaced and no .txt
    // file appears.
    const Outcome saved = run({"save-data", (home / "copy.txt").string()});
    ASSERT_EQ(saved.code, 0) << saved.err;
    EXPECT_EQ(readFileBytes(home / "copy.ldbf"), readFileBytes(home / "launch.ldbf"));
    EXPECT_FALSE(fs::exists(home / "copy.txt"));
    // --data points the run at another data file; the copy yields the same status as the original.
    EXPECT_EQ(run({"--data", (home / "copy.ldbf").string(), "status"}).out, "7 Items, Number of Failures : 2 = 71.4\n");
}

TEST_F(Cli, FailuresChangeNothing)
{
    // Snapshot taken so the test can prove that no failing command changes the stored data.
    const std::string before = readFileBytes(home / "launch.ldbf");
    std::string badDate = readFileBytes(test::testData("mini-log.txt"));
    badDate.replace(badDate.find("1960 Sep 13"), 11, "1960 Feb 30");
    writeFileAtomic(home / "bad-date.txt", badDate);
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // Each case gives the arguments, the expected exit code and a substring that stderr must
    // contain. Note that a bad --now date gives 1, not 2.
    const Case cases[] = {
        {{"import", (home / "missing.txt").string()}, 1, "Cannot open file"},
        {{"import", test::testData("mini-log.txt").string(), "--satcat", (home / "none.txt").string()},
         1,
         "The satellite catalogue is needed"},
        {{"import", (home / "bad-date.txt").string(), "--satcat", test::testData("mini-satcat.txt").string()},
         1,
         "Line 5: \"1960 Feb 30\" is not a calendar date"},
        {{"--data", (home / "nothing.ldbf").string(), "status"}, 1, "does not exist"},
        {{"frobnicate"}, 2, "Unknown command frobnicate"},
        {{"list", "--fields", "0,99"}, 2, "--fields takes field ids"},
        {{"--lang", "fr", "status"}, 2, "--lang takes en or de"},
        {{"--now", "2020-13-01", "status"}, 1, "YYYY-MM-DD"},
        {{"import"}, 2, "Expected the launch-log file"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.args.front();
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    // After all the failing cases, the data file is still identical byte for byte.
    EXPECT_TRUE(readFileBytes(home / "launch.ldbf") == before);
}

TEST_F(Cli, AFileThatIsNoLaunchLogIsRefusedUnlessForced)
{
    const std::string before = readFileBytes(home / "launch.ldbf");
    std::string headless = readFileBytes(test::testData("mini-log.txt"));
    // Drops everything before the first record line, so the records stay but the header that marks
    // a launch log is gone.
    headless.erase(0, headless.find("1957 ALP"));
    writeFileAtomic(home / "headless.txt", headless);
    // The literal is split so the hex escape \x7F is not read together with the hex digits that
    // follow. Its size minus one keeps the embedded NULs but drops the terminator.
    const char elf[] = "\x7F"
                       "ELF\x02\x01\x01\0\0\0\n\x03\0>\0\x01\0\0\0\n";
    writeFileAtomic(home / "garbage.txt", std::string(elf, sizeof elf - 1));
    for (const char* file : {"headless.txt", "garbage.txt"}) {
        const Outcome refused = run({"import", (home / file).string(), "--satcat", test::testData("mini-satcat.txt")});
        EXPECT_EQ(refused.code, 1) << file;
        // The format message must open stderr, at position 0.
        EXPECT_EQ(refused.err.find("Wrong File Format!\n"), 0u) << refused.err;
        EXPECT_NE(refused.err.find("nothing was imported. (import --force reads it"), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.out.empty());
        // Every refusal leaves the data file untouched.
        EXPECT_TRUE(readFileBytes(home / "launch.ldbf") == before);
    }
    // --force imports the headless file anyway. It still prints the format warning before the
    // catalogue count, but all seven payloads are processed.
    const Outcome forced =
        run({"import", (home / "headless.txt").string(), "--satcat", test::testData("mini-satcat.txt"), "--force"});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_EQ(forced.out, "7 Entrys (Payloads) were processed.\n");
    EXPECT_EQ(forced.err, "Wrong File Format!\n2\n");
}

TEST_F(Cli, BytesAfterTheLastRecordAreReportedOnStderr)
{
    // Cuts the file to 3 whole records plus 200 bytes (1448 bytes). Loading keeps the 3 records,
    // warns about the rest and still exits 0.
    writeFileAtomic(home / "cut.ldbf", readFileBytes(home / "launch.ldbf").substr(0, 3 * 416 + 200));
    const Outcome o = run({"--data", (home / "cut.ldbf").string(), "status"});
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out, "3 Items, Number of Failures : 1 = 66.7\n");
    EXPECT_NE(o.err.find("the last 200 bytes are no whole record"), std::string::npos) << o.err;
}

TEST_F(Cli, OrbitSortsSelectionsAndGroupsTakeShortPerigees)
{
    // The records are edited through the record-file functions and saved, so the command-line runs
    // below see the altered orbits.
    LaunchTable records;
    CollectingSink sink;
    ASSERT_TRUE(loadRecordFile(home / "launch.ldbf", records, sink));
    records[1].orbit = "1x261 x 28.5";
    records[2].orbit = "x 7 x 1";
    saveRecordFile(home / "launch.ldbf", records);
    // Plain text order would put "1x261 x 28.5" first, because '1' sorts before 'x'; field 17
    // sorts by another rule.
    const Outcome sorted = run({"--sort", "17", "list", "--fields", "17"});
    ASSERT_EQ(sorted.code, 0) << sorted.err;
    EXPECT_NE(sorted.out.find("x 7 x 1\n1x261 x 28.5\n"), std::string::npos) << sorted.out;
    const Outcome selected = run({"--select-field", "17:start:  ", "list", "--fields", "17"});
    ASSERT_EQ(selected.code, 0) << selected.err;
    EXPECT_NE(selected.out.find("1x261 x 28.5\n"), std::string::npos) << selected.out;
    // Grouping on field 17 must also cope with the altered orbit strings.
    const Outcome grouped = run({"table-grouped-html", (home / "grouped.html").string(), "--field", "17"});
    EXPECT_EQ(grouped.code, 0) << grouped.err;
}

TEST_F(Cli, TableOutputsWriteTheirFiles)
{
    const std::string out = (home / "out").string();
    fs::create_directories(out);
    struct Case {
        std::vector<std::string> args;
        const char* file;
        const char* contains;
    };
    // Each case gives the command, the file to read back and a substring that file must contain.
    const Case cases[] = {
        {{"table-html", out + "/t.html", "--columns", "1,5", "--title", "Mini", "--new-page", "--footer"},
         "t.html",
         "<h1>Mini</h1>"},
        {{"table-selected-html", out + "/s.html", "--from", "2", "--to", "3", "--columns", "5", "--new-page"},
         "s.html",
         "Vanguard"},
        {{"table-grouped-html", out + "/g.html", "--field", "13", "--columns", "5", "--new-page"}, "g.html", "Thor"},
        {{"year-pages", out + "/index.shtml", "--from", "1957", "--to", "1962", "--columns", "5"},
         "1960.shtml",
         "1960"},
        {{"table-csv", out + "/t.csv", "--columns", "0,5"}, "t.csv", "\"1-y ISZ \""},
        {{"payloads-launcher-html", out + "/pl.html", "--columns", "5", "--new-page"}, "pl.html", "Launches of Thor"},
        {{"orbit-table-html", out + "/o.html", "--orbit-sort", "0:up", "--columns", "5,17", "--new-page"},
         "o.html",
         "Samos"},
        {{"reentered-table-html", out + "/r.html", "--columns", "5,17", "--new-page"}, "r.html", "Discoverer 15"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        // ASSERT stops the loop before it reads a file that a failed command never wrote.
        ASSERT_EQ(o.code, 0) << c.args.front() << ": " << o.err;
        const std::string text = readFileBytes(home / "out" / c.file);
        EXPECT_NE(text.find(c.contains), std::string::npos) << c.args.front();
    }
    EXPECT_TRUE(fs::exists(home / "out" / "index.shtml"));
    // Samos <2> & "Co" stays text on the page.
    EXPECT_NE(readFileBytes(home / "out" / "t.html").find("Samos &lt;2&gt; &amp; &quot;Co&quot;"), std::string::npos);

    // A folder that does not exist gives exit 1, not 2.
    const Outcome missing = run({"table-html", (home / "no/such/folder/t.html").string(), "--new-page"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("Can't Write in File"), std::string::npos) << missing.err;
    // A --from beyond --to is a command-line error.
    EXPECT_EQ(run({"table-selected-html", out + "/x.html", "--from", "3", "--to", "1"}).code, 2);
    EXPECT_EQ(run({"table-grouped-html", out + "/x.html", "--field", "13", "--group", "bogus"}).code, 2);
}

TEST_F(Cli, DateSummariesWriteTheirFiles)
{
    const std::string out = (home / "sum").string();
    fs::create_directories(out);
    struct Case {
        std::vector<std::string> args;
        const char* file;
        const char* contains;
    };
    const Case cases[] = {
        {{"summary-year-html", out + "/y.html", "--new-page"}, "y.html", "<td>1960</td>"},
        {{"payloads-year-html", out + "/p.html", "--new-page"}, "p.html", "1961"},
        {{"summary-month-html", out + "/m.html", "--new-page"}, "m.html", "September"},
        {{"summary-day-html", out + "/d.html", "--new-page"}, "d.html", "<td>31</td>"},
        {{"summary-dayinyear-html", out + "/dy.html", "--new-page"}, "dy.html", "13.09"},
        {{"--lang", "de", "summary-weekday-html", out + "/w.html", "--gmt", "-5", "--new-page"}, "w.html", "Sonntag"},
        {{"summary-year-csv", out + "/y.txt", "--cumulated"}, "y.csv", "\"1960\";3;3;"},
        {{"summary-month-csv", out + "/m.csv"}, "m.csv", "\"September\""},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        ASSERT_EQ(o.code, 0) << c.args.front() << ": " << o.err;
        const std::string text = readFileBytes(home / "sum" / c.file);
        EXPECT_NE(text.find(c.contains), std::string::npos) << c.file << "\n" << text.substr(0, 600);
    }
}

TEST_F(Cli, ChartsArePngPictures)
{
    for (const char* command : {"chart-year", "chart-month", "chart-weekday"}) {
        const fs::path png = home / (std::string(command) + ".png");
        const Outcome o = run({command, "--png", png.string(), "--kind", "1"});
        ASSERT_EQ(o.code, 0) << command << ": " << o.err;
        // A PNG signature has the letters PNG at bytes 1 to 3.
        EXPECT_EQ(readFileBytes(png).substr(1, 3), "PNG") << command;
    }
    const Outcome pie = run({"chart-year", "--png", (home / "pie.png").string(), "--kind", "3"});
    EXPECT_EQ(pie.code, 2); // the year chart has no pie: a wrong command line
    // chart-month without --png is a command-line error.
    EXPECT_EQ(run({"chart-month", "--kind", "1"}).code, 2);
    const Outcome page = run({"summary-year-html", (home / "y.html").string(), "--charts", "--new-page"});
    ASSERT_EQ(page.code, 0) << page.err;
    EXPECT_NE(readFileBytes(home / "y.html").find("<img src="), std::string::npos);
}

TEST_F(Cli, StepsRunInTheOrderGiven)
{
    // Both Thor records succeeded: 2 of 2 is 100.0.
    EXPECT_EQ(run({"--select-field", "13:start:Thor", "status"}).out, "2 Items, Number of Failures : 0 = 100.0\n");
    // Only the two failed records remain; field 1 is printed for each.
    EXPECT_EQ(run({"--only-failures", "list", "--fields", "1"}).out, "1957-F01\n1962-U01\n");
    // Steps apply left to right: sort by field 5 first, then keep the first 2 records.
    EXPECT_EQ(run({"--sort", "5", "--first", "2", "list", "--fields", "5"}).out, "1-y ISZ \nDiscoverer 15 \n");
    // A range whose from and to are the same day keeps the 3 records launched that day.
    EXPECT_EQ(run({"--select-date", "1960-09-13:1960-09-13", "status"}).out.substr(0, 7), "3 Items");
    // One record per family (the first of each in the family key order), then in date order.
    EXPECT_EQ(run({"--first-per", "13", "list", "--fields", "13"}).out, "R-7\nVanguard\nThor-Delta\nAtlas\nUNK\n");
    EXPECT_EQ(run({"--last-per", "13:none:2", "list", "--fields", "5"}).out, "Discoverer 15 \n");
    EXPECT_EQ(run({"--first-per", "13:bogus", "status"}).code, 2);
    // A pattern that fails to compile is a run failure (1), and the message from the regex engine
    // names the parenthesis.
    const Outcome bad = run({"--select-field", "5:regex:(", "status"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("parenthesis"), std::string::npos) << bad.err;
    // An unknown match mode, like a non-numeric count below, is a command-line error.
    EXPECT_EQ(run({"--select-field", "5:fuzzy:x", "status"}).code, 2);
    EXPECT_EQ(run({"--first", "x", "status"}).code, 2);
}

TEST_F(Cli, AMissingChartFolderLeavesTheSummaryPageWhole)
{
    // Points the chart output folder at one that does not exist.
    writeTextLines(home / "skyledger.ini",
                   {"[ChartSettingsForm]", "outputdircharts=" + (home / "no/such/charts/").string()});
    const Outcome o = run({"summary-year-html", (home / "y.html").string(), "--charts", "--new-page", "--footer"});
    EXPECT_EQ(o.code, 1) << o.err; // the picture asked for was not written
    EXPECT_NE(o.err.find("Cannot write file"), std::string::npos) << o.err;
    const std::string page = readFileBytes(home / "y.html");
    // The missing picture leaves out its img tag, but the page is still complete up to </html>.
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
}

TEST_F(Cli, PicturesGoBesideThePageUnlessAChartFolderIsSet)
{
    const fs::path pages = home / "pages";
    fs::create_directories(pages);
    // With no chart folder set, pictures go beside the page and are named after its stem plus an
    // index, as in y0.png.
    ASSERT_EQ(run({"summary-year-html", (pages / "y.html").string(), "--charts", "--new-page"}).code, 0);
    EXPECT_TRUE(fs::exists(pages / "y0.png"));
    EXPECT_NE(readFileBytes(pages / "y.html").find("<img src=\"y0.png\""), std::string::npos);

    const fs::path charts = home / "charts";
    fs::create_directories(charts);
    // With outputdircharts set, the picture goes into that folder, and the page links to it by a
    // path relative to the page, ../charts/z0.png.
    writeTextLines(home / "skyledger.ini", {"[ChartSettingsForm]", "outputdircharts=" + charts.string()});
    ASSERT_EQ(run({"summary-year-html", (pages / "z.html").string(), "--charts", "--new-page"}).code, 0);
    EXPECT_TRUE(fs::exists(charts / "z0.png"));
    EXPECT_NE(readFileBytes(pages / "z.html").find("<img src=\"../charts/z0.png\""), std::string::npos);
}

TEST(CliHelp, ListsTheCommands)
{
    // Uses no fixture: the help output needs no home folder or data.
    const Outcome o = runCommandLine({"--help"});
    EXPECT_EQ(o.code, 0);
    for (const char* command : {"import", "export-extended", "status", "list", "save-data", "--home", "--now",
                                "table-html", "year-pages", "table-csv", "summary-weekday-html", "summary-year-csv"})
        EXPECT_NE(o.out.find(command), std::string::npos) << command;
    // An empty command line is a command-line error.
    EXPECT_EQ(runCommandLine({}).code, 2);
}
