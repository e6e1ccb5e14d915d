/*
 * Tests the chart framework's helpers: the numbered names of chart image files and their removal,
 * the choice of a proposed PNG name, gray and palette series colors, the defaults a new
 * ChartDescription takes from ChartSettings, the legend and gradient-bar setup, and reading and
 * writing the chart settings in an IniFile. Each test builds its inputs inline and checks the
 * fields the helpers set. Only the deletion test touches the disk, in a TempDir.
 */
#include "chart/chartframework.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace skyledger;

namespace {

// Creates a one-byte file, enough for deleteNumberedCharts to find it.
void touch(const fs::path& path)
{
    std::ofstream(path) << "x";
}

} // namespace

TEST(ChartFiles, NextChartFileNameCountsFromTheReset)
{
    ChartRun run;
    run.fileCounter = 0;
    const fs::path folder = "/charts";
    // The name is the page's stem, then the counter, then .png in the given folder. The folder of
    // the page is ignored, and every call advances the counter by one.
    EXPECT_EQ(nextChartFileName(run, "/html/page.html", folder), fs::path("/charts/page0.png"));
    EXPECT_EQ(nextChartFileName(run, "/html/page.html", folder), fs::path("/charts/page1.png"));
    EXPECT_EQ(nextChartFileName(run, "page.html", folder), fs::path("/charts/page2.png"));
    EXPECT_EQ(run.fileCounter, 3);

    const std::vector<std::pair<std::string, std::string>> names = {
        {"years.html", "years7.png"}, {"noext", "noext7.png"}, {"a.tar.gz", "a.tar7.png"}, {"pic.png", "pic7.png"}};
    for (const auto& [in, out] : names) {
        run.fileCounter = 7;
        EXPECT_EQ(nextChartFileName(run, in, folder), folder / out) << in;
    }
}

TEST(ChartFiles, DeleteNumberedChartsKeepsNumberZeroAndOtherNames)
{
    const test::TempDir dir;
    for (const char* name : {"page0.png", "page1.png", "page300.png", "page301.png", "other1.png", "page1.html"})
        touch(dir / name);
    // Only the stem of the page counts, not its folder or extension. Numbers 1 through 300 of that
    // stem are deleted, while 0 and 301, other stems and other extensions are kept.
    deleteNumberedCharts("/somewhere/page.shtml", dir.path());
    for (const auto& [name, kept] : std::vector<std::pair<const char*, bool>>{{"page0.png", true},
                                                                              {"page1.png", false},
                                                                              {"page300.png", false},
                                                                              {"page301.png", true},
                                                                              {"other1.png", true},
                                                                              {"page1.html", true}})
        EXPECT_EQ(fs::exists(dir / name), kept) << name;
}

TEST(ChartFiles, PrepareChartCommandEndsSaveOnlyModeAndProposesAPng)
{
    ChartRun run;
    run.chartsToFile = true;
    // The command ends the save-only mode and proposes the CSV's stem as a PNG in the chart
    // folder. An empty path proposes an empty path.
    EXPECT_EQ(prepareChartCommand(run, "/data/out/launches.csv", "/charts"), fs::path("/charts/launches.png"));
    EXPECT_FALSE(run.chartsToFile);
    EXPECT_EQ(prepareChartCommand(run, "", "/charts"), fs::path());
}

