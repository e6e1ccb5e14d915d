#include "report/stagedfile.h"

#include "base/errors.h"
#include "report/reportfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace skyledger {

StagedFile::StagedFile(fs::path target) : m_target(std::move(target))
{
    const fs::path folder = m_target.has_parent_path() ? m_target.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + m_target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw Error(cantWriteMessage(m_target, std::strerror(errno)));
    // The usual permissions of a new file, not mkstemp's owner-only ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    m_temp = temp;
}

StagedFile::~StagedFile()
{
    if (!m_done)
        ::unlink(m_temp.c_str());
}

void StagedFile::commit()
{
    if (std::rename(m_temp.c_str(), m_target.c_str()) != 0)
        fail(std::strerror(errno));
    m_done = true;
}

void StagedFile::fail(const std::string& description)
{
    ::unlink(m_temp.c_str());
    m_done = true;
    throw Error(cantWriteMessage(m_target, description));
}

} // namespace skyledger
