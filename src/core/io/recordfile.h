#pragma once
// The binary record file (".ldbf"): 416 bytes per record, no header.

#include "base/files.h"
#include "record/satztyp.h"

#include <string>
#include <string_view>

namespace skyledger {

inline constexpr std::size_t kRecordSize = 416;

std::string EncodeRecords(const Satzarray& table);
// Whole records only; a trailing partial record is ignored.
Satzarray DecodeRecords(std::string_view bytes);

// Written through a temporary file renamed over the target.
void SaveRecordFile(const fs::path& path, const Satzarray& table);
// Returns false and leaves `table` unchanged when the file does not exist; throws Error when it
// exists but cannot be read.
bool LoadRecordFile(const fs::path& path, Satzarray& table);

} // namespace skyledger
