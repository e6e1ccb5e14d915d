#pragma once
// File access in one place: whole-file reads, text lines, and writes that never leave a
// half-written target behind.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

namespace fs = std::filesystem;

// Throws Error naming the file when it cannot be opened or read.
std::string ReadFileBytes(const fs::path& path);

// Splits at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// Reads a text file as CP1252 lines (see DecodeTextFileBytes).
std::vector<std::string> ReadTextLines(const fs::path& path);

// Writes to a temporary file in the target's folder and renames it over the target.
void WriteFileAtomic(const fs::path& path, std::string_view bytes);
// Lines joined with CR LF after every line, written atomically.
void WriteTextLines(const fs::path& path, const std::vector<std::string>& lines);
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Replaces the extension (or adds one); `ext` includes the dot.
fs::path ChangeFileExt(const fs::path& path, std::string_view ext);

} // namespace skyledger
