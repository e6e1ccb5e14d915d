/*
 * Checks the date chart builders. The describe functions turn summary rows into a ChartDescription
 * with its series, axes, colours and proposed file name. The chart functions build those rows from
 * a launch table and then show or save the result through a ChartSink. Each test builds a fresh
 * Fixture and reads back what the recording sink received. The ChartJob sees later changes to its
 * ChartRun, so setting chartsToFile or role colours after construction changes what the next call
 * does.
 */
#include "chart/datecharts.h"

#include "base/dates.h"
#include "base/errors.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

// Stores every description passed to show or save, and the path given to save. A test can then
// tell whether a builder showed or saved its chart, and under which name. Nothing is drawn.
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

// Launches and average default to 0, which tests that only look at payloads and successes rely on.
SummaryRow makeRow(std::string label, int payloads, int successes, int launches = 0, double average = 0)
{
    SummaryRow r;
    r.label = std::move(label);
    r.payloads = payloads;
    r.successes = successes;
    r.launches = launches;
    r.average = average;
    return r;
}

// The date is stored as the day number from encodeDate, and every record gets the same time
// string.
LaunchRecord makeRecord(int year, int month, int day, bool success, const char* launch = "L")
{
    LaunchRecord r;
    r.dayNumber = encodeDate(year, month, day);
    r.success = success;
    r.launch = launch;
    r.time = "12:00";
    return r;
}

// The job is declared after run and sink, so both exist when it is built from them. Tests change
// run afterwards and expect the job's next call to see the change.
struct Fixture {
    ChartRun run;
    RecordingSink sink;
    ChartJob job{run, sink, Language::English, "Launches by date"};
};

} // namespace

// Failures here are payloads minus successes, not launches minus successes. The first row has 9
// launches, but its failure bar is 10 - 7 = 3, labelled payloads / successes.
TEST(YearChart, TenEntriesSevenSuccessesAsStackedBars)
{
    Fixture f;
    const SummaryRows rows = {makeRow("1990", 10, 7, 9, 10.0), makeRow("1991", 4, 4, 4, 7.0)};
    const ChartDescription d = describeYearChart(f.job, rows, "/html/years.html", BarChart);
    EXPECT_EQ(d.title, "Launches by date");
    // The proposed picture name is the page name with its extension replaced by png.
    EXPECT_EQ(d.proposedFileName, fs::path("/html/years.png"));
    // The stated minimum 0 holds (a line chart's axis starts at 0 too); the maximum follows the data.
    EXPECT_FALSE(d.left().automaticMinimum);
    EXPECT_TRUE(d.left().automaticMaximum);
    EXPECT_EQ(d.left().increment, 1);
    EXPECT_EQ(d.left().minimum, 0);
    // The bottom axis takes its labels from series 0, the success series. Those labels are the row
    // labels with one space on each side.
    EXPECT_EQ(d.bottom().labelSource, AxisLabelSource::PointLabels);
    EXPECT_EQ(d.bottom().labelSeries, 0);
    ASSERT_EQ(d.series.size(), 3u);

    const ChartSeries& success = d.series[0];
    EXPECT_EQ(success.kind, SeriesKind::Bar);
    EXPECT_EQ(success.title, "Success");
    EXPECT_EQ(success.arrangement, Arrangement::Stacked);
    // Success uses table colour 1 with a top-down gradient to colour 2; failures use 7 to 8 from
    // the bottom up.
    EXPECT_EQ(success.color, kDefaultChartColorTable[1]);
    EXPECT_TRUE(success.gradient.visible);
    EXPECT_EQ(success.gradient.start, kDefaultChartColorTable[1]);
    EXPECT_EQ(success.gradient.end, kDefaultChartColorTable[2]);
    EXPECT_EQ(success.gradient.direction, GradientDirection::TopToBottom);
    EXPECT_FALSE(success.marks.visible);
    ASSERT_EQ(success.points.size(), 2u);
    EXPECT_EQ(success.points[0].x, 1990.0);
    EXPECT_EQ(success.points[0].y, 7);
    EXPECT_EQ(success.points[0].label, " 1990 ");

    const ChartSeries& failures = d.series[1];
    EXPECT_EQ(failures.title, "Failures");
    EXPECT_EQ(failures.color, kDefaultChartColorTable[7]);
    EXPECT_EQ(failures.arrangement, Arrangement::Stacked);
    EXPECT_EQ(failures.gradient.direction, GradientDirection::BottomToTop);
    EXPECT_EQ(failures.gradient.start, kDefaultChartColorTable[7]);
    EXPECT_EQ(failures.gradient.end, kDefaultChartColorTable[8]);
    EXPECT_EQ(failures.points[0].y, 3);
    EXPECT_EQ(failures.points[0].label, "10 / 7");
    EXPECT_EQ(failures.points[1].y, 0);
    EXPECT_EQ(failures.points[1].label, "4 / 4");

    // The third series is a line through each row's average field with no point labels, so the
    // second point is 7.0.
    const ChartSeries& average = d.series[2];
    EXPECT_EQ(average.kind, SeriesKind::Line);
    EXPECT_EQ(average.title, "More Years Average");
    EXPECT_EQ(average.color, kDefaultChartColorTable[6]);
    EXPECT_EQ(average.lineWidth, 4);
    EXPECT_EQ(average.arrangement, Arrangement::None);
    EXPECT_EQ(average.points[1].x, 1991.0);
    EXPECT_EQ(average.points[1].y, 7.0);
    EXPECT_TRUE(average.points[1].label.empty());
}

