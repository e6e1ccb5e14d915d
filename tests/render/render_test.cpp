/*
 * Tests the chart renderer under Qt's test framework: the pure layout helpers (tick steps, label
 * thinning, bar slots), the PNG writer's size, transparency and error behaviour, the axes, fonts,
 * labels and series a SkyChart builds from a ChartDescription, and the ChartWindow popup menu and
 * the QtChartSink. Helpers in the anonymous namespace build a synthetic launch table, a five-bar
 * chart and a laid-out chart (Laid). Pixel checks take a point in series coordinates from a
 * separately laid-out chart and look it up in the written PNG, so they rely on both laying out the
 * same description at the same size. writeLookPictures checks nothing and only writes pictures
 * when its environment variable names a folder.
 */
#include "base/dates.h"
#include "base/errors.h"
#include "chart/datecharts.h"
#include "render/chartlayout.h"
#include "render/chartpng.h"
#include "render/qtchartsink.h"
#include "render/skychart.h"
#include "render/chartwindow.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegend>
#include <QLogValueAxis>
#include <QMenu>
#include <QPercentBarSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QXYSeries>
#include <QtTest>

#include <cmath>
#include <fstream>

using namespace skyledger;

namespace {

// Launches from 1957 to 2020, growing over the years; every seventh fails.
LaunchTable launchYears(int first = 1957, int last = 2020)
{
    // Records are appended year by year, so the table comes out ordered by year, though not by
    // date within a year.
    LaunchTable records;
    // n runs across all years, so failures fall on every seventh record of the whole table, not of
    // each year.
    int n = 0;
    for (int year = first; year <= last; ++year) {
        // The base grows by 3/2 per year with integer division, and the sine term truncates toward
        // zero to between -5 and 5; for 2020 with first 1957 the base is 2 + 63 * 3 / 2 = 96. A
        // sum of zero or less gives that year no records.
        const int count = 2 + (year - first) * 3 / 2 + static_cast<int>(6 * std::sin(year * 0.7));
        for (int i = 0; i < count; ++i) {
            LaunchRecord r;
            // The month is 1 + a value mod 12, so 1 to 12, and the day is 1 + a value mod 28, so 1
            // to 28; every generated date exists in every month.
            r.dayNumber = encodeDate(year, 1 + (i * 5 + year) % 12, 1 + (i * 7) % 28);
            // The pre-increment makes the first record n = 1, so records 7, 14, 21 and so on fail.
            r.success = ++n % 7 != 0;
            r.launch = "L";
            r.time = "12:00";
            records.push_back(r);
        }
    }
    return records;
}

// Bundles a ChartRun and a QtChartSink with the ChartJob built from them; job is declared last so
// that run and sink are constructed before it is initialised with them.
struct Run {
    ChartRun run;
    QtChartSink sink;
    ChartJob job{run, sink, Language::English, "Launches by Year"};
    Run() { run.chartsToFile = true; }
};

// Five gradient bars at x 1990 to 1994 with heights 1 to 5, each labelled with its year padded by
// one space on either side, as in " 1990 "; the bottom axis takes its labels from these point
// labels. Several tests below start from this chart and expect its 500 by 300 size.
ChartDescription smallBars()
{
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    d.title = "Launches";
    ChartSeries s = createGradientBars(run.settings, kDefaultChartColorTable[1], kDefaultChartColorTable[2]);
    for (int i = 0; i < 5; ++i)
        s.points.push_back(xyPoint(1990 + i, i + 1, " " + std::to_string(1990 + i) + " "));
    d.series.push_back(s);
    d.bottom().labelSource = AxisLabelSource::PointLabels;
    return d;
}

// The chart as the renderer lays it out at its size.
struct Laid {
    QGraphicsScene scene;
    // Held by raw pointer because scene.addItem hands the item to the scene, which deletes it when
    // the scene is destroyed.
    SkyChart* chart = new SkyChart;
    explicit Laid(const ChartDescription& d)
    {
        chart->setDescription(d);
        scene.addItem(chart);
        // The geometry comes from the description's own width and height, so positions read from
        // this chart line up with a PNG rendered from the same description.
        chart->setGeometry(QRectF(0, 0, d.width, d.height));
        // The tests read positions, labels and fonts only after this call.
        chart->settle();
    }
};

// Loads the PNG again on each call; x and y are image pixels, as produced by
// mapToPosition(...).toPoint() in the tests.
QRgb pixelAt(const fs::path& png, int x, int y)
{
    const QImage image(QString::fromStdString(png.string()));
    return image.pixel(x, y);
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void tickStepWidensTheDesiredIncrement();
    void thinningKeepsTheFirstAndDropsOverlaps();
    void barSlotsKeepGapsOfMissingYears();
    void barChartPngIsOpaqueAtItsSize();
    void transparencyMakesWhiteTransparent();
    void resizeTakesTheSizeOfAnExistingPicture();
    void unreadableExistingPictureWritesNothing();
    void unwritablePathNamesTheFile();
    void yearChartLabelsDoNotOverlap();
    void denseValueAxisGetsWiderTicks();
    void lineWithLogarithmicAxis();
    void longAxisTitlesShrinkToTheirAxis();
    void longLegendEntriesShrinkToTheirShare();
    void linesAndCrossesGetTheirPointsOnceSettled();
    void stackedAndPercentBars();
    void bottomIncrementSpacesPointLabels();
    void lastLabelOnTheRightEdgeStaysInThePicture();
    void pieSliceTakesItsColour();
    void marksShowLabelOrValue();
    void pieLabelsOfSmallSlicesDoNotOverlap();
    void popupMenuHasItsItems();
    void popupShowsItemsOfExistingSeries();
    void sinkSavesWithoutWindowAndRefusesToShow();
    void writeLookPictures();
};

// The expected steps follow the span divided by the third argument, rounded up to a 1, 2 or 5 step
// and kept at least the second argument: 150 / 8 = 18.75 gives 20, 1.7 / 4 = 0.425 gives 0.5, 37 /
// 10 = 3.7 gives 5, and 10 / 20 = 0.5 is raised to 1.
void RenderTest::tickStepWidensTheDesiredIncrement()
{
    QCOMPARE(tickStep(10, 1, 20), 1.0);
    QCOMPARE(tickStep(150, 1, 8), 20.0);
    QCOMPARE(tickStep(1.7, 0.1, 4), 0.5);
    QCOMPARE(tickStep(37, 0, 10), 5.0);
    // A step of 0.25 needs two decimals in its labels; a whole step like 20 needs none.
    QCOMPARE(stepDecimals(0.25), 2);
    QCOMPARE(stepDecimals(20), 0);
}

void RenderTest::thinningKeepsTheFirstAndDropsOverlaps()
{
    // Boxes 10 wide: 8 overlaps 0 and 20 overlaps 12; 22 only touches 12's box and stays.
    const std::vector<std::size_t> kept = thinLabels({0, 8, 12, 20, 22}, {10, 10, 10, 10, 10});
    // The result holds indices into the input, not positions.
    QCOMPARE(kept, (std::vector<std::size_t>{0, 2, 4}));
}

void RenderTest::barSlotsKeepGapsOfMissingYears()
{
    // Input order does not matter: the slots come back sorted, and the missing year 1992 between
    // 1991 and 1993 gets a slot of its own.
    QCOMPARE(barSlots({1990, 1993, 1991}), (std::vector<double>{1990, 1991, 1992, 1993}));
    // Here the gap from 2 to 1000 is not filled; only the given values become slots.
    QCOMPARE(barSlots({1, 2, 1000}), (std::vector<double>{1, 2, 1000}));
    // A value between two slots maps in proportion: 1991.5 lies halfway between the slots at index
    // 1 and 2, so 1.5.
    QCOMPARE(slotPosition({1990, 1991, 1992}, 1991.5), 1.5);
}

// Without a size of its own the chart is written at 500 by 300, without an alpha channel, and the
// corner pixel at (1, 1) is white.
void RenderTest::barChartPngIsOpaqueAtItsSize()
{
    test::TempDir dir;
    const fs::path png = dir / "bars.png";
    renderChartPng(smallBars(), png);
    QVERIFY(fs::exists(png));
    const QImage image(QString::fromStdString(png.string()));
    QCOMPARE(image.size(), QSize(500, 300));
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(qRgb(255, 255, 255), image.pixel(1, 1));
}

void RenderTest::transparencyMakesWhiteTransparent()
{
    test::TempDir dir;
    ChartDescription d = smallBars();
    // Combined with a yellow back wall, this checks that only white turns transparent and the wall
    // does not.
    d.transparentWhite = true;
    d.backWallColor = rgbHex(0xFFFF00);
    const fs::path png = dir / "clear.png";
    renderChartPng(d, png);
    const QImage image(QString::fromStdString(png.string()));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    // The yellow back wall stays: between two bars, clear of the grid lines.
    Laid laid(d);
    // The position comes from the renderer's own layout, not fixed pixels, so the check holds if
    // margins change.
    const QPointF wall = laid.chart->mapToPosition(QPointF(1.5, 4.5), laid.chart->series().first());
    QCOMPARE(image.pixel(wall.toPoint()), qRgba(255, 255, 0, 255));
}

void RenderTest::resizeTakesTheSizeOfAnExistingPicture()
{
    test::TempDir dir;
    const fs::path png = dir / "sized.png";
    // A 200 by 120 picture already at the target path supplies the size the chart is resized to.
    QImage old(200, 120, QImage::Format_RGB32);
    old.fill(Qt::red);
    QVERIFY(old.save(QString::fromStdString(png.string()), "PNG"));
    ChartDescription d = smallBars();
    d.resizeToExistingImage = true;
    renderChartPng(d, png);
    QCOMPARE(QImage(QString::fromStdString(png.string())).size(), QSize(200, 120));

    // With the flag cleared the existing file's size is ignored and the chart goes back to 500 by
    // 300.
    d.resizeToExistingImage = false;
    renderChartPng(d, png);
    QCOMPARE(QImage(QString::fromStdString(png.string())).size(), QSize(500, 300));
}

void RenderTest::unreadableExistingPictureWritesNothing()
{
    test::TempDir dir;
    const fs::path png = dir / "broken.png";
    // The file exists but cannot be read as an image, so its size cannot be taken.
    std::ofstream(png) << "not a picture";
    ChartDescription d = smallBars();
    d.resizeToExistingImage = true;
    // Failing to read the old picture must throw before anything is written; the next lines
    // confirm the file still holds its text.
    QVERIFY_THROWS_EXCEPTION(Error, renderChartPng(d, png));
    std::ifstream in(png);
    std::string text;
    std::getline(in, text);
    QCOMPARE(text, std::string("not a picture"));
}

void RenderTest::unwritablePathNamesTheFile()
{
    test::TempDir dir;
    // The parent folder is never created, so the write fails; the error message must contain the
    // full target path.
    const fs::path png = dir / "missing-folder" / "chart.png";
    try {
        renderChartPng(smallBars(), png);
        QFAIL("no error");
    } catch (const Error& e) {
        QVERIFY2(std::string(e.what()).find(png.string()) != std::string::npos, e.what());
    }
}

void RenderTest::yearChartLabelsDoNotOverlap()
{
    Run r;
    LaunchTable records = launchYears();
    // The year rows run from 1957 to 2020, so 64 years; the label count must stay under 64,
    // meaning thinning dropped some, yet keep more than three.
    const DateSummary summary = yearRows(records, false);
    const ChartDescription d = describeYearChart(r.job, summary.rows, "years.html", BarChart);
    Laid laid(d);
    const QStringList labels = laid.chart->positionLabels();
    QVERIFY2(labels.size() > 3 && labels.size() < 64, qPrintable(QString::number(labels.size())));
    QCOMPARE(labels.first(), QStringLiteral(" 1957 "));
    // Neighbours keep at least their half widths apart.
    auto* axis = qobject_cast<QCategoryAxis*>(laid.chart->positionAxis());
    QVERIFY(axis);
    const QFontMetricsF fm(axis->labelsFont());
    const QRectF area = laid.chart->plotArea();
    const QStringList names = axis->categoriesLabels();
    // For each pair of neighbouring categories the right ends are mapped linearly from the axis
    // range onto the plot area's width, and the gap must be at least the mean of the two label
    // widths, less one pixel of rounding.
    for (qsizetype i = 1; i < names.size(); ++i) {
        const double a =
            area.left() + (axis->endValue(names[i - 1]) - axis->min()) / (axis->max() - axis->min()) * area.width();
        const double b =
            area.left() + (axis->endValue(names[i]) - axis->min()) / (axis->max() - axis->min()) * area.width();
        QVERIFY(b - a >= (fm.horizontalAdvance(labels[i - 1]) + fm.horizontalAdvance(labels[i])) / 2 - 1);
    }
}

void RenderTest::denseValueAxisGetsWiderTicks()
{
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    // An increment of 1 is asked for, but values 0 to 135 (i * 15 for i up to 9) are too dense for
    // it, so the axis must use a tick interval of at least 10 and still reach 135.
    d.left().increment = 1;
    ChartSeries s;
    s.kind = SeriesKind::Line;
    for (int i = 0; i < 10; ++i)
        s.points.push_back(valuePoint(i * 15));
    d.series.push_back(s);
    Laid laid(d);
    auto* axis = qobject_cast<QValueAxis*>(laid.chart->valueAxis());
    QVERIFY(axis);
    QVERIFY(axis->tickInterval() >= 10);
    QVERIFY(axis->max() >= 135);
}

void RenderTest::lineWithLogarithmicAxis()
{
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    d.left().logarithmic = true;
    d.left().title = "Days";
    ChartSeries s;
    s.kind = SeriesKind::Line;
    s.color = rgbHex(0x0000FF);
    s.lineWidth = 3;
    for (int i = 0; i < 20; ++i)
        s.points.push_back(valuePoint(std::pow(2.0, i)));
    d.series.push_back(s);
    Laid laid(d);
    auto* axis = qobject_cast<QLogValueAxis*>(laid.chart->valueAxis());
    QVERIFY(axis);
    QCOMPARE(axis->min(), 1.0);
    QCOMPARE(axis->max(), 1e6);
    test::TempDir dir;
    renderChartPng(d, dir / "log.png");
    // Only checks that a file of more than 1000 bytes was written with the logarithmic axis.
    QVERIFY(fs::file_size(dir / "log.png") > 1000);
}

void RenderTest::longAxisTitlesShrinkToTheirAxis()
{
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    ChartSeries s;
    s.kind = SeriesKind::Line;
    s.points = {valuePoint(1), valuePoint(2)};
    d.series.push_back(s);
    d.left().title = "Days";
    d.bottom().title = "Days between Launches";
    {
        Laid laid(d);
        QCOMPARE(laid.chart->valueAxis()->titleFont().pointSize(), 14); // labels 12 + 2
        QCOMPARE(laid.chart->positionAxis()->titleFont().pointSize(), 14);
    }
    d.left().title = "Days between Launches, and then some more";
    Laid laid(d);
    const QAbstractAxis* left = laid.chart->valueAxis();
    // The longer left title must shrink below 14 but never below 7 points.
    QVERIFY(left->titleFont().pointSize() < 14);
    QVERIFY(left->titleFont().pointSize() >= 7);
    // The left title runs along the axis, so it is measured against the plot area's height; it
    // either fits there or has reached the 7 point floor.
    QVERIFY(QFontMetricsF(left->titleFont()).horizontalAdvance(QString::fromLatin1(d.left().title.c_str())) <=
                laid.chart->plotArea().height() ||
            left->titleFont().pointSize() == 7);
}

void RenderTest::longLegendEntriesShrinkToTheirShare()
{
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    d.legend.visible = true;
    for (const char* title : {"Days", "Average"}) {
        ChartSeries s;
        s.kind = SeriesKind::Line;
        s.title = title;
        s.points = {valuePoint(1), valuePoint(2)};
        d.series.push_back(s);
    }
    {
        Laid laid(d);
        // Short legend entries keep the 12 point font.
        QCOMPARE(laid.chart->legend()->font().pointSize(), 12);
    }
    d.series[0].title = "Days between Launches";
    d.series[1].title = "Average Days between Launches";
    Laid laid(d);
    const int size = laid.chart->legend()->font().pointSize();
    // Longer entries shrink the legend font, to between 8 and 11 points.
    QVERIFY(size < 12);
    QVERIFY(size >= 8);
}

void RenderTest::linesAndCrossesGetTheirPointsOnceSettled()
{
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    ChartSeries line;
    line.kind = SeriesKind::Line;
    line.points = {valuePoint(1), valuePoint(3), valuePoint(2)};
    // Only the middle point gets its own colour; the check below reads it back from the series'
    // point configuration.
    line.points[1].color = rgbHex(0xFF0000);
    ChartSeries crosses;
    crosses.kind = SeriesKind::Point;
    crosses.marker = MarkerStyle::Cross;
    crosses.points = {xyPoint(0.5, 2), xyPoint(1.5, 1)};
    d.series = {line, crosses};
    // Collects the point counts of the XY series only, so bar or pie series would be skipped
    // rather than counted.
    const auto counts = [](const SkyChart& chart) {
        QList<int> n;
        for (QAbstractSeries* s : chart.series())
            if (auto* xy = qobject_cast<QXYSeries*>(s))
                n << static_cast<int>(xy->count());
        return n;
    };
    Laid laid(d);
    QCOMPARE(counts(*laid.chart), (QList<int>{3, 2}));
    auto* first = qobject_cast<QXYSeries*>(laid.chart->series().at(0));
    QCOMPARE(first->pointConfiguration(1).value(QXYSeries::PointConfiguration::Color).value<QColor>(),
             QColor(255, 0, 0));

    test::TempDir dir;
    // The window gets a settings file path inside the temporary folder.
    ChartWindow window(dir / "skyledger.ini");
    window.setChart(d);
    window.show();
    // Lets the shown window handle its pending events before its chart is inspected, so the counts
    // are taken after it has been displayed.
    QCoreApplication::processEvents();
    QCOMPARE(counts(*window.chart()), (QList<int>{3, 2}));
    window.hide();
}

void RenderTest::stackedAndPercentBars()
{
    ChartDescription d = smallBars();
    // A copy of the first series, so both have heights 1 to 5; it only differs in colour and in
    // having no gradient.
    ChartSeries second = d.series[0];
    second.color = rgbHex(0xFF0000);
    second.gradient.visible = false;
    d.series[0].arrangement = second.arrangement = Arrangement::Stacked;
    d.series.push_back(second);
    {
        Laid laid(d);
        // Both stacked series end up as one QStackedBarSeries with two sets, and the value axis
        // reaches 10, the sum of the two tallest bars, 5 + 5.
        QCOMPARE(laid.chart->series().size(), 1);
        auto* stacked = qobject_cast<QStackedBarSeries*>(laid.chart->series().first());
        QVERIFY(stacked);
        QCOMPARE(stacked->count(), 2);
        QCOMPARE(qobject_cast<QValueAxis*>(laid.chart->valueAxis())->max(), 10.0);
    }
    // Stacked100 makes the same two series a QPercentBarSeries.
    d.series[0].arrangement = d.series[1].arrangement = Arrangement::Stacked100;
    {
        Laid laid(d);
        QVERIFY(qobject_cast<QPercentBarSeries*>(laid.chart->series().first()));
    }
    // In front of each other: the later red series covers the earlier one up to its own height.
    d.series[0].arrangement = d.series[1].arrangement = Arrangement::None;
    // Halving the red series makes its bars 0.5 to 2.5 high, below the other series' 1 to 5.
    for (ChartPoint& p : d.series[1].points)
        p.y /= 2;
    test::TempDir dir;
    renderChartPng(d, dir / "front.png");
    Laid laid(d);
    QAbstractSeries* bars = laid.chart->series().first();
    // At x 4 the red bar is 2.5 high and the other 5, so y 1 lies on red and y 4 only on the first
    // series.
    const QPoint low = laid.chart->mapToPosition(QPointF(4, 1), bars).toPoint();
    const QPoint high = laid.chart->mapToPosition(QPointF(4, 4), bars).toPoint();
    QCOMPARE(pixelAt(dir / "front.png", low.x(), low.y()), qRgb(255, 0, 0));
    const QRgb gray = pixelAt(dir / "front.png", high.x(), high.y());
    // The first series' gradient colour is not fixed here, so only equal red and green above 100
    // is checked.
    QVERIFY(qRed(gray) == qGreen(gray) && qRed(gray) > 100);
}

void RenderTest::bottomIncrementSpacesPointLabels()
{
    ChartDescription d = smallBars();
    // The wider chart gives room for all ten labels, so the spacing below comes from the increment
    // and not from thinning.
    d.width = 1200;
    for (int i = 5; i < 10; ++i)
        d.series[0].points.push_back(xyPoint(1990 + i, 3, std::to_string(1990 + i)));
    d.bottom().increment = 3;
    Laid laid(d);
    // An increment of 3 keeps every third point label from 1990; the first two keep smallBars'
    // padded labels, while the added points were given unpadded ones.
    QCOMPARE(laid.chart->positionLabels(), (QStringList{QStringLiteral(" 1990 "), QStringLiteral(" 1993 "),
                                                        QStringLiteral("1996"), QStringLiteral("1999")}));
}

void RenderTest::lastLabelOnTheRightEdgeStaysInThePicture()
{
    Run r;
    SummaryRows rows;
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
        SummaryRow row;
        row.label = day;
        // All seven rows get the same counts, so no day differs from another in value.
        row.payloads = 2000;
        row.successes = 1900;
        rows.push_back(row);
    }
    // Lines and areas put the last label on the plot's right edge; at 500 pixels Qt's equal
    // shares would have cut or dropped some of them.
    for (const int kind : {0, 2}) {
        for (const int width : {500, 700, 1200}) {
            ChartDescription d = describePeriodChart(r.job, rows, "weekday.html", kind, PeriodX::Automatic);
            d.width = width;
            Laid laid(d);
            const QStringList labels = laid.chart->positionLabels();
            const QString where = QStringLiteral("kind %1, width %2: ").arg(kind).arg(width) + labels.join(u',');
            QVERIFY2(labels.size() >= 4, qPrintable(where));
            QCOMPARE(labels.first().trimmed(), QStringLiteral("Sunday"));
            QCOMPARE(labels.last().trimmed(), QStringLiteral("Saturday"));
            auto* axis = qobject_cast<QCategoryAxis*>(laid.chart->positionAxis());
            QVERIFY(axis);
            const QFontMetricsF fm(axis->labelsFont());
            const double half = fm.horizontalAdvance(QStringLiteral("Saturday")) / 2;
            // Half the width of "Saturday" past the plot area's right edge must still fit within
            // the picture's width.
            QVERIFY2(laid.chart->plotArea().right() + half <= width, qPrintable(where));
        }
    }
}

