/*
 * Tests the orbit, sections, days-between-launches and comparison chart commands on a four-record
 * table, using a sink that keeps every shown or saved chart description and picture path. record()
 * builds a dated launch record and, for a positive perigee, an orbit whose apogee lies 100 above
 * it. The tests check the step kind each command leaves in the session, the number of plotted
 * points, that refusals draw and record nothing, and which files a saved picture reports.
 */
#include "io/recordfile.h"
#include "session/orbitchartcommands.h"
#include "session/steps.h"
#include "session/successchartcommands.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

class RecordingSink : public ChartSink {
public:
    void show(const ChartDescription& chart) override { shown.push_back(chart); }
    void save(const ChartDescription& chart, const fs::path& png) override
    {
        saved.push_back(chart);
        files.push_back(png);
    }
    std::vector<ChartDescription> shown;
    std::vector<ChartDescription> saved;
    std::vector<fs::path> files;
};

LaunchRecord record(const char* payload, int year, int month, int day, int perigee, bool primary = true)
{
    LaunchRecord r;
    r.payload = payload;
    r.dayNumber = encodeDate(year, month, day);
    r.year = std::to_string(year);
    // A secondary payload gets an empty launch field, while a primary one carries the year and
    // payload name, e.g. "1990 a".
    r.launch = primary ? std::to_string(year) + " " + payload : "";
    r.success = true;
    // A perigee of 0 or less leaves the orbit fields at their defaults, which stands for no known
    // orbit, as with "d".
    if (perigee > 0) {
        r.perigee = perigee;
        r.apogee = perigee + 100;
        r.orbit = std::to_string(perigee) + " x " + std::to_string(perigee + 100) + " x 51.6";
    }
    return r;
}

class StatisticCharts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Out of date order on purpose; "c" is a secondary payload, "d" has no known orbit.
        saveRecordFile(home / "launch.ldbf", {record("b", 1991, 3, 1, 300), record("a", 1990, 1, 1, 200),
                                              record("c", 1990, 1, 1, 250, false), record("d", 1992, 5, 1, 0)});
        CollectingSink startup;
        session.loadStartupData(startup);
        session.settings().titles.fieldTitle = "Orbits";
    }
    std::string payloads() const
    {
        std::string out;
        // Concatenates the payload names of the current selection in order, e.g. "abd".
        for (const LaunchRecord& r : session.currentSelection())
            out += r.payload.str();
        return out;
    }
    test::FixedClock clock{2020, 2, 1};
    test::TempDir home;
    Session session{determineFolders(home.path())};
    RecordingSink charts;
    CollectingSink messages;
    OutputServices services{charts, messages, {}, {}};
};

} // namespace

TEST_F(StatisticCharts, OrbitChartsRecordTheirStepKinds)
{
    OrbitClassChartOptions classes;
    classes.classCount = 3;
    orbitClassChart(session, classes, services);
    // The class chart leaves the step kind at Nothing, while the XY chart below records OrbitXY.
    EXPECT_EQ(session.steps().lastStepKind, StepKind::Nothing);
    ASSERT_EQ(charts.shown.size(), 1u);
    EXPECT_EQ(charts.shown[0].title, "Orbits");
    // Three classes give three points.
    EXPECT_EQ(charts.shown[0].series[0].points.size(), 3u);

    orbitXYChart(session, {OrbitParameter::Perigee, OrbitParameter::Eccentricity, {}, {}, {}}, services);
    EXPECT_EQ(session.steps().lastStepKind, StepKind::OrbitXY);
    // Three points, one for each record with a known orbit: a, b and c.
    EXPECT_EQ(charts.shown.at(1).series[0].points.size(), 3u);

    // Four classes from three records with a known orbit: refused, nothing drawn, nothing recorded.
    session.steps().setLastStepKind(StepKind::SortByField);
    classes.classCount = 4;
    try {
        orbitClassChart(session, classes, services);
        FAIL();
    } catch (const Error& e) {
        // The message text is compared exactly, wording included.
        EXPECT_STREQ(e.what(), "3 Entries are too less for 4 classes");
    }
    EXPECT_EQ(session.steps().lastStepKind, StepKind::SortByField);
    EXPECT_EQ(charts.shown.size(), 2u);
}

TEST_F(StatisticCharts, APictureIsSavedAndReported)
{
    OrbitClassChartOptions classes;
    classes.classCount = 2;
    classes.target.picture = home / "classes.png";
    const CommandResult result = orbitClassChart(session, classes, services);
    EXPECT_EQ(result.written, std::vector<fs::path>{home / "classes.png"});
    EXPECT_EQ(charts.files, std::vector<fs::path>{home / "classes.png"});
    // The save leaves save-to-file mode switched on after the command has returned.
    EXPECT_TRUE(session.chartMode().chartsToFile); // left as the command set it

    SectionsChartOptions sections;
    // A picture path without an extension is reported with ".png" added.
    sections.target.picture = home / "sections";
    EXPECT_EQ(sectionsChart(session, sections, services).written, std::vector<fs::path>{home / "sections.png"});
    // Zero sections is refused with an Error.
    sections.sections = 0;
    EXPECT_THROW(sectionsChart(session, sections, services), Error);
}

TEST_F(StatisticCharts, DaysBetweenLaunchesFallsBackBeforeExcludingSecondaryPayloads)
{
    // An empty selection is treated as the whole table. The secondary payload c is then excluded
    // and the rest is put in date order, giving a, b, d and two gaps between three launches.
    session.setCurrentSelection({});
    daysBetweenLaunchesChart(session, {}, services);
    EXPECT_EQ(payloads(), "abd"); // one entry per launch, by date
    EXPECT_EQ(session.steps().lastStepKind, StepKind::ExcludeSecondary);
    ASSERT_EQ(charts.shown.size(), 1u);
    EXPECT_EQ(charts.shown[0].series[0].points.size(), 2u);
}

TEST_F(StatisticCharts, ComparisonsNeedAStoredSelection)
{
    CompareChartOptions options;
    // Without a stored selection there is nothing to compare against, so the command throws before
    // showing anything.
    options.choice = {"Now", "Before", false};
    EXPECT_THROW(compareTwoSeriesChart(session, options, services), Error);
    EXPECT_TRUE(charts.shown.empty());

    // The whole table is stored as the "Before" series, then the current selection is cut to the
    // first record in file order, b.
    session.storeSelection();
    SelectionCommands(session).onlyFirst(1);
    compareTwoSeriesChart(session, options, services);
    compareSuccessChart(session, options, services);
    ASSERT_EQ(charts.shown.size(), 2u);
    const ChartDescription& bars = charts.shown[0];
    EXPECT_EQ(bars.series[0].title, "Now");
    // The series span 1990 to 1992, one point per year. "Now" holds only b, so it has 0 in 1990,
    // while "Before" has a and c there, giving 2.
    ASSERT_EQ(bars.series[0].points.size(), 3u); // 1990 to 1992
    EXPECT_EQ(bars.series[0].points[0].y, 0);    // the first record is from 1991
    EXPECT_EQ(bars.series[1].points[0].y, 2);
}
