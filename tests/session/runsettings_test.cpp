/*
 * Checks that loadRunSettings keeps the defaults, 10 and 5, for title numbers that an int cannot
 * hold or that are not numbers at all, and accepts whole values, reading "7.0" as 7. Each case
 * writes its values into a fresh settings file under its own temporary home, so no case sees
 * another's settings.
 */
#include "session/runsettings.h"
#include "settings/inifile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

// Under the sanitizer build (float-cast-overflow) a conversion of such a number to int stops the test.
TEST(RunSettings, TitleNumbersNoIntCanHoldKeepTheirDefaults)
{
    const struct {
        const char* minimum;
        const char* averageYears;
        int expectedMinimum;
        int expectedAverageYears;
    } cases[] = {
        {"1e300", "-1e300", 10, 5},
        {"nan", "inf", 10, 5},
        {"x", "", 10, 5},
        {"3", "7.0", 3, 7},
    };
    for (const auto& c : cases) {
        test::TempDir home;
        const Folders folders = determineFolders(home.path());
        IniFile ini(folders.settingsFile());
        ini.writeString("titleform", "minimum", c.minimum);
        // The fourth case expects 7, which shows that this key, spelled as it stands, is the one
        // loadRunSettings reads for averageYears.
        ini.writeString("titleform", "avaerageyears", c.averageYears);
        ini.save();
        const RunSettings settings = loadRunSettings(folders);
        EXPECT_EQ(settings.titles.minimumEntries, c.expectedMinimum) << c.minimum;
        EXPECT_EQ(settings.titles.averageYears, c.expectedAverageYears) << c.averageYears;
    }
}
