/*
 * Imports each real launch log, when it is present beside the project, into a fresh home under a
 * fixed clock and checks the table against counts and hand-checked fields. It then reads back the
 * record file the import wrote and compares encodings. The script test imports through the command
 * line and compares a replayed recorded script with the same steps given as options.
 */
#include "cli/cli.h"
#include "io/extendedexport.h"
#include "io/recordfile.h"
#include "session/session.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace skyledger;

namespace {

// One real log: its file name in the shared data folder and the number of records its import must
// give, which is also the number in the import's message.
struct LogCase {
    const char* file;
    std::size_t records;
};

// Lets GoogleTest name a failing case by its file instead of printing the struct's raw bytes.
void PrintTo(const LogCase& c, std::ostream* os)
{
    *os << c.file;
}

class RealLogs : public ::testing::TestWithParam<LogCase> {};

} // namespace

TEST_P(RealLogs, ImportClassifyMergeAndWriteBack)
{
    // Skips rather than fails, so the suite passes on machines without the real data.
    if (!fs::exists(test::sharedData(GetParam().file)))
        GTEST_SKIP() << "the real logs are not beside the project: " << test::sharedData(GetParam().file);
    test::FixedClock clock(2020, 2, 15);
    test::TempDir home;
    Session session(determineFolders(home.path()));
    CollectingSink sink;
    const std::string message =
        session.importLaunchLog(test::sharedData(GetParam().file), test::sharedData("satcat.txt"), sink);
    EXPECT_TRUE(sink.errors.empty());
    EXPECT_EQ(message, std::to_string(GetParam().records) + " Entrys (Payloads) were processed.");
    const LaunchTable& t = session.fullTable();
    ASSERT_EQ(t.size(), GetParam().records);

    // Checked by hand against the log and the catalogue.
    EXPECT_EQ(t[0].launch, "1957 ALP");
    EXPECT_EQ(t[0].payload, "1-y ISZ ");
    EXPECT_EQ(t[0].family, "R-7");
    EXPECT_EQ(t[0].spaceport, "Baikonur");
    EXPECT_EQ(t[0].orbit, "168 x 261 x 28.5");
    EXPECT_EQ(t[0].reentry, encodeDate(1961, 10, 22));
    // Looks the payload up by its catalogue key; the trailing blank is part of the stored
    // fixed-width text.
    const auto secondary =
        std::find_if(t.begin(), t.end(), [](const LaunchRecord& r) { return r.satcat == "A00060 "; });
    ASSERT_NE(secondary, t.end());
    EXPECT_TRUE(secondary->isSecondaryPayload());
    EXPECT_EQ(secondary->date, "13.09.1960");
    EXPECT_EQ(secondary->vehicle, "Thor Agena A ");
    EXPECT_EQ(session.orbitModes(), (std::vector<std::string>{"", "Deep space", "In orbit", "Reentered"}));
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const LaunchRecord& r) { return r.family == "UNK"; }), 16);

    LaunchTable loaded;
    CollectingSink loadSink;
    // The import has already written the record file, so equal encodings show that what was
    // written reads back unchanged.
    ASSERT_TRUE(loadRecordFile(session.folders().recordFile(), loaded, loadSink));
    EXPECT_TRUE(encodeRecords(loaded) == encodeRecords(t));
    EXPECT_EQ(splitLines(extendedText(t)).size(), t.size() + 2);
}

// Names each instance by the year in the file name: substr(10, 4) skips the ten characters of
// "skyledger-", so "skyledger-2017.txt" gives "2017".
INSTANTIATE_TEST_SUITE_P(Logs, RealLogs,
                         ::testing::Values(LogCase{"skyledger-2017.txt", 10563}, LogCase{"skyledger-2020.txt", 12133}),
                         [](const auto& test) { return std::string(test.param.file).substr(10, 4); });

TEST(RealScript, AScriptRecordedOn2017ReplaysOn2020LikeTheStepsByHand)
{
    if (!fs::exists(test::sharedData("skyledger-2020.txt")))
        GTEST_SKIP() << "the real logs are not beside the project";
    test::TempDir home;
    const std::string h = home.path().string();
    auto cli = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", h, "--now", "2020-02-15"});
        std::ostringstream out, err;
        const int code = runCli(args, out, err);
        // --now set the global clock; clearing it keeps the next call on its own clock.
        setClock({});
        EXPECT_EQ(code, 0) << err.str();
        return out.str();
    };
    cli({"import", test::sharedData("skyledger-2020.txt").string(), "--satcat",
         test::sampleData("satcat.txt").string()});
    // A copy: a replay refreshes the script's backup beside it, which must not land in the sources.
    const fs::path script = home / "gui-2017.script";
    fs::copy_file(test::testData("scripts/gui-2017.script"), script);
    const std::string replayed = cli({"--script", script.string(), "list", "--fields", "1,2,5,7,13"});
    const std::string byHand = cli({"--select-field", "13:start:R-7", "--only-successes", "--sort", "5", "--last", "50",
                                    "--exclude-secondary", "list", "--fields", "1,2,5,7,13"});
    EXPECT_EQ(replayed, byHand);
    // Makes sure the equal outputs are not trivially equal: more than ten lines, and an R-7 field
    // among them.
    EXPECT_GT(std::count(replayed.begin(), replayed.end(), '\n'), 10);
    EXPECT_EQ(replayed.find("\tR-7") == std::string::npos, false);
}
