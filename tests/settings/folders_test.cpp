#include "settings/folders.h"

#include <gtest/gtest.h>

using namespace skyledger;

// The folder dialog gives every folder a trailing separator; a reader of its stored edits must
// end up with the same paths.
TEST(OutputFolders, StoredFoldersReadAsTheDialogKeepsThem)
{
    const Folders folders{"/home/u/.local/share/Tarnwerk/skyledger", "/home/u/Documents"};
    const OutputFolders defaults = defaultOutputFolders(folders);
    EXPECT_EQ(defaults.csv, fs::path("/home/u/Documents/"));
    EXPECT_EQ(defaults.html, fs::path("/home/u/Documents/"));
    EXPECT_EQ(defaults.chart, fs::path("/home/u/Documents/"));
    EXPECT_EQ(defaults.script, fs::path("/home/u/.local/share/Tarnwerk/skyledger/"));

    struct Case {
        std::string_view stored; // empty: no entry
        fs::path csv;
    };
    const Case cases[] = {
        {"", "/home/u/Documents/"},              // missing: the default
        {"outputdircsv=", "/home/u/Documents/"}, // empty: the default
        {"outputdircsv=/data/csv", "/data/csv/"},
        {"outputdircsv=/data/csv/", "/data/csv/"},
    };
    for (const Case& c : cases) {
        const IniFile ini = IniFile::fromText("[ChartSettingsForm]\r\n" + std::string(c.stored) + "\r\n");
        OutputFolders read = defaults;
        readSettings(ini, outputFolderSettings(), read);
        EXPECT_EQ(read.csv, c.csv) << c.stored;
        EXPECT_EQ(read.script, defaults.script) << c.stored;
    }
}
