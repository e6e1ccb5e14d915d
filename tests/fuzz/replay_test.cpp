// The fuzz harnesses on their seeds and on the inputs that once made them fail, in the sanitizer
// build of the tests: what fuzzing found stays found without clang (fuzz/run.sh runs the fuzzers).

#include "harness/harness.h"

#include "base/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace skyledger {

namespace fuzz {
// Test names and messages show the harness by its name.
void PrintTo(const Harness& harness, std::ostream* out)
{
    *out << harness.name;
}
} // namespace fuzz

namespace {

class FuzzReplay : public ::testing::TestWithParam<fuzz::Harness> {};

std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_P(FuzzReplay, SeedsAndFindingsRunClean)
{
    const fuzz::Harness harness = GetParam();
    const std::vector<fs::path> seeds = filesIn(fs::path(SKYLEDGER_FUZZ_SEEDS) / harness.name);
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << harness.name;
    std::vector<fs::path> inputs = seeds;
    for (const fs::path& f : filesIn(fs::path(SKYLEDGER_TEST_DATA) / "fuzz" / harness.name))
        inputs.push_back(f);
    for (const fs::path& file : inputs) {
        SCOPED_TRACE(file.string());
        const std::string bytes = readFileBytes(file);
        EXPECT_EQ(harness.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzReplay, ::testing::ValuesIn(fuzz::harnesses().begin(), fuzz::harnesses().end()),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace skyledger
