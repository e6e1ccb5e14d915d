#include "session/statisticscommands.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <regex>

using namespace skyledger;

namespace {

// Saves a small file for every picture, so that the page's links can be followed.
class FileSink : public ChartSink {
public:
    void show(const ChartDescription&) override {}
    void save(const ChartDescription&, const fs::path& png) override
    {
        fs::create_directories(png.parent_path());
        writeFileAtomic(png, "png");
    }
};

} // namespace

// The complete report of the 2020 log with every part: one page with one end, every picture it
// links exists, and the run is left as it was.
TEST(RealStatistics, TheCompleteReportWithEveryPart)
{
    if (!fs::exists(test::sharedData("skyledger-2020.txt")))
        GTEST_SKIP() << "the real logs are not beside the project";
    test::FixedClock clock(2020, 2, 15);
    test::TempDir home;
    Session session(determineFolders(home.path()));
    CollectingSink messages;
    session.importLaunchLog(test::sharedData("skyledger-2020.txt"), test::sharedData("satcat.txt"), messages);
    session.settings().folders.chart = home.path() / "charts";
    session.settings().columns.fill(true);
    LaunchTable usa;
    for (const LaunchRecord& r : session.fullTable())
        if (r.nation.str().rfind("USA", 0) == 0)
            usa.push_back(r);
    session.setCurrentSelection(usa);
    session.steps().setLastStepKind(StepKind::DateSelect);
    FileSink charts;
    OutputServices services{charts, messages, {}, {}};

    CompleteReportOptions options;
    options.file = home.path() / "complete.html";
    options.choice.field = FieldId::Family;
    options.sections.sections.fill(true);
    options.sections.pictures.fill(true);
    completeInHtml(session, options, services);

    const std::string page = readFileBytes(options.file);
    EXPECT_EQ(page.find("</html>"), page.rfind("</html>"));
    EXPECT_NE(page.find("</html>"), std::string::npos);
    const std::regex img("<img src=\"([^\"]+)\"");
    int pictures = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), img); it != std::sregex_iterator(); ++it, ++pictures)
        EXPECT_TRUE(fs::exists(home.path() / (*it)[1].str())) << (*it)[1].str();
    EXPECT_GE(pictures, 12);
    EXPECT_EQ(session.currentSelection().size(), usa.size());
    EXPECT_EQ(session.steps().lastStepKind, StepKind::DateSelect);
    EXPECT_TRUE(messages.errors.empty());

    // The date statistics count the whole selection.
    dateStatisticsInHtml(session, {home.path() / "dates.html", std::string("USA")}, services);
    EXPECT_NE(readFileBytes(home.path() / "dates.html")
                  .find("<tr><td>Launches</td><td>" + std::to_string(usa.size()) + "</td></tr>"),
              std::string::npos);
}
