/*
 * Tests Session::importLaunchLog and loadStartupData for what they leave on disk when an import
 * fails, succeeds, meets a log without header lines, or gets a catalogue that matches nothing.
 * writeEarlierImport puts placeholder files into the home folder. expectEarlierImport asserts that
 * exactly those files, plus the log, remain with their old contents and that the session's table
 * is still empty. log() copies the mini log into the home folder, optionally with one substring
 * replaced, to provoke a specific reader error.
 */
#include "base/files.h"
#include "io/catalogue.h"
#include "io/recordfile.h"
#include "session/session.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

class Import : public ::testing::Test {
protected:
    // Files of an earlier import, to see whether an import replaced them.
    void writeEarlierImport()
    {
        writeFileAtomic(home / "launch.ldbf", "earlier table");
        writeFileAtomic(home / "orbitmode.txt", "earlier modes\r\n");
        writeFileAtomic(home / "errors.txt", "earlier errors\r\n");
    }
    void expectEarlierImport()
    {
        EXPECT_EQ(readFileBytes(home / "launch.ldbf"), "earlier table");
        EXPECT_EQ(readFileBytes(home / "orbitmode.txt"), "earlier modes\r\n");
        EXPECT_EQ(readFileBytes(home / "errors.txt"), "earlier errors\r\n");
        // Comparing the whole folder listing means no other file, such as a partly written table,
        // may remain after a refused import.
        EXPECT_EQ(test::folderEntries(home.path()),
                  (std::set<std::string>{"launch.ldbf", "orbitmode.txt", "errors.txt", "log.txt"}));
        EXPECT_TRUE(session.fullTable().empty());
    }
    // The mini log, with `from` replaced by `to`.
    fs::path log(const std::string& from = {}, const std::string& to = {})
    {
        std::string text = readFileBytes(test::testData("mini-log.txt"));
        // Only the first occurrence is replaced. If `from` is absent, find returns npos and
        // std::string::replace throws std::out_of_range, so callers pass text known to be in the
        // log.
        if (!from.empty())
            text.replace(text.find(from), from.size(), to);
        writeFileAtomic(home / "log.txt", text);
        return home / "log.txt";
    }
    test::FixedClock clock{2020, 2, 1};
    test::TempDir home;
    Session session{determineFolders(home.path())};
    CollectingSink sink;
};

} // namespace

TEST_F(Import, AFullDiskChangesNothing)
{
    // Altering this date gives a record that the reader reports, so the successful import below
    // writes an errors.txt that starts with that record.
    const fs::path file = log("1962 Jan  3", "1962-Jan-03"); // a year that cannot be taken
    writeEarlierImport();
    {
        // 2000 bytes is less than the 7 × 416 = 2912 bytes the table needs, so writing the table
        // fails while the limit is in scope, and the earlier files must survive.
        const test::FileSizeLimit limit(2000); // the table needs 7 * 416 bytes
        EXPECT_THROW(session.importLaunchLog(file, test::testData("mini-satcat.txt"), sink), Error);
    }
    expectEarlierImport();

    // The limit ends with the closing brace, so the same import now succeeds and writes all seven
    // records.
    session.importLaunchLog(file, test::testData("mini-satcat.txt"), sink);
    EXPECT_EQ(fs::file_size(home / "launch.ldbf"), 7u * 416u);
    // errors.txt begins with the faulty record's designation followed by the altered date text.
    EXPECT_EQ(readFileBytes(home / "errors.txt").substr(0, 20), "1962-U01     1962-Ja");
}

TEST_F(Import, ACleanImportRemovesAnEarlierErrorList)
{
    writeEarlierImport();
    // An unaltered log produces no errors, so the import removes the earlier errors.txt rather
    // than leaving it behind.
    session.importLaunchLog(log(), test::testData("mini-satcat.txt"), sink);
    EXPECT_EQ(fs::file_size(home / "launch.ldbf"), 7u * 416u);
    EXPECT_FALSE(fs::exists(home / "errors.txt"));
}

TEST_F(Import, AWrongFormatIsRefusedOrReadAsAsked)
{
    std::string text = readFileBytes(test::testData("mini-log.txt"));
    // Cutting everything before the first record line removes the header lines, so the reader has
    // to use default column positions. With Refuse this becomes a WrongFormatError, a message in
    // the sink, and no change on disk.
    text.erase(0, text.find("1957 ALP")); // no header lines: the default positions
    writeFileAtomic(home / "log.txt", text);
    writeEarlierImport();
    EXPECT_THROW(
        session.importLaunchLog(home / "log.txt", test::testData("mini-satcat.txt"), sink, WrongFormat::Refuse),
        WrongFormatError);
    EXPECT_EQ(sink.errors, std::vector<std::string>{"Wrong File Format!"});
    expectEarlierImport();

    // ReadAnyway reads the same file with the default positions and takes all 7 records.
    session.importLaunchLog(home / "log.txt", test::testData("mini-satcat.txt"), sink, WrongFormat::ReadAnyway);
    EXPECT_EQ(session.fullTable().size(), 7u);
}

TEST_F(Import, ACatalogueThatMatchesNoRecordSaysSo)
{
    writeFileAtomic(home / "empty.txt", "");
    // The explicit length of 16 keeps the embedded zero bytes, which a plain C string would cut
    // off.
    writeFileAtomic(home / "garbage.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    for (const char* catalogue : {"empty.txt", "garbage.txt"}) {
        CollectingSink messages;
        session.importLaunchLog(log(), home / catalogue, messages);
        ASSERT_EQ(messages.errors.size(), 1u) << catalogue;
        // Both an empty and an unreadable catalogue must give exactly one error that begins with
        // this prefix and counts the 5 numbered payloads it failed to match.
        EXPECT_EQ(messages.errors[0].find("The satellite catalogue ("), 0u) << messages.errors[0];
        EXPECT_NE(messages.errors[0].find("matched none of the 5 payloads with a catalogue number"), std::string::npos)
            << messages.errors[0];
    }
    // A table without catalogue numbers has nothing to match.
    LaunchTable unnumbered(2);
    CollectingSink quiet;
    mergeCatalogue(unnumbered, Catalogue(std::vector<std::string>{}), quiet);
    EXPECT_TRUE(quiet.errors.empty());
}

TEST_F(Import, BytesAfterTheLastRecordAreReported)
{
    LaunchTable two(2);
    // Five bytes after two whole 416-byte records: the loader keeps the 2 records and reports the
    // remainder as ignored.
    writeFileAtomic(home / "launch.ldbf", encodeRecords(two) + "12345");
    session.loadStartupData(sink);
    EXPECT_EQ(session.fullTable().size(), 2u);
    EXPECT_EQ(sink.errors, std::vector<std::string>{(home / "launch.ldbf").string() +
                                                    ": the last 5 bytes are no whole record of 416 bytes and were "
                                                    "ignored."});
}