TEST(SeriesColors, GrayLevelsAndPalette)
{
    struct Case {
        int n;
        std::vector<Color> expected; // entries 0..n
    };
    const std::vector<Case> gray = {
        {2, {0x555555, 0xAAAAAA, 0xFFFFFF}},
        {0, {0xFFFFFF}},
        {1, {0xFFFFFF, 0x000000}}, // level 256 wraps to black
        {3, {0xFFFFFF, 0x808080, 0xC0C0C0, 0x000000}},
        {4, {0x333333, 0x666666, 0x999999, 0xCCCCCC, 0xFFFFFF}},
    };
    ChartBasicSettings settings;
    settings.grayLevels = true;
    for (const Case& c : gray) {
        SeriesPalette colors{};
        // The marker value shows which entries setSeriesColors leaves alone.
        colors.fill(0x123456);
        setSeriesColors(colors, settings, c.n);
        for (std::size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(colors[k], c.expected[k]) << "n " << c.n << " entry " << k;
        EXPECT_EQ(colors[c.expected.size()], 0x123456) << "entries past n stay";
    }

    SeriesPalette colors{};
    // With n of -1 nothing is written, so entry 0 keeps its zero. With 500 the fill stops at the
    // end of the palette.
    setSeriesColors(colors, settings, -1); // no series: nothing to fill
    EXPECT_EQ(colors[0], 0);
    setSeriesColors(colors, settings, 500); // more series than entries: no overrun
    EXPECT_EQ(colors[0], kWhite);

    settings.grayLevels = false;
    // With gray levels off the whole default palette is copied, whatever n is.
    setSeriesColors(colors, settings, 1);
    EXPECT_EQ(colors, kDefaultSeriesPalette);
    // rgbHex takes a color written as RRGGBB and stores it with red in the low byte, as the two
    // checks on entry 0 show.
    EXPECT_EQ(kDefaultSeriesPalette[0], rgbHex(0x808000));
    EXPECT_EQ(kDefaultSeriesPalette[0], 0x008080); // red in the low byte
    EXPECT_EQ(kDefaultSeriesPalette[11], rgbHex(0xFFA500));
    EXPECT_EQ(kDefaultSeriesPalette[141], rgbHex(0x9ACD32));
}

TEST(ChartFramework, ResetTakesTheSettings)
{
    ChartSettings chart;
    chart.roleColors[ColorBackground] = 0x00FFFF;
    chart.transparent = true;
    // Sizes and fonts are fixed defaults. The back wall comes from the background role color, and
    // transparent becomes transparentWhite.
    const ChartDescription d = newChart(chart);
    EXPECT_EQ(d.width, 500);
    EXPECT_EQ(d.height, 300);
    EXPECT_EQ(d.titleFont.size, 20);
    EXPECT_EQ(d.titleFont.color, kBlack);
    EXPECT_EQ(d.legend.font.size, 12);
    EXPECT_FALSE(d.legend.visible);
    EXPECT_EQ(d.legend.alignment, LegendAlignment::Bottom);
    for (const AxisId id : {AxisId::Left, AxisId::Bottom}) {
        EXPECT_EQ(d.axis(id).labelFont.size, 12);
        EXPECT_EQ(d.axis(id).titleFont.size, 14);
        EXPECT_EQ(d.axis(id).gridWidth, 2);
        EXPECT_TRUE(d.axis(id).gridDotted);
    }
    EXPECT_TRUE(d.bottom().automatic());
    EXPECT_TRUE(d.bottom().dropOverlappingLabels);
    EXPECT_FALSE(d.right().visible);
    EXPECT_EQ(d.backWallColor, 0x00FFFF);
    EXPECT_TRUE(d.transparentWhite);
    EXPECT_TRUE(d.series.empty());
}

TEST(ChartFramework, PrepareLegendAndGradientBars)
{
    ChartSettings chart;
    chart.settings.legendVisible = true;
    ChartDescription d = newChart(chart);
    prepareLegend(d, chart, "/out/sum.html");
    EXPECT_TRUE(d.legend.visible);
    EXPECT_EQ(d.legend.verticalMargin, 0);
    EXPECT_EQ(d.legend.leftMargin, 30);
    EXPECT_EQ(d.legend.rightMargin, 30);
    EXPECT_EQ(d.legend.content, LegendContent::SeriesTitles);
    // The proposed file name is the HTML page's path with .png.
    EXPECT_EQ(d.proposedFileName, fs::path("/out/sum.png"));

    struct Case {
        int width, height;
        Color start, end;
        BarOrientation orientation;
        bool gradient;
    };
    // Bars run horizontal only when the chart is taller than it is wide: a square chart gets
    // vertical bars. The gradient shows only when the start and end colors differ, and the end
    // color becomes the bar color.
    for (const Case& c : std::vector<Case>{{300, 500, 1, 2, BarOrientation::Horizontal, true},
                                           {500, 300, 1, 2, BarOrientation::Vertical, true},
                                           {500, 500, 7, 7, BarOrientation::Vertical, false}}) {
        chart.settings.width = c.width;
        chart.settings.height = c.height;
        const ChartSeries bars = createGradientBars(chart, c.start, c.end);
        EXPECT_EQ(bars.kind, SeriesKind::Bar);
        EXPECT_EQ(bars.orientation, c.orientation) << c.width << "x" << c.height;
        EXPECT_EQ(bars.gradient.visible, c.gradient);
        EXPECT_EQ(bars.gradient.start, c.start);
        EXPECT_EQ(bars.color, c.end);
        EXPECT_EQ(bars.arrangement, Arrangement::None);
    }
}

TEST(ChartSettingsFile, DefaultsRoundTripAndBadEntries)
{
    ChartSettings defaults;
    IniFile ini;
    writeChartColors(ini, defaults);
    // Colors are written as decimal numbers: 8388608 in decimal is 0x800000.
    EXPECT_EQ(ini.value("Chartfarben", "Farbe5"), "8388608"); // navy
    EXPECT_EQ(ini.value("Chartfarben", "Farbe0"), "16777215");
    EXPECT_EQ(ini.value("Chartfarben", "Titelname"), std::string(kDefaultChartFont));

    ChartSettings changed;
    changed.roleColors[ColorLine2] = rgbHex(0x123456);
    changed.settings.titleFont = "Liberation Serif";
    changed.settings.labelFont = "Liberation Sans";
    changed.settings.legendFont = "Liberation Mono";
    IniFile file = IniFile::fromText("[Other]\r\nkeep=1\r\n");
    // Writing the colors leaves the file's other sections untouched.
    writeChartColors(file, changed);
    const IniFile reread = IniFile::fromText(file.text());
    ChartSettings back;
    readChartSettings(reread, back);
    EXPECT_EQ(back.roleColors, changed.roleColors);
    EXPECT_EQ(back.settings.titleFont, "Liberation Serif");
    EXPECT_EQ(back.settings.labelFont, "Liberation Sans");
    EXPECT_EQ(back.settings.legendFont, "Liberation Mono");
    EXPECT_EQ(reread.value("Other", "keep"), "1");

    // The dialog's control states; the font names of "Chartfarben" win over its font lists.
    const IniFile form = IniFile::fromText("[ChartColorForm]\r\nbreite=640\r\nhoehe=480.0\r\ntitlesize=x\r\n"
                                           "labelsfontsize=9\r\nlegendsize=10\r\nlegendvisible=1\r\ngray=1\r\n"
                                           "muster=1\r\nTransparentCheck=1\r\nResizeimages=1\r\ntitelfont=A\r\n"
                                           "[Chartfarben]\r\nFarbe1=255\r\nFarbe2=oops\r\nTitelname=B\r\n");
    ChartSettings s;
    readChartSettings(form, s);
    EXPECT_EQ(s.settings.width, 640);
    EXPECT_EQ(s.settings.height, 480);
    // An unreadable titlesize keeps the default of 20, while hoehe=480.0 is still read as 480.
    EXPECT_EQ(s.settings.titleFontSize, 20);
    EXPECT_EQ(s.settings.labelFontSize, 9);
    EXPECT_EQ(s.settings.legendFontSize, 10);
    EXPECT_TRUE(s.settings.legendVisible);
    EXPECT_TRUE(s.settings.grayLevels);
    EXPECT_TRUE(s.settings.resizeImages);
    EXPECT_TRUE(s.patterns);
    EXPECT_TRUE(s.transparent);
    EXPECT_EQ(s.settings.titleFont, "B");
    EXPECT_EQ(s.roleColors[1], 255);
    // Farbe2 cannot be read, so the table default stays, and Titelname in Chartfarben wins over
    // titelfont.
    EXPECT_EQ(s.roleColors[2], kDefaultChartColorTable[2]);
}
