/*
 * Builds the SQL export: the table layouts, the cleaning and quoting of values, the statements
 * each dialect needs, and the whole script, which is written to the file in one atomic step.
 * buildSqlScript fixes the order: database statements, drops, creates, the transaction start, the
 * INSERTs from forEachSqlRow, COMMIT, then the indexes. The payloads table references rocket, so
 * it is dropped before rocket and created after it.
 */
#include "report/sqlexport.h"

#include "base/dates.h"
#include "base/errors.h"
#include "base/strings.h"
#include "report/reportfile.h"

namespace skyledger {

namespace {

// Column name and SQL type of the rocket table's data columns, in table order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kRocketColumns = {{
    {"Launchid", "VarChar(12) NOT NULL"},
    {"LaunchDate", "Date NOT NULL"},
    {"LaunchTime", "time NOT NULL"},
    {"LaunchVehicle", "VarChar(20) NOT NULL"},
    {"Launchnumber", "VarChar(16) NOT NULL"},
    {"Launchsite", "VarChar(30) NOT NULL"},
    {"LVFamily", "VarChar(15) NOT NULL"},
    {"LVModel", "VarChar(30) NOT NULL"},
    {"Nation", "VarChar(20) NOT NULL"},
    {"Spaceport", "VarChar(30) NOT NULL"},
    {"Success", "Bit NOT NULL"},
}};

// The order must match PayloadRow::texts; sqlCreateStatements appends pid, lid and the foreign key
// after these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPayloadColumns = {{
    {"Cospar", "VarChar(15) NOT NULL"},
    {"Payload", "VarChar(30) NOT NULL"},
    {"Originalname", "VarChar(25) NOT NULL"},
    {"Satcat", "VarChar(28) NOT NULL"},
    {"Ref", "VarChar(22) NOT NULL"},
}};

constexpr std::string_view kCrLf = "\r\n";

bool isDroppedByte(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

std::string createHead(SqlDialect dialect, std::string_view table)
{
    // SQL Server has no IF NOT EXISTS here; its script has just dropped the tables.
    return std::string(dialect == SqlDialect::SqlServer ? "CREATE TABLE " : "CREATE TABLE IF NOT EXISTS ") +
           std::string(table) + " (" + std::string(kCrLf);
}

template <std::size_t N>
void appendColumns(std::string& statement, const std::array<std::pair<std::string_view, std::string_view>, N>& columns)
{
    for (const auto& [name, type] : columns) {
        statement += "  ";
        statement += name;
        statement += ' ';
        statement += type;
        // Every column line ends in a comma, which stays valid because the key lines always
        // follow.
        statement += ',';
        statement += kCrLf;
    }
}

void appendQuoted(std::string& out, std::string_view value, SqlDialect dialect)
{
    out += '\'';
    for (char c : value) {
        // Quotes are doubled in every dialect and backslashes only for MariaDB, so O'Neil becomes
        // 'O''Neil'.
        if (c == '\'' || (c == '\\' && dialect == SqlDialect::MariaDb))
            out += c;
        out += c;
    }
    out += '\'';
}

} // namespace

std::optional<SqlDialect> sqlDialectFromCode(long code)
{
    // Only the three stored codes map to a dialect; any other code gives nothing.
    if (code < 0 || code > 2)
        return std::nullopt;
    return static_cast<SqlDialect>(code);
}

std::string sqlValueText(std::string_view stored)
{
    std::string value;
    value.reserve(stored.size());
    // Each byte is compared as unsigned, so bytes above 0x7F match the checks whether char is
    // signed or not.
    for (char c : stored)
        if (!isDroppedByte(static_cast<unsigned char>(c)))
            value += c;
    // The dash is decided before trimming. A text made only of control bytes gives "-", while a
    // text made only of blanks gives an empty value.
    if (value.empty())
        return "-";
    return std::string(trimmed(value));
}

std::string sqlQuoted(std::string_view stored, SqlDialect dialect)
{
    std::string out;
    appendQuoted(out, sqlValueText(stored), dialect);
    return out;
}

bool opensLaunch(const LaunchRecord& record, long launchesSoFar)
{
    // The first record always opens a launch, so every payload row has a lid that some rocket row
    // carries.
    return !trimmed(record.launch.view()).empty() || launchesSoFar == 0;
}

RocketRow rocketRow(const LaunchRecord& record, long lid)
{
    RocketRow row;
    // A time that is only ":" after trimming becomes "00:00", and the date is written as
    // yyyy.mm.dd.
    row.texts = {sqlValueText(record.launch.view()),
                 formatDate(record.dayNumber, "yyyy.mm.dd"),
                 trimmed(record.time.view()) == ":" ? std::string("00:00") : sqlValueText(record.time.view()),
                 sqlValueText(record.vehicle.view()),
                 sqlValueText(record.vehicleNumber.view()),
                 sqlValueText(record.site.view()),
                 sqlValueText(record.family.view()),
                 sqlValueText(record.model.view()),
                 sqlValueText(record.nation.view()),
                 sqlValueText(record.spaceport.view())};
    row.success = record.success ? 1 : 0;
    row.lid = lid;
    return row;
}

