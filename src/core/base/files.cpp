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

std::string SystemMessage(int err)
{
    return std::strerror(err);
}

} // namespace

std::string ReadFileBytes(const fs::path& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw Error("Cannot open file " + path.string() + ": " + SystemMessage(errno));
    std::string data;
    char buffer[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed)
        throw Error("Cannot read file " + path.string() + ": " + SystemMessage(err));
    return data;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReadTextLines(const fs::path& path)
{
    return SplitLines(DecodeTextFileBytes(ReadFileBytes(path)));
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw Error("Cannot write file " + path.string() + ": " + SystemMessage(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            ::unlink(pattern.c_str());
            throw Error("Cannot write file " + path.string() + ": " + SystemMessage(err));
        }
        done += static_cast<std::size_t>(n);
    }
    // Plain files get the usual permissions, not mkstemp's owner-only ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(pattern.c_str());
        throw Error("Cannot write file " + path.string() + ": " + SystemMessage(err));
    }
    if (std::rename(pattern.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(pattern.c_str());
        throw Error("Cannot write file " + path.string() + ": " + SystemMessage(err));
    }
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines)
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

void WriteTextLines(const fs::path& path, const std::vector<std::string>& lines)
{
    WriteFileAtomic(path, JoinLinesCrLf(lines));
}

fs::path ChangeFileExt(const fs::path& path, std::string_view ext)
{
    fs::path result = path;
    result.replace_extension(fs::path(std::string(ext)));
    return result;
}

} // namespace skyledger
