/*
 * Checks the SQL export: the quoting of single values per dialect, the rocket and payload rows
 * taken from launch records, whole scripts against golden files, the statement layout for an empty
 * table, and how writeSqlScript writes and fails. buildSqlScript returns the script as lines, and
 * the file holds those lines joined with CRLF, which scriptText reproduces for comparison. The
 * hostile records come from sqlfixture and cover a payload with no launch before it, an unknown
 * time and CP1252 text.
 */
#include "report/sqlexport.h"

#include "base/errors.h"
#include "reportfixture.h"
#include "sqlfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Joins with CRLF, which gives the same bytes that writeSqlScript puts into the file, as the
// CP1252 test checks.
std::string scriptText(SqlDialect dialect, const LaunchTable& table)
{
    return joinLinesCrLf(buildSqlScript(dialect, table));
}

long countStarting(const std::vector<std::string>& lines, std::string_view head)
{
    return std::count_if(lines.begin(), lines.end(), [head](const std::string& l) { return l.starts_with(head); });
}

// Sorted so that comparisons do not depend on directory order.
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(SqlExport, ValuesAndQuoting)
{
    struct Case {
        std::string stored;
        std::string mariaDb; // dialect 0
        std::string plain;   // dialects 1 and 2
    };
    // MariaDb doubles each backslash and the other two dialects keep it. All three double single
    // quotes, so the injected text stays inside one quoted string.
    const Case cases[] = {
        {"", "'-'", "'-'"},                        // empty: "-", checked before trimming
        {"   ", "''", "''"},                       // blanks only: an empty quoted text
        {"Cospar 1 ", "'Cospar 1'", "'Cospar 1'"}, // the stored trailing blank does not appear
        {"O'Neill", "'O''Neill'", "'O''Neill'"},
        {"Ven{\\mu}s", "'Ven{\\\\mu}s'", "'Ven{\\mu}s'"},
        {"ends in \\ ", "'ends in \\\\'", "'ends in \\'"}, // a backslash must not end the string
        {"\\'", "'\\\\'''", "'\\'''"},
        {"');DROP TABLE rocket;--", "''');DROP TABLE rocket;--'", "''');DROP TABLE rocket;--'"},
        {std::string("A\0B\x01\x1F\x7F"
                     "C",
                     7),
         "'ABC'", "'ABC'"}, // NUL and control characters dropped
        {"\x81\x8D\x8F\x90\x9D"
         "x",
         "'x'", "'x'"},                                             // undefined in CP1252: dropped
        {"\x01", "'-'", "'-'"},                                     // nothing left: as empty
        {"\xE9t\xE9 \x80", "'\xE9t\xE9 \x80'", "'\xE9t\xE9 \x80'"}, // CP1252 letters stay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sqlQuoted(c.stored, SqlDialect::MariaDb), c.mariaDb) << c.stored;
        EXPECT_EQ(sqlQuoted(c.stored, SqlDialect::Plain), c.plain) << c.stored;
        EXPECT_EQ(sqlQuoted(c.stored, SqlDialect::SqlServer), c.plain) << c.stored;
    }
}