PayloadRow payloadRow(const LaunchRecord& record, long pid, long lid)
{
    PayloadRow row;
    row.texts = {sqlValueText(record.cospar.view()), sqlValueText(record.payload.view()),
                 sqlValueText(record.alternateName.view()), sqlValueText(record.satcat.view()),
                 sqlValueText(record.reference.view())};
    row.pid = pid;
    row.lid = lid;
    return row;
}

std::vector<std::string> sqlDatabaseStatements(SqlDialect dialect)
{
    switch (dialect) {
    case SqlDialect::MariaDb:
        // MariaDB drops and recreates the database on each run; Plain adds no database statements.
        return {"Drop Database if exists Skyledger;", "Create Database Skyledger;", "Use Skyledger;"};
    case SqlDialect::Plain: return {};
    case SqlDialect::SqlServer:
        // The IF guards the one statement after it, so it takes no ";"; GO ends a batch alone.
        return {"IF not exists(SELECT * FROM sys.databases WHERE name = 'Skyledger')", "CREATE DATABASE Skyledger;",
                "GO", "Use Skyledger;"};
    }
    return {};
}

std::vector<std::string> sqlDropStatements(SqlDialect dialect)
{
    // Each IF guards only the DROP that follows it, and GO ends each batch.
    if (dialect == SqlDialect::SqlServer)
        return {"IF exists(SELECT * FROM sys.tables WHERE name = 'payloads')", "DROP TABLE payloads", "GO",
                "IF exists(SELECT * FROM sys.tables WHERE name = 'rocket')",   "DROP TABLE rocket",   "GO"};
    // payloads is dropped first because its foreign key points at rocket.
    return {"DROP TABLE if exists payloads;", "DROP TABLE if exists rocket;"};
}

std::vector<std::string> sqlCreateStatements(SqlDialect dialect)
{
    std::string rocket = createHead(dialect, "rocket");
    appendColumns(rocket, kRocketColumns);
    rocket += "  Lid integer primary key";
    rocket += kCrLf;
    rocket += ");";

    std::string payloads = createHead(dialect, "payloads");
    appendColumns(payloads, kPayloadColumns);
    // The last line, the foreign key, has no comma before the closing parenthesis.
    for (std::string_view line :
         {"  pid integer primary key,", "  lid integer NOT NULL,", "  foreign key (lid) references rocket(lid)"}) {
        payloads += line;
        payloads += kCrLf;
    }
    payloads += ");";
    return {rocket, payloads};
}

std::string sqlTransactionStart(SqlDialect dialect)
{
    switch (dialect) {
    case SqlDialect::MariaDb: return "START TRANSACTION;";
    case SqlDialect::Plain: return "begin;";
    case SqlDialect::SqlServer: return "BEGIN TRANSACTION;";
    }
    return {};
}

std::vector<std::string> sqlIndexStatements()
{
    return {"CREATE INDEX rockindex ON rocket (LaunchVehicle);", "CREATE INDEX payloadindex ON payloads (Payload);",
            "CREATE INDEX alternatenameindex ON payloads (Originalname);"};
}

std::vector<std::string> buildSqlScript(SqlDialect dialect, const LaunchTable& table)
{
    std::vector<std::string> lines = sqlDatabaseStatements(dialect);
    // Appends the drops, then the creates, each statement in its list order.
    for (auto* part : {&sqlDropStatements, &sqlCreateStatements})
        for (std::string& statement : (*part)(dialect))
            lines.push_back(std::move(statement));
    lines.push_back(sqlTransactionStart(dialect));
    // The reserve allows at most one rocket and one payload INSERT per record, plus COMMIT and the
    // three indexes.
    lines.reserve(lines.size() + table.size() * 2 + 4);
    forEachSqlRow(
        table,
        [&](const RocketRow& row) {
            std::string insert = "INSERT INTO rocket VALUES (";
            for (const std::string& text : row.texts) {
                appendQuoted(insert, text, dialect);
                insert += ',';
            }
            // Success and the lid follow the ten texts unquoted, matching the Success and Lid
            // columns.
            insert += std::to_string(row.success) + ',' + std::to_string(row.lid) + ");";
            lines.push_back(std::move(insert));
        },
        [&](const PayloadRow& row) {
            std::string insert = "INSERT INTO payloads VALUES (";
            for (const std::string& text : row.texts) {
                appendQuoted(insert, text, dialect);
                insert += ',';
            }
            // pid and lid close the row as numbers, and pid is the record's index in the table.
            insert += std::to_string(row.pid) + ',' + std::to_string(row.lid) + ");";
            lines.push_back(std::move(insert));
        });
    lines.push_back("COMMIT;");
    // The indexes are created after COMMIT, outside the insert transaction.
    for (std::string& statement : sqlIndexStatements())
        lines.push_back(std::move(statement));
    return lines;
}

void writeSqlScript(const fs::path& file, SqlDialect dialect, const LaunchTable& table)
{
    const std::string text = joinLinesCrLf(buildSqlScript(dialect, table));
    try {
        writeFileAtomic(file, text);
    } catch (const Error& e) {
        throw Error(cantWriteMessage(file, e.what()));
    }
}

} // namespace skyledger
