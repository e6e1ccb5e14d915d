// The command line's contract: help texts, exit statuses and the selection steps that match the
// desktop program's dialogs (checked against the same selection replayed from a script).

#include "base/files.h"
#include "session/commandtable.h"
#include "minilogcli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

using Outcome = test::CliOutcome;

class CliContract : public test::MiniLogCli {
protected:
    static Outcome runPlain(const std::vector<std::string>& args) { return test::runCommandLine(args); }
    // The launch dates (field 2) and satcat numbers (field 7) of the selection after `steps`.
    std::string selection(std::vector<std::string> steps)
    {
        steps.insert(steps.end(), {"list", "--fields", "2,7"});
        const Outcome o = run(steps);
        EXPECT_EQ(o.code, 0) << o.err;
        EXPECT_EQ(o.err, "");
        return o.out;
    }
    // A script of one step: its kind and the lines of its section.
    fs::path script(int kind, const std::string& controls)
    {
        const fs::path file = home / ("step" + std::to_string(++m_scripts) + ".script");
        writeFileAtomic(file, "[Schritt1]\r\nSektionVorhanden=1\r\n" + controls + "[Steps]\r\nNumber1=" +
                                  std::to_string(kind) + "\r\nSchrittzahl=1\r\n[Check]\r\nWroteSuccesful=1\r\n");
        return file;
    }
    int m_scripts = 0;
};

} // namespace

TEST_F(CliContract, HelpTexts)
{
    const Outcome all = run({"--help"});
    EXPECT_EQ(all.code, 0);
    EXPECT_EQ(test::compareGolden("cli/help.txt", all.out), "");
    for (const char* command : {"summary-weekday-html", "chart-weekday", "table-html", "summary-field-html",
                                "summary-month-csv", "chart-orbit-classes"}) {
        const Outcome one = run({command, "--help"});
        EXPECT_EQ(one.code, 0) << command;
        EXPECT_EQ(one.err, "") << command;
        EXPECT_EQ(test::compareGolden(std::string("cli/help-") + command + ".txt", one.out), "") << command;
    }
    // Every command of the command table has its own help, before anything is loaded or written.
    for (const CommandEntry& entry : commandTable()) {
        const std::string command(entry.cliCommand);
        if (command.empty() || command.front() == '-')
            continue;
        const Outcome one = run({command, "--help", "--png"});
        EXPECT_EQ(one.code, 0) << command;
        EXPECT_EQ(one.out.find("Usage: skyledger-cli [OPTIONS] [STEP ...] " + command + " ARGS\n"), 0u) << one.out;
    }
}

TEST_F(CliContract, NothingWrittenIsAFailure)
{
    const fs::path page = home / "pages" / "years.html";
    fs::create_directory(home / "pages");
    // A picture that cannot be written: its file name is taken by a folder.
    ASSERT_EQ(run({"summary-year-html", page.string(), "--charts", "--new-page"}).code, 0);
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(home / "pages"))
        if (entry.path().extension() == ".png")
            pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 1u);
    fs::remove(pictures.front());
    fs::create_directory(pictures.front());

    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {{"summary-year-html", page.string(), "--charts", "--new-page"}, 1, pictures.front().filename().string()},
        {{"chart-year", "--png", (home / "no folder" / "y.png").string()}, 1, "y.png"},
        {{"chart-year", "--png", (home / "y.png").string(), "--kind", "3"}, 2, "--kind takes a chart kind 0 to 2"},
        {{"chart-month", "--png", (home / "m.png").string(), "--kind", "4"}, 2, "--kind takes a chart kind 0 to 3"},
        {{"summary-month-html", page.string(), "--charts", "--chart-kind", "9"}, 2, "--chart-kind takes a chart kind"},
        {{"chart-weekday", "--png", (home / "w.png").string(), "--gmt", "Mars"}, 2, "--gmt takes a number of hours"},
        {{"summary-weekday-html", page.string(), "--gmt", "x"}, 2, "--gmt takes a number of hours"},
        {{"--select-date", "1960-01-01:1961-12-31:sometimes", "status"}, 2, "--select-date takes FROM:TO"},
        {{"--day", "1960-09-13:include", "status"}, 2, "--day takes YYYY-MM-DD[:exclude]"},
        {{"--orbit-select", "8:0:1", "status"}, 2, "--orbit-select takes a CHOICE of 0 to 7"},
        {{"--select-date", "1960-02-30:1961-12-31", "status"}, 2, "--select-date takes dates as YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.args.front() << ' ' << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_FALSE(fs::exists(home / "y.png"));
    EXPECT_TRUE(fs::exists(page)); // the page itself was written

    // A script step that fails fails the run as well: "Only first 0 entries", then "Exclude
    // Secondary Payloads" on the empty selection.
    const fs::path failing = home / "failing.script";
    writeFileAtomic(failing, "[Schritt1]\r\nNumber1=0\r\n[Steps]\r\nNumber1=5\r\nNumber2=3\r\nSchrittzahl=2\r\n"
                             "[Check]\r\nWroteSuccesful=1\r\n");
    const Outcome o = run({"--script", failing.string(), "status"});
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "No Records selected!\n");
}

