/*
 * Implements StagedFile. The constructor creates the temporary file and holds an exclusive flock
 * on it. commit renames it over the target, while fail, or the destructor without commit, unlinks
 * it.
 */
#include "report/stagedfile.h"

#include "base/errors.h"
#include "report/reportfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace skyledger {

StagedFile::StagedFile(fs::path target) : m_target(std::move(target))
{
    try {
        m_temp = createTemporaryFileFor(m_target);
    } catch (const Error& e) {
        throw Error(cantWriteMessage(m_target, e.what()));
    }
    // Held while the file is written, so that no other process takes it for a leftover.
    m_lock = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
    // A failed open leaves m_lock at -1; the file is still written, only unlocked.
    if (m_lock >= 0)
        ::flock(m_lock, LOCK_EX);
}

StagedFile::~StagedFile()
{
    if (!m_done)
        ::unlink(m_temp.c_str());
    if (m_lock >= 0)
        ::close(m_lock);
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
    // Setting m_done keeps the destructor from unlinking again.
    m_done = true;
    throw Error(cantWriteMessage(m_target, description));
}

} // namespace skyledger
