/*
 * Tests for the binary record file and the extended text export. encodeRecords turns each
 * LaunchRecord into a 416-byte block with no file header. saveRecordFile writes those blocks, and
 * loadRecordFile replaces a table with them. Loading reports a trailing partial record to the
 * sink, returns false for a missing file, and throws Error for bytes that cannot be records or for
 * a directory; when it throws, the target table is left as it was. The export test compares
 * extendedText of the mini log with a golden file and checks single columns of extendedLine.
 */
#include "io/extendedexport.h"
#include "io/launchreader.h"
#include "io/recordfile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace skyledger;

namespace {

// Errors from reading the log go to a sink that is thrown away; only the records are kept.
LaunchTable miniTable()
{
    CollectingSink sink;
    return readLaunchLines(readTextLines(test::testData("mini-log.txt")), sink).records;
}

// Records are compared through their encoded bytes, one at a time, so a failure names its index.
void expectSameRecords(const LaunchTable& a, const LaunchTable& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(encodeRecords({a[i]}), encodeRecords({b[i]})) << "record " << i;
}

} // namespace

TEST(RecordFile, LayoutOfOneRecord)
{
    LaunchRecord r;
    r.launch = "1957 ALP";
    r.spaceport = "Baikonur";
    r.dayNumber = 21097;
    r.success = true;
    r.apogee = 939;
    r.perigee = -5;
    r.inclination = 65.1;
    r.period = "   96.2";
    r.inOrbit = true;
    const std::string bytes = encodeRecords({r});
    // Strings are a length byte followed by their characters, and numbers are read with memcpy in
    // the machine's byte order. A field not set here encodes as 'UNK' at 204, and the reentry
    // double at 400 holds kNoReentry because reentry was never assigned.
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
    std::int32_t apogee = 0, perigee = 0;
    std::memcpy(&apogee, bytes.data() + 372, 4);
    std::memcpy(&perigee, bytes.data() + 376, 4);
    EXPECT_EQ(apogee, 939);
    EXPECT_EQ(perigee, -5);
    EXPECT_EQ(bytes.substr(392, 8), std::string("\x07"
                                                "   96.2"));
    std::memcpy(&d, bytes.data() + 400, 8);
    EXPECT_EQ(d, kNoReentry);
    EXPECT_EQ(bytes[408], 1);
}

TEST(RecordFile, SaveAndLoadRoundTrip)
{
    test::TempDir dir;
    const LaunchTable mini = miniTable();
    const LaunchTable table(mini.begin(), mini.begin() + 3);
    saveRecordFile(dir / "three.ldbf", table);
    // Three records of 416 bytes make 1248 bytes, with nothing else in the file.
    EXPECT_EQ(fs::file_size(dir / "three.ldbf"), 1248u);
    LaunchTable loaded;
    CollectingSink sink;
    ASSERT_TRUE(loadRecordFile(dir / "three.ldbf", loaded, sink));
    expectSameRecords(loaded, table);
    EXPECT_EQ(loaded[0].payload, "1-y ISZ ");

    // An empty table writes an empty file, and loading it empties loaded, which held three
    // records, so loading replaces rather than appends.
    saveRecordFile(dir / "empty.ldbf", {});
    EXPECT_EQ(fs::file_size(dir / "empty.ldbf"), 0u);
    ASSERT_TRUE(loadRecordFile(dir / "empty.ldbf", loaded, sink));
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(sink.errors.empty());
}

// Files of many records are written and read a chunk at a time; the bytes must not notice.
TEST(RecordFile, LargeTablesAcrossChunkBoundaries)
{
    test::TempDir dir;
    const LaunchTable mini = miniTable();
    for (const std::size_t count : {std::size_t{255}, std::size_t{256}, std::size_t{257}, std::size_t{1000}}) {
        LaunchTable table;
        for (std::size_t i = 0; i < count; ++i)
            table.push_back(mini[i % mini.size()]);
        // Changing the last payload makes a lost or doubled final record show up in the
        // comparison.
        table.back().payload = "last";
        saveRecordFile(dir / "many.ldbf", table);
        EXPECT_EQ(readFileBytes(dir / "many.ldbf"), encodeRecords(table)) << count;

        // Five extra bytes form a partial record. Loading still succeeds with every whole record
        // and reports exactly one error.
        writeFileAtomic(dir / "partial.ldbf", encodeRecords(table) + "12345");
        LaunchTable loaded;
        CollectingSink sink;
        ASSERT_TRUE(loadRecordFile(dir / "partial.ldbf", loaded, sink));
        expectSameRecords(loaded, table);
        EXPECT_EQ(sink.errors.size(), 1u) << count;
    }
}

