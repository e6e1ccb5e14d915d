#pragma once
// The binary record file (".ldbf"): 416 bytes per record, no header.

#include "base/errors.h"
#include "base/files.h"
#include "record/launchrecord.h"

#include <string>
#include <string_view>

namespace skyledger {

inline constexpr std::size_t kRecordSize = 416;

std::string encodeRecords(const LaunchTable& table);
// The bytes of encodeRecords, written to `file` in large chunks.
void writeRecords(AtomicFileWriter& file, const LaunchTable& table);
// Whole records only; a trailing partial record is ignored. Throws Error when a record cannot be
// one (a length beyond its slot, a flag other than 0 or 1, a date outside the calendar), so a
// foreign file never turns into garbage records.
LaunchTable decodeRecords(std::string_view bytes);

// Written through a temporary file renamed over the target.
void saveRecordFile(const fs::path& path, const LaunchTable& table);
// Returns false and leaves `table` unchanged when the file does not exist; throws Error (and
// leaves `table` unchanged) when it exists but cannot be read or is not a record file. Bytes after
// the last whole record are ignored and reported to `sink`.
bool loadRecordFile(const fs::path& path, LaunchTable& table, MessageSink& sink);

} // namespace skyledger
