/*
 * Checks the charts of success percentages, trend, days between launches, time between failures,
 * sections, comparisons and orbits. Each describe function turns rows, numbers or records into a
 * ChartDescription. Each chart function builds one, then saves or shows it through the sink
 * according to run.chartsToFile and the name it gets. The values and labels helpers pull the y
 * values and labels out of a series, so whole sequences can be compared at once.
 */
#include "chart/orbitcharts.h"
#include "chart/successcharts.h"

#include "base/dates.h"
#include "base/errors.h"

#include <gtest/gtest.h>

#include <functional>

using namespace skyledger;

namespace {

// Keeps each shown or saved description, and each save path, for inspection.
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

struct Fixture {
    ChartRun run;
    RecordingSink sink;
    ChartJob job{run, sink, Language::English, "The title"};
};

// Only the label, payloads and successes are set; launches keep their default.
SummaryRow year(const char* label, int payloads, int successes)
{
    SummaryRow r;
    r.label = label;
    r.payloads = payloads;
    r.successes = successes;
    return r;
}

// Collects the y values of a series in point order, as labels does for the labels.
std::vector<double> values(const ChartSeries& s)
{
    std::vector<double> out;
    for (const ChartPoint& p : s.points)
        out.push_back(p.y);
    return out;
}

std::vector<std::string> labels(const ChartSeries& s)
{
    std::vector<std::string> out;
    for (const ChartPoint& p : s.points)
        out.push_back(p.label);
    return out;
}

// Sets both the day number and the year as text.
LaunchRecord record(int y, int m, int d, bool success, const char* launch = "L")
{
    LaunchRecord r;
    r.dayNumber = encodeDate(y, m, d);
    r.year = std::to_string(y);
    r.success = success;
    r.launch = launch;
    r.time = "12:00";
    return r;
}

} // namespace

// The yearly percent is successes over payloads, and the year without payloads is skipped: 100,
// 80, 0. The summed series divides running totals: 10/10 = 100, 18/20 = 90, 18/25 = 72.
TEST(SummarizedSuccessChart, YearlyAndSummedPercentages)
{
    Fixture f;
    const SummaryRows rows = {year("1990", 10, 10), year("1991", 0, 0), year("1992", 10, 8), year("1993", 5, 0)};
    const ChartDescription d = describeSummarizedSuccess(f.job, rows, "/out/success.html");
    EXPECT_EQ(d.title, "The title");
    EXPECT_EQ(d.proposedFileName, fs::path("/out/success.png"));
    ASSERT_EQ(d.series.size(), 2u);
    const ChartSeries& summed = d.series[0]; // drawn first, under the line
    const ChartSeries& yearly = d.series[1];
    EXPECT_EQ(summed.kind, SeriesKind::Area);
    EXPECT_EQ(summed.title, "Sum. success %");
    EXPECT_EQ(summed.color, kDefaultChartColorTable[1]);
    EXPECT_EQ(summed.lineWidth, 3);
    EXPECT_EQ(yearly.kind, SeriesKind::Line);
    EXPECT_EQ(yearly.title, "Launch success [%]");
    EXPECT_EQ(yearly.color, kDefaultChartColorTable[5]);
    EXPECT_EQ(yearly.lineWidth, 3);
    EXPECT_FALSE(yearly.pointMarkers);
    EXPECT_EQ(values(yearly), (std::vector<double>{100, 80, 0}));
    EXPECT_EQ(values(summed), (std::vector<double>{100, 90, 72}));
    EXPECT_EQ(labels(yearly), (std::vector<std::string>{"1990", "1992", "1993"}));
    EXPECT_FALSE(d.left().automaticMinimum || d.left().automaticMaximum);
    EXPECT_EQ(d.left().minimum, 0);
    EXPECT_EQ(d.left().maximum, 100);
    EXPECT_EQ(d.bottom().labelSource, AxisLabelSource::PointLabels);

    // With one year at 3 of 4, the lowest percentage, 75, becomes the axis minimum.
    EXPECT_EQ(describeSummarizedSuccess(f.job, {year("1990", 4, 3)}, "").left().minimum, 75);
    // Nothing below 100 %, or no year at all: an axis from 0 to 100, not from 100 to 100.
    EXPECT_EQ(describeSummarizedSuccess(f.job, {year("1990", 4, 4)}, "").left().minimum, 0);
    const ChartDescription empty = describeSummarizedSuccess(f.job, {}, "");
    EXPECT_TRUE(empty.series[0].points.empty());
    EXPECT_EQ(empty.left().minimum, 0);
    EXPECT_EQ(empty.left().maximum, 100);
}