TEST(SqlExport, RowsOfLaunchesAndPayloads)
{
    // smallLog: 1957 ALP with a secondary payload, 1957-F01, 1958 ALP, 1958 DEL with X, Y, Z, 1959 ALP.
    std::vector<RocketRow> rockets;
    std::vector<PayloadRow> payloads;
    forEachSqlRow(
        smallLog(), [&](const RocketRow& r) { rockets.push_back(r); },
        [&](const PayloadRow& p) { payloads.push_back(p); });
    // Five launches give five rocket rows, and each of the eight records gives a payload row.
    ASSERT_EQ(rockets.size(), 5u);
    ASSERT_EQ(payloads.size(), 8u);
    EXPECT_EQ(rockets[0].texts[0], "1957 ALP");
    // Rocket dates are written as year.month.day.
    EXPECT_EQ(rockets[0].texts[1], "1957.10.04");
    EXPECT_EQ(rockets[0].texts[2], "19:28");
    EXPECT_EQ(rockets[0].texts[3], "Sputnik 8K71PS");
    EXPECT_EQ(rockets[1].success, 0);
    // Launch ids count from 1, so the fourth launch has lid 4, while each payload's pid equals its
    // index in the output.
    EXPECT_EQ(rockets[3].lid, 4);
    // The launch with three payloads: one rocket row, three payload rows with consecutive pid.
    for (std::size_t p = 4; p <= 6; ++p) {
        EXPECT_EQ(payloads[p].pid, static_cast<long>(p));
        EXPECT_EQ(payloads[p].lid, 4);
    }
    EXPECT_EQ(payloads[1].lid, 1);
    EXPECT_EQ(payloads[1].texts[1], "Blok \"A\" <R&D>");
    EXPECT_EQ(payloads[6].texts[2], ""); // Z has no alternate name, only the stored blank

    // A secondary payload before any launch opens one of its own: no row points at launch 0.
    rockets.clear();
    payloads.clear();
    forEachSqlRow(
        hostileLog(), [&](const RocketRow& r) { rockets.push_back(r); },
        [&](const PayloadRow& p) { payloads.push_back(p); });
    ASSERT_EQ(rockets.size(), 3u);
    // The first rocket row comes from a payload with no launch before it, so its launch text is
    // '-' and its lid is 1. The lids 1, 2, 2, 3 show that the second launch holds two payloads.
    EXPECT_EQ(rockets[0].lid, 1);
    EXPECT_EQ(rockets[0].texts[0], "-");
    EXPECT_EQ(rockets[2].texts[2], "00:00"); // an unknown time (":")
    const std::vector<long> lids = {payloads[0].lid, payloads[1].lid, payloads[2].lid, payloads[3].lid};
    EXPECT_EQ(lids, (std::vector<long>{1, 2, 2, 3}));
    for (std::size_t p = 0; p < payloads.size(); ++p)
        EXPECT_EQ(std::vector<std::string>(payloads[p].texts.begin(), payloads[p].texts.end()),
                  hostilePayloadTexts()[p]);
}

TEST(SqlExport, GoldenScripts)
{
    EXPECT_EQ(compareGolden("report/sql-dialect0.sql", scriptText(SqlDialect::MariaDb, smallLog())), "");
    EXPECT_EQ(compareGolden("report/sql-dialect1.sql", scriptText(SqlDialect::Plain, smallLog())), "");
    EXPECT_EQ(compareGolden("report/sql-dialect2.sql", scriptText(SqlDialect::SqlServer, smallLog())), "");
    EXPECT_EQ(compareGolden("report/sql-hostile-dialect0.sql", scriptText(SqlDialect::MariaDb, hostileLog())), "");
}

TEST(SqlExport, EmptyTableWritesTheStatementsWithoutInserts)
{
    struct Case {
        SqlDialect dialect;
        std::size_t lines; // database, drop and create statements, transaction, COMMIT, indexes
    };
    // MariaDb gives 3 + 2 + 2 + 1 + 1 + 3 = 12 lines, Plain 9, and SQL Server the most, 17.
    for (const Case& c : {Case{SqlDialect::MariaDb, 3 + 2 + 2 + 1 + 1 + 3}, Case{SqlDialect::Plain, 2 + 2 + 1 + 1 + 3},
                          Case{SqlDialect::SqlServer, 4 + 6 + 2 + 1 + 1 + 3}}) {
        const std::vector<std::string> lines = buildSqlScript(c.dialect, {});
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(countStarting(lines, "INSERT"), 0);
        EXPECT_EQ(countStarting(lines, "CREATE INDEX"), 3);
        // COMMIT comes right before the three index lines, fourth from the end.
        EXPECT_EQ(lines[lines.size() - 4], "COMMIT;");
    }
}

TEST(SqlExport, WritesCp1252WithCrLfAndReplacesTheFileWhole)
{
    TempDir dir;
    const fs::path file = dir / "launches.sql";
    writeSqlScript(file, SqlDialect::MariaDb, hostileLog());
    const std::string bytes = readFileBytes(file);
    EXPECT_EQ(bytes, scriptText(SqlDialect::MariaDb, hostileLog()));
    EXPECT_NE(bytes.find("'Ariane \xE9\xE8\xFC\xDF\x80\x9C'"), std::string::npos);
    // Only the target remains in the folder, so no side file is left behind after writing.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"launches.sql"});
}

TEST(SqlExport, UnwritableTargetsLeaveNoFile)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    // A path in a missing folder and a path that is itself a folder both fail. In each case the
    // message starts with the fixed text and the path, each followed by a line break.
    const fs::path cases[] = {dir / "missing" / "out.sql", dir / "folder"};
    for (const fs::path& file : cases) {
        try {
            writeSqlScript(file, SqlDialect::MariaDb, smallLog());
            ADD_FAILURE() << "no error for " << file;
        } catch (const Error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("Can''t Write in File\n" + file.string() + "\n")) << e.what();
        }
    }
    // Nothing was created: there is no stray file beside the folder and none inside it.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}
