/*
 * Tests launcherFamilyPages. It writes a page for each launcher family with enough launches, a
 * collective page for the smaller ones, three worldwide summary pages and an index. The data comes
 * from a Session that loads a record file from a temporary home folder. The fixture sets the
 * session's folders, columns, titles and flags, and the options' minimum, others label, date title
 * and charts. The tests check the written files, the result notes, the progress callback and chart
 * output. They also check that the session's settings and selection are as before once the run is
 * over.
 */
#include "session/familypages.h"

#include "io/recordfile.h"
#include "report/htmlpage.h"
#include "report/reportfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Records chart requests instead of drawing them: show only notes the title, and save writes a
// file holding the title, so that picture links lead to existing files.
class PngSink : public ChartSink {
public:
    void show(const ChartDescription& chart) override { shown.push_back(chart.title); }
    void save(const ChartDescription& chart, const fs::path& png) override
    {
        writeFileAtomic(png, "PNG " + chart.title);
        saved.push_back(png);
    }
    std::vector<std::string> shown;
    std::vector<fs::path> saved;
};

// Sets family and spaceport on top of the fields the spec gives.
LaunchRecord record(const RecordSpec& spec, const char* family, const char* spaceport = "Cape Canaveral")
{
    LaunchRecord r = makeRecord(spec);
    r.family = family;
    r.spaceport = spaceport;
    return r;
}

// Atlas and Atlas III/V, whose names begin alike, three launches each; Zenit with one.
LaunchTable familyLog()
{
    // Rider <&> has no launch designation and shares its date and time with Friendship 7, and its
    // name checks HTML escaping.
    return {
        record({"1960-001", 1960, 2, 26, "17:00", "Midas 1", "", "S00001", "Atlas Agena A", "USA", false}, "Atlas"),
        record({"1961-001", 1961, 1, 31, "16:55", "Mercury MR-2", "", "S00002", "Atlas D", "USA", true}, "Atlas"),
        record({"1962-001", 1962, 2, 20, "14:47", "Friendship 7", "", "S00003", "Atlas D", "USA", true}, "Atlas"),
        record({"", 1962, 2, 20, "14:47", "Rider <&>", "", "S00004", "Atlas D", "USA", true}, "Atlas"),
        record({"2002-001", 2002, 8, 21, "22:05", "Hot Bird 6", "", "S00005", "Atlas V 401", "USA", true},
               "Atlas III/V"),
        record({"2003-001", 2003, 7, 17, "23:45", "Rainbow 1", "", "S00006", "Atlas V 521", "USA", true},
               "Atlas III/V"),
        record({"2005-001", 2005, 8, 12, "11:43", "MRO", "", "S00007", "Atlas V 401", "USA", true}, "Atlas III/V"),
        record({"1999-001", 1999, 9, 9, "20:00", "Globalstar", "", "S00008", "Zenit-2", "Ukraine", false}, "Zenit",
               "Baikonur"),
    };
}

// Every href and src of a page, relative to its folder.
std::vector<std::string> linksOf(const std::string& page)
{
    // Captures the quoted value of each href or src attribute. It is static, so the pattern is
    // compiled once for all calls.
    static const std::regex link("(?:href|src)=\"([^\"]*)\"");
    std::vector<std::string> links;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it)
        links.push_back((*it)[1]);
    return links;
}

class FamilyPages : public ::testing::Test {
protected:
    // Writes the log where the session's startup load reads it, then sets values the run must use
    // or leave intact. copyToClipboard is on, yet the run must not copy, and every column and
    // chart is enabled.
    void SetUp() override
    {
        CollectingSink sink;
        saveRecordFile(home / "launch.ldbf", familyLog());
        session.loadStartupData(sink);
        RunSettings& s = session.settings();
        s.folders.html = home / "web";
        s.folders.chart = home / "web" / "charts";
        fs::create_directories(s.folders.chart);
        s.columns.fill(true);
        s.titles.dateTitle = "my date title";
        s.flags.copyToClipboard = true;
        s.page = {"my page", false, true};
        // With minimum 2, Zenit's single launch goes to the collective page, whose heading uses
        // othersLabel.
        options.settings.minimum = 2;
        options.settings.othersLabel = "Andere";
        options.settings.dateTitle = "Jahre";
        options.settings.charts.fill(true);
    }
    fs::path web(const std::string& name) const { return home / "web" / name; }
    std::string page(const std::string& name) const { return readFileBytes(web(name)); }

