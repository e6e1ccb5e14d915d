/*
 * Tests the helpers in base: day numbers counted from 1899-12-30 and their formatting and parsing,
 * one-based string cuts, a case-insensitive name list, CP1252 conversion and the decoding of
 * marked text files, and file writing. The date tests fix the clock with test::FixedClock so that
 * now() and the end of the validity window are known. The file tests write into a TempDir and
 * count what it holds afterwards, to show that writeFileAtomic leaves only the target, both when
 * it succeeds and when it fails. They also show that it removes old temporary files left by
 * writers that were killed.
 */
#include "base/cp1252.h"
#include "base/dates.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace skyledger;

TEST(Dates, DayNumbersCountFrom1899_12_30)
{
    // Day 0 is the epoch itself, so 1957-10-04 lies 21097 days after it.
    EXPECT_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(encodeDate(1957, 10, 4), 21097.0);
    EXPECT_EQ(encodeDate(1957, 1, 1), kNoReentry);
    EXPECT_EQ(encodeDate(2000, 3, 1) - encodeDate(2000, 2, 28), 2.0); // leap year
    // The fraction of a day is the time of day and has no effect on the date parts: 21097.75 still
    // splits into 1957-10-04.
    const DateParts p = splitDate(21097.75);
    EXPECT_EQ(p.year, 1957);
    EXPECT_EQ(p.month, 10);
    EXPECT_EQ(p.day, 4);
    // 2019 is no leap year, and April has 30 days, so both dates throw instead of rolling over
    // into the next month.
    EXPECT_THROW(encodeDate(2019, 2, 29), Error);
    EXPECT_THROW(encodeDate(2020, 4, 31), Error);
}

TEST(Dates, FormatsWithDelphiPatterns)
{
    const double d = encodeDate(1957, 10, 4);
    EXPECT_EQ(formatShortDate(d), "04.10.1957");
    EXPECT_EQ(formatDate(d, "mm/dd/yyyy"), "10/04/1957");
    EXPECT_EQ(formatDate(d, "d.m.yy"), "4.10.57");
    EXPECT_EQ(formatDate(d, "yyyy-mm-dd"), "1957-10-04");
    // The year is padded to four digits even when it is as small as 5.
    EXPECT_EQ(formatDate(encodeDate(5, 1, 2), "yyyy-mm-dd"), "0005-01-02");
    // Letters that are no date pattern, such as hh, are copied as they stand.
    EXPECT_EQ(formatDate(encodeDate(2005, 12, 31), "d/m/yy hh"), "31/12/05 hh");
    // Upper-case patterns act like lower-case ones. Here three letters give the two-digit day and
    // month and the whole four-digit year.
    EXPECT_EQ(formatDate(encodeDate(9999, 7, 8), "DDD MMM YYY"), "08 07 9999");
}

TEST(Dates, ParsesTheLaunchLogDateForm)
{
    // With the clock fixed, now() is a known value, so the cases without a second blank can
    // compare against it exactly.
    test::FixedClock clock(2020, 2, 1);
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1957 Oct  4", encodeDate(1957, 10, 4)},
        {" 1961 OCT 22 ", encodeDate(1961, 10, 22)},
        {"1999 12 31", encodeDate(1999, 12, 31)},
        {"1957 Xyz 4", encodeDate(1957, 10, 4)}, // a month that is no number stands for 10
        {"abcd Mar 5", encodeDate(1957, 3, 5)},  // a year that is no number stands for 1957
        {"1957", now()},                         // no blank: the present moment
        {"1957 Oct", now()},                     // one blank only
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseLogDate(c.text), c.expected) << c.text;
    // A text whose parts do parse but name a day that does not exist throws. It does not fall back
    // to a default the way an unreadable month or year does.
    EXPECT_THROW(parseLogDate("2019 Feb 30"), Error);
    EXPECT_THROW(parseLogDate("2019 Jun 31"), Error);
}

TEST(Dates, YearOfALogDate)
{
    bool ok = false;
    EXPECT_EQ(logYear("1957 Oct  4", &ok), "1957");
    EXPECT_TRUE(ok);
    // Without blanks no year can be found: the result is twelve spaces and ok turns false.
    EXPECT_EQ(logYear("1957Oct4", &ok), std::string(12, ' '));
    EXPECT_FALSE(ok);
}