TEST(RecordFile, PartialRecordsMissingFilesAndDamagedBytes)
{
    test::TempDir dir;
    const LaunchTable table = miniTable();
    std::string bytes = encodeRecords(table) + std::string(100, 'x');
    writeFileAtomic(dir / "partial.ldbf", bytes);
    LaunchTable loaded;
    CollectingSink sink;
    ASSERT_TRUE(loadRecordFile(dir / "partial.ldbf", loaded, sink));
    expectSameRecords(loaded, table);
    EXPECT_EQ(sink.errors, std::vector<std::string>{(dir / "partial.ldbf").string() +
                                                    ": the last 100 bytes are no whole record of 416 bytes and "
                                                    "were ignored."});

    LaunchTable unchanged = table;
    // A missing file returns false instead of throwing, and the table keeps its records.
    EXPECT_FALSE(loadRecordFile(dir / "missing.ldbf", unchanged, sink));
    EXPECT_EQ(unchanged.size(), table.size());

    // Foreign bytes are refused instead of turning into records, and the table stays as it was.
    std::string flag = encodeRecords(table);
    // Byte 320 of the second record is its success flag, which is set here to 2.
    flag[416 + 320] = 2;
    std::string date = encodeRecords(table);
    std::memset(date.data() + 312, 0xFF, 8); // NaN
    for (const std::string& damaged : {std::string(416 * 2, 'x'), std::string(416, '\xFF'), flag, date}) {
        writeFileAtomic(dir / "damaged.ldbf", damaged);
        LaunchTable kept = table;
        // Each damaged file throws, and kept still has its old size, so no partly read records
        // replace it.
        EXPECT_THROW(loadRecordFile(dir / "damaged.ldbf", kept, sink), Error);
        EXPECT_EQ(kept.size(), table.size());
    }

    // Passing the folder itself throws rather than returning false.
    EXPECT_THROW(loadRecordFile(dir.path(), loaded, sink), Error);
}

TEST(RecordFile, AFailedSaveKeepsTheOldFile)
{
    test::TempDir dir;
    saveRecordFile(dir / "launch.ldbf", miniTable());
    const auto before = fs::file_size(dir / "launch.ldbf");
    // The folder becomes read-only; if the process can still write there, the check below would
    // prove nothing, so the test is skipped.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    // The save throws, and the earlier file keeps its size.
    EXPECT_THROW(saveRecordFile(dir / "launch.ldbf", {}), Error);
    EXPECT_EQ(fs::file_size(dir / "launch.ldbf"), before);
}

TEST(ExtendedExport, GoldenFileOfTheMiniLog)
{
    test::FixedClock clock(2020, 2, 1);
    LaunchTable table = miniTable();
    table[0].orbit = "168 x 261 x 28.5";
    table[0].period = "   88.8";
    table[0].orbitStatus = "Reentered        ";
    table[0].reentry = encodeDate(1961, 10, 22);
    table[0].payload = std::string(30, 'P'); // a full-width text runs into the next column
    const std::string text = extendedText(table);
    EXPECT_EQ(test::compareGolden("mini-extended.txt", text), "");

    const std::string first = extendedLine(table[0]);
    // The launch date is written as month/day/year at offset 12, and the reentry date at offset
    // 346 as day.month.year. The success code is a single letter at 143.
    EXPECT_EQ(first.substr(12, 10), "10/04/1957");
    EXPECT_EQ(first.substr(44, 30), std::string(30, 'P'));
    EXPECT_EQ(first.substr(74, 5), "PS-1 ");
    EXPECT_EQ(first.substr(143, 1), "S");
    EXPECT_EQ(first.substr(346), "22.10.1961");
    const std::string failed = extendedLine(table[1]);
    EXPECT_EQ(failed.substr(143, 1), "F");
    // For table[1] the reentry field is eight blanks.
    EXPECT_EQ(failed.substr(346), std::string(8, ' '));

    // Even an empty table produces two lines of text.
    EXPECT_EQ(splitLines(extendedText({})).size(), 2u);
}
