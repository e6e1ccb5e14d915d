#pragma once
// File access in one place: whole-file reads, text lines, and writes that never leave a
// half-written target behind.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

namespace fs = std::filesystem;

// Throws Error naming the file when it cannot be opened or read.
std::string readFileBytes(const fs::path& path);
// Reads the file `chunkSize` bytes at a time and hands each chunk to `consume`; every chunk but
// the last is full. Returns the number of bytes read. Throws Error naming the file.
std::size_t readFileChunks(const fs::path& path, std::size_t chunkSize,
                           const std::function<void(std::string_view)>& consume);

// Splits at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string_view> splitLineViews(std::string_view text);
std::vector<std::string> splitLines(std::string_view text);

// A text file's CP1252 text and views of its lines, without a copy per line. The text lives on
// the heap, so moving the object keeps the views valid.
// Memory for a file's bytes, taken from the system in one piece with its pages already there
// (faulting megabytes in page by page during the read cost more than the read itself) and given
// back whole when dropped.
class FileBuffer {
public:
    FileBuffer() = default;
    explicit FileBuffer(std::size_t capacity); // throws std::bad_alloc
    FileBuffer(FileBuffer&& other) noexcept;
    FileBuffer& operator=(FileBuffer&& other) noexcept;
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;
    ~FileBuffer();

    char* data() const { return m_data; }

private:
    void release();

    char* m_data = nullptr;
    std::size_t m_capacity = 0;
};

struct TextLines {
    FileBuffer bytes;                        // the file as it was read, when it needed no decoding
    std::unique_ptr<const std::string> text; // its decoded text otherwise
    std::vector<std::string_view> lines;
};
TextLines readTextLineViews(const fs::path& path);
// Reads a text file as CP1252 lines (see decodeTextFileBytes).
std::vector<std::string> readTextLines(const fs::path& path);

// Writes to a temporary file in the target's folder; commit() renames it over the target. Without
// commit() (an error on the way) the temporary file is removed and the target stays as it was.
// Where the file system allows, the temporary file has no name until commit() (O_TMPFILE), so a
// killed process leaves nothing behind; elsewhere it is ".<name>.XXXXXX", and such leftovers of a
// killed process are removed by the next write of the same target (see removeStaleTemporaryFiles).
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
    void discard();

    fs::path m_path;
    std::string m_temp; // empty while the temporary file has no name
    int m_fd = -1;
};

void writeFileAtomic(const fs::path& path, std::string_view bytes);
// Writes all of `bytes` to `fd`, resuming short and interrupted writes: 0, or the errno of the
// write that failed. The one write loop of the program.
int writeAllBytes(int fd, std::string_view bytes);
// Lines joined with CR LF after every line, written atomically.
void writeTextLines(const fs::path& path, const std::vector<std::string>& lines);
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// Creates an empty file ".<name>.XXXXXX" beside `target`, for a writer that fills it itself and
// renames it over the target; the writer removes it when it fails. Throws Error.
fs::path createTemporaryFileFor(const fs::path& target);
// Removes leftovers of our own writers for `target` (".<name>." and six letters or digits) that
// are older than this process and not held by a live writer. Runs once per target and process.
void removeStaleTemporaryFiles(const fs::path& target);
// Tests only: false makes AtomicFileWriter use named temporary files as where O_TMPFILE is missing.
void allowUnnamedTemporaryFiles(bool allowed);

// Replaces the extension (or adds one); `ext` includes the dot.
fs::path changeFileExt(const fs::path& path, std::string_view ext);

} // namespace skyledger