// For each kind both series take that kind, and the failure series keeps colour 7 in every case.
// Only the line kind switches the success colour to 5, drops its gradient and gives the failure
// line width 4.
TEST(YearChart, SeriesByKind)
{
    struct Case {
        int kind;
        SeriesKind seriesKind;
        Color successColor;
        bool gradient;
    };
    const Color c1 = kDefaultChartColorTable[1];
    for (const Case& c : std::vector<Case>{{AreaChart, SeriesKind::Area, c1, true},
                                           {BarChart, SeriesKind::Bar, c1, true},
                                           {LineChart, SeriesKind::Line, kDefaultChartColorTable[5], false}}) {
        Fixture f;
        const ChartDescription d = describeYearChart(f.job, {makeRow("2000", 2, 1)}, "y.html", c.kind);
        EXPECT_EQ(d.series[0].kind, c.seriesKind) << c.kind;
        EXPECT_EQ(d.series[1].kind, c.seriesKind) << c.kind;
        EXPECT_EQ(d.series[0].color, c.successColor) << c.kind;
        EXPECT_EQ(d.series[0].gradient.visible, c.gradient) << c.kind;
        EXPECT_FALSE(d.series[1].kind == SeriesKind::Area && d.series[1].gradient.visible);
        EXPECT_EQ(d.series[0].arrangement, Arrangement::Stacked);
        EXPECT_EQ(d.series[1].arrangement, Arrangement::Stacked);
        EXPECT_EQ(d.series[1].color, kDefaultChartColorTable[7]);
        if (c.kind == LineChart) {
            EXPECT_EQ(d.series[1].lineWidth, 4);
        }
    }
    Fixture f;
    // A pie kind is rejected with Error, here with no rows at all.
    EXPECT_THROW(describeYearChart(f.job, {}, "y.html", PieChart), Error);
}

// Setting role colour 2 equal to role colour 1 leaves the success gradient with nothing to blend.
// The failure series is expected to lose its gradient too. The rule is checked here through the
// period chart builder.
TEST(YearChart, EqualMainColoursMeanNoGradientOnEitherBarSeries)
{
    Fixture f;
    f.run.settings.roleColors[2] = f.run.settings.roleColors[1];
    const ChartDescription d = describePeriodChart(f.job, {makeRow("1", 3, 2)}, "m.html", BarChart, PeriodX::Index);
    EXPECT_FALSE(d.series[0].gradient.visible);
    EXPECT_FALSE(d.series[1].gradient.visible);
}

// Year y gets y - 1959 records, so counts run 1 to 6 from 1960 to 1965, and the table is filled
// newest first. With a window of 5, each average covers up to five years ending at that year. 1960
// gives 1/1, 1962 gives (1+2+3)/3 = 2, 1964 gives 15/5 = 3. 1965 drops 1960 and gives
// (2+3+4+5+6)/5 = 4.
TEST(YearChart, BuilderAveragesOverTheGivenWindowAndSortsTheSelection)
{
    Fixture f;
    LaunchTable selection;
    for (int year = 1965; year >= 1960; --year)
        for (int k = 0; k < year - 1959; ++k) // 1960: 1 entry .. 1965: 6 entries
            selection.push_back(makeRecord(year, 1, 1 + k, k % 2 == 0));
    // With chartsToFile off, the builder shows the chart and returns no path.
    f.run.chartsToFile = false;
    EXPECT_EQ(chartByYear(f.job, selection, "y.html", AreaChart, 5, false), std::nullopt);
    ASSERT_EQ(f.sink.shown.size(), 1u);
    const ChartSeries& average = f.sink.shown[0].series[2];
    const std::vector<double> expected = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0};
    ASSERT_EQ(average.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(average.points[i].y, expected[i]) << i;
    // The builder takes the table by non-const reference and leaves it sorted by date, with the
    // oldest record first.
    EXPECT_EQ(splitDate(selection.front().dayNumber).year, 1960);
}

