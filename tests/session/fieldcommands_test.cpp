/*
 * Tests the field summary page and field chart commands against a session loaded from the mini
 * log, using a sink that writes a small file for each saved picture. The fixture converts the text
 * log into a record file in a temporary home folder and loads it. It points the chart and HTML
 * folders at that same home, so pages and their pictures land side by side. The tests check
 * whether pictures are embedded in a page, how the session's save-to-file mode and file counter
 * change from one command to the next, and that a failed save is reported while the page is still
 * finished.
 */
#include "session/fieldcommands.h"

#include "chart/fieldcharts.h"

#include "io/launchreader.h"
#include "io/recordfile.h"
#include "session/chartcommands.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

// Saves by writing a small file, or fails for names holding "fail".
class FileSink : public ChartSink {
public:
    void show(const ChartDescription& chart) override { shown.push_back(chart.title); }
    void save(const ChartDescription& chart, const fs::path& png) override
    {
        // Any path containing "fail" throws before anything is written, so a test can provoke a
        // save failure through the page name alone: the page fail.html leads to the picture
        // fail0.png.
        if (png.string().find("fail") != std::string::npos)
            throw Error("Cannot write file " + png.string());
        // The file holds "PNG " plus the chart title, so ChartsSaveUnderTheirTitles can read back
        // which title reached which file.
        writeFileAtomic(png, "PNG " + chart.title);
        saved.push_back(png);
    }
    std::vector<std::string> shown;
    std::vector<fs::path> saved;
};

class FieldCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        CollectingSink sink;
        // The log is converted and saved first so that loadStartupData has a record file to read;
        // any reader messages collected in the local sink are not checked.
        saveRecordFile(home / "launch.ldbf",
                       readLaunchLines(readTextLines(test::testData("mini-log.txt")), sink).records);
        session.loadStartupData(sink);
        session.settings().folders.chart = home.path();
        session.settings().folders.html = home.path();
        choice.field = FieldId::Family;
    }
    std::string page(const std::string& name) const { return readFileBytes(home / name); }

    // The clock is built before the session because members are constructed in declaration order.
    test::FixedClock clock{2020, 2, 1};
    test::TempDir home;
    Session session{determineFolders(home.path())};
    FileSink charts;
    CollectingSink messages;
    // The two empty braces leave the remaining services default-constructed.
    OutputServices services{charts, messages, {}, {}};
    SummaryChoice choice;
};

} // namespace

TEST_F(FieldCommands, TheFieldSummarySwitchesSaveOnlyModeOnForTheNextPages)
{
    // With no explicit picture choice (nullopt), the summary still embeds a picture named from the
    // page stem plus a counter, f0.png. It leaves save-to-file mode on, with the counter at 1
    // after that one picture.
    fieldSummaryInHtml(session, {home / "f.html", FieldPage::Summary, choice, std::nullopt}, services);
    EXPECT_NE(page("f.html").find("<img src=\"f0.png\""), std::string::npos);
    EXPECT_TRUE(session.chartMode().chartsToFile);
    EXPECT_EQ(session.chartMode().fileCounter, 1);
    // A date summary after it embeds its chart, numbered afresh for its own page.
    dateSummaryInHtml(session, {home / "y.html", DateChart::Year, 0, std::nullopt, std::nullopt}, services);
    EXPECT_NE(page("y.html").find("<img src=\"y0.png\""), std::string::npos);
    // Both pictures went through the sink's save and none through show, so the date summary's
    // chart was saved rather than displayed.
    EXPECT_EQ(charts.saved, (std::vector<fs::path>{home / "f0.png", home / "y0.png"}));
    // An interactive chart switches it off.
    FieldChartOptions chart;
    chart.choice = choice;
    // No picture path is set, so the chart is shown rather than saved, and showing it clears the
    // save-to-file mode.
    fieldChart(session, chart, services);
    EXPECT_FALSE(session.chartMode().chartsToFile);
    EXPECT_EQ(charts.shown.size(), 1u);
}

TEST_F(FieldCommands, WithoutPicturesThePageCannotSwitchThemOn)
{
    // An explicit false for pictures gives a page without an img tag, leaves the mode off and
    // saves no file.
    fieldSummaryInHtml(session, {home / "f.html", FieldPage::Summary, choice, false}, services);
    EXPECT_EQ(page("f.html").find("<img"), std::string::npos);
    EXPECT_FALSE(session.chartMode().chartsToFile);
    EXPECT_TRUE(charts.saved.empty());
}

TEST_F(FieldCommands, APictureThatCannotBeSavedIsReportedAndThePageStaysWhole)
{
    // The footer is turned on so that the check for "</html>" shows the page was written to its
    // end despite the save error.
    session.settings().page.footer = true;
    // The page name contains "fail", so the sink throws on fail0.png; the command reports the
    // error through messages instead of letting it escape.
    fieldSummaryInHtml(session, {home / "fail.html", FieldPage::YearAndField, choice, true}, services);
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("fail0.png"), std::string::npos);
    const std::string written = page("fail.html");
    EXPECT_EQ(written.find("<img"), std::string::npos);
    EXPECT_NE(written.find("</html>"), std::string::npos);
}

TEST_F(FieldCommands, ChartsSaveUnderTheirTitles)
{
    // These titles come back as the file contents through the sink's "PNG " prefix.
    session.settings().titles.fieldDateTitle = "Families over the years";
    session.settings().titles.payloadsFieldTitle = "Payloads per family";
    FieldChartOptions options;
    options.choice = choice;
    options.chart = FieldChart::ByFieldAndDate;
    options.kind = FieldDateLine;
    options.picture = home / "fd.png";
    EXPECT_EQ(fieldChart(session, options, services).written, (std::vector<fs::path>{home / "fd.png"}));
    options.chart = FieldChart::PayloadsPerField;
    // A picture path without an extension gets ".png" appended, so "pf" is written as pf.png.
    options.picture = home / "pf";
    EXPECT_EQ(fieldChart(session, options, services).written, (std::vector<fs::path>{home / "pf.png"}));
    EXPECT_EQ(readFileBytes(home / "fd.png"), "PNG Families over the years");
    EXPECT_EQ(readFileBytes(home / "pf.png"), "PNG Payloads per family");

    options.chart = FieldChart::TwoDimensional;
    EXPECT_THROW(fieldChart(session, options, services), Error); // no column field
    options.columnField = FieldId::Nation;
    // Kind 2 is refused even once a column field is set.
    options.kind = 2;
    EXPECT_THROW(fieldChart(session, options, services), Error);
}
