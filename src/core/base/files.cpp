#include "base/files.h"

#include "base/cp1252.h"
#include "base/errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skyledger {

namespace {

std::string systemMessage(int err)
{
    return std::strerror(err);
}

} // namespace

std::string readFileBytes(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error("Cannot open file " + path.string() + ": " + systemMessage(errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw Error("Cannot read file " + path.string() + ": it is a folder");
    }
    std::string data;
    // One read into a buffer of the file's size; files that grow or lie about it still work.
    std::size_t capacity = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 65536;
    data.resize(capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == data.size())
            data.resize(data.size() * 2);
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            throw Error("Cannot read file " + path.string() + ": " + systemMessage(err));
        }
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(used);
    return data;
}

std::vector<std::string_view> splitLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 64 + 1);
    const char* p = text.data();
    const char* const end = p + text.size();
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
    result.text = std::make_unique<const std::string>(decodeTextFileBytes(readFileBytes(path)));
    result.lines = splitLineViews(*result.text);
    return result;
}

std::vector<std::string> readTextLines(const fs::path& path)
{
    return splitLines(decodeTextFileBytes(readFileBytes(path)));
}

AtomicFileWriter::AtomicFileWriter(fs::path path) : m_path(std::move(path))
{
    const fs::path folder = m_path.has_parent_path() ? m_path.parent_path() : fs::path(".");
    m_temp = (folder / ("." + m_path.filename().string() + ".XXXXXX")).string();
    m_fd = ::mkstemp(m_temp.data());
    if (m_fd < 0)
        throw Error("Cannot write file " + m_path.string() + ": " + systemMessage(errno));
    // Plain files get the usual permissions, not mkstemp's owner-only ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temp.c_str());
    }
}

void AtomicFileWriter::fail(int err)
{
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temp.c_str());
    throw Error("Cannot write file " + m_path.string() + ": " + systemMessage(err));
}

void AtomicFileWriter::write(std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

void AtomicFileWriter::commit()
{
    // No fsync: the rename alone already guarantees a whole old or a whole new file after a crash
    // of the program or a full disk, and the flush would cost more than the whole import.
    if (::close(m_fd) != 0) {
        const int err = errno;
        m_fd = -1;
        ::unlink(m_temp.c_str());
        throw Error("Cannot write file " + m_path.string() + ": " + systemMessage(err));
    }
    m_fd = -1;
    if (std::rename(m_temp.c_str(), m_path.c_str()) != 0) {
        const int err = errno;
        ::unlink(m_temp.c_str());
        throw Error("Cannot write file " + m_path.string() + ": " + systemMessage(err));
    }
}

void writeFileAtomic(const fs::path& path, std::string_view bytes)
{
    AtomicFileWriter file(path);
    file.write(bytes);
    file.commit();
}

std::string joinLinesCrLf(const std::vector<std::string>& lines)
{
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
    result.replace_extension(fs::path(std::string(ext)));
    return result;
}

} // namespace skyledger
