/*
 * Drives the family-pages command, which writes a site of linked HTML pages into the folder of the
 * given index file. The first test checks the reported page count, a few expected and absent page
 * names, and that the index links every other page. The remaining tests check that bad options
 * exit with 2 and that an index in a missing folder exits with 1.
 */
#include "base/dates.h"
#include "base/files.h"
#include "minilogcli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

using Outcome = test::CliOutcome;

class FamilyPagesCli : public test::MiniLogCli {};

} // namespace

TEST_F(FamilyPagesCli, WritesTheSiteIntoTheIndexFolder)
{
    // The site folder is created beforehand; the last test shows that a missing folder makes the
    // command fail.
    fs::create_directory(home / "site");
    const Outcome o = run({"family-pages", (home / "site" / "index.html").string(), "--minimum", "1", "--no-charts",
                           "--charts", "submodel,success-year", "--columns", "1,2,5,14"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::set<std::string> files = test::folderEntries(home / "site");
    // The printed count covers only the pages beside the index, so one is subtracted from the
    // folder's entries, for example 5 entries give "4 Files created!".
    const std::size_t pages = files.size() - 1; // the index is not counted
    EXPECT_EQ(o.out, std::to_string(pages) + " Files created!\n");
    EXPECT_TRUE(files.count("index.html"));
    EXPECT_TRUE(files.count("weltweit-familie.html"));
    EXPECT_TRUE(files.count("weltweit-laender.html"));
    EXPECT_TRUE(files.count("weltweit-startplaetze.html"));
    EXPECT_FALSE(files.count("verschiedene-raketen.html"));
    const std::string index = readFileBytes(home / "site" / "index.html");
    // Every page other than the index must be reachable through an anchor in the index.
    for (const std::string& name : files) {
        if (name != "index.html") {
            EXPECT_NE(index.find("<a href=\"" + name + "\">"), std::string::npos) << name;
        }
    }
}

TEST_F(FamilyPagesCli, WrongOptionsAreUsageErrors)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"family-pages"},
             {"family-pages", "a.html", "--charts", "pie"},
             {"family-pages", "a.html", "--minimum", "-1"},
             {"family-pages", "a.html", "b.html"},
         }) {
        const Outcome o = run(args);
        // Each case is a usage error, so the exit code is 2; the last argument labels a failure.
        EXPECT_EQ(o.code, 2) << args.back();
    }
}

TEST_F(FamilyPagesCli, AnIndexThatCannotBeWrittenFails)
{
    const Outcome o = run({"family-pages", (home / "missing" / "index.html").string(), "--no-charts"});
    EXPECT_EQ(o.code, 1);
    // Only checks that some error text is printed, not its wording.
    EXPECT_FALSE(o.err.empty());
}
