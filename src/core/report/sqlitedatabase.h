#pragma once
// "Export as SQLite database": the tables and indexes of the SQL script, written straight into a
// new SQLite file that any SQLite tool opens without running a script.

#include "base/files.h"
#include "record/launchrecord.h"

namespace skyledger {

// The plain dialect's CREATE TABLE and CREATE INDEX statements, the rows of forEachSqlRow with the
// same values as the script (texts in UTF-8), inserted with prepared statements in one
// transaction. The file is made under a temporary name and renamed over `file` when whole; on any
// failure throws Error(cantWriteMessage) and `file` stays as it was.
void writeSqliteDatabase(const fs::path& file, const LaunchTable& table);

} // namespace skyledger
