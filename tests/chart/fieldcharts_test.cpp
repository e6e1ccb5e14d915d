/*
 * Checks the charts over the values of one field, over a field by year, of payloads per launch, of
 * success shares and of two-way tables. The describe functions return a ChartDescription built
 * from prepared rows, summaries or tables. The chart functions start from launch records or
 * tables, then show the chart or save it through the ChartSink according to run.chartsToFile and
 * the name they get. The recording sink lets each test read back what arrived.
 */
#include "chart/fieldcharts.h"

#include "base/dates.h"
#include "base/errors.h"

#include <gtest/gtest.h>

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

// The title holds markup, which the chart title is expected to carry unchanged.
struct Fixture {
    ChartRun run;
    RecordingSink sink;
    ChartJob job{run, sink, Language::English, "By <b>field</b>"};
};

// Arguments come in the order payloads, launches, successes.
SummaryRow fieldRow(std::string label, int payloads, int launches, int successes)
{
    SummaryRow r;
    r.label = std::move(label);
    r.payloads = payloads;
    r.launches = launches;
    r.successes = successes;
    return r;
}

// Every record falls on the first of June of its year.
LaunchRecord rec(const char* family, int year, bool success, const char* launch = "L")
{
    LaunchRecord r;
    r.family = family;
    r.dayNumber = encodeDate(year, 6, 1);
    r.time = "12:00";
    r.success = success;
    r.launch = launch;
    return r;
}

// Selects the family field with no grouping; a default SummaryChoice is rejected with Error.
SummaryChoice byFamily()
{
    SummaryChoice c;
    c.field = FieldId::Family;
    c.grouping = GroupMode::None;
    return c;
}

// Builds rows A, B and C covering 1990 and 1991. Each has 2 payloads at index 33, the 1990 slot,
// and 1 at index 34, plus a one-third share in both years.
YearFieldSummary threeRows()
{
    YearFieldSummary s;
    s.firstYear = 1990;
    s.lastYear = 1991;
    for (const char* name : {"A", "B", "C"}) {
        YearFieldRow r;
        r.label = name;
        r.payloads[33] = 2; // 1990
        r.payloads[34] = 1;
        r.percent[33] = 100.0 / 3;
        r.percent[34] = 100.0 / 3;
        s.rows.push_back(r);
    }
    return s;
}

} // namespace

// Failures here are launches minus successes, so the third row, with 11 payloads on 3 successful
// launches, has 0 failures. A success label is the launch count alone when every launch succeeded,
// otherwise launches / successes.
TEST(FieldChart, BarsWithSuccessesCountLaunches)
{
    Fixture f;
    // All five launches successful; five of two failures; eleven payloads on three launches.
    const SummaryRows rows = {fieldRow("Atlas ", 5, 5, 5), fieldRow("Delta", 5, 5, 3), fieldRow("Falcon", 11, 3, 3)};
    // The last two arguments are false for bars rather than a pie, and true for a split into
    // successes and failures.
    const ChartDescription d = describeFieldChart(f.job, rows, FieldId::Family, "/html/fields.html", false, true);
    EXPECT_EQ(d.title, "By <b>field</b>");
    EXPECT_EQ(d.proposedFileName, fs::path("/html/fields.png"));
    // The stated minimum 0 holds (a line chart's axis starts at 0 too); the maximum follows the data.
    EXPECT_FALSE(d.left().automaticMinimum);
    EXPECT_TRUE(d.left().automaticMaximum);
    EXPECT_EQ(d.left().increment, 1);
    EXPECT_EQ(d.left().minimum, 0);
    EXPECT_EQ(d.left().title, "Launches");
    EXPECT_EQ(d.bottom().title, "Launch Family");
    EXPECT_EQ(d.bottom().labelSource, AxisLabelSource::PointLabels);
    EXPECT_EQ(d.bottom().labelSeries, 1); // the names
    ASSERT_EQ(d.series.size(), 2u);
    const ChartSeries& success = d.series[0];
    const ChartSeries& failures = d.series[1];
    EXPECT_EQ(success.title, "Success");
    EXPECT_EQ(failures.title, "Failures");
    EXPECT_EQ(success.arrangement, Arrangement::Stacked);
    EXPECT_EQ(failures.arrangement, Arrangement::Stacked);
    EXPECT_TRUE(success.gradient.visible);
    EXPECT_EQ(success.gradient.start, kDefaultChartColorTable[ColorGradient1Start]);
    EXPECT_EQ(failures.gradient.start, kDefaultChartColorTable[ColorFailureStart]);
    // Only the success series shows marks. The failure points carry the row names, trailing space
    // kept, for the bottom axis.
    EXPECT_TRUE(success.marks.visible);
    EXPECT_FALSE(failures.marks.visible);
    ASSERT_EQ(success.points.size(), 3u);
    EXPECT_EQ(success.points[0].y, 5);
    EXPECT_EQ(success.points[0].label, "5");
    EXPECT_EQ(failures.points[0].y, 0);
    EXPECT_EQ(failures.points[0].label, "Atlas ");
    EXPECT_EQ(success.points[1].y, 3);
    EXPECT_EQ(success.points[1].label, "5 / 3");
    EXPECT_EQ(failures.points[1].y, 2);
    EXPECT_EQ(success.points[2].label, "3"); // launches, not payloads
    EXPECT_EQ(failures.points[2].y, 0);
}

