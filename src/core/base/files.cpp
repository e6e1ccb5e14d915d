/*
 * Reads files whole or in chunks, splits text into lines, and writes files by renaming a finished
 * temporary file over the target. readRawBytes reads into a FileBuffer of anonymous mapped pages;
 * readTextLineViews keeps that buffer, or the decoded text, alive beside line views pointing into
 * it. AtomicFileWriter writes an unnamed O_TMPFILE file or a mkostemp file in the target's folder,
 * holds flock on it, and on commit names it if needed and renames it over the target. Leftover
 * temporary files are removed once per target and process, only when older than this process and
 * unlocked.
 */
#include "base/files.h"

#include "base/cp1252.h"
#include "base/errors.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <set>
#include <utility>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skyledger {

namespace {

std::string systemMessage(int err)
{
    return std::strerror(err);
}

// The file's bytes and how many of them there are.
struct RawBytes {
    FileBuffer buffer;
    std::size_t size = 0;
};

// Throws Error when the path cannot be opened or is a folder; a failed fstat leaves info zeroed,
// so the size guess becomes 64 KiB.
RawBytes readRawBytes(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error("Cannot open file " + path.string() + ": " + systemMessage(errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw Error("Cannot read file " + path.string() + ": it is a folder");
    }
    // One read into a buffer of the file's size; files that grow or lie about it still work.
    std::size_t capacity = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 65536;
    // One byte past the reported size, so a file of that size ends with a read of 0 and no growth:
    // 100 bytes get 101, read 100, then 0.
    RawBytes bytes{FileBuffer(capacity), 0};
    for (;;) {
        if (bytes.size == capacity) {
            FileBuffer larger(capacity * 2);
            std::memcpy(larger.data(), bytes.buffer.data(), bytes.size);
            bytes.buffer = std::move(larger);
            capacity *= 2;
        }
        // Short reads continue until read returns 0; EINTR retries.
        const ssize_t n = ::read(fd, bytes.buffer.data() + bytes.size, capacity - bytes.size);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            throw Error("Cannot read file " + path.string() + ": " + systemMessage(err));
        }
        bytes.size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

} // namespace

std::string readFileBytes(const fs::path& path)
{
    const RawBytes bytes = readRawBytes(path);
    return std::string(bytes.buffer.data(), bytes.size);
}

// Anonymous mappings are zero-filled and MAP_POPULATE faults them in at once; mmap rejects length
// 0, hence the minimum of 1.
FileBuffer::FileBuffer(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 1))
{
    void* pages =
        ::mmap(nullptr, m_capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char*>(pages);
}

// The pages do not move, so views into them stay valid; the emptied source unmaps nothing.
FileBuffer::FileBuffer(FileBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_capacity(std::exchange(other.m_capacity, 0))
{
}

FileBuffer& FileBuffer::operator=(FileBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

FileBuffer::~FileBuffer()
{
    release();
}

void FileBuffer::release()
{
    if (m_data)
        ::munmap(m_data, m_capacity);
    m_data = nullptr;
    m_capacity = 0;
}

std::size_t readFileChunks(const fs::path& path, std::size_t chunkSize,
                           const std::function<void(std::string_view)>& consume)
{
    // Each call of consume but the last gets exactly chunkSize bytes, as the inner loop fills the
    // chunk first; the view is overwritten by the next read. An empty file never calls consume and
    // returns 0.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error("Cannot open file " + path.string() + ": " + systemMessage(errno));
    // Closes on every exit, including an Error thrown by consume.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        throw Error("Cannot read file " + path.string() + ": it is a folder");
    std::string chunk(std::max<std::size_t>(chunkSize, 1), '\0');
    std::size_t total = 0;
    for (bool end = false; !end;) {
        std::size_t used = 0;
        while (used < chunk.size()) {
            const ssize_t n = ::read(fd, chunk.data() + used, chunk.size() - used);
            if (n == 0) {
                end = true;
                break;
            }
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                const int err = errno;
                throw Error("Cannot read file " + path.string() + ": " + systemMessage(err));
            }
            used += static_cast<std::size_t>(n);
        }
        if (used > 0)
            consume(std::string_view(chunk).substr(0, used));
        total += used;
    }
    return total;
}

std::vector<std::string_view> splitLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    // Line breaks counted first: a guess from the size would hold megabytes for nothing.
    const char* const textEnd = text.data() + text.size();
    // breaks ends as the count of LFs, because the loop stops before counting when none is left;
    // lone CRs add lines beyond the reserve.
    std::size_t breaks = 0;
    for (const char* p = text.data(); p < textEnd; ++p, ++breaks) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(textEnd - p)));
        if (!p)
            break;
    }
    lines.reserve(breaks + 1);
    const char* p = text.data();
    const char* const end = p + text.size();
    // "a\r\nb" and "a\rb\n" both give "a", "b"; a final LF adds no empty line, but "a\n\n" gives
    // "a", "". The views point into text, which must outlive them.
    while (p < end) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* lineEnd = lf ? lf : end;
        // A lone CR ends a line too; a CR just before the LF (or the end) is part of that line end.
        const char* start = p;
        bool ended = false;
        while (const auto* cr =
                   static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(lineEnd - start)))) {
            lines.emplace_back(start, static_cast<std::size_t>(cr - start));
            start = cr + 1;
            if (start == lineEnd) {
                ended = true;
                break;
            }
        }
        if (!ended)
            lines.emplace_back(start, static_cast<std::size_t>(lineEnd - start));
        p = lineEnd + 1;
    }
    return lines;
}