TEST(Dates, ValidityWindowEndsAtTheClock)
{
    // The valid window runs from 1957-10-03 up to and including the clock's day, and kNoReentry
    // lies outside it.
    test::FixedClock clock(2020, 2, 1);
    EXPECT_FALSE(isValidDate(encodeDate(1957, 10, 2)));
    EXPECT_TRUE(isValidDate(encodeDate(1957, 10, 3)));
    EXPECT_TRUE(isValidDate(encodeDate(2020, 2, 1)));
    EXPECT_FALSE(isValidDate(encodeDate(2020, 2, 2)));
    EXPECT_FALSE(isValidDate(kNoReentry));
}

TEST(Strings, CutsFollowOneBasedPositionsAndClamp)
{
    // Positions are one-based and the end is exclusive: 2..4 of abcdef is b and c. An end past the
    // text is clamped, and a start past the end or after the end gives an empty text.
    EXPECT_EQ(cutText("abcdef", 2, 4), "bc");
    EXPECT_EQ(cutText("abc", 2, 10), "bc");
    EXPECT_EQ(cutText("abc", 5, 10), "");
    EXPECT_EQ(cutText("abc", 3, 2), "");
    // A start of 0 counts from the first character.
    EXPECT_EQ(midText("abc", 0, 2), "ab");
    EXPECT_EQ(trimmed("  a b \t"), "a b");
    EXPECT_EQ(parseInt("-12"), -12);
    // parseInt accepts only a whole number: trailing characters or an empty text give no value.
    // parseFloat takes a dot only, never a comma.
    EXPECT_FALSE(parseInt("12a"));
    EXPECT_FALSE(parseInt(""));
    EXPECT_DOUBLE_EQ(*parseFloat("65.1"), 65.1);
    EXPECT_FALSE(parseFloat("65,1"));
}

TEST(Strings, NameListSortsIgnoringCaseAndKeepsTheFirstSpelling)
{
    // Duplicates that differ only in case keep the spelling added first, so atlas is kept and
    // Atlas and ATLAS are dropped. The empty name sorts first.
    CaseInsensitiveNameList list;
    for (const char* name : {"Zenit", "atlas", "UNK", "Atlas", "", "ariane", "ATLAS"})
        list.add(name);
    EXPECT_EQ(list.sorted(), (std::vector<std::string>{"", "ariane", "atlas", "UNK", "Zenit"}));
    // Names added after a look keep the same rule.
    for (const char* name : {"Unk", "Proton", "ARIANE"})
        list.add(name);
    EXPECT_EQ(list.sorted(), (std::vector<std::string>{"", "ariane", "atlas", "Proton", "UNK", "Zenit"}));
}

TEST(Cp1252, RoundTripsThroughUtf8AndUtf16)
{
    const std::string cp = "Tr\xE4gerrakete \x80 \x9F";
    EXPECT_EQ(cp1252ToUtf8(cp), "Tr\xC3\xA4gerrakete \xE2\x82\xAC \xC5\xB8");
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(cp)), cp);
    EXPECT_EQ(utf8ToCp1252("\xE2\x88\x9A"), "?"); // no CP1252 byte for it
    EXPECT_EQ(utf8ToCp1252("ab\xE2\x88"), "ab?"); // cut inside a character
    EXPECT_EQ(decodeTextFileBytes("\xEF\xBB\xBF"
                                  "R\xC3\xBC"
                                  "ck"),
              "R\xFC"
              "ck");
    // The leading marks select how the rest is decoded. Text that starts with no mark comes back
    // unchanged.
    EXPECT_EQ(decodeTextFileBytes(std::string("\xFF\xFE"
                                              "A\0\xFC\0",
                                              6)),
              "A\xFC");
    EXPECT_EQ(decodeTextFileBytes(std::string("\xFE\xFF\0A\0\xFC", 6)), "A\xFC");
    EXPECT_EQ(decodeTextFileBytes("plain \xFC"), "plain \xFC");
}

