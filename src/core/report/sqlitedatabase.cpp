/*
 * Writes a LaunchTable into a new SQLite database through the sqlite3 C API. A StagedFile supplies
 * the empty temporary file, which writeSqliteDatabase opens. fill then creates the plain-dialect
 * tables, inserts every rocket and payload row in one transaction with two reused prepared
 * statements, and adds the indexes. Each SQLite result goes through check, and a SqliteFailure
 * ends in StagedFile::fail, so only a whole file is renamed over the target.
 */
#include "report/sqlitedatabase.h"

#include "base/cp1252.h"
#include "base/errors.h"
#include "report/sqlexport.h"
#include "report/stagedfile.h"

#include <sqlite3.h>

#include <memory>
#include <string>

namespace skyledger {

namespace {

// The error of a failed SQLite call, with the library's own description.
struct SqliteFailure {
    std::string description;
};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

void check(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw SqliteFailure{sqlite3_errmsg(db)};
}

void execute(sqlite3* db, const std::string& sql)
{
    check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // -1 reads the SQL up to its NUL; the persistent flag tells SQLite the statement will be
    // reused for many rows.
    check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return Statement(statement);
}

// A statement of the script for a file: line ends as the platform writes them.
std::string withNewlines(const std::string& statement)
{
    std::string out;
    out.reserve(statement.size());
    for (char c : statement)
        if (c != '\r')
            out += c;
    return out;
}

template <std::size_t N> void bindTexts(sqlite3* db, sqlite3_stmt* statement, const std::array<std::string, N>& texts)
{
    for (std::size_t i = 0; i < N; ++i) {
        const std::string utf8 = cp1252ToUtf8(texts[i]);
        // Parameters are 1-based, so text i goes to parameter i + 1; SQLITE_TRANSIENT makes SQLite
        // copy the bytes because utf8 is destroyed at the end of each iteration.
        check(db, sqlite3_bind_text(statement, static_cast<int>(i + 1), utf8.data(), static_cast<int>(utf8.size()),
                                    SQLITE_TRANSIENT));
    }
}

void run(sqlite3* db, sqlite3_stmt* statement)
{
    check(db, sqlite3_step(statement));
    // Resetting lets the same statement run again for the next row, whose binds overwrite the old
    // values.
    check(db, sqlite3_reset(statement));
}

void fill(sqlite3* db, const LaunchTable& table)
{
    // Nobody else sees the file before it is renamed; a failure throws the file away, so there
    // is nothing to journal.
    execute(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA foreign_keys=ON;");
    for (const std::string& statement : sqlCreateStatements(SqlDialect::Plain))
        execute(db, withNewlines(statement));
    execute(db, "BEGIN;");
    const Statement rocket = prepare(db, "INSERT INTO rocket VALUES (?,?,?,?,?,?,?,?,?,?,?,?);");
    const Statement payloads = prepare(db, "INSERT INTO payloads VALUES (?,?,?,?,?,?,?);");
    forEachSqlRow(
        table,
        [&](const RocketRow& row) {
            bindTexts(db, rocket.get(), row.texts);
            check(db, sqlite3_bind_int(rocket.get(), 11, row.success));
            check(db, sqlite3_bind_int64(rocket.get(), 12, row.lid));
            run(db, rocket.get());
        },
        [&](const PayloadRow& row) {
            bindTexts(db, payloads.get(), row.texts);
            check(db, sqlite3_bind_int64(payloads.get(), 6, row.pid));
            check(db, sqlite3_bind_int64(payloads.get(), 7, row.lid));
            run(db, payloads.get());
        });
    execute(db, "COMMIT;");
    // The indexes are built after COMMIT, once over the filled tables rather than kept up on every
    // insert.
    for (const std::string& statement : sqlIndexStatements())
        execute(db, statement);
}

} // namespace

void writeSqliteDatabase(const fs::path& file, const LaunchTable& table)
{
    StagedFile staged(file);
    try {
        sqlite3* raw = nullptr;
        // No create flag is needed: StagedFile has already made the file empty, and SQLite treats
        // an empty file as a new database.
        const int rc = sqlite3_open_v2(staged.path().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Database db(raw);
        if (rc != SQLITE_OK)
            throw SqliteFailure{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        fill(db.get(), table);
        // release() hands the handle to sqlite3_close so the deleter does not close it a second
        // time.
        if (sqlite3_close(db.release()) != SQLITE_OK)
            throw SqliteFailure{"The database could not be closed"};
    } catch (const SqliteFailure& e) {
        // fail throws, so commit is reached only when every step succeeded; any other exception
        // skips both, and the StagedFile destructor removes the temporary file.
        staged.fail(e.description);
    }
    staged.commit();
}

} // namespace skyledger