// Every row becomes a slice, even one with 0 payloads. Each slice label is the row label, a colon
// and the payload count.
TEST(PeriodChart, PieHasOneSlicePerRow)
{
    Fixture f;
    // Turning on the pattern setting is what makes the pie use slice patterns.
    f.run.settings.patterns = true;
    const SummaryRows rows = {makeRow("January", 3, 1), makeRow("February", 0, 0), makeRow("M\xE4rz", 12, 12)};
    const ChartDescription d = describePeriodChart(f.job, rows, "m.html", PieChart, PeriodX::Index);
    ASSERT_EQ(d.series.size(), 1u);
    const ChartSeries& pie = d.series[0];
    EXPECT_EQ(pie.kind, SeriesKind::Pie);
    EXPECT_EQ(pie.title, "All items");
    EXPECT_EQ(pie.color, kDefaultChartColorTable[5]);
    EXPECT_TRUE(pie.marks.visible); // a saved picture names its slices
    EXPECT_EQ(pie.marks.font.size, 12);
    EXPECT_TRUE(pie.slicePatterns);
    EXPECT_TRUE(pie.circular);
    ASSERT_EQ(pie.points.size(), 3u);
    EXPECT_EQ(pie.points[0].y, 3);
    EXPECT_EQ(pie.points[0].label, "January: 3");
    EXPECT_EQ(pie.points[1].label, "February: 0");
    EXPECT_EQ(pie.points[2].label, "M\xE4rz: 12");

    // Two records, one of them on the 29th of February, still give a pie of exactly 365 day
    // slices. In save mode, this builder returns the page name as given rather than a png name.
    LaunchTable days = {makeRecord(1960, 2, 29, true), makeRecord(1961, 3, 1, true)};
    f.run.chartsToFile = true;
    ASSERT_EQ(chartByDayInYear(f.job, days, "d.html", PieChart), fs::path("d.html"));
    EXPECT_EQ(f.sink.saved.at(0).series.at(0).points.size(), 365u);
}

// PeriodX picks the x values. Index numbers the rows from 0. DayNumber gives 7 and 8 here,
// matching the row labels. Automatic leaves x unset. Labels and y values are the same in every
// mode.
TEST(PeriodChart, XOfEachPointAndLabels)
{
    struct Case {
        PeriodX mode;
        std::optional<double> x0, x1;
    };
    const SummaryRows rows = {makeRow("7", 5, 3), makeRow("8", 1, 0)};
    for (const Case& c : std::vector<Case>{{PeriodX::Index, 0.0, 1.0},
                                           {PeriodX::DayNumber, 7.0, 8.0},
                                           {PeriodX::Automatic, std::nullopt, std::nullopt}}) {
        Fixture f;
        const ChartDescription d = describePeriodChart(f.job, rows, "p.html", LineChart, c.mode);
        ASSERT_EQ(d.series.size(), 2u);
        EXPECT_EQ(d.series[0].points[0].x, c.x0);
        EXPECT_EQ(d.series[1].points[1].x, c.x1);
        EXPECT_EQ(d.series[0].points[0].label, " 7 ");
        EXPECT_EQ(d.series[0].points[0].y, 3);
        // The second series holds failures as payloads minus successes, 5 - 3 = 2, labelled
        // payloads / successes.
        EXPECT_EQ(d.series[1].points[0].y, 2);
        EXPECT_EQ(d.series[1].points[0].label, "5 / 3");
    }
}

