#pragma once
// The launch table as a two-table database: one row per launch in `rocket`, one row per record in
// `payloads`, linked by the launch number. The script generator of "Export as SQL" and the SQLite
// file share the rows, the statements and the values built here.

#include "base/files.h"
#include "record/launchrecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// Stored as a number on the command line and in scripts of other tools; "Export as SQL" uses 0.
enum class SqlDialect {
    MariaDb = 0,   // MySQL/MariaDB: backslashes doubled, since the server reads them as escapes
    Plain = 1,     // SQLite, PostgreSQL
    SqlServer = 2, // T-SQL batches separated by GO
};
std::optional<SqlDialect> sqlDialectFromCode(long code);

// The value of a text column as the tables hold it, before quoting: control characters (C0, DEL
// and the five bytes CP1252 leaves undefined, which PostgreSQL refuses) dropped, "-" for an empty
// text, blanks trimmed at both ends (so a text of blanks becomes empty). CP1252.
std::string sqlValueText(std::string_view stored);
// sqlValueText in single quotes, quotes doubled; for MariaDB backslashes doubled too.
std::string sqlQuoted(std::string_view stored, SqlDialect dialect);

// One `rocket` row: Launchid, LaunchDate, LaunchTime, LaunchVehicle, Launchnumber, Launchsite,
// LVFamily, LVModel, Nation, Spaceport as texts (sqlValueText applied), then Success and Lid.
struct RocketRow {
    std::array<std::string, 10> texts;
    int success = 0;
    long lid = 0;
};
// One `payloads` row: Cospar, Payload, Originalname, Satcat, Ref (sqlValueText applied), pid, lid.
struct PayloadRow {
    std::array<std::string, 5> texts;
    long pid = 0;
    long lid = 0;
};

// Walks the table in order. A record whose trimmed launch tag is not empty opens a launch (the
// rocket row first); so does a secondary payload before any launch, which would otherwise point
// at launch 0 that no row carries. Every record gives one payload row.
template <typename OnRocket, typename OnPayload>
void forEachSqlRow(const LaunchTable& table, OnRocket&& onRocket, OnPayload&& onPayload);
RocketRow rocketRow(const LaunchRecord& record, long lid);
PayloadRow payloadRow(const LaunchRecord& record, long pid, long lid);
bool opensLaunch(const LaunchRecord& record, long launchesSoFar);

// The statements of the script, each a list entry (the CREATE TABLE ones span several lines
// joined by CR LF).
std::vector<std::string> sqlDatabaseStatements(SqlDialect dialect);
std::vector<std::string> sqlDropStatements(SqlDialect dialect);
std::vector<std::string> sqlCreateStatements(SqlDialect dialect);
std::string sqlTransactionStart(SqlDialect dialect);
std::vector<std::string> sqlIndexStatements();

// The whole script: database and drop statements, the two CREATE TABLEs, the transaction, one
// INSERT per launch and per record, "COMMIT;", the three indexes.
std::vector<std::string> buildSqlScript(SqlDialect dialect, const LaunchTable& table);

// The script as CP1252 lines with CR LF, written to a temporary file and renamed over `file`.
// Throws Error(cantWriteMessage) on failure; the target then stays as it was.
void writeSqlScript(const fs::path& file, SqlDialect dialect, const LaunchTable& table);

template <typename OnRocket, typename OnPayload>
void forEachSqlRow(const LaunchTable& table, OnRocket&& onRocket, OnPayload&& onPayload)
{
    long launches = 0;
    for (std::size_t p = 0; p < table.size(); ++p) {
        const LaunchRecord& record = table[p];
        if (opensLaunch(record, launches))
            onRocket(rocketRow(record, ++launches));
        onPayload(payloadRow(record, static_cast<long>(p), launches));
    }
}

} // namespace skyledger
