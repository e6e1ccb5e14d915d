/*
 * Finds the folder of the benchmark data, reads the log and catalogue into one merged table, and
 * makes an output folder that is removed when the program ends. fullTable and outputFolder both
 * use function-local statics, so the first call does the work and later calls return the same
 * object. If reading throws, the static counts as uninitialised and the next call tries again.
 */
#include "benchsupport.h"

#include "base/errors.h"
#include "io/catalogue.h"
#include "io/launchreader.h"

#include <cstdlib>
#include <string>

namespace skyledger::benchsupport {

namespace {

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs this writable buffer, and the
        // pattern must end in exactly those six characters.
        std::string pattern = (fs::temp_directory_path() / "skyledger-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw Error("Cannot create a temporary folder in " + fs::temp_directory_path().string());
        m_path = pattern;
    }
    ~TempFolder()
    {
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left behind without a message.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

} // namespace

fs::path dataFolder()
{
    const char* env = std::getenv("SKYLEDGER_BENCH_DATA");
    // An unset variable and an empty one both fall back to the built-in sample path.
    return env && *env ? fs::path(env) : fs::path(SKYLEDGER_SAMPLE_DATA);
}

fs::path logFile()
{
    return dataFolder() / "skyledger.txt";
}

fs::path catalogueFile()
{
    return dataFolder() / "satcat.txt";
}

const LaunchTable& fullTable()
{
    static const LaunchTable table = [] {
        CollectingSink sink;
        LaunchTable records = readLaunchLines(readTextLineViews(logFile()).lines, sink).records;
        mergeCatalogue(records, Catalogue::load(catalogueFile()), sink);
        return records;
    }();
    return table;
}

const fs::path& outputFolder()
{
    // Created on the first call and destroyed at program exit, which removes the folder and
    // everything written into it.
    static const TempFolder folder;
    return folder.path();
}

} // namespace skyledger::benchsupport