// German switches the series titles and the weekday labels. With last argument 0, the single
// record's weekday falls on index 5 of the seven points, as one success.
TEST(PeriodChart, GermanTitlesAndWeekdayNames)
{
    Fixture f;
    f.job.language = Language::German;
    const LaunchTable records = {makeRecord(1957, 10, 4, true)};
    chartByDayInWeek(f.job, records, "w.html", BarChart, 0);
    ASSERT_EQ(f.sink.shown.size(), 1u);
    const ChartDescription& d = f.sink.shown[0];
    EXPECT_EQ(d.series[0].title, "Erfolge");
    EXPECT_EQ(d.series[1].title, "Misserfolge");
    ASSERT_EQ(d.series[0].points.size(), 7u);
    EXPECT_EQ(d.series[0].points[5].label, " Freitag ");
    EXPECT_EQ(d.series[0].points[5].y, 1);

    // This is the second show call. Months without records still get a slice, so the third month
    // shows 0 when the only record is in October.
    chartByMonth(f.job, records, "m.html", PieChart);
    EXPECT_EQ(f.sink.shown.at(1).series.at(0).title, "Gesamt");
    EXPECT_EQ(f.sink.shown.at(1).series.at(0).points.at(2).label, "M\xE4rz: 0");
}

// The left axis is fixed from 0 in steps of 0.1. Its top is 1.0 unless a ratio exceeds that, as 7
// / 2 = 3.5 does. A row with no payloads draws no point, so 1991 at 0 / 0 is skipped. A row with
// payloads but no launches still gets a point.
TEST(PayloadChart, RatioAxisAndSkippedYears)
{
    struct Case {
        SummaryRows rows;
        double maximum;
        std::size_t points;
    };
    const std::vector<Case> cases = {
        {{makeRow("1990", 4, 4, 5), makeRow("1991", 0, 0, 0), makeRow("1992", 2, 2, 4)}, 1.0, 2}, // largest 0.8
        {{makeRow("1990", 7, 7, 2), makeRow("1991", 2, 2, 2)}, 3.5, 2},
        {{}, 1.0, 0},
        {{makeRow("1990", 3, 3, 0)}, 1.0, 1}, // secondary payloads only: ratio 0
    };
    for (const Case& c : cases) {
        Fixture f;
        const ChartDescription d = describePayloadsByYear(f.job, c.rows, "p.html", BarChart);
        EXPECT_FALSE(d.left().automaticMinimum);
        EXPECT_FALSE(d.left().automaticMaximum);
        EXPECT_EQ(d.left().minimum, 0);
        EXPECT_DOUBLE_EQ(d.left().maximum, c.maximum);
        EXPECT_DOUBLE_EQ(d.left().increment, 0.1);
        ASSERT_EQ(d.series.size(), 1u);
        EXPECT_EQ(d.series[0].title, "Payloads/Launch");
        EXPECT_EQ(d.series[0].points.size(), c.points);
    }
    // In the area form, x is the year and the label is the year without padding; 7 payloads on 2
    // launches give 3.5.
    Fixture f;
    const ChartDescription d =
        describePayloadsByYear(f.job, {makeRow("1990", 4, 4, 5), makeRow("1992", 7, 7, 2)}, "p.html", AreaChart);
    EXPECT_EQ(d.series[0].kind, SeriesKind::Area);
    EXPECT_EQ(d.series[0].points[1].x, 1992.0);
    EXPECT_DOUBLE_EQ(d.series[0].points[1].y, 3.5);
    EXPECT_EQ(d.series[0].points[1].label, "1992");
}

// When saving, this builder passes the given name to the sink unchanged, gif extension included,
// and returns it. Only the description's proposed name becomes png.
TEST(ChartFinish, SaveOnlyModeSavesUnderTheNameAsGiven)
{
    Fixture f;
    LaunchTable selection = {makeRecord(1990, 1, 1, true), makeRecord(1991, 1, 1, false)};
    f.run.chartsToFile = true;
    EXPECT_EQ(chartPayloadsByYear(f.job, selection, "/charts/page3.gif", LineChart), fs::path("/charts/page3.gif"));
    ASSERT_EQ(f.sink.files.size(), 1u);
    EXPECT_EQ(f.sink.files[0], fs::path("/charts/page3.gif"));
    EXPECT_EQ(f.sink.saved[0].proposedFileName, fs::path("/charts/page3.png"));
    EXPECT_TRUE(f.sink.shown.empty());

    // Back in show mode, nothing new is saved and no path is returned.
    f.run.chartsToFile = false;
    EXPECT_EQ(chartByDayInMonth(f.job, selection, "/charts/page3.gif", AreaChart), std::nullopt);
    EXPECT_EQ(f.sink.shown.size(), 1u);
    EXPECT_EQ(f.sink.files.size(), 1u);
}
