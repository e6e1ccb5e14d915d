/*
 * Covers the statistic chart commands of the command line, each of which must write a PNG and
 * print "Written PATH". Argument errors exit with 2 and refusals by the chart code exit with 1. It
 * also checks how --store and --restore-table change the selection that later steps see, and that
 * defaults come from dialog settings in skyledger.ini. The last test records a script through the
 * session API and checks that replaying it selects the same rows as the equivalent command-line
 * options.
 */
#include "base/dates.h"
#include "base/files.h"
#include "base/strings.h"
#include "session/orbitchartcommands.h"
#include "session/steps.h"
#include "minilogcli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

using Outcome = test::CliOutcome;

// A chart sink that neither shows nor saves, so recording a script draws nothing.
class NoCharts : public ChartSink {
public:
    void show(const ChartDescription&) override {}
    void save(const ChartDescription&, const fs::path&) override {}
};

class StatisticChartsCli : public test::MiniLogCli {
protected:
    std::string png(const std::string& name) const { return (home / name).string(); }
};

using test::isPng;

} // namespace

TEST_F(StatisticChartsCli, EveryChartIsAPngPicture)
{
    struct Case {
        std::vector<std::string> args;
        const char* written;
    };
    // Each case pairs a command line with the file it must write, which can differ from the name
    // given: "failures" gains .png and "sections.html" becomes sections.png.
    const std::vector<Case> cases = {
        {{"chart-orbit-classes", "--png", png("classes.png"), "--parameter", "0", "--classes", "2"}, "classes.png"},
        {{"chart-orbit-classes", "--png", png("bounded.png"), "--classes", "3", "--min", "100", "--max", "400"},
         "bounded.png"},
        {{"chart-orbit-xy", "--png", png("xy.png"), "--x", "1", "--y", "7"}, "xy.png"},
        {{"chart-success", "--png", png("success.png")}, "success.png"},
        {{"chart-trend", "--png", png("trend.png")}, "trend.png"},
        {{"chart-days-between", "--png", png("days.png")}, "days.png"},
        {{"chart-failures", "--png", png("failures")}, "failures.png"},
        {{"chart-sections", "--png", png("sections.html"), "--sections", "3"}, "sections.png"},
        {{"--only-failures", "--store", "--restore-table", "chart-compare", "--png", png("compare.png"), "--name1",
          "All", "--name2", "Failures"},
         "compare.png"},
        {{"--select-field", "13:start:Thor", "--store", "--restore-table", "chart-compare-success", "--png",
          png("compare-success.png"), "--common-years"},
         "compare-success.png"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        ASSERT_EQ(o.code, 0) << c.args[0] << ": " << o.err;
        // The printed path is built from the written name, so the extension change is checked as
        // well.
        EXPECT_EQ(o.out, "Written " + png(c.written) + "\n") << c.args[0];
        EXPECT_TRUE(isPng(home / c.written)) << c.written;
    }
}

TEST_F(StatisticChartsCli, WrongCommandLinesAndRefusals)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"chart-trend"}, 2, "needs --png OUT"},
        {{"chart-trend", "t.png"}, 2, "takes --png OUT"},
        {{"chart-sections", "--png", png("s.png")}, 2, "needs --sections K"},
        {{"chart-sections", "--png", png("s.png"), "--sections", "0"}, 2, "1 or more"},
        {{"chart-sections", "--png", png("s.png"), "--sections", "-4"}, 2, "1 or more"},
        {{"chart-sections", "--png", png("s.png"), "--sections", "x"}, 2, "1 or more"},
        {{"chart-orbit-classes", "--png", png("c.png"), "--parameter", "8"}, 2, "0 to 7"},
        {{"chart-orbit-classes", "--png", png("c.png"), "--classes", "0"}, 2, "1 or more"},
        {{"chart-orbit-classes", "--png", png("c.png"), "--min", "low"}, 2, "takes a number"},
        {{"chart-orbit-xy", "--png", png("xy.png")}, 2, "needs --x P and --y Q"},
        {{"chart-compare", "--png", png("c.png"), "--common-years", "--all-years"}, 2, "not both"},
        // The default of ten classes from the three payloads with a known orbit.
        {{"chart-orbit-classes", "--png", png("c.png")}, 1, "3 Entries are too less for 10 classes"},
        {{"chart-compare", "--png", png("c.png")}, 1, "No stored Selection"},
        {{"--store", "chart-compare", "--png", png("c.png"), "--name1", "x"}, 0, ""},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code) << c.args.back() << ": " << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // The only successful case, which writes c.png, is last, so the earlier checks that no
        // c.png exists are not disturbed.
        if (c.code != 0) {
            EXPECT_FALSE(fs::exists(home / "c.png"));
        }
    }
}