    // Members are built in declaration order, so the clock is fixed before home, and home exists
    // before session takes its path.
    FixedClock clock{2021, 1, 1};
    TempDir home;
    Session session{determineFolders(home.path())};
    PngSink charts;
    CollectingSink messages;
    int clipboardCopies = 0;
    // The clipboard callback only counts calls, so the tests can check that none happen.
    OutputServices services{charts, messages, [this](const std::string&) { ++clipboardCopies; }, {}};
    FamilyPagesOptions options;
};

} // namespace

TEST_F(FamilyPages, EachFamilyPageHoldsItsOwnFamilyAndTheSiteIsLinked)
{
    // A hand-made frame around the generated part of the Atlas page.
    std::ofstream(web("atlas-starts.shtml"), std::ios::binary) << "<html><body>my frame\r\n"
                                                               << kStartMarker << "\r\nold part\r\n"
                                                               << kEndMarker << "\r\nmy end</body></html>\r\n";
    std::vector<fs::path> progress;
    // Collects each page path reported, and returning true lets the run go on.
    options.progress = [&progress](const fs::path& p) {
        progress.push_back(p);
        return true;
    };
    // Copied before the run so the titles can be compared afterwards.
    const ReportTitles titles = session.settings().titles;
    const CommandResult result = launcherFamilyPages(session, options, services);

    const std::vector<std::string> pages = {"atlas-starts.shtml",         "atlas-iii-v-starts.shtml",
                                            "verschiedene-raketen.shtml", "weltweit-familie.shtml",
                                            "weltweit-laender.shtml",     "weltweit-startplaetze.shtml"};
    // The note counts six pages, while written also lists the index, last, which the count leaves
    // out.
    ASSERT_EQ(result.notes, (std::vector<std::string>{"6 Files created!"}));
    ASSERT_EQ(result.written.size(), pages.size() + 1);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(result.written[i], web(pages[i]));
        EXPECT_EQ(progress[i], web(pages[i]));
    }
    EXPECT_EQ(result.written.back(), web("startlisten.shtml"));

    // The hand-made text outside the start and end markers stays and the old generated part is
    // replaced. Only Atlas records appear, and the special characters of Rider's name are escaped.
    const std::string atlas = page("atlas-starts.shtml");
    EXPECT_TRUE(atlas.starts_with("<html><body>my frame\r\n"));
    EXPECT_TRUE(atlas.ends_with("my end</body></html>\r\n"));
    EXPECT_EQ(atlas.find("old part"), std::string::npos);
    EXPECT_NE(atlas.find("Friendship 7"), std::string::npos);
    EXPECT_NE(atlas.find("Rider &lt;&amp;&gt;"), std::string::npos);
    EXPECT_EQ(atlas.find("Hot Bird 6"), std::string::npos);
    EXPECT_EQ(atlas.find("Globalstar"), std::string::npos);
    // The date title comes from the options, after the family name.
    EXPECT_NE(atlas.find("Atlas: Jahre"), std::string::npos);

    const std::string atlasV = page("atlas-iii-v-starts.shtml");
    // Family names are matched whole. Atlas III/V's page holds its own records and none of plain
    // Atlas, although the names begin alike.
    EXPECT_NE(atlasV.find("<h1>Starts der Atlas III/V Familie</h1>"), std::string::npos);
    EXPECT_NE(atlasV.find("MRO"), std::string::npos);
    EXPECT_EQ(atlasV.find("Friendship 7"), std::string::npos);

    const std::string others = page("verschiedene-raketen.shtml");
    // The collective heading combines othersLabel with the minimum.
    EXPECT_NE(others.find("<h1>Andere (max 2 Starts</h1>"), std::string::npos);
    EXPECT_NE(others.find("Globalstar"), std::string::npos);
    EXPECT_EQ(others.find("MRO"), std::string::npos);
    EXPECT_NE(page("weltweit-familie.shtml")
                  .find("<h1>Start\xFC"
                        "bersicht nach Familien</h1>"),
              std::string::npos);

    // Every link of every page leads to a file that exists; the index names every page.
    const std::string index = page("startlisten.shtml");
    for (const std::string& name : pages)
        EXPECT_NE(index.find("<a href=\"" + name + "\">"), std::string::npos) << name;
    for (const std::string& name : pages) {
        const std::vector<std::string> links = linksOf(page(name));
        for (const std::string& link : links)
            EXPECT_TRUE(fs::exists(web(link))) << name << " links " << link;
    }
    // Pictures were only saved to files, and none was shown.
    EXPECT_FALSE(charts.saved.empty());
    EXPECT_TRUE(charts.shown.empty());

    // The user's settings and selection are as they were.
    EXPECT_EQ(session.settings().titles.dateTitle, titles.dateTitle);
    EXPECT_EQ(session.settings().titles.fieldTitle, titles.fieldTitle);
    EXPECT_TRUE(session.settings().flags.copyToClipboard);
    EXPECT_EQ(session.settings().page.title, "my page");
    EXPECT_EQ(clipboardCopies, 0);
    // The selection still holds every record of the log.
    EXPECT_EQ(session.currentSelection().size(), familyLog().size());
    EXPECT_TRUE(session.chartMode().chartsToFile);
    // Only the pages, the index and the pictures are left: no work file.
    for (const std::string& name : folderEntries(home / "web"))
        EXPECT_TRUE(name == "charts" || name.ends_with(".shtml")) << name;
}