std::vector<std::string> splitLines(std::string_view text)
{
    const std::vector<std::string_view> views = splitLineViews(text);
    return {views.begin(), views.end()};
}

TextLines readTextLineViews(const fs::path& path)
{
    TextLines result;
    RawBytes bytes = readRawBytes(path);
    const std::string_view raw(bytes.buffer.data(), bytes.size);
    // Decoded text lives on the heap, because a string held by value could move short text on
    // return and leave the views dangling; unmarked files keep the mapped buffer itself.
    if (needsDecoding(raw)) {
        result.text = std::make_unique<const std::string>(decodeTextFileBytes(std::string(raw)));
        result.lines = splitLineViews(*result.text);
    } else {
        result.lines = splitLineViews(raw);
        result.bytes = std::move(bytes.buffer);
    }
    return result;
}

std::vector<std::string> readTextLines(const fs::path& path)
{
    return splitLines(decodeTextFileBytes(readFileBytes(path)));
}

namespace {

// What "older than this process" compares with.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

std::atomic<bool> g_unnamedAllowed{true};

constexpr std::size_t kSuffixLength = 6; // as mkstemp's "XXXXXX"

bool isSuffixChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

fs::path folderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

std::string temporaryPrefix(const fs::path& target)
{
    return "." + target.filename().string() + ".";
}

std::string randomSuffix()
{
    static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread needs no lock; picks come from the same 62 letters and digits
    // isSuffixChar accepts.
    thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::string suffix(kSuffixLength, ' ');
    for (char& c : suffix)
        c = kChars[random() % kChars.size()];
    return suffix;
}

// An unnamed file gets its name through /proc/self/fd (linkat with AT_EMPTY_PATH needs a
// privilege ordinary users lack).
bool unnamedFilesUsable()
{
    static const bool procFd = ::access("/proc/self/fd", X_OK) == 0;
    return procFd && g_unnamedAllowed;
}

// Plain files get the usual permissions, not mkstemp's owner-only ones.
void setDefaultPermissions(int fd)
{
    // umask can only be read by setting it, so it is restored at once; umask 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(fs::path path) : m_path(std::move(path))
{
    removeStaleTemporaryFiles(m_path);
    const fs::path folder = folderOf(m_path);
    if (unnamedFilesUsable())
        m_fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Named files are used when unnamed ones are off or O_TMPFILE fails; mkostemp writes the real
    // name into m_temp in place.
    if (m_fd < 0) {
        m_temp = (folder / (temporaryPrefix(m_path) + "XXXXXX")).string();
        m_fd = ::mkostemp(m_temp.data(), O_CLOEXEC);
        if (m_fd < 0) {
            const int err = errno;
            m_temp.clear();
            throw Error("Cannot write file " + m_path.string() + ": " + systemMessage(err));
        }
        setDefaultPermissions(m_fd);
    }
    // Held until the rename, so that no other process takes a live writer's file for a leftover.
    ::flock(m_fd, LOCK_EX);
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

void AtomicFileWriter::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    // An unnamed file vanishes with its last descriptor; only named ones need unlinking.
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
}

void AtomicFileWriter::fail(int err)
{
    // The temporary file is removed before throwing, so later write or commit calls see a closed
    // writer.
    discard();
    throw Error("Cannot write file " + m_path.string() + ": " + systemMessage(err));
}

void AtomicFileWriter::write(std::string_view bytes)
{
    if (m_fd < 0)
        throw Error("Cannot write file " + m_path.string() + ": it is closed");
    if (const int err = writeAllBytes(m_fd, bytes))
        fail(err);
}

// Returns 0 or the errno of the first failing write.
int writeAllBytes(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

void AtomicFileWriter::commit()
{
    if (m_fd < 0)
        throw Error("Cannot write file " + m_path.string() + ": it is closed");
    if (m_temp.empty()) {
        // The unnamed file gets a name of our own beside the target, renamed over it at once.
        const std::string source = "/proc/self/fd/" + std::to_string(m_fd);
        const std::string prefix = (folderOf(m_path) / temporaryPrefix(m_path)).string();
        // EEXIST means a random name collided and another is tried, 101 attempts in all; other
        // errors fail at once.
        for (int attempt = 0;; ++attempt) {
            std::string name = prefix + randomSuffix();
            if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                m_temp = std::move(name);
                break;
            }
            if (errno != EEXIST || attempt == 100)
                fail(errno);
        }
    }
    // No fsync: the rename alone already guarantees a whole old or a whole new file after a crash
    // of the program or a full disk, and the flush would cost more than the whole import.
    // close() reports late write errors; a second descriptor keeps the lock until the rename.
    const int keep = ::dup(m_fd);
    // flock belongs to the open file description the duplicate shares, so close reports late
    // errors yet the lock stays until discard closes the duplicate.
    const int closed = ::close(m_fd);
    const int closeError = errno;
    m_fd = keep;
    if (closed != 0)
        fail(closeError);
    if (std::rename(m_temp.c_str(), m_path.c_str()) != 0)
        fail(errno);
    // Cleared before discard, which would otherwise unlink the name that now is the target.
    m_temp.clear();
    discard();
}

// Creates an empty named file beside target and returns its path; unlike AtomicFileWriter it holds
// no lock afterwards.
fs::path createTemporaryFileFor(const fs::path& target)
{
    removeStaleTemporaryFiles(target);
    std::string temp = (folderOf(target) / (temporaryPrefix(target) + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw Error("Cannot write file " + target.string() + ": " + systemMessage(errno));
    setDefaultPermissions(fd);
    ::close(fd);
    return temp;
}

void removeStaleTemporaryFiles(const fs::path& target)
{
    static std::mutex mutex;
    static std::set<fs::path> visited;
    std::error_code ec;
    {
        const std::lock_guard lock(mutex);
        // Each absolute, normalized target is cleaned at most once per process.
        if (!visited.insert(fs::absolute(target, ec).lexically_normal()).second)
            return;
    }
    const std::string prefix = temporaryPrefix(target);
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only "." + filename + "." + six letters or digits, the shape both writers create.
        if (name.size() != prefix.size() + kSuffixLength || name.compare(0, prefix.size(), prefix) != 0 ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), isSuffixChar))
            continue;
        std::error_code fileError;
        if (it->symlink_status(fileError).type() != fs::file_type::regular ||
            it->last_write_time(fileError) >= kProcessStart || fileError)
            continue;
        // O_NOFOLLOW and O_NONBLOCK keep the open from following a link or blocking should the
        // entry have changed after the check.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        // A live writer holds LOCK_EX, so this non-blocking lock fails and its file stays.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

void allowUnnamedTemporaryFiles(bool allowed)
{
    g_unnamedAllowed = allowed;
}

void writeFileAtomic(const fs::path& path, std::string_view bytes)
{
    // If write or commit throws, the destructor discards the temporary file.
    AtomicFileWriter file(path);
    file.write(bytes);
    file.commit();
}

std::string joinLinesCrLf(const std::vector<std::string>& lines)
{
    // Each line, the last included, gets CRLF: {"a","b"} gives "a\r\nb\r\n", 6 bytes; an empty
    // list gives "".
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void writeTextLines(const fs::path& path, const std::vector<std::string>& lines)
{
    writeFileAtomic(path, joinLinesCrLf(lines));
}

fs::path changeFileExt(const fs::path& path, std::string_view ext)
{
    fs::path result = path;
    // replace_extension adds a missing dot, so "bak" and ".bak" both give "x.bak"; an empty ext
    // removes the extension.
    result.replace_extension(fs::path(std::string(ext)));
    return result;
}

} // namespace skyledger
