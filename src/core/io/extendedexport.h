#pragma once
// The full table as a fixed-column text in the launch log's manner, with the added fields.

#include "base/files.h"
#include "record/satztyp.h"

#include <string>

namespace skyledger {

std::string ExtendedLine(const Satztyp& record);
std::string ExtendedText(const Satzarray& table); // header lines and one line per record, CR LF
void WriteExtendedFile(const fs::path& path, const Satzarray& table);

} // namespace skyledger