TEST(Files, SplitsAnyLineEnd)
{
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A line end at the very end adds no empty last line, while an empty line between two others
    // is kept.
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(Files, AtomicWriteReplacesTheTargetAndLeavesNoTemporaryFile)
{
    test::TempDir dir;
    const fs::path target = dir / "out.txt";
    writeTextLines(target, {"one", "two"});
    // writeTextLines ends every line with CR LF, the last one included.
    EXPECT_EQ(readFileBytes(target), "one\r\ntwo\r\n");
    writeFileAtomic(target, "new");
    EXPECT_EQ(readFileBytes(target), "new");
    // After the replacement the folder holds only the target, so no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_THROW(writeFileAtomic(dir / "missing/out.txt", "x"), Error);
    EXPECT_THROW(readFileBytes(dir / "nothing.txt"), Error);
    EXPECT_EQ(changeFileExt("/a/data.txt", ".ldbf"), fs::path("/a/data.ldbf"));
    EXPECT_EQ(changeFileExt("/a/data", ".ldbf"), fs::path("/a/data.ldbf"));
}

TEST(Files, AFailedAtomicWriteLeavesTheTargetAndNoTemporaryFile)
{
    // Runs once with unnamed temporary files and once with named ones, since the two take
    // different paths to the target.
    for (const bool unnamed : {true, false}) {
        allowUnnamedTemporaryFiles(unnamed);
        test::TempDir dir;
        const fs::path target = dir / "launch.ldbf";
        writeFileAtomic(target, "old");
        {
            const test::FileSizeLimit limit(4096);
            // The file size limit of 4096 bytes makes the 10000-byte write fail partway.
            EXPECT_THROW(writeFileAtomic(target, std::string(10000, 'x')), Error) << unnamed;
        }
        EXPECT_EQ(readFileBytes(target), "old");
        EXPECT_EQ(test::folderEntries(dir.path()), std::set<std::string>{"launch.ldbf"}) << unnamed;
    }
    // Unnamed files are allowed again so that later tests run as before.
    allowUnnamedTemporaryFiles(true);
}

TEST(Files, LeftoversOfAKilledWriterGoWithTheNextWrite)
{
    test::TempDir dir;
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // These names were written an hour ago, before this process began. Of them only
    // .launch.ldbf.a1B2c3 matches every rule for removal: a leading dot, the target's name, a dot
    // and six letters or digits, and no lock.
    for (const char* name : {".launch.ldbf.a1B2c3", ".launch.ldbf.Live00", ".launch.ldbf.abc", "launch.ldbf.Xy12Zq",
                             ".other.ldbf.a1B2c3", ".launch.ldbf.a-b_c."}) {
        writeFileAtomic(dir / name, "leftover");
        fs::last_write_time(dir / name, hourAgo);
    }
    // This file is newer than the process, so it may belong to a writer of this run and is kept.
    writeFileAtomic(dir / ".launch.ldbf.Young1", "younger than this process");
    // One of our naming held by a writer that is still at work.
    const int live = ::open((dir / ".launch.ldbf.Live00").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    writeFileAtomic(dir / "launch.ldbf", "new");
    ::close(live);
    EXPECT_EQ(test::folderEntries(dir.path()),
              (std::set<std::string>{"launch.ldbf", ".launch.ldbf.Live00", ".launch.ldbf.abc", "launch.ldbf.Xy12Zq",
                                     ".other.ldbf.a1B2c3", ".launch.ldbf.a-b_c.", ".launch.ldbf.Young1"}));

    // Writers that fill a temporary file themselves clean up the same way.
    fs::last_write_time(dir / ".other.ldbf.a1B2c3", hourAgo);
    // Creating a temporary file for other.ldbf clears the old leftover of that name.
    const fs::path temp = createTemporaryFileFor(dir / "other.ldbf");
    EXPECT_EQ(temp.filename().string().substr(0, 12), ".other.ldbf.");
    EXPECT_FALSE(fs::exists(dir / ".other.ldbf.a1B2c3"));
}

TEST(Files, AKilledWriterLeavesNothingWhereUnnamedFilesWork)
{
    test::TempDir dir;
    // The test needs unnamed files, so it probes whether the folder's file system allows them.
    const int probe = ::open(dir.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "no O_TMPFILE on this file system";
    ::close(probe);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child fills a file and is killed before it commits. An unnamed file disappears with
        // the process, so the folder must end up empty.
        AtomicFileWriter writer(dir / "launch.ldbf");
        writer.write(std::string(100000, 'x'));
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(test::folderEntries(dir.path()).empty());
}
