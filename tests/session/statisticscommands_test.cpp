/*
 * Tests the HTML statistics commands on the field log from the test support: the complete report,
 * date statistics and time between failures, plus refusals by the section, orbit class, min-max
 * and two-dimensional pages. The fixture loads that log, puts pages in an html subfolder and
 * pictures in a charts subfolder, and sets the page options. The file-writing sink works with
 * linkedPictures so a test can check that every img link in a page names a file that exists. The
 * last test reads the complete report's section and picture choices from check-list entries in the
 * settings file.
 */
#include "io/recordfile.h"
#include "report/fieldlog.h"
#include "session/statisticscommands.h"
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <regex>

using namespace skyledger;

namespace {

// Saves a small file for every picture, so that the pages' links can be followed.
class FileSink : public ChartSink {
public:
    // Only counts shown charts; saves are what the tests follow.
    void show(const ChartDescription&) override { ++shown; }
    void save(const ChartDescription&, const fs::path& png) override
    {
        // The charts folder is not created by the fixture, so each save creates its parent folders
        // first.
        fs::create_directories(png.parent_path());
        writeFileAtomic(png, "png");
        files.push_back(png);
    }
    int shown = 0;
    std::vector<fs::path> files;
};

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    // Searching again from p + 1 also counts overlapping matches, so "aa" occurs twice in "aaa".
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

// The picture files a page links, relative to its folder.
std::vector<fs::path> linkedPictures(const fs::path& page)
{
    const std::string text = readFileBytes(page);
    std::vector<fs::path> files;
    // Captures the value of a double-quoted src attribute that directly follows "<img ".
    const std::regex img("<img src=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), img); it != std::sregex_iterator(); ++it)
        files.push_back(page.parent_path() / (*it)[1].str());
    return files;
}

class StatisticsCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveRecordFile(home / "launch.ldbf", test::fieldLog());
        CollectingSink startup;
        session.loadStartupData(startup);
        session.settings().folders.html = home.path() / "html";
        session.settings().folders.chart = home.path() / "charts";
        fs::create_directories(session.settings().folders.html);
        session.settings().page = {"Statistics", true, true};
    }
    fs::path page(const char* name) const { return home.path() / "html" / name; }

    test::FixedClock clock{2021, 1, 1};
    test::TempDir home;
    Session session{determineFolders(home.path())};
    FileSink charts;
    CollectingSink messages;
    OutputServices services{charts, messages, {}, {}};
};

} // namespace

TEST_F(StatisticsCommands, CompleteReportWithEverythingEndsOnceAndLeavesTheRunAsItWas)
{
    // The selection omits the first two records and has its own step kind, so the end of the test
    // can show that the report restores both.
    LaunchTable part(session.fullTable().begin() + 2, session.fullTable().end());
    session.setCurrentSelection(part);
    session.steps().setLastStepKind(StepKind::SortByField);
    // The old text shows that the report replaces an existing file rather than appending to it.
    writeFileAtomic(page("complete.html"), "old text");

    CompleteReportOptions options;
    options.file = page("complete.html");
    options.choice.field = FieldId::Family;
    // Every section and every picture is switched on.
    options.sections.sections.fill(true);
    options.sections.pictures.fill(true);
    std::vector<std::string> told;
    options.progress = [&told](const std::string& name) { told.push_back(name); };
    completeInHtml(session, options, services);

    const std::string text = readFileBytes(options.file);
    EXPECT_EQ(text.find("old text"), std::string::npos);
    // Exactly one opening and one closing html tag, with the page ending on "</html>\r\n" (9
    // characters), means no part closed the page early or wrote a page of its own inside it.
    EXPECT_EQ(count(text, "</html>"), 1U);
    EXPECT_EQ(count(text, "<html>"), 1U);
    EXPECT_EQ(text.rfind("</html>\r\n"), text.size() - 9);
    const std::vector<fs::path> pictures = linkedPictures(options.file);
    EXPECT_GE(pictures.size(), 10U);
    for (const fs::path& p : pictures)
        EXPECT_TRUE(fs::exists(p)) << p;
    // Progress is reported 14 times, first for the grouped tables.
    EXPECT_EQ(told.size(), 14U);
    EXPECT_EQ(told.front(), "Table grouped in HTML");
    EXPECT_EQ(session.currentSelection().size(), part.size());
    EXPECT_EQ(session.currentSelection().front().payload.str(), part.front().payload.str());
    EXPECT_EQ(session.steps().lastStepKind, StepKind::SortByField);
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(StatisticsCommands, CompleteReportWithoutPartsIsTheGroupedTablesAlone)
{
    CompleteReportOptions options;
    options.file = page("tables.html");
    // With no field chosen the report is refused and no file is created.
    EXPECT_THROW(completeInHtml(session, options, services), Error);
    EXPECT_FALSE(fs::exists(options.file));
    options.choice.field = FieldId::Nation;
    completeInHtml(session, options, services);
    const std::string text = readFileBytes(options.file);
    EXPECT_EQ(count(text, "</html>"), 1U);
    // Four table summaries: one group per nation, each with its summary.
    EXPECT_EQ(count(text, "<table summary"), 4U); // one group per nation, one summary each
    // The selection afterwards is either empty or all 13 records of the field log.
    EXPECT_TRUE(session.currentSelection().empty() || session.currentSelection().size() == 13);
}

TEST_F(StatisticsCommands, DateStatisticsLeaveTheSelectionSortedByDate)
{
    // The selection starts in reverse order; afterwards it must be ascending by dayNumber.
    LaunchTable reversed(session.fullTable().rbegin(), session.fullTable().rend());
    session.setCurrentSelection(reversed);
    dateStatisticsInHtml(session, {page("dates.html"), "Dates"}, services);
    const LaunchTable& sorted = session.currentSelection();
    ASSERT_EQ(sorted.size(), 13U);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const LaunchRecord& a, const LaunchRecord& b) { return a.dayNumber < b.dayNumber; }));
    EXPECT_NE(readFileBytes(page("dates.html")).find("<h2>Dates</h2>"), std::string::npos);
}