// The launch area spans the first to the last year with payloads and sums payloads: 3, 3, 5 for
// 1990 to 1992. The success series starts at the first row, 1989, with 0 and sums successes up to
// 1992, ending at 3. The trailing empty 1993 appears in neither series.
TEST(TrendChart, LaunchesFromFirstToLastFilledYearAndSummedSuccesses)
{
    Fixture f;
    f.job.language = Language::German;
    const SummaryRows rows = {year("1989", 0, 0), year("1990", 3, 2), year("1991", 0, 0), year("1992", 2, 1),
                              year("1993", 0, 0)};
    const ChartDescription d = describeTrend(f.job, rows, "t.html");
    ASSERT_EQ(d.series.size(), 2u);
    const ChartSeries& launches = d.series[0];
    const ChartSeries& successes = d.series[1];
    EXPECT_EQ(launches.title, "Einsatzzeitraum");
    EXPECT_EQ(successes.title, "Erfolge");
    EXPECT_EQ(launches.kind, SeriesKind::Area);
    EXPECT_EQ(launches.color, kDefaultChartColorTable[7]);
    EXPECT_TRUE(launches.gradient.visible);
    EXPECT_EQ(launches.gradient.end, kDefaultChartColorTable[8]);
    EXPECT_EQ(successes.gradient.start, kDefaultChartColorTable[1]);
    EXPECT_EQ(launches.arrangement, Arrangement::None);
    EXPECT_EQ(values(launches), (std::vector<double>{3, 3, 5}));
    EXPECT_EQ(launches.points.front().x, 1990.0);
    EXPECT_EQ(launches.points.back().x, 1992.0);
    EXPECT_EQ(values(successes), (std::vector<double>{0, 2, 2, 3}));
    EXPECT_EQ(successes.points.front().x, 1989.0);
    EXPECT_EQ(labels(successes).back(), "3");
    EXPECT_EQ(d.left().minimum, 0);
    EXPECT_EQ(d.title, "The title");

    // With no year carrying payloads, both series are empty.
    const ChartDescription none = describeTrend(f.job, {year("1990", 0, 0)}, "t.html");
    EXPECT_TRUE(none.series[0].points.empty());
    EXPECT_TRUE(none.series[1].points.empty());
}

