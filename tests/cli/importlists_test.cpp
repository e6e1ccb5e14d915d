#include "base/files.h"
#include "cli/cli.h"
#include "settings/folders.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace skyledger;

// "S&elect by Field..." reads its value lists from these files; an import on the command line
// (tools/run-sample.sh) writes them as the desktop program's own import does.
TEST(CliImport, WritesTheSelectionDialogsFourValueLists)
{
    test::TempDir home;
    std::ostringstream out, err;
    ASSERT_EQ(runCli({"--home", home.path().string(), "import", test::testData("mini-log.txt").string(), "--satcat",
                      test::testData("mini-satcat.txt").string()},
                     out, err),
              0)
        << err.str();
    const Folders folders = determineFolders(home.path());
    for (const fs::path& list :
         {folders.familyListFile(), folders.modelListFile(), folders.nationListFile(), folders.spaceportListFile()}) {
        ASSERT_TRUE(fs::exists(list)) << list;
        EXPECT_FALSE(readTextLines(list).empty()) << list;
    }
}
