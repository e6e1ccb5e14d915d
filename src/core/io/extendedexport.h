#pragma once
// The full table as a fixed-column text in the launch log's manner, with the added fields.

#include "base/files.h"
#include "record/launchrecord.h"

#include <string>

namespace skyledger {

std::string extendedLine(const LaunchRecord& record);
std::string extendedText(const LaunchTable& table); // header lines and one line per record, CR LF
void writeExtendedFile(const fs::path& path, const LaunchTable& table);

} // namespace skyledger
