/*
 * Runs the export commands of the command line against the mini log imported by the MiniLogCli
 * fixture and checks what lands on disk. SQL scripts are compared byte for byte with golden files.
 * The SQLite, spreadsheet and grid outputs are checked by their leading bytes, a golden page or
 * their file name. A table of bad arguments and unwritable targets checks the exit code and error
 * text of each one. A final scan of the home folder shows that none of those failing commands left
 * a file behind.
 */
#include "base/dates.h"
#include "base/files.h"
#include "settings/inifile.h"
#include "settings/visiblecolumns.h"
#include "minilogcli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

using Outcome = test::CliOutcome;

// Fixture that adds only a helper for building output paths inside the temporary home.
class CliExports : public test::MiniLogCli {
protected:
    // Gives a plain string, because the command line takes its arguments as strings, not paths.
    std::string path(const std::string& name) const { return (home / name).string(); }
};

} // namespace

// The path "mini" has no extension and comes back as mini.sql, while "plain.sql" keeps its name,
// so the SQL export adds the extension only when it is missing.
TEST_F(CliExports, SqlScriptsOfTheFullTable)
{
    // Steps narrow the current selection; the script still holds the full table.
    ASSERT_EQ(run({"--only-failures", "export-sql", path("mini")}).code, 0);
    // compareGolden is expected to return an empty report when the written bytes match the golden
    // file.
    EXPECT_EQ(test::compareGolden("mini-export-dialect0.sql", readFileBytes(home / "mini.sql")), "");
    // Dialect 1 gets a golden file of its own, so each dialect's script is pinned separately.
    ASSERT_EQ(run({"export-sql", path("plain.sql"), "--dialect", "1"}).code, 0);
    EXPECT_EQ(test::compareGolden("mini-export-dialect1.sql", readFileBytes(home / "plain.sql")), "");

    ASSERT_EQ(run({"export-sqlite", path("mini")}).code, 0);
    // The first 16 bytes of an SQLite database are its fixed header, including the trailing NUL,
    // which is why the string is built with an explicit length of 16.
    EXPECT_EQ(readFileBytes(home / "mini.sqlite").substr(0, 16), std::string("SQLite format 3\0", 16));
}

TEST_F(CliExports, GridOfTheSelectionWithTheVisibleColumns)
{
    // Writes the column visibility that the grid export reads from the settings file: of ids 0 to
    // 20, only 1, 5 and 20 are switched on.
    IniFile ini(home / "skyledger.ini");
    for (int id = 0; id < 21; ++id)
        ini.writeBool(kVisibleColumnsSection, visibleColumnKey(id), id == 1 || id == 5 || id == 20);
    // Without save the settings exist only in memory and the command, which reads the file, would
    // not see them.
    ini.save();
    ASSERT_EQ(run({"--select-field", "13:start:Thor", "export-grid-html", path("grid")}).code, 0);
    EXPECT_EQ(test::compareGolden("mini-grid.html", readFileBytes(home / "grid.html")), "");

    // The old format's extension is replaced: the spreadsheet is always .xlsx.
    ASSERT_EQ(run({"export-xlsx", path("sheet.xls"), "--fields", "0,1,5"}).code, 0);
    // The requested .xls name must not be written at all, only its .xlsx counterpart.
    EXPECT_FALSE(fs::exists(home / "sheet.xls"));
    // An xlsx file is a zip archive, and every zip file starts with the bytes "PK".
    EXPECT_EQ(readFileBytes(home / "sheet.xlsx").substr(0, 2), "PK");
}

// Exit code 2 marks a usage error and 1 marks a failed write; each case checks both the code and
// that the expected text occurs somewhere in stderr.
TEST_F(CliExports, BadArgumentsAndUnwritableTargets)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // A directory that has the name of the target file makes the grid export fail at the write,
    // not at argument parsing.
    fs::create_directory(home / "folder.html");
    const Case cases[] = {
        {{"export-sql", path("x.sql"), "--dialect", "3"}, 2, "--dialect takes 0, 1 or 2"},
        {{"export-sql", path("x.sql"), "--dialect", "mysql"}, 2, "--dialect takes a number"},
        {{"export-sql"}, 2, "Expected the output file: export-sql OUT"},
        {{"export-xlsx", path("x.xlsx"), "--fields", "0,99"}, 2, "--fields takes field ids"},
        {{"export-grid-html", path("a.html"), path("b.html")}, 2, "Expected the output file"},
        {{"export-sql", path("no/such/x.sql")}, 1, "Can't Write in File\n" + path("no/such/x.sql") + "\n"},
        {{"export-sqlite", path("no/such/x.sqlite")}, 1, "Can't Write in File\n" + path("no/such/x.sqlite") + "\n"},
        {{"export-xlsx", path("no/such/x.xlsx")}, 1, "Can't Write in File\n" + path("no/such/x.xlsx") + "\n"},
        {{"export-grid-html", path("folder.html")}, 1, "Can't Write in File\n" + path("folder.html") + "\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        // The last argument is streamed as a label, so a failing case can be told apart from the
        // others.
        EXPECT_EQ(o.code, c.code) << c.args.back();
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    // Collects the names left in the home after all the failing cases, to show that none of them
    // created an output file.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(home.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // These are the folder made above plus the files written by the fixture's import; the list has
    // to be sorted because directory order is not fixed.
    EXPECT_EQ(left, (std::vector<std::string>{"folder.html", "launch.ldbf", "orbitmode.txt", "skyledger.lvfam",
                                              "skyledger.lvmodells", "skyledger.lvnations", "skyledger.spaceports"}));
}
