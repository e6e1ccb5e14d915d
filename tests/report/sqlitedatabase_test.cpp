/*
 * Checks writeSqliteDatabase by reading the written file back through the SQLite C API. The query
 * helper opens the file read-only and returns every row as text, and each test compares those rows
 * with expected tables. The hostile fixture is checked column by column, with its CP1252 expected
 * texts converted to UTF-8 first. The other tests check that a second export replaces the file,
 * and that a target which cannot be written leaves the directory as it was.
 */
#include "report/sqlitedatabase.h"

#include "base/cp1252.h"
#include "base/errors.h"
#include "reportfixture.h"
#include "sqlfixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// The rows of a query, every value as text ("NULL" for none).
std::vector<std::vector<std::string>> query(const fs::path& file, const std::string& sql)
{
    // A failed open or prepare is recorded as a test failure but does not stop the helper. A null
    // statement skips the loop, so the caller gets no rows, and SQLite's finalize and close accept
    // null.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::vector<std::vector<std::string>> rows;
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const auto* text = sqlite3_column_text(statement, c);
            // sqlite3_column_text gives null for an SQL NULL, which becomes the literal text NULL
            // so it stays distinct from an empty string.
            row.push_back(text ? std::string(reinterpret_cast<const char*>(text)) : "NULL");
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

} // namespace

TEST(SqliteDatabase, TablesRowsAndIndexes)
{
    TempDir dir;
    const fs::path file = dir / "launches.sqlite";
    writeSqliteDatabase(file, hostileLog());

    // sqlite_master lists every index in the file, so any extra index, including one SQLite
    // creates itself for a constraint, would fail this comparison.
    EXPECT_EQ(query(file, "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
              (std::vector<std::vector<std::string>>{{"alternatenameindex"}, {"payloadindex"}, {"rockindex"}}));
    // foreign_key_check returns one row per broken reference, so zero rows means each declared
    // reference resolves.
    EXPECT_EQ(query(file, "PRAGMA foreign_key_check").size(), 0u);
    // Texts in UTF-8, the values of the script.
    std::vector<std::vector<std::string>> payloads;
    // The fixture's expected texts are CP1252 and the database stores UTF-8, so each text is
    // converted before comparing.
    for (const auto& row : hostilePayloadTexts()) {
        std::vector<std::string>& utf8 = payloads.emplace_back();
        for (const std::string& text : row)
            utf8.push_back(cp1252ToUtf8(text));
    }
    EXPECT_EQ(query(file, "SELECT Cospar, Payload, Originalname, Satcat, Ref FROM payloads ORDER BY pid"), payloads);
    // Payload ids start at 0 and launch ids at 1. The first record has an empty launch name and no
    // launch before it, so it opens launch 1. The third also has an empty name and joins launch 2,
    // the launch before it.
    EXPECT_EQ(query(file, "SELECT pid, lid FROM payloads ORDER BY pid"),
              (std::vector<std::vector<std::string>>{{"0", "1"}, {"1", "2"}, {"2", "2"}, {"3", "3"}}));
    // An empty launch name is stored as "-" and an empty nation as "-". A spaceport of blanks
    // comes back empty, the blank time "  :  " reads 00:00, and odd years give Success 0.
    EXPECT_EQ(query(file, "SELECT Launchid, LaunchDate, LaunchTime, LaunchVehicle, Nation, Spaceport, Success, Lid "
                          "FROM rocket ORDER BY Lid"),
              (std::vector<std::vector<std::string>>{
                  {"-", "1989.01.02", "12:30", "Vega", "Europe", "Kourou", "0", "1"},
                  {"1990 O'N", "1990.01.02", "12:30", "Vega", "Europe", "Kourou", "1", "2"},
                  {"1991 ABC", "1991.01.02", "00:00", "Ariane \xC3\xA9\xC3\xA8\xC3\xBC\xC3\x9F\xE2\x82\xAC\xC5\x93",
                   "-", "", "0", "3"}}));
}

TEST(SqliteDatabase, EmptyTableAndReplacement)
{
    TempDir dir;
    const fs::path file = dir / "launches.sqlite";
    writeSqliteDatabase(file, smallLog());
    // smallLog yields eight payload rows, which makes the later zero counts meaningful.
    EXPECT_EQ(query(file, "SELECT count(*) FROM payloads"), (std::vector<std::vector<std::string>>{{"8"}}));
    // A new export replaces the file: no rows of the old one stay.
    writeSqliteDatabase(file, {});
    EXPECT_EQ(query(file, "SELECT (SELECT count(*) FROM rocket), (SELECT count(*) FROM payloads)"),
              (std::vector<std::vector<std::string>>{{"0", "0"}}));
    // Only the database file is left in the directory, so nothing written beside it survives the
    // export.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(SqliteDatabase, UnwritableTargetsChangeNothing)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    // The two targets are a file inside a folder that does not exist and a path that is an
    // existing directory.
    for (const fs::path& file : {dir / "missing" / "out.sqlite", dir / "folder"}) {
        try {
            writeSqliteDatabase(file, smallLog());
            ADD_FAILURE() << "no error for " << file;
        } catch (const Error& e) {
            // The message starts with its heading line, then the target path on its own line.
            EXPECT_TRUE(std::string(e.what()).starts_with("Can''t Write in File\n" + file.string() + "\n")) << e.what();
        }
    }
    // Only the folder made above remains, and it is still empty, so a failed export creates
    // nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}