void RenderTest::pieSliceTakesItsColour()
{
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    ChartSeries pie;
    pie.kind = SeriesKind::Pie;
    pie.title = "All";
    pie.points.push_back(valuePoint(5, "Jan: 5"));
    pie.points.back().color = rgbHex(0x00C000);
    d.series.push_back(pie);
    test::TempDir dir;
    renderChartPng(d, dir / "pie.png");
    Laid laid(d);
    // A point 20 pixels below the plot area's centre lies inside the single slice, which must be
    // drawn in exactly its own green.
    const QPoint inside = (laid.chart->plotArea().center() + QPointF(0, 20)).toPoint();
    QCOMPARE(pixelAt(dir / "pie.png", inside.x(), inside.y()), qRgb(0, 0xC0, 0));
}

void RenderTest::marksShowLabelOrValue()
{
    ChartDescription d = smallBars();
    d.series[0].marks.visible = true;
    // The second point, height 2, loses its label, so its mark must show its value instead, while
    // the first keeps " 1990 ".
    d.series[0].points[1].label.clear();
    Laid laid(d);
    const QStringList marks = laid.chart->markTexts();
    QVERIFY(marks.contains(QStringLiteral(" 1990 ")));
    QVERIFY(marks.contains(QStringLiteral("2")));
}

