/*
 * Reads the shared 2020 log and catalogue into a Session, then writes the family pages into a
 * temporary web folder with all columns and charts chosen but pictures off. It then checks every
 * written page. Each must end with a single closing html tag followed by CRLF, and each href must
 * name a file that exists beside the page. The test is skipped when the shared data is absent.
 */
#include "session/familypages.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <regex>

using namespace skyledger;

namespace {

// This chart sink neither shows nor saves anything, so no picture files appear among the pages.
class NoPictures : public ChartSink {
public:
    void show(const ChartDescription&) override {}
    void save(const ChartDescription&, const fs::path&) override {}
};

} // namespace

// The family site of the 2020 log: every link of every page leads to a page that exists, and
// every page is one whole page.
TEST(RealFamilyPages, EveryLinkResolves)
{
    if (!fs::exists(test::sharedData("skyledger-2020.txt")))
        GTEST_SKIP() << "the real logs are not beside the project";
    test::FixedClock clock(2020, 2, 15);
    test::TempDir home;
    Session session(determineFolders(home.path()));
    CollectingSink sink;
    session.importLaunchLog(test::sharedData("skyledger-2020.txt"), test::sharedData("satcat.txt"), sink);
    session.settings().folders.html = home / "web";
    session.settings().folders.chart = home / "web";
    session.settings().columns.fill(true);
    fs::create_directory(home / "web");
    NoPictures charts;
    OutputServices services{charts, sink, {}, {}};
    FamilyPagesOptions options;
    options.settings.charts.fill(true);
    options.pictures = false;
    const CommandResult result = launcherFamilyPages(session, options, services);

    ASSERT_GT(result.written.size(), 20u);
    // The note counts one file fewer than were written; 21 written files would give '20 Files
    // created!'.
    EXPECT_EQ(result.notes.front(), std::to_string(result.written.size() - 1) + " Files created!");
    EXPECT_TRUE(fs::exists(home / "web" / "space-shuttle-starts.shtml"));
    EXPECT_TRUE(fs::exists(home / "web" / "verschiedene-raketen.shtml"));
    const std::regex link("href=\"([^\"]*)\"");
    for (const fs::path& page : result.written) {
        const std::string text = readFileBytes(page);
        EXPECT_TRUE(text.ends_with("</html>\r\n")) << page;
        // find and rfind agree only when the closing tag occurs exactly once.
        EXPECT_EQ(text.find("</html>"), text.rfind("</html>")) << page;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(fs::exists(page.parent_path() / (*it)[1].str())) << page << " " << (*it)[1];
    }
    const std::string atlas = readFileBytes(home / "web" / "atlas-starts.shtml");
    // A model that has a page of its own is absent from the broader family page.
    EXPECT_EQ(atlas.find("Atlas V 401"), std::string::npos); // Atlas III/V has a page of its own
    EXPECT_NE(readFileBytes(home / "web" / "atlas-iii-v-starts.shtml").find("Atlas V 401"), std::string::npos);
}
