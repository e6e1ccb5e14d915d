/*
 * Writes report text through a POSIX file descriptor and collects it in a string. The string is
 * flushed when it reaches kFlushSize, on close and in the destructor. A failed write or close
 * closes the descriptor and throws Error with cantWriteMessage; any later write then throws
 * because the file is closed.
 */
#include "report/reportfile.h"

#include "base/errors.h"
#include "base/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace skyledger {

namespace {

// 1 << 18 is 262144 bytes.
constexpr std::size_t kFlushSize = 1 << 18;

} // namespace

std::string cantWriteMessage(const fs::path& file, std::string_view description)
{
    std::string message = "Can't Write in File\n";
    message += file.string();
    message += '\n';
    message += description;
    return message;
}

ReportFile::ReportFile(fs::path path, Mode mode) : m_path(std::move(path))
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    m_fd = ::open(m_path.c_str(), flags, 0666);
    if (m_fd < 0)
        throw Error(cantWriteMessage(m_path, std::strerror(errno)));
    // The extra room above the threshold means the append that crosses it seldom reallocates.
    m_buffer.reserve(kFlushSize + 4096);
}

ReportFile::ReportFile(ReportFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(other.m_fd), m_buffer(std::move(other.m_buffer))
{
    // The source is left with no descriptor, so its destructor writes and closes nothing.
    other.m_fd = -1;
}

ReportFile::~ReportFile()
{
    if (m_fd < 0)
        return;
    (void)writeAllBytes(m_fd, m_buffer); // a destructor cannot report; flush() does
    ::close(m_fd);
}

void ReportFile::fail(int err)
{
    m_buffer.clear();
    ::close(m_fd);
    m_fd = -1;
    throw Error(cantWriteMessage(m_path, std::strerror(err)));
}

void ReportFile::flush()
{
    if (const int err = writeAllBytes(m_fd, m_buffer))
        fail(err);
    m_buffer.clear();
}

void ReportFile::write(std::string_view bytes)
{
    if (m_fd < 0)
        throw Error(cantWriteMessage(m_path, "The file is closed"));
    m_buffer += bytes;
    if (m_buffer.size() >= kFlushSize)
        flush();
}

void ReportFile::line(std::string_view text)
{
    write(text);
    write("\r\n");
}

void ReportFile::close()
{
    if (m_fd < 0)
        return;
    flush();
    const int fd = m_fd;
    // The descriptor is cleared before ::close, so a failing close is not retried and the
    // destructor does not reach it again.
    m_fd = -1;
    if (::close(fd) != 0)
        throw Error(cantWriteMessage(m_path, std::strerror(errno)));
}

} // namespace skyledger
