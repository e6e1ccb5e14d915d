#include "session/runsettings.h"
#include "settings/inifile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(RunSettings, TitleNumbersBeyondTheirRangeAreClamped)
{
    const struct {
        const char* minimum;
        const char* averageYears;
        int expectedMinimum;
        int expectedAverageYears;
    } cases[] = {
        {"1e300", "-1e300", kTitleNumbersHighest, kAverageYearsLowest},
        {"-1e300", "1e300", kMinimumEntriesLowest, kTitleNumbersHighest},
        {"3", "7", 3, 7},
        {"nan", "inf", 10, 5}, // no finite number: the defaults
        {"x", "", 10, 5},
    };
    for (const auto& c : cases) {
        test::TempDir home;
        const Folders folders = determineFolders(home.path());
        IniFile ini(folders.settingsFile());
        ini.writeString("titleform", "minimum", c.minimum);
        ini.writeString("titleform", "avaerageyears", c.averageYears);
        ini.save();
        Session session(folders);
        ReportSettings report;
        loadRunSettings(folders, session, report);
        EXPECT_EQ(report.titles.minimumEntries, c.expectedMinimum) << c.minimum;
        EXPECT_EQ(report.titles.averageYears, c.expectedAverageYears) << c.averageYears;
    }
}