TEST(DaysBetweenLaunchesChart, PointsAverageAndAxis)
{
    Fixture f;
    // A single interval of 1.5 days gives that point and an average of 1.5. The axis tops out at
    // the largest value.
    const ChartDescription d = describeDaysBetweenLaunches(f.job, {1.5}, "d.html");
    ASSERT_EQ(d.series.size(), 2u);
    EXPECT_EQ(d.series[0].name, "Tage");
    EXPECT_EQ(d.series[0].title, "Days between Launches");
    EXPECT_EQ(d.series[0].color, kDefaultChartColorTable[5]);
    EXPECT_EQ(d.series[1].name, "Summe");
    EXPECT_EQ(d.series[1].title, "Average Days between Launches");
    EXPECT_EQ(d.series[1].color, kDefaultChartColorTable[6]);
    EXPECT_EQ(values(d.series[0]), std::vector<double>{1.5});
    EXPECT_EQ(values(d.series[1]), std::vector<double>{1.5});
    EXPECT_EQ(d.left().title, "Days");
    EXPECT_EQ(d.bottom().title, "Launch");
    EXPECT_EQ(d.left().minimum, 0);
    EXPECT_EQ(d.left().maximum, 1.5);

    // The second series is the running average: 2, (2+4)/2 = 3, 6/3 = 2.
    EXPECT_EQ(values(describeDaysBetweenLaunches(f.job, {2, 4, 0}, "").series[1]), (std::vector<double>{2, 3, 2}));
    struct Case {
        std::vector<double> days;
        double maximum;
        double increment;
    };
    // The maximum is the largest interval, or 1 when none is above 0. The step follows the size:
    // 100 for 2500, 1 for 5, 0.1 for values below 1.
    for (const Case& c :
         std::vector<Case>{{{2500}, 2500, 100}, {{5}, 5, 1}, {{0.5}, 0.5, 0.1}, {{}, 1, 0.1}, {{0, 0}, 1, 0.1}}) {
        const ChartDescription e = describeDaysBetweenLaunches(f.job, c.days, "");
        EXPECT_EQ(e.left().maximum, c.maximum) << c.maximum;
        EXPECT_DOUBLE_EQ(e.left().increment, c.increment) << c.maximum;
    }
}

TEST(TimeBetweenFailuresChart, LogarithmicAxisFromOne)
{
    Fixture f;
    // Each interval gives the days in its second value and the run of successes in its third. A
    // run of -1 shows as 0 on the right axis, which tops out at the largest run, 5.
    const std::vector<FailureInterval> failures = {{0, 0, -1}, {3, 250, 2}, {9, -1, 5}};
    const ChartDescription d = describeTimeBetweenFailures(f.job, failures, "f.html");
    ASSERT_EQ(d.series.size(), 2u);
    const ChartSeries& days = d.series[0];
    const ChartSeries& runs = d.series[1];
    EXPECT_EQ(days.name, "Tage");
    EXPECT_EQ(runs.name, "Summe");
    EXPECT_EQ(runs.verticalAxis, AxisId::Right);
    EXPECT_EQ(runs.title, "Continues Successes");
    // 0 days and an unknown date (-1) stand at the axis minimum; no run below 0.
    EXPECT_EQ(values(days), (std::vector<double>{1, 250, 1}));
    EXPECT_EQ(values(runs), (std::vector<double>{0, 2, 5}));
    EXPECT_TRUE(d.left().logarithmic);
    EXPECT_FALSE(d.left().automaticMinimum || d.left().automaticMaximum);
    EXPECT_EQ(d.left().minimum, 1);
    EXPECT_EQ(d.left().maximum, 1000);
    EXPECT_EQ(d.left().title, "Days between Launches");
    EXPECT_TRUE(d.right().visible);
    EXPECT_EQ(d.right().minimum, 0);
    EXPECT_EQ(d.right().maximum, 5);
    EXPECT_EQ(d.right().title, "Continues Successes");
    EXPECT_EQ(d.bottom().title, "Failures");

    struct Case {
        std::int32_t largest;
        double maximum;
    };
    // The top of the log axis is the power of ten at or above the largest day count, and at least
    // 10. So 1000 stays 1000, 1001 becomes 10000, and 1 or 0 give 10. A run of 0 still gets a
    // right axis up to 1.
    for (const Case& c : std::vector<Case>{{1000, 1000}, {1001, 10000}, {1, 10}, {0, 10}}) {
        const ChartDescription e = describeTimeBetweenFailures(f.job, {{1, c.largest, 0}}, "");
        EXPECT_EQ(e.left().maximum, c.maximum) << c.largest;
        EXPECT_EQ(e.right().maximum, 1) << c.largest;
    }
    // With no failures the series are empty and the log axis runs from 1 to 10.
    const ChartDescription none = describeTimeBetweenFailures(f.job, {}, "");
    EXPECT_TRUE(none.series[0].points.empty());
    EXPECT_EQ(none.left().minimum, 1);
    EXPECT_EQ(none.left().maximum, 10);
}

