#pragma once
// The command line run in process, and a fixture with the mini log imported into a home of its
// own. HOME points there too while a test runs, so the documents folder (where the output
// folders start) lies in it.

#include "base/dates.h"
#include "base/files.h"
#include "cli/cli.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace skyledger::test {

struct CliOutcome {
    int code;
    std::string out;
    std::string err;
};

// The exit status and what the command line printed; the clock that --now set is the system's
// again afterwards.
inline CliOutcome runCommandLine(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = runCli(args, out, err);
    setClock({});
    return {code, out.str(), err.str()};
}

// Whether the file is there and begins like a PNG picture.
inline bool isPng(const fs::path& file)
{
    return fs::exists(file) && readFileBytes(file).substr(1, 3) == "PNG";
}

class MiniLogCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* oldHome = std::getenv("HOME");
        m_oldHome = oldHome ? oldHome : "";
        ::setenv("HOME", home.path().c_str(), 1);
        imported = run({"import", testData("mini-log.txt").string(), "--satcat", testData("mini-satcat.txt").string()});
        ASSERT_EQ(imported.code, 0) << imported.err;
    }
    void TearDown() override { ::setenv("HOME", m_oldHome.c_str(), 1); }

    // In this home, with 2020-02-01 as today.
    CliOutcome run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--home", home.path().string(), "--now", "2020-02-01"});
        return runCommandLine(args);
    }

    TempDir home;
    CliOutcome imported; // what the import of SetUp printed

private:
    std::string m_oldHome;
};

} // namespace skyledger::test
