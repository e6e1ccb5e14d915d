/*
 * Tests exporting the table view. gridTexts turns a LaunchTable into a heading row plus one row of
 * cell texts per record for the chosen columns and language, optionally for marked rows only.
 * visibleColumns reads from the settings which columns are shown. writeGridHtml and writeGridXlsx
 * write the grid as HTML or as an xlsx zip; a failure throws Error and leaves no file behind.
 */
#include "report/gridexport.h"

#include "base/errors.h"
#include "reportfixture.h"
#include "settings/visiblecolumns.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

const std::vector<FieldId> kSomeColumns = {FieldId::Success, FieldId::Launch, FieldId::Payload, FieldId::Reentry};

// Sorted, because directory iteration order is unspecified.
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(GridExport, RowsAreTheTableViewTexts)
{
    const FixedClock clock(2021, 1, 1);
    const LaunchTable log = smallLog();
    const GridTexts all = gridTexts(log, kSomeColumns, Language::German);
    // One heading row plus one row per record.
    ASSERT_EQ(all.size(), log.size() + 1);
    EXPECT_EQ(all[0], (std::vector<std::string>{"Erfolg", "Startnummer", "Nutzlast",
                                                "R\xC3\xBC"
                                                "ckkehr"}));
    EXPECT_EQ(all[1], (std::vector<std::string>{"\xE2\x88\x9A", "1957 ALP", "1-y ISZ ", "04.01.1958"}));
    // A failure shows "-". An empty reentry is kept as blanks, and the payload text keeps its
    // trailing blank.
    EXPECT_EQ(all[3], (std::vector<std::string>{"-", "1957-F01", "Vanguard ", "        "}));

    // Marked rows in the order given; rows beyond the table are left out.
    const std::size_t rows[] = {5, 1, 99};
    const GridTexts marked = gridTexts(log, std::vector<FieldId>{FieldId::Payload}, Language::English, rows);
    EXPECT_EQ(marked, (GridTexts{{"Payload Name"}, {"Y "}, {"Blok \"A\" <R&D> "}}));

    // An empty table still yields the heading row.
    EXPECT_EQ(gridTexts({}, kSomeColumns, Language::English).size(), 1u); // the headings only
}

TEST(GridExport, VisibleColumnsFromTheSettings)
{
    IniFile ini = IniFile::fromText("");
    std::vector<FieldId> all;
    // Every view column in fieldAt order is the expected result when nothing is stored.
    for (int id = 0; id < kTableColumns; ++id)
        all.push_back(fieldAt(id));
    EXPECT_EQ(visibleColumns(ini), all); // nothing stored: every column of the view
    ini.writeBool(kVisibleColumnsSection, visibleColumnKey(0), false);
    ini.writeBool(kVisibleColumnsSection, visibleColumnKey(7), false);
    // Index 7 is erased before index 0 so the earlier erase does not shift it.
    all.erase(all.begin() + 7);
    all.erase(all.begin());
    EXPECT_EQ(visibleColumns(ini), all);
}

TEST(GridExport, HtmlPageGolden)
{
    const FixedClock clock(2021, 1, 1);
    EXPECT_EQ(compareGolden("report/grid.html", gridHtmlText(gridTexts(smallLog(), kSomeColumns, Language::English))),
              "");
}

TEST(GridExport, FilesAreReplacedWholeOrNotAtAll)
{
    TempDir dir;
    const GridTexts grid = gridTexts(smallLog(), kSomeColumns, Language::English);
    writeGridHtml(dir / "grid.html", grid);
    EXPECT_EQ(readFileBytes(dir / "grid.html"), gridHtmlText(grid));
    writeGridXlsx(dir / "grid.xlsx", grid);
    // "PK" opens every zip container, which an xlsx file is.
    EXPECT_EQ(readFileBytes(dir / "grid.xlsx").substr(0, 2), "PK"); // a zip container
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"grid.html", "grid.xlsx"}));

    fs::create_directory(dir / "folder");
    using Writer = void (*)(const fs::path&, const GridTexts&);
    // Both writers are tried on a path in a missing folder and on a path that is an existing
    // folder. Each must throw Error naming the path.
    for (Writer write : {&writeGridHtml, &writeGridXlsx}) {
        for (const fs::path& file : {dir / "missing" / "out", dir / "folder"}) {
            try {
                write(file, grid);
                ADD_FAILURE() << "no error for " << file;
            } catch (const Error& e) {
                EXPECT_TRUE(std::string(e.what()).starts_with("Can''t Write in File\n" + file.string() + "\n"))
                    << e.what();
            }
        }
    }
    // After all the failures the listing is unchanged and the folder is still empty, so no partial
    // or side file was left.
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"folder", "grid.html", "grid.xlsx"}));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}