// Ten yearly records start in 1990 and fail when i is a multiple of 3: 1990, 1993, 1996 and 1999.
// Three sections split them 4, 4 and 2, each labelled with its first and last year. That gives
// successes 2, 3, 1 and failures 2, 1, 1, with the failure counts as labels.
TEST(SectionsChart, StackedSuccessesAndFailuresLabelledWithTheirYears)
{
    Fixture f;
    LaunchTable records;
    for (int i = 0; i < 10; ++i)
        records.push_back(record(1990 + i, 1, 1, i % 3 != 0));
    const ChartDescription d = describeSections(f.job, records, sections(records, 3), "s.html");
    ASSERT_EQ(d.series.size(), 2u);
    EXPECT_EQ(d.series[0].kind, SeriesKind::Bar);
    EXPECT_EQ(d.series[0].title, "Success");
    EXPECT_FALSE(d.series[0].gradient.visible);
    EXPECT_EQ(d.series[0].arrangement, Arrangement::Stacked);
    EXPECT_EQ(d.series[1].title, "Failures");
    EXPECT_EQ(d.series[1].arrangement, Arrangement::Stacked);
    EXPECT_EQ(labels(d.series[0]), (std::vector<std::string>{"1990-1993", "1994-1997", "1998-1999"}));
    EXPECT_EQ(values(d.series[0]), (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(values(d.series[1]), (std::vector<double>{2, 1, 1}));
    EXPECT_EQ(labels(d.series[1]), (std::vector<std::string>{"2", "1", "1"}));
    EXPECT_EQ(d.title, "The title");

    f.run.chartsToFile = true;
    // Saving here proposes a png beside the page. Zero sections throws Error before anything
    // reaches the sink, so one file is recorded in all.
    EXPECT_EQ(chartSections(f.job, records, "/out/sections.html", 3), fs::path("/out/sections.png"));
    EXPECT_THROW(chartSections(f.job, records, "/out/sections.html", 0), Error);
    EXPECT_EQ(f.sink.files.size(), 1u);
}

// The bars show each year's payloads side by side for the current and stored rows, and years with
// 0 still get a labelled bar.
TEST(CompareCharts, SideBySideBarsAndSummedPercentages)
{
    Fixture f;
    ComparisonRows rows;
    rows.current = {year("1990", 0, 0), year("1991", 4, 2), year("1992", 4, 4)};
    rows.stored = {year("1990", 2, 1), year("1991", 0, 0), year("1992", 2, 2)};
    const ChartDescription bars = describeCompareSeries(f.job, rows, "USA", "Russia", "");
    ASSERT_EQ(bars.series.size(), 2u);
    EXPECT_EQ(bars.series[0].title, "USA");
    EXPECT_EQ(bars.series[1].title, "Russia");
    EXPECT_EQ(bars.series[0].arrangement, Arrangement::SideBySide);
    EXPECT_EQ(bars.series[1].arrangement, Arrangement::SideBySide);
    EXPECT_EQ(bars.series[1].gradient.start, kDefaultChartColorTable[3]);
    EXPECT_EQ(bars.series[1].gradient.end, kDefaultChartColorTable[4]);
    EXPECT_EQ(values(bars.series[0]), (std::vector<double>{0, 4, 4}));
    EXPECT_EQ(labels(bars.series[1]), (std::vector<std::string>{"1990", "1991", "1992"}));
    EXPECT_TRUE(bars.proposedFileName.empty());

    // The lines are running success percentages. Current gives 2/4 = 50 in 1991 and 6/8 = 75 in
    // 1992. Stored gives 1/2 = 50, unchanged through 1991, then 3/4 = 75.
    const ChartDescription lines = describeCompareSuccess(f.job, rows, "USA", "Russia", "");
    EXPECT_EQ(lines.series[0].title, "USA Sum. success %");
    EXPECT_EQ(lines.series[0].color, kDefaultChartColorTable[5]);
    EXPECT_EQ(lines.series[1].color, kDefaultChartColorTable[6]);
    // 0 until the selection's first year with entries.
    EXPECT_EQ(values(lines.series[0]), (std::vector<double>{0, 50, 75}));
    EXPECT_EQ(values(lines.series[1]), (std::vector<double>{50, 50, 75}));
    EXPECT_EQ(lines.left().minimum, 0);
    EXPECT_EQ(lines.left().maximum, 100);

    // Empty comparison rows give empty series.
    const ChartDescription none = describeCompareSuccess(f.job, ComparisonRows{}, "A", "B", "");
    EXPECT_TRUE(none.series[0].points.empty());
}

TEST(SuccessChartBuilders, WhereEachSaves)
{
    // Each builder runs once saving and once showing with the same page name. Some save under the
    // png name and others under the name as given, as each case lists. The two interval builders
    // get a copy because they take a non-const table and sort it.
    const LaunchTable records = {record(1990, 5, 1, true), record(1990, 1, 1, false), record(1991, 1, 1, true),
                                 record(1991, 1, 1, false, "")};
    struct Case {
        const char* name;
        std::function<std::optional<fs::path>(ChartJob&, const fs::path&)> build;
        const char* saved; // for "/p/a.html"; empty: shown, not saved
    };
    const std::vector<Case> cases = {
        {"success", [&](ChartJob& j, const fs::path& n) { return chartSummarizedSuccess(j, records, n); }, "/p/a.png"},
        {"trend", [&](ChartJob& j, const fs::path& n) { return chartTrend(j, records, n); }, "/p/a.html"},
        {"days",
         [&](ChartJob& j, const fs::path& n) {
             LaunchTable copy = records;
             return chartDaysBetweenLaunches(j, copy, n);
         },
         "/p/a.html"},
        {"failures",
         [&](ChartJob& j, const fs::path& n) {
             LaunchTable copy = records;
             return chartTimeBetweenFailures(j, copy, n);
         },
         "/p/a.png"},
        {"compare",
         [&](ChartJob& j, const fs::path& n) { return chartCompareSeries(j, ComparisonRows{}, "a", "b", n); },
         "/p/a.html"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.run.chartsToFile = true;
        EXPECT_EQ(c.build(f.job, "/p/a.html"), fs::path(c.saved)) << c.name;
        ASSERT_EQ(f.sink.files.size(), 1u) << c.name;
        EXPECT_EQ(f.sink.files[0], fs::path(c.saved)) << c.name;
        f.run.chartsToFile = false;
        EXPECT_EQ(c.build(f.job, "/p/a.html"), std::nullopt) << c.name;
        EXPECT_EQ(f.sink.shown.size(), 1u) << c.name;
    }
    // The comparison and orbit charts save only when given a name.
    Fixture f;
    f.run.chartsToFile = true;
    // Even with chartsToFile on, an empty name means the chart is shown, not saved.
    EXPECT_EQ(chartCompareSuccess(f.job, ComparisonRows{}, "a", "b", {}), std::nullopt);
    EXPECT_EQ(chartOrbitClasses(f.job, OrbitClasses{}, {}), std::nullopt);
    EXPECT_EQ(f.sink.shown.size(), 2u);
    EXPECT_TRUE(f.sink.saved.empty());
}

TEST(SuccessChartBuilders, SortTheSelectionTheyAreGivenByDate)
{
    Fixture f;
    LaunchTable records = {record(1991, 1, 1, false), record(1990, 1, 1, true), record(1990, 6, 1, false)};
    // The failure-interval builder sorts the caller's table by date, so a 1990 record moves to the
    // front.
    chartTimeBetweenFailures(f.job, records, "f.html");
    EXPECT_EQ(splitDate(records[0].dayNumber).year, 1990);
    const ChartDescription& d = f.sink.shown.at(0);
    EXPECT_EQ(values(d.series[1]), (std::vector<double>{0, 0})); // two failures in a row after one success
}

TEST(OrbitCharts, ClassBarsAndCrosses)
{
    Fixture f;
    OrbitClasses classes;
    classes.subtitle = "Class Diagram over Perigee";
    classes.axisTitle = "[km]";
    // Each class gives a start, a count and a label, and the bars take the counts and labels. The
    // subtitle serves as both the chart subtitle and the series title. The axis title goes on the
    // bottom axis, and there is no legend.
    classes.classes = {{200, 3, "200-300"}, {300, 1, "300-400"}};
    const ChartDescription d = describeOrbitClasses(f.job, classes, "o.html");
    EXPECT_EQ(d.title, "The title");
    EXPECT_EQ(d.subtitle, "Class Diagram over Perigee");
    EXPECT_EQ(d.bottom().title, "[km]");
    EXPECT_FALSE(d.legend.visible);
    EXPECT_EQ(d.proposedFileName, fs::path("o.png"));
    ASSERT_EQ(d.series.size(), 1u);
    EXPECT_EQ(d.series[0].name, "Balkendiagram");
    EXPECT_EQ(d.series[0].title, "Class Diagram over Perigee");
    EXPECT_EQ(d.series[0].color, kDefaultChartColorTable[5]);
    EXPECT_EQ(values(d.series[0]), (std::vector<double>{3, 1}));
    EXPECT_EQ(labels(d.series[0]), (std::vector<std::string>{"200-300", "300-400"}));
    EXPECT_EQ(d.bottom().labelSource, AxisLabelSource::PointLabels);

    // Orbit points are x, y pairs. The three texts are the series title, the bottom axis title and
    // the left axis title, in that order.
    const ChartDescription xy =
        describeOrbitXY(f.job, {{35786, 0.73}, {400, 0.001}}, {"Launches", "km", "\xB0"}, "o.html");
    EXPECT_EQ(xy.left().title, "\xB0");
    EXPECT_EQ(xy.bottom().title, "km");
    EXPECT_FALSE(xy.legend.visible);
    ASSERT_EQ(xy.series.size(), 1u);
    const ChartSeries& crosses = xy.series[0];
    EXPECT_EQ(crosses.kind, SeriesKind::Point);
    EXPECT_EQ(crosses.name, "Punktdiagramm");
    EXPECT_EQ(crosses.title, "Launches");
    EXPECT_EQ(crosses.marker, MarkerStyle::Cross);
    EXPECT_EQ(crosses.markerColor, kDefaultChartColorTable[5]);
    EXPECT_EQ(crosses.markerWidth, 2);
    EXPECT_EQ(crosses.points[0].x, 35786.0);
    EXPECT_EQ(crosses.points[0].y, 0.73);
}

// A chart drawn after the orbit classes chart keeps none of its subtitle, axis title or axis
// settings. The trend chart here gets no records and no name.
TEST(OrbitCharts, EachChartStartsFresh)
{
    Fixture f;
    f.run.chartsToFile = false;
    OrbitClasses classes;
    classes.subtitle = "Class Diagram over Apogee";
    classes.axisTitle = "[km]";
    chartOrbitClasses(f.job, classes, {});
    chartTrend(f.job, {}, {});
    ASSERT_EQ(f.sink.shown.size(), 2u);
    const ChartDescription& next = f.sink.shown[1];
    EXPECT_TRUE(next.subtitle.empty());
    EXPECT_TRUE(next.bottom().title.empty());
    EXPECT_FALSE(next.left().logarithmic);
}