// The pie sizes slices by payloads and takes the field name as its title. It keeps the label's
// spaces.
TEST(FieldChart, PieAndPlainBars)
{
    Fixture f;
    f.run.settings.patterns = true;
    const SummaryRows rows = {fieldRow(" Ariane ", 7, 5, 4), fieldRow("Soyuz", 3, 3, 3)};
    const ChartDescription pie = describeFieldChart(f.job, rows, FieldId::Nation, "p.html", true, true);
    ASSERT_EQ(pie.series.size(), 1u);
    EXPECT_EQ(pie.series[0].kind, SeriesKind::Pie);
    EXPECT_EQ(pie.series[0].title, "Nation");
    EXPECT_TRUE(pie.series[0].circular);
    EXPECT_TRUE(pie.series[0].slicePatterns);
    EXPECT_TRUE(pie.series[0].marks.visible);
    EXPECT_EQ(pie.series[0].points[0].y, 7);
    EXPECT_EQ(pie.series[0].points[0].label, " Ariane ");

    f.job.language = Language::German;
    // Without the success split there is one series of payloads, titled for successes in German,
    // and its label is trimmed.
    const ChartDescription bars = describeFieldChart(f.job, rows, FieldId::Nation, "p.html", false, false);
    ASSERT_EQ(bars.series.size(), 1u);
    EXPECT_EQ(bars.series[0].title, "Erfolge");
    EXPECT_FALSE(bars.series[0].gradient.visible);
    EXPECT_EQ(bars.series[0].points[0].y, 7);
    EXPECT_EQ(bars.series[0].points[0].label, "Ariane");
    EXPECT_EQ(bars.left().title, "Nutzlasten");
}

// A chart narrower than it is tall turns the bars horizontal; no page name is given.
TEST(FieldChart, HorizontalBarsInANarrowChart)
{
    Fixture f;
    f.run.settings.settings.width = 300;
    f.run.settings.settings.height = 500;
    const ChartDescription d = describeFieldChart(f.job, {fieldRow("A", 1, 1, 1)}, FieldId::Family, {}, false, true);
    EXPECT_EQ(d.series[0].orientation, BarOrientation::Horizontal);
}

TEST(FieldChart, SavesOrShowsAndLeavesTheRecords)
{
    Fixture f;
    const LaunchTable records = {rec("Zenit", 1990, true), rec("Atlas", 1960, false)};
    // In show mode nothing is returned. The first point is labelled with the family of the 1960
    // record, although the table lists that record second.
    EXPECT_FALSE(chartByField(f.job, records, "/c/x.png", byFamily(), false, true));
    ASSERT_EQ(f.sink.shown.size(), 1u);
    EXPECT_EQ(f.sink.shown[0].series[1].points[0].label, "Atlas");
    f.run.chartsToFile = true;
    // In save mode the builder saves and returns the name as given, and the const records are left
    // as they were.
    EXPECT_EQ(chartByField(f.job, records, "/c/x.png", byFamily(), true, false), fs::path("/c/x.png"));
    EXPECT_EQ(f.sink.files, (std::vector<fs::path>{"/c/x.png"}));
    EXPECT_EQ(records[0].family, "Zenit");
    SummaryChoice none;
    EXPECT_THROW(chartByField(f.job, records, "x", none, true, false), Error);
}