void RenderTest::pieLabelsOfSmallSlicesDoNotOverlap()
{
    // One large value and a crowd of small ones side by side: their labels would sit on each
    // other; the large one's stays.
    ChartRun run;
    ChartDescription d = newChart(run.settings);
    ChartSeries pie;
    pie.kind = SeriesKind::Pie;
    pie.marks.visible = true;
    for (int i = 0; i < 12; ++i)
        pie.points.push_back(valuePoint(1, "Small value " + std::to_string(i)));
    pie.points.push_back(valuePoint(500, "Large"));
    d.series.push_back(pie);
    Laid laid(d);
    const QStringList labels = laid.chart->markTexts();
    // The large slice's label must stay; at least one small label may also stay, but not all 13
    // labels together.
    QVERIFY(labels.contains(QStringLiteral("Large")));
    QVERIFY(labels.size() > 1);
    QVERIFY(labels.size() < 13);
}

void RenderTest::popupMenuHasItsItems()
{
    test::TempDir dir;
    ChartWindow window(dir / "skyledger.ini");
    QCOMPARE(window.windowTitle(), QStringLiteral("Skyledger Chart"));
    QStringList captions;
    // Separators are skipped, so the captions list only real items, in menu order; an ampersand
    // marks the access key letter.
    for (QAction* a : window.popupMenu()->actions()) {
        if (!a->isSeparator())
            captions << a->text();
    }
    const QStringList expected = {QStringLiteral("&Save ..."),
                                  QStringLiteral("&Print ..."),
                                  QStringLiteral("Color &1"),
                                  QStringLiteral("Color &2"),
                                  QStringLiteral("Color &3"),
                                  QStringLiteral("Color &4"),
                                  QStringLiteral("&Background color"),
                                  QStringLiteral("&3D Look"),
                                  QStringLiteral("Show Series &1 Labels"),
                                  QStringLiteral("Show Series &2 Labels"),
                                  QStringLiteral("Show Series 3 Labels"),
                                  QStringLiteral("Show Series 4 Labels"),
                                  QStringLiteral("Common Font Size"),
                                  QStringLiteral("Labelsize"),
                                  QStringLiteral("Left Axis Size"),
                                  QStringLiteral("Bottom Axis Size"),
                                  QStringLiteral("Bottom Axis Increments"),
                                  QStringLiteral("Legend size"),
                                  QStringLiteral("Title size"),
                                  QStringLiteral("Show Legend"),
                                  QStringLiteral("Legend position"),
                                  QStringLiteral("&Grid")};
    QCOMPARE(captions, expected);
    const QList<QAction*> items = window.popupMenu()->actions();
    auto find = [&](const QString& text) {
        // Dereferences the first action with the given text; every text looked up is one of the
        // captions checked above.
        return *std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == text; });
    };
    QCOMPARE(find(QStringLiteral("&Save ..."))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(find(QStringLiteral("&Background color"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    // The grid item starts checked.
    QVERIFY(find(QStringLiteral("&Grid"))->isChecked());
    // The legend position item opens a submenu of four actions.
    QCOMPARE(find(QStringLiteral("Legend position"))->menu()->actions().size(), 4);
}

void RenderTest::popupShowsItemsOfExistingSeries()
{
    test::TempDir dir;
    ChartWindow window(dir / "skyledger.ini");
    ChartDescription d = smallBars();
    d.series[0].marks.visible = true;
    d.legend.visible = true;
    window.setChart(d);
    // The popup is prepared for the chart set above, so only items for its single series are
    // visible.
    window.preparePopup();
    const QList<QAction*> items = window.popupMenu()->actions();
    auto find = [&](const QString& text) {
        return *std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == text; });
    };
    QVERIFY(find(QStringLiteral("Color &1"))->isVisible());
    // The chart has one series, so the second colour item and the second series' label item are
    // hidden.
    QVERIFY(!find(QStringLiteral("Color &2"))->isVisible());
    // These items start checked because the chart was set with marks and a legend visible.
    QVERIFY(find(QStringLiteral("Show Series &1 Labels"))->isChecked());
    QVERIFY(!find(QStringLiteral("Show Series &2 Labels"))->isVisible());
    QVERIFY(find(QStringLiteral("Show Legend"))->isChecked());

    // Triggering the item toggles the setting in the window's chart description, so marks turn
    // off.
    find(QStringLiteral("Show Series &1 Labels"))->trigger();
    QVERIFY(!window.chart()->description().series[0].marks.visible);
    find(QStringLiteral("&3D Look"))->trigger();
    QVERIFY(window.look().threeD);

    window.save(dir / "window.png");
    // The window saves at the chart's own 500 by 300, not at the window's size.
    QCOMPARE(QImage(QString::fromStdString((dir / "window.png").string())).size(), QSize(500, 300));
}

void RenderTest::sinkSavesWithoutWindowAndRefusesToShow()
{
    test::TempDir dir;
    Run r;
    LaunchTable records = launchYears(1990, 1995);
    // Through the sink, chartByYear writes the PNG without a window and returns a true value.
    const auto saved = chartByYear(r.job, records, dir / "years.png", BarChart, 3, false);
    QVERIFY(saved);
    QVERIFY(fs::exists(dir / "years.png"));
    // The same sink throws rather than showing a chart.
    QVERIFY_THROWS_EXCEPTION(Error, r.sink.show(smallBars()));
}

// Not a check: with SKYLEDGER_RENDER_LOOK=<folder> it writes pictures to look at.
void RenderTest::writeLookPictures()
{
    const QByteArray folder = qgetenv("SKYLEDGER_RENDER_LOOK");
    // Unset or empty, the variable skips the test, so normal runs write nothing.
    if (folder.isEmpty())
        QSKIP("SKYLEDGER_RENDER_LOOK not set");
    const fs::path out(folder.toStdString());
    fs::create_directories(out);
    LaunchTable records = launchYears();
    // Each kind gets a fresh Run so that settings changed for one picture do not carry over to the
    // next.
    for (int kind : {AreaChart, BarChart, LineChart}) {
        Run r;
        r.run.settings.settings.legendVisible = true;
        chartByYear(r.job, records, out / ("year" + std::to_string(kind) + ".png"), kind, 5, false);
    }
    for (int kind : {BarChart, PieChart}) {
        Run r;
        r.job.title = "Launches by Month";
        r.run.settings.settings.legendVisible = true;
        chartByMonth(r.job, records, out / ("month" + std::to_string(kind) + ".png"), kind);
    }
    {
        Run r;
        r.job.title = "Payloads per Launch";
        chartPayloadsByYear(r.job, records, out / "payloads.png", BarChart);
    }
    {
        Run r;
        r.job.title = "Launches by Day of Year";
        chartByDayInYear(r.job, records, out / "dayofyear.png", BarChart);
    }
    ChartDescription marks = smallBars();
    marks.series[0].marks.visible = true;
    // The marks picture is written with a ChartLook of two true values instead of the default one.
    renderChartPng(marks, out / "marks3d.png", ChartLook{true, true});

    ChartRun run;
    run.settings.settings.legendVisible = true;
    const char* nations[] = {"USA", "Russia", "China", "Europe", "Japan", "India"};
    {
        // This block writes a narrow, tall picture; width and height are set back to 500 by 300 at
        // its end so that the later blocks use that size.
        run.settings.settings.width = 300;
        run.settings.settings.height = 500;
        ChartDescription d = newChart(run.settings);
        prepareLegend(d, run.settings, {});
        d.title = "By Nation";
        d.bottom().labelSource = AxisLabelSource::PointLabels;
        // The bottom labels come from the series at index 1, whose point labels are the nation
        // names.
        d.bottom().labelSeries = 1;
        ChartSeries ok = createGradientBars(run.settings, run.settings.color(1), run.settings.color(2));
        ChartSeries bad = createGradientBars(run.settings, run.settings.color(7), run.settings.color(8));
        ok.title = "Success";
        bad.title = "Failures";
        bad.marks.visible = true;
        ok.arrangement = bad.arrangement = Arrangement::Stacked;
        for (int i = 0; i < 6; ++i) {
            ok.points.push_back(valuePoint(100 - i * 15, std::to_string(100 - i * 12)));
            bad.points.push_back(valuePoint(3 + i, nations[i]));
        }
        d.series = {ok, bad};
        renderChartPng(d, out / "horizontal.png", ChartLook{true, true});
        run.settings.settings.width = 500;
        run.settings.settings.height = 300;
    }
    {
        ChartDescription d = newChart(run.settings);
        prepareLegend(d, run.settings, {});
        d.title = "Success share";
        d.subtitle = "All launches 1957 - 2020";
        d.bottom().labelSource = AxisLabelSource::PointLabels;
        ChartSeries ok = createGradientBars(run.settings, run.settings.color(1), run.settings.color(2));
        ChartSeries bad = createGradientBars(run.settings, run.settings.color(7), run.settings.color(8));
        ok.title = "Success";
        bad.title = "Failures";
        ok.arrangement = bad.arrangement = Arrangement::Stacked100;
        for (int i = 0; i < 6; ++i) {
            ok.points.push_back(valuePoint(90 - i * 8, std::to_string(100 + i) + " (" + std::to_string(10 + i * 8) +
                                                           ")\r" + nations[i]));
            bad.points.push_back(valuePoint(10 + i * 8));
        }
        d.series = {ok, bad};
        renderChartPng(d, out / "percent.png");
    }
    {
        ChartDescription d = newChart(run.settings);
        prepareLegend(d, run.settings, {});
        d.title = "Two series side by side";
        d.bottom().labelSource = AxisLabelSource::PointLabels;
        ChartSeries a = createGradientBars(run.settings, run.settings.color(1), run.settings.color(2));
        ChartSeries b = createGradientBars(run.settings, run.settings.color(3), run.settings.color(4));
        a.title = "Proton";
        b.title = "Soyuz";
        a.arrangement = b.arrangement = Arrangement::SideBySide;
        for (int i = 0; i < 8; ++i) {
            a.points.push_back(valuePoint(5 + (i * 7) % 11, std::to_string(2000 + i)));
            b.points.push_back(valuePoint(8 + (i * 5) % 9, std::to_string(2000 + i)));
        }
        d.series = {a, b};
        renderChartPng(d, out / "sidebyside.png");
    }
    {
        ChartDescription d = newChart(run.settings);
        prepareLegend(d, run.settings, {});
        d.title = "Orbits";
        d.left().title = "Apogee [km]";
        d.bottom().title = "Perigee [km]";
        ChartSeries p;
        p.kind = SeriesKind::Point;
        p.marker = MarkerStyle::Cross;
        p.markerColor = run.settings.color(5);
        p.markerWidth = 2;
        p.title = "Payloads";
        for (int i = 0; i < 60; ++i)
            p.points.push_back(xyPoint(200 + (i * 37) % 500, 300 + (i * i * 13) % 2000));
        d.series = {p};
        renderChartPng(d, out / "points.png");
    }
    {
        ChartDescription d = newChart(run.settings);
        prepareLegend(d, run.settings, {});
        d.title = "Days between Launches";
        d.left().logarithmic = true;
        // Both vertical axes are given fixed ranges; the days stay between 2 and 801 and the runs
        // between 0 and 28, inside those ranges.
        d.left().setAutomatic(false);
        d.left().minimum = 0;
        d.left().maximum = 1000;
        d.left().title = "Days";
        d.right().visible = true;
        d.right().setAutomatic(false);
        d.right().maximum = 30;
        d.right().increment = 1;
        d.right().title = "Successes";
        d.bottom().increment = 1;
        d.bottom().title = "Failures";
        ChartSeries days;
        days.kind = SeriesKind::Line;
        days.color = run.settings.color(5);
        days.lineWidth = 3;
        days.title = "Days";
        ChartSeries runs = days;
        runs.color = run.settings.color(6);
        // The runs series is a copy of days plotted against the right axis, so the two series
        // share line kind and width.
        runs.verticalAxis = AxisId::Right;
        runs.title = "Continues Successes";
        for (int i = 0; i < 25; ++i) {
            days.points.push_back(xyPoint(i, 2 + (i * 97) % 800));
            runs.points.push_back(xyPoint(i, (i * 7) % 29));
        }
        // Runs come first in the list, so the days line is drawn after it.
        d.series = {runs, days};
        renderChartPng(d, out / "logright.png");
    }
    {
        Run r;
        r.job.title = "Launches by Month";
        r.run.settings.patterns = true;
        ChartDescription d =
            describePeriodChart(r.job, monthRows(records, Language::English).rows, {}, PieChart, PeriodX::Index);
        d.series[0].marks.visible = true;
        renderChartPng(d, out / "piemarks.png");
    }
}

// Creates the application object and runs every private slot in declaration order; the moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(RenderTest)
#include "render_test.moc"
