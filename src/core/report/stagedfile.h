#pragma once
// A file that a library writes by name (the spreadsheet, the SQLite database): it is made under a
// temporary name beside the target (createTemporaryFileFor, whose leftovers later writes remove)
// and renamed over the target only when whole, so a failure never leaves a partial file or
// destroys the old one.

#include "base/files.h"

namespace skyledger {

class StagedFile {
public:
    // Creates the empty temporary file; throws Error(cantWriteMessage) when the folder refuses it.
    explicit StagedFile(fs::path target);
    // Without commit() the temporary file is removed.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const fs::path& path() const { return m_temp; }
    const fs::path& target() const { return m_target; }
    // Renames the temporary file over the target; throws Error(cantWriteMessage).
    void commit();
    // Removes the temporary file and throws Error(cantWriteMessage(target, description)).
    [[noreturn]] void fail(const std::string& description);

private:
    fs::path m_target;
    fs::path m_temp;
    bool m_done = false;
    int m_lock = -1;
};

} // namespace skyledger
