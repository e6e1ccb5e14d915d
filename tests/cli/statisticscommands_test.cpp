/*
 * Drives the command-line statistics pages: date, min/max, two-dimensional, orbit-class, section,
 * failure and complete reports. Each command in a table is run against the fixture's mini log, and
 * its HTML output is searched for one identifying string. With --charts the pages also write PNG
 * pictures beside themselves. A second table checks usage errors (exit 2) and refusals from the
 * statistics code (exit 1), and that no output file exists afterwards.
 */
#include "base/dates.h"
#include "base/files.h"
#include "base/strings.h"
#include "minilogcli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

using Outcome = test::CliOutcome;

class StatisticsCli : public test::MiniLogCli {
protected:
    std::string png(const std::string& name) const { return (home / name).string(); }
};

using test::isPng;

} // namespace

TEST_F(StatisticsCli, EveryPageIsWritten)
{
    // All pages go into a folder created in advance.
    const std::string html = (home / "html").string();
    fs::create_directories(home / "html");
    struct Case {
        std::vector<std::string> args;
        const char* needle;
    } cases[] = {
        {{"date-stats-html", html + "/dates.html", "--title", "Dates", "--new-page", "--footer"}, "<h2>Dates</h2>"},
        {{"minmax-html", html + "/minmax.html", "--field", "13", "--sort", "max"}, "<th>Min</th><th>Max</th>"},
        {{"two-dim-html", html + "/two.html", "--row-field", "13", "--column-field", "15", "--charts"},
         "Two DimensionalSummarychart over Fields"},
        {{"orbit-classes-html", html + "/orbits.html", "--classes", "2"}, "<th>Gesamt</th>"},
        {{"sections-html", html + "/sections.html", "--sections", "2", "--charts"}, "<th>All items</th>"},
        {{"failures-html", html + "/failures.html", "--charts"}, "<th>Continues Successes</th>"},
        {{"complete-html", html + "/complete.html", "--field", "13", "--sections", "year,field,payloads-field",
          "--pictures", "trend"},
         "Trendchart"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        ASSERT_EQ(o.code, 0) << c.args[0] << ": " << o.err;
        // The second argument of each case is the page's output path, which is read back.
        EXPECT_NE(readFileBytes(c.args[1]).find(c.needle), std::string::npos) << c.args[0];
    }
    // --charts writes the picture beside its page under the page's stem.
    EXPECT_TRUE(isPng(home / "html" / "failures.png"));
    EXPECT_TRUE(isPng(home / "html" / "sections.png"));
    const std::string complete = readFileBytes(home / "html" / "complete.html");
    // The complete page combines several sections but must hold exactly one closing html tag, so
    // the first and last matches coincide.
    EXPECT_EQ(complete.find("</html>"), complete.rfind("</html>"));
}

TEST_F(StatisticsCli, WrongCommandLinesAndRefusals)
{
    // The png helper only joins a name onto the home, so it also serves for an HTML path.
    const std::string out = png("x.html");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{"complete-html", out, "--field", "13", "--sections", "year,weeks"}, 2, "--sections takes items of"},
        {{"complete-html", out, "--field", "13", "--pictures", "pie"}, 2, "--pictures takes items of"},
        {{"complete-html", out}, 2, "Missing --field"},
        {{"sections-html", out}, 2, "needs --sections K"},
        {{"sections-html", out, "--sections", "0"}, 2, "whole number of 1 or more"},
        {{"minmax-html", out, "--field", "13", "--sort", "launches"}, 2, "--sort takes"},
        {{"minmax-html", out, "--field", "0"}, 1, "Please select a Field!"},
        {{"two-dim-html", out, "--row-field", "13", "--column-field", "0"}, 1, "Please Select a Field!"},
        {{"orbit-classes-html", out, "--classes", "1000"}, 1, "are too less for 1000 classes"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.args[0] << " " << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    // None of the failing commands, refused or misused, may have created the page.
    EXPECT_FALSE(fs::exists(out));
}