TEST_F(CliContract, WeekdayChartTakesThePlaceNames)
{
    const Outcome o = run({"chart-weekday", "--png", (home / "w.png").string(), "--gmt", "Japan, Woomera, Korea"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "Written " + (home / "w.png").string() + "\n");
    EXPECT_TRUE(fs::exists(home / "w.png"));
}

// Each step matches the dialog it stands for: the same selection comes from a script that holds
// that dialog's controls.
TEST_F(CliContract, StepsMatchTheirScripts)
{
    struct Case {
        std::vector<std::string> steps;
        int kind;
        std::string controls;
        std::size_t rows;
    };
    const Case cases[] = {
        // 1960-01-01 to 1961-12-31 without secondary payloads
        {{"--select-date", "1960-01-01:1961-12-31:exclude-multiple"},
         1,
         "startdate=21916\r\nenddate=22646.99999\r\nSelectionMode=0\r\nexclude=1\r\nisreentrydate=0\r\n",
         2},
        // the dialog's floor: re-entry dates from "1950" leave out the records that never re-entered
        {{"--select-date", "1950-01-01:1970-01-01:reentry"},
         1,
         "startdate=18264\r\nenddate=25569.99999\r\nSelectionMode=0\r\nexclude=0\r\nisreentrydate=1\r\n",
         2},
        // "Thor" leaves out the catalogue number beginning with "A" unless +with-a-satcat
        {{"--select-field", "13:start:Thor", "--select-date", "1957-01-01:1958-01-01:or"}, 0, "", 4},
        {{"--select-field", "13:start:Thor", "--select-date", "1960-09-13:1960-09-13:and:exclude-multiple"}, 0, "", 1},
        {{"--select-date", "1960-09-13:1960-09-13:not"}, 0, "", 4},
        {{"--day", "1960-09-13:exclude"}, 2, "SelectedDate=22172\r\nexclude=1\r\n", 1},
        {{"--day", "1960-09-13"}, 2, "SelectedDate=22172\r\nexclude=0\r\n", 3},
        // "Days in Orbit" -1: the payloads with a known orbit still in orbit
        {{"--orbit-select", "5:-1:-1"}, 10, "lowparam=-1\r\nhighparam=-1\r\nselection=5\r\n", 1},
    };
    for (const Case& c : cases) {
        const std::string byStep = selection(c.steps);
        EXPECT_EQ(static_cast<std::size_t>(std::count(byStep.begin(), byStep.end(), '\n')), c.rows) << c.steps[0];
        if (c.controls.empty())
            continue;
        EXPECT_EQ(selection({"--script", script(c.kind, c.controls).string()}), byStep)
            << c.steps[0] << ' ' << c.steps[1];
    }
}

TEST_F(CliContract, CountsAndValuesOnTheCurrentSelection)
{
    const std::string all = selection({});
    EXPECT_EQ(selection({"--first", "-3"}), all); // a negative count changes nothing
    EXPECT_EQ(selection({"--last", "-1"}), all);
    EXPECT_EQ(selection({"--script", script(5, "Number1=-2\r\n").string()}), all);
    // First and last per value work on the current selection: an empty one stays empty.
    EXPECT_EQ(run({"--select-field", "13:start:Nothing", "--first-per", "13", "status"}).out,
              run({"--select-field", "13:start:Nothing", "status"}).out);
    EXPECT_NE(selection({"--select-field", "13:start:Thor", "--last-per", "13:none"}), "");
}
