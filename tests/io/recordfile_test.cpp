#include "io/extendedexport.h"
#include "io/launchreader.h"
#include "io/recordfile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace skyledger;

namespace {

Satzarray MiniTable()
{
    CollectingSink sink;
    return ReadLaunchLines(ReadTextLines(test::TestData("mini-log.txt")), sink).records;
}

void ExpectSameRecords(const Satzarray& a, const Satzarray& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(EncodeRecords({a[i]}), EncodeRecords({b[i]})) << "record " << i;
}

} // namespace

TEST(RecordFile, LayoutOfOneRecord)
{
    Satztyp r;
    r.Launch = "1957 ALP";
    r.Hafen = "Baikonur";
    r.DecodeDate = 21097;
    r.Erfolg = true;
    r.apo = 939;
    r.peri = -5;
    r.inkl = 65.1;
    r.umlaufszeit = "   96.2";
    r.inorbit = true;
    const std::string bytes = EncodeRecords({r});
    ASSERT_EQ(bytes.size(), 416u);
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x08"
                                              "1957 ALP"));
    EXPECT_EQ(bytes.substr(204, 4), std::string("\x03"
                                                "UNK"));
    EXPECT_EQ(bytes.substr(277, 9), std::string("\x08"
                                                "Baikonur"));
    double d = 0;
    std::memcpy(&d, bytes.data() + 312, 8);
    EXPECT_EQ(d, 21097.0);
    EXPECT_EQ(bytes[320], 1);
    std::int32_t apo = 0, peri = 0;
    std::memcpy(&apo, bytes.data() + 372, 4);
    std::memcpy(&peri, bytes.data() + 376, 4);
    EXPECT_EQ(apo, 939);
    EXPECT_EQ(peri, -5);
    EXPECT_EQ(bytes.substr(392, 8), std::string("\x07"
                                                "   96.2"));
    std::memcpy(&d, bytes.data() + 400, 8);
    EXPECT_EQ(d, kNoReentry);
    EXPECT_EQ(bytes[408], 1);
}

TEST(RecordFile, SaveAndLoadRoundTrip)
{
    test::TempDir dir;
    const Satzarray mini = MiniTable();
    const Satzarray table(mini.begin(), mini.begin() + 3);
    SaveRecordFile(dir / "three.ldbf", table);
    EXPECT_EQ(fs::file_size(dir / "three.ldbf"), 1248u);
    Satzarray loaded;
    ASSERT_TRUE(LoadRecordFile(dir / "three.ldbf", loaded));
    ExpectSameRecords(loaded, table);
    EXPECT_EQ(loaded[0].Payload, "1-y ISZ ");

    SaveRecordFile(dir / "empty.ldbf", {});
    EXPECT_EQ(fs::file_size(dir / "empty.ldbf"), 0u);
    ASSERT_TRUE(LoadRecordFile(dir / "empty.ldbf", loaded));
    EXPECT_TRUE(loaded.empty());
}

TEST(RecordFile, PartialRecordsMissingFilesAndDamagedBytes)
{
    test::TempDir dir;
    const Satzarray table = MiniTable();
    std::string bytes = EncodeRecords(table) + std::string(100, 'x');
    WriteFileAtomic(dir / "partial.ldbf", bytes);
    Satzarray loaded;
    ASSERT_TRUE(LoadRecordFile(dir / "partial.ldbf", loaded));
    ExpectSameRecords(loaded, table);

    Satzarray unchanged = table;
    EXPECT_FALSE(LoadRecordFile(dir / "missing.ldbf", unchanged));
    EXPECT_EQ(unchanged.size(), table.size());

    // Foreign bytes are refused instead of turning into records, and the table stays as it was.
    std::string flag = EncodeRecords(table);
    flag[416 + 320] = 2;
    std::string date = EncodeRecords(table);
    std::memset(date.data() + 312, 0xFF, 8); // NaN
    for (const std::string& damaged : {std::string(416 * 2, 'x'), std::string(416, '\xFF'), flag, date}) {
        WriteFileAtomic(dir / "damaged.ldbf", damaged);
        Satzarray kept = table;
        EXPECT_THROW(LoadRecordFile(dir / "damaged.ldbf", kept), Error);
        EXPECT_EQ(kept.size(), table.size());
    }

    EXPECT_THROW(LoadRecordFile(dir.path(), loaded), Error);
}

TEST(RecordFile, AFailedSaveKeepsTheOldFile)
{
    test::TempDir dir;
    SaveRecordFile(dir / "launch.ldbf", MiniTable());
    const auto before = fs::file_size(dir / "launch.ldbf");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_THROW(SaveRecordFile(dir / "launch.ldbf", {}), Error);
    EXPECT_EQ(fs::file_size(dir / "launch.ldbf"), before);
}

TEST(ExtendedExport, GoldenFileOfTheMiniLog)
{
    test::FixedClock clock(2020, 2, 1);
    Satzarray table = MiniTable();
    table[0].Orbit = "168 x 261 x 28.5";
    table[0].umlaufszeit = "   88.8";
    table[0].Orbitstatus = "Reentered        ";
    table[0].wiedereintritt = EncodeDate(1961, 10, 22);
    table[0].Payload = std::string(30, 'P'); // a full-width text runs into the next column
    const std::string text = ExtendedText(table);
    EXPECT_EQ(test::CompareGolden("mini-extended.txt", text), "");

    const std::string first = ExtendedLine(table[0]);
    EXPECT_EQ(first.substr(12, 10), "10/04/1957");
    EXPECT_EQ(first.substr(44, 30), std::string(30, 'P'));
    EXPECT_EQ(first.substr(74, 5), "PS-1 ");
    EXPECT_EQ(first.substr(143, 1), "S");
    EXPECT_EQ(first.substr(346), "22.10.1961");
    const std::string failed = ExtendedLine(table[1]);
    EXPECT_EQ(failed.substr(143, 1), "F");
    EXPECT_EQ(failed.substr(346), std::string(8, ' '));

    EXPECT_EQ(SplitLines(ExtendedText({})).size(), 2u);
}
