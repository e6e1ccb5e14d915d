#pragma once
// File access in one place: whole-file reads, text lines, and writes that never leave a
// half-written target behind.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

namespace fs = std::filesystem;

// Throws Error naming the file when it cannot be opened or read.
std::string readFileBytes(const fs::path& path);

// Splits at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string_view> splitLineViews(std::string_view text);
std::vector<std::string> splitLines(std::string_view text);

// A text file's CP1252 text and views of its lines, without a copy per line. The text lives on
// the heap, so moving the object keeps the views valid.
struct TextLines {
    std::unique_ptr<const std::string> text;
    std::vector<std::string_view> lines;
};
TextLines readTextLineViews(const fs::path& path);
// Reads a text file as CP1252 lines (see decodeTextFileBytes).
std::vector<std::string> readTextLines(const fs::path& path);

// Writes to a temporary file in the target's folder; commit() renames it over the target. Without
// commit() (an error on the way) the temporary file is removed and the target stays as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(fs::path path); // throws Error
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::string_view bytes); // throws Error
    void commit();                      // throws Error

private:
    [[noreturn]] void fail(int err);

    fs::path m_path;
    std::string m_temp;
    int m_fd = -1;
};

void writeFileAtomic(const fs::path& path, std::string_view bytes);
// Lines joined with CR LF after every line, written atomically.
void writeTextLines(const fs::path& path, const std::vector<std::string>& lines);
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// Replaces the extension (or adds one); `ext` includes the dot.
fs::path changeFileExt(const fs::path& path, std::string_view ext);

} // namespace skyledger
