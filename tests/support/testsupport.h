#pragma once
// Shared by every test executable: temporary folders, fixtures, golden files, a fixed clock.

#include "base/files.h"
#include "record/launchrecord.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace skyledger::test {

// A fresh folder under the system's temp folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / name; }

private:
    fs::path m_path;
};

fs::path testData(const std::string& name);   // tests/data/<name>
fs::path sharedData(const std::string& name); // the real logs and the catalogue
fs::path sampleData(const std::string& name); // data/sample/<name>

// Compares `actual` with the golden file tests/data/<name>. On a mismatch writes
// <golden>.actual and returns a unified diff for the failure message; with
// SKYLEDGER_UPDATE_GOLDEN=1 in the environment it rewrites the golden instead.
std::string compareGolden(const std::string& name, std::string_view actual);

// Sets the clock to a fixed day for the life of the object.
class FixedClock {
public:
    explicit FixedClock(int year, int month, int day);
    ~FixedClock();
};

// Writes beyond `bytes` fail (EFBIG) while the object lives: a full disk in small.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t m_old = 0;
    void (*m_oldHandler)(int) = nullptr;
};

// The names in a folder.
std::set<std::string> folderEntries(const fs::path& folder);

} // namespace skyledger::test