// Each kind has one arrangement for several series and another for a single series. A lone series
// turns stacked areas into plain ones, and stacked or percent bars into side-by-side ones.
TEST(FieldDateChart, KindsAndArrangements)
{
    struct Case {
        int kind;
        SeriesKind series;
        Arrangement several;
        Arrangement single;
        bool percent;
    };
    const Case cases[] = {
        {FieldDateArea, SeriesKind::Area, Arrangement::Stacked, Arrangement::None, false},
        {FieldDateAreaPercent, SeriesKind::Area, Arrangement::Stacked, Arrangement::None, true},
        {FieldDateBars, SeriesKind::Bar, Arrangement::SideBySide, Arrangement::SideBySide, false},
        {FieldDateBarsStacked, SeriesKind::Bar, Arrangement::Stacked, Arrangement::SideBySide, false},
        {FieldDateBarsPercent, SeriesKind::Bar, Arrangement::Stacked100, Arrangement::SideBySide, true},
        {FieldDateLine, SeriesKind::Line, Arrangement::None, Arrangement::None, false},
        {FieldDateLineStacked, SeriesKind::Line, Arrangement::Stacked, Arrangement::None, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        YearFieldSummary s = threeRows();
        // Colours come from kDefaultSeriesPalette by series index. The first point is year 1990,
        // and its y is 2 payloads for count kinds or 100 / 3 for percent kinds.
        ChartDescription d = describeFieldDateChart(f.job, s, "fd.html", c.kind);
        ASSERT_EQ(d.series.size(), 3u) << c.kind;
        EXPECT_TRUE(d.legend.visible);
        EXPECT_EQ(d.bottom().title, "Years");
        // The count kinds start at 0 whatever the counts; the shares from the data.
        EXPECT_EQ(d.left().automaticMinimum, c.percent) << c.kind;
        EXPECT_EQ(d.left().minimum, 0);
        for (std::size_t i = 0; i < 3; ++i) {
            const ChartSeries& series = d.series[i];
            EXPECT_EQ(series.kind, c.series) << c.kind;
            EXPECT_EQ(series.arrangement, c.several) << c.kind;
            EXPECT_EQ(series.color, kDefaultSeriesPalette[i]);
            EXPECT_FALSE(series.marks.visible);
            ASSERT_EQ(series.points.size(), 2u);
            EXPECT_EQ(series.points[0].x, 1990.0);
            EXPECT_EQ(series.points[0].label, "1990");
            EXPECT_NEAR(series.points[0].y, c.percent ? 100.0 / 3 : 2.0, 1e-9);
        }
        EXPECT_EQ(d.series[0].title, "A");
        if (c.series == SeriesKind::Line) {
            EXPECT_EQ(d.series[0].lineWidth, 4);
        }
        // Cutting down to one row checks the single-series arrangement.
        s.rows.resize(1);
        d = describeFieldDateChart(f.job, s, "fd.html", c.kind);
        EXPECT_EQ(d.series[0].arrangement, c.single) << c.kind;
    }
    Fixture f;
    // A kind value outside the listed ones throws Error.
    EXPECT_THROW(describeFieldDateChart(f.job, threeRows(), "x", 7), Error);
}

TEST(FieldDateChart, PatternsColoursAndEmpty)
{
    Fixture f;
    f.run.settings.patterns = true;
    YearFieldSummary s = threeRows();
    // With patterns on, area series 1 gets a cross hatch in its palette colour on white, and bar
    // series 2 a diagonal cross.
    ChartDescription d = describeFieldDateChart(f.job, s, "x", FieldDateArea);
    EXPECT_EQ(d.series[1].pattern, FillPattern::Cross);
    EXPECT_EQ(d.series[1].patternColor, kDefaultSeriesPalette[1]);
    EXPECT_EQ(d.series[1].patternBackground, kWhite);
    d = describeFieldDateChart(f.job, s, "x", FieldDateBars);
    EXPECT_EQ(d.series[2].pattern, FillPattern::DiagonalCross);

    // More series than colours: the list starts again.
    s.rows.resize(150, s.rows[0]);
    d = describeFieldDateChart(f.job, s, "x", FieldDateLine);
    ASSERT_EQ(d.series.size(), 150u);
    EXPECT_EQ(d.series[142].color, kDefaultSeriesPalette[0]);
    EXPECT_EQ(d.series[149].color, kDefaultSeriesPalette[7]);

    // Gray levels for three series.
    f.run.settings.settings.grayLevels = true;
    d = describeFieldDateChart(f.job, threeRows(), "x", FieldDateBars);
    EXPECT_EQ(d.series[0].color, 85 * 65793);
    EXPECT_EQ(d.series[2].color, 255 * 65793);

    // No records: axes and nothing on them.
    d = describeFieldDateChart(f.job, YearFieldSummary{}, "x", FieldDateBarsStacked);
    ASSERT_EQ(d.series.size(), 1u);
    EXPECT_TRUE(d.series[0].points.empty());
    EXPECT_EQ(d.series[0].kind, SeriesKind::Bar);
}

// One family has a record in each of 1970 to 1972, and two families have one record each, in 1971
// and 1972. The pair {1, "Rest"} merges those two into one series titled Rest. It counts one
// record in each of its years, including the failed one.
TEST(FieldDateChart, MergesTheSmallValues)
{
    Fixture f;
    f.run.chartsToFile = true;
    LaunchTable records;
    for (int i = 0; i < 3; ++i)
        records.push_back(rec("Soyuz", 1970 + i, true));
    records.push_back(rec("Vega", 1971, true));
    records.push_back(rec("Zenit", 1972, false));
    chartByFieldAndDate(f.job, records, "/c/fd.png", byFamily(), FieldDateLine, {1, "Rest"});
    ASSERT_EQ(f.sink.saved.size(), 1u);
    const ChartDescription& d = f.sink.saved[0];
    ASSERT_EQ(d.series.size(), 2u);
    EXPECT_EQ(d.series[0].title, "Soyuz");
    EXPECT_EQ(d.series[1].title, "Rest");
    EXPECT_EQ(d.series[1].points[1].y, 1); // 1971
    EXPECT_EQ(d.series[1].points[2].y, 1); // 1972
}

// Ratios are payloads over launches, so 6 / 3 = 2.0. A row with payloads but no launches draws no
// point here. With three rows and the argument 2, two points remain.
TEST(PayloadsPerFieldChart, RatiosOfValuesWithLaunches)
{
    Fixture f;
    const SummaryRows rows = {fieldRow("Atlas", 6, 3, 3), fieldRow("Rideshare", 4, 0, 0), fieldRow("Zenit", 1, 1, 0)};
    ChartDescription d = describePayloadsPerField(f.job, rows, "pf.html", 2, FieldId::Family);
    EXPECT_EQ(d.left().increment, 0.1);
    EXPECT_EQ(d.left().minimum, 0);
    EXPECT_EQ(d.bottom().title, "Launch Family");
    ASSERT_EQ(d.series.size(), 1u);
    EXPECT_EQ(d.series[0].title, "Payloads/Launch");
    EXPECT_TRUE(d.series[0].marks.visible);
    ASSERT_EQ(d.series[0].points.size(), 2u); // none for the secondary payloads alone
    EXPECT_EQ(d.series[0].points[0].y, 2.0);
    EXPECT_EQ(d.series[0].points[0].label, "Atlas");
    EXPECT_EQ(d.series[0].points[1].label, "Zenit");

    // A single group draws its bar; no group gives axes only.
    d = describePayloadsPerField(f.job, rows, "pf.html", 0);
    // With 0, only the first row is drawn.
    EXPECT_EQ(d.series[0].points.size(), 1u);
    d = describePayloadsPerField(f.job, {}, "pf.html", -1);
    ASSERT_EQ(d.series.size(), 1u);
    EXPECT_TRUE(d.series[0].points.empty());

    f.run.chartsToFile = true;
    // Here saving returns the page name with its extension replaced by png.
    EXPECT_EQ(chartPayloadsPerField(f.job, rows, "/c/pf.html", 2), fs::path("/c/pf.png"));
}

// Shares are successes over launches: 3 of 4 gives 75 for success and 25 for failures. A success
// label is the launch count, then the failure count in brackets when there are failures, a
// carriage return and the name. The row without launches is dropped. With a lowest share of 75,
// the axis runs from 70 to 100 in steps of 5.
TEST(SuccessOverFieldsChart, SharesOfLaunchesFilledTo100)
{
    Fixture f;
    const SummaryRows rows = {fieldRow("Atlas", 4, 4, 3), fieldRow("Delta", 9, 3, 3), fieldRow("Piggy", 2, 0, 0)};
    const ChartDescription d = describeSuccessOverFields(f.job, rows, FieldId::Family, "s.html");
    ASSERT_EQ(d.series.size(), 2u);
    const ChartSeries& success = d.series[0];
    const ChartSeries& failures = d.series[1];
    ASSERT_EQ(success.points.size(), 2u); // a value without launches has no share
    EXPECT_EQ(success.points[0].y, 75);
    EXPECT_EQ(success.points[0].label, "4 (1)\rAtlas");
    EXPECT_EQ(failures.points[0].y, 25);
    EXPECT_TRUE(failures.points[0].label.empty());
    EXPECT_EQ(success.points[1].y, 100);
    EXPECT_EQ(success.points[1].label, "3\rDelta"); // launches, not payloads
    EXPECT_EQ(failures.points[1].y, 0);
    EXPECT_FALSE(d.left().automatic());
    EXPECT_EQ(d.left().minimum, 70);
    EXPECT_EQ(d.left().maximum, 100);
    EXPECT_EQ(d.left().increment, 5);
    EXPECT_EQ(d.left().title, "Launch success [%]");
    EXPECT_EQ(d.title, "By <b>field</b>");

    // Nothing to share: the axis keeps a range.
    const ChartDescription empty = describeSuccessOverFields(f.job, {}, FieldId::Family, "s.html");
    EXPECT_EQ(empty.left().minimum, 0);
    EXPECT_EQ(empty.left().maximum, 100);
}

TEST(TwoDimensionalChart, OneSeriesPerRowValue)
{
    Fixture f;
    const TwoDimensionalTable table{{"A", "B"}, {"X", "Y", "Z"}, {{1, 0, 2}, {0, 3, 0}}};
    ChartDescription d = describeTwoDimensional(f.job, table, "t.html", true);
    ASSERT_EQ(d.series.size(), 2u);
    EXPECT_TRUE(d.legend.visible);
    EXPECT_TRUE(d.bottom().title.empty());
    for (std::size_t k = 0; k < 2; ++k) {
        const ChartSeries& s = d.series[k];
        EXPECT_EQ(s.kind, SeriesKind::Line);
        EXPECT_EQ(s.lineWidth, 4);
        EXPECT_EQ(s.name, "I" + std::to_string(k));
        EXPECT_EQ(s.color, kDefaultSeriesPalette[k]);
        ASSERT_EQ(s.points.size(), 3u);
        EXPECT_EQ(s.points[2].label, "Z");
    }
    EXPECT_EQ(d.series[0].title, "A");
    EXPECT_EQ(d.series[1].points[1].y, 3);
    // Passing false gives stacked bars with border width 2 instead of lines of width 4.
    d = describeTwoDimensional(f.job, table, "t.html", false);
    EXPECT_EQ(d.series[0].kind, SeriesKind::Bar);
    EXPECT_EQ(d.series[0].arrangement, Arrangement::Stacked);
    EXPECT_EQ(d.series[0].borderWidth, 2);

    // Saved only when a name is given.
    f.run.chartsToFile = true;
    // Even with chartsToFile on, an empty name shows the chart and returns nothing.
    EXPECT_FALSE(chartTwoDimensional(f.job, table, {}, true));
    EXPECT_EQ(f.sink.shown.size(), 1u);
    EXPECT_EQ(chartTwoDimensional(f.job, table, "/c/t.png", true), fs::path("/c/t.png"));
    EXPECT_EQ(f.sink.saved.size(), 1u);
    // An empty table still yields one empty series.
    d = describeTwoDimensional(f.job, TwoDimensionalTable{}, "t.html", true);
    ASSERT_EQ(d.series.size(), 1u);
    EXPECT_TRUE(d.series[0].points.empty());
}