TEST_F(StatisticChartsCli, StoreAndRestoreTableSteps)
{
    // After --store the Thor selection holds 2 items with no failures, which gives 100.0.
    EXPECT_EQ(run({"--select-field", "13:start:Thor", "--store", "status"}).out,
              "2 Items, Number of Failures : 0 = 100.0\n");
    // --restore-table brings back all 7 items, and 2 failures out of 7 give 5/7 = 71.4.
    EXPECT_EQ(run({"--select-field", "13:start:Thor", "--store", "--restore-table", "status"}).out,
              "7 Items, Number of Failures : 2 = 71.4\n");
}

TEST_F(StatisticChartsCli, DefaultsComeFromTheStoredDialogs)
{
    // Stores dialog defaults as the desktop program would: chart axes, class count and compare
    // titles.
    writeTextLines(home / "skyledger.ini",
                   {"[OrbitXYChartform]", "XAchse=0", "YAchse=3", "[OrbitalClassInputform]", "ClassNum=2",
                    "selection=1", "[comparechartsettings]", "titel1=Now", "titel2=Before"});
    // The same call without a stored axis fails with "needs --x P and --y Q", so this run succeeds
    // only through the stored axes.
    EXPECT_EQ(run({"chart-orbit-xy", "--png", png("xy.png")}).code, 0);
    EXPECT_TRUE(isPng(home / "xy.png"));
    // The default of ten classes is refused for three entries, so success here shows the stored
    // class count being used.
    const Outcome classes = run({"chart-orbit-classes", "--png", png("classes.png")});
    EXPECT_EQ(classes.code, 0) << classes.err;
    // No --name1 or --name2 is given; the titles come from the stored compare settings.
    EXPECT_EQ(run({"--store", "chart-compare", "--png", png("compare.png")}).code, 0);
}

TEST_F(StatisticChartsCli, AScriptWithOrbitChartsReplaysTheSameSelection)
{
    // Recorded as the desktop program does: a field selection, then both orbit charts, each step
    // added with "Add last Selection to Script".
    {
        // The fixed clock matches the --now date that run passes, so the recorded script and the
        // replay see the same day.
        const test::FixedClock clock(2020, 2, 1);
        Session session(determineFolders(home.path()));
        CollectingSink startup;
        // Loads the imported data into the session before any selection is made.
        session.loadStartupData(startup);
        NoCharts charts;
        CollectingSink messages;
        // Chart output goes to the silent sink and messages are collected, so nothing reaches the
        // screen.
        OutputServices services{charts, messages, {}, {}};
        newScript(session);
        std::vector<ControlValue> selection = makeControlValues(selectionFormControls());
        for (ControlValue& v : selection) {
            // Sets the form's field list to the family field and its value to Thor, the same
            // selection as "13:start:Thor" below.
            if (v.name() == "liste")
                v.setIndex(fieldIndex(FieldId::Family));
            if (v.name() == "selection")
                v.setText("Thor");
        }
        SelectionCommands(session).selectByField(selectionFromControls(controlPointers(selection)));
        // The selection step is recorded with its control values, while the chart steps below are
        // added with none.
        addLastSelection(session, controlPointers(selection));
        OrbitClassChartOptions classes;
        // One class keeps the chart from being refused for too few entries.
        classes.classCount = 1;
        orbitClassChart(session, classes, services);
        addLastSelection(session, {});
        orbitXYChart(session, {OrbitParameter::Perigee, OrbitParameter::Apogee, {}, {}, {}}, services);
        addLastSelection(session, {});
        // The session is scoped so that it is gone before the file is read back and replayed.
        saveScript(session, home / "orbits.script");
    }
    const IniFile script(home / "orbits.script");
    // One selection step plus two chart steps make three steps.
    EXPECT_EQ(script.readInteger("Steps", "Schrittzahl", 0), 3);
    // The recorded numbers of the second and third steps are checked as stored.
    EXPECT_EQ(script.readInteger("Steps", "Number2", 0), 11);
    EXPECT_EQ(script.readInteger("Steps", "Number3", 0), 13);

    // Replaying the script must give the same listing as selecting by hand, and the chart steps in
    // it must not print errors.
    const Outcome replayed = run({"--script", (home / "orbits.script").string(), "list", "--fields", "5"});
    const Outcome byHand = run({"--select-field", "13:start:Thor", "list", "--fields", "5"});
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(replayed.out, byHand.out);
    EXPECT_EQ(replayed.err, "");
}
