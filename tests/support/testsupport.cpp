/*
 * Test helpers: temp folders made with mkdtemp and removed recursively, data paths from build-time
 * folder macros, golden-file comparison with a diff for the failure message, a fixed clock and a
 * file-size limit that restore their state when the object goes, and a folder listing.
 */
#include "support/testsupport.h"

#include "base/dates.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/resource.h>

namespace skyledger::test {

TempDir::TempDir()
{
    // mkdtemp replaces the XXXXXX in the buffer with a unique name and creates the folder.
    std::string pattern = (fs::temp_directory_path() / "skyledger-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Owner permissions are added back first, so a test that made the folder read-only does not
    // block its removal. Errors land in ec and are not thrown from the destructor.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

fs::path testData(const std::string& name)
{
    return fs::path(SKYLEDGER_TEST_DATA) / name;
}
fs::path sharedData(const std::string& name)
{
    return fs::path(SKYLEDGER_SHARED_DATA) / name;
}
fs::path sampleData(const std::string& name)
{
    return fs::path(SKYLEDGER_SAMPLE_DATA) / name;
}

std::string compareGolden(const std::string& name, std::string_view actual)
{
    const fs::path golden = testData(name);
    const char* update = std::getenv("SKYLEDGER_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the golden, and the comparison then reports a match.
    if (update && std::string(update) == "1") {
        writeFileAtomic(golden, actual);
        return {};
    }
    std::string expected;
    try {
        expected = readFileBytes(golden);
    } catch (const std::exception& e) {
        // A missing or unreadable golden counts as empty, so the diff shows the whole actual text.
        expected = "";
    }
    if (expected == actual)
        return {};
    const fs::path actualFile = golden.string() + ".actual";
    writeFileAtomic(actualFile, actual);
    // Both paths are in single quotes, stderr goes into the pipe too, and the diff is cut to 60
    // lines.
    const std::string command = "diff -u '" + golden.string() + "' '" + actualFile.string() + "' 2>&1 | head -60";
    std::string diff = "golden mismatch: " + golden.string() + "\n";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            diff.append(buffer, n);
        ::pclose(pipe);
    }
    return diff;
}

FixedClock::FixedClock(int year, int month, int day)
{
    const double now = encodeDate(year, month, day);
    // The lambda captures the encoded day, so every clock read returns that same day.
    setClock([now] { return now; });
}

FixedClock::~FixedClock()
{
    // The clock is reset to an empty function.
    setClock({});
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_old = limit.rlim_cur;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of the signal ending
    // the test process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed, so the hard limit read back here is the one that was in
    // place before.
    limit.rlim_cur = static_cast<rlim_t>(m_old);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_oldHandler);
}

std::set<std::string> folderEntries(const fs::path& folder)
{
    std::set<std::string> names;
    // Only the folder's own entries are listed, not those of its subfolders; the set keeps the
    // names sorted.
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace skyledger::test