TEST_F(StatisticsCommands, TimeBetweenFailuresLinksOnlyASavedPicture)
{
    // With save-to-file mode off, AsModeStands shows the chart, and the page links no picture.
    session.chartMode().chartsToFile = false;
    timeBetweenFailures(session, {page("shown.html"), ChartAfterPage::AsModeStands}, services);
    EXPECT_EQ(charts.shown, 1);
    EXPECT_TRUE(linkedPictures(page("shown.html")).empty());

    // Save writes the page and then the picture, named after the page with .png, and the page
    // links that picture.
    const CommandResult saved = timeBetweenFailures(session, {page("saved.html"), ChartAfterPage::Save}, services);
    ASSERT_EQ(saved.written.size(), 2U);
    EXPECT_EQ(saved.written[1], page("saved.png"));
    EXPECT_EQ(linkedPictures(page("saved.html")), std::vector<fs::path>{page("saved.png")});

    // None neither shows nor saves anything, so both counts stay at their earlier values.
    timeBetweenFailures(session, {page("none.html"), ChartAfterPage::None}, services);
    EXPECT_EQ(charts.shown, 1);
    EXPECT_EQ(charts.files.size(), 1U);
}

TEST_F(StatisticsCommands, RefusalsWriteNothing)
{
    // Zero sections is refused before the page file is created.
    EXPECT_THROW(sectionStatistics(session, {page("s.html"), 0}, services), Error);
    EXPECT_FALSE(fs::exists(page("s.html")));
    OrbitClassesPageOptions classes;
    classes.file = page("o.html");
    classes.classCount = 1;
    try {
        orbitClassesInHtml(session, classes, services);
        FAIL();
    } catch (const Error& e) {
        // The message is compared exactly, and the page must not exist afterwards.
        EXPECT_STREQ(e.what(), "0 Entries are too less for 1 classes");
    }
    EXPECT_FALSE(fs::exists(page("o.html")));
    MinMaxOptions minMax{page("m.html"), {}};
    minMax.choice.field = FieldId::Success;
    // Success is refused as the field of a min-max page, and the two-dimensional page refuses the
    // same choice.
    EXPECT_THROW(minMaxInHtml(session, minMax, services), Error);
    EXPECT_THROW(
        twoDimensionalInHtml(session, {page("t.html"), minMax.choice, FieldId::Nation, std::nullopt}, services), Error);
    EXPECT_FALSE(fs::exists(page("m.html")) || fs::exists(page("t.html")));
}

TEST_F(StatisticsCommands, CompleteOptionsAreReadFromTheStoredCheckLists)
{
    IniFile ini(session.folders().settingsFile());
    // Each check list stores a count and one Boolean entry per index; only index 6 of the section
    // list and index 1 of the picture list are set, and the expectations pin which choices follow
    // from that.
    ini.writeInteger("OptionsHTMLComplete", "Liste", 9);
    ini.writeBool("OptionsHTMLComplete", "Liste6", true);
    ini.writeInteger("OptionsHTMLComplete", "Bildliste", 4);
    ini.writeBool("OptionsHTMLComplete", "Bildliste1", true);
    ini.save();
    const CompleteChoice choice = loadRunSettings(session.folders()).complete;
    EXPECT_TRUE(choice.has(CompleteSection::Field));
    EXPECT_FALSE(choice.has(CompleteSection::Year));
    EXPECT_TRUE(choice.has(CompletePicture::Trend));
    EXPECT_FALSE(choice.has(CompletePicture::OrbitXY));
}