TEST_F(FamilyPages, WithoutSmallFamiliesThereIsNoCollectivePage)
{
    // With minimum 1 each family gets its own page, Zenit included, and there is no collective
    // page. The count stays six: three family pages and three worldwide pages.
    options.settings.minimum = 1;
    // With pictures off no chart is saved and pages carry no img tag.
    options.pictures = false;
    const CommandResult result = launcherFamilyPages(session, options, services);
    EXPECT_EQ(result.notes, (std::vector<std::string>{"6 Files created!"}));
    EXPECT_FALSE(fs::exists(web("verschiedene-raketen.shtml")));
    EXPECT_TRUE(fs::exists(web("zenit-starts.shtml")));
    EXPECT_TRUE(charts.saved.empty());
    EXPECT_EQ(page("zenit-starts.shtml").find("<img"), std::string::npos);
}

TEST_F(FamilyPages, AStopBetweenPagesWritesNoFurtherPageAndNoIndex)
{
    int calls = 0;
    // The callback returns true on its first call and false on its second. The run then ends with
    // only the Atlas page written and no index.
    options.progress = [&calls](const fs::path&) { return ++calls < 2; };
    const CommandResult result = launcherFamilyPages(session, options, services);
    EXPECT_EQ(result.notes, (std::vector<std::string>{"1 Files created!"}));
    EXPECT_EQ(result.written, (std::vector<fs::path>{web("atlas-starts.shtml")}));
    EXPECT_FALSE(fs::exists(web("startlisten.shtml")));
    EXPECT_EQ(calls, 2);
}

TEST_F(FamilyPages, OldPicturesOfAPageGoButNothingElseOfTheFolder)
{
    // With the chart folder equal to the HTML folder, atlas-starts12.png is deleted. Files with
    // other characters after the page name stay, and so does the page itself.
    session.settings().folders.chart = home / "web"; // the chart folder is the HTML folder
    for (const char* name : {"atlas-starts12.png", "atlas-starts-mine.png", "atlas-startsX.png"})
        std::ofstream(web(name)) << "x";
    options.pictures = false;
    launcherFamilyPages(session, options, services);
    EXPECT_FALSE(fs::exists(web("atlas-starts12.png")));
    EXPECT_TRUE(fs::exists(web("atlas-starts-mine.png")));
    EXPECT_TRUE(fs::exists(web("atlas-startsX.png")));
    EXPECT_TRUE(fs::exists(web("atlas-starts.shtml")));
}

TEST(FamilyList, EachFamilyOnceInListOrder)
{
    LaunchTable table = familyLog();
    // A copy whose family differs only in case adds no fourth entry, so the list takes atlas as
    // Atlas.
    table.push_back(table.front());
    table.back().family = "atlas";
    EXPECT_EQ(familyList(table), (std::vector<std::string>{"Atlas", "Atlas III/V", "Zenit"}));
}
