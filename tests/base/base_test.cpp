#include "base/cp1252.h"
#include "base/dates.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(Dates, DayNumbersCountFrom1899_12_30)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1957, 10, 4), 21097.0);
    EXPECT_EQ(EncodeDate(1957, 1, 1), kNoReentry);
    EXPECT_EQ(EncodeDate(2000, 3, 1) - EncodeDate(2000, 2, 28), 2.0); // leap year
    const DateParts p = SplitDate(21097.75);
    EXPECT_EQ(p.year, 1957);
    EXPECT_EQ(p.month, 10);
    EXPECT_EQ(p.day, 4);
    EXPECT_THROW(EncodeDate(2019, 2, 29), Error);
    EXPECT_THROW(EncodeDate(2020, 4, 31), Error);
}

TEST(Dates, FormatsWithDelphiPatterns)
{
    const double d = EncodeDate(1957, 10, 4);
    EXPECT_EQ(FormatShortDate(d), "04.10.1957");
    EXPECT_EQ(FormatDate(d, "mm/dd/yyyy"), "10/04/1957");
    EXPECT_EQ(FormatDate(d, "d.m.yy"), "4.10.57");
    EXPECT_EQ(FormatDate(d, "yyyy-mm-dd"), "1957-10-04");
}

TEST(Dates, ParsesTheLaunchLogDateForm)
{
    test::FixedClock clock(2020, 2, 1);
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1957 Oct  4", EncodeDate(1957, 10, 4)},
        {" 1961 OCT 22 ", EncodeDate(1961, 10, 22)},
        {"1999 12 31", EncodeDate(1999, 12, 31)},
        {"1957 Xyz 4", EncodeDate(1957, 10, 4)}, // a month that is no number stands for 10
        {"abcd Mar 5", EncodeDate(1957, 3, 5)},  // a year that is no number stands for 1957
        {"1957", Now()},                         // no blank: the present moment
        {"1957 Oct", Now()},                     // one blank only
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLogDate(c.text), c.expected) << c.text;
    EXPECT_THROW(ParseLogDate("2019 Feb 30"), Error);
    EXPECT_THROW(ParseLogDate("2019 Jun 31"), Error);
}

TEST(Dates, YearOfALogDate)
{
    bool ok = false;
    EXPECT_EQ(LogYear("1957 Oct  4", &ok), "1957");
    EXPECT_TRUE(ok);
    EXPECT_EQ(LogYear("1957Oct4", &ok), std::string(12, ' '));
    EXPECT_FALSE(ok);
}

TEST(Dates, ValidityWindowEndsAtTheClock)
{
    test::FixedClock clock(2020, 2, 1);
    EXPECT_FALSE(IsValidDate(EncodeDate(1957, 10, 2)));
    EXPECT_TRUE(IsValidDate(EncodeDate(1957, 10, 3)));
    EXPECT_TRUE(IsValidDate(EncodeDate(2020, 2, 1)));
    EXPECT_FALSE(IsValidDate(EncodeDate(2020, 2, 2)));
    EXPECT_FALSE(IsValidDate(kNoReentry));
}

TEST(Strings, CutsFollowOneBasedPositionsAndClamp)
{
    EXPECT_EQ(Cut("abcdef", 2, 4), "bc");
    EXPECT_EQ(Cut("abc", 2, 10), "bc");
    EXPECT_EQ(Cut("abc", 5, 10), "");
    EXPECT_EQ(Cut("abc", 3, 2), "");
    EXPECT_EQ(Mid("abc", 0, 2), "ab");
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_FALSE(ParseInt("12a"));
    EXPECT_FALSE(ParseInt(""));
    EXPECT_DOUBLE_EQ(*ParseFloat("65.1"), 65.1);
    EXPECT_FALSE(ParseFloat("65,1"));
}

TEST(Strings, NameListSortsIgnoringCaseAndKeepsTheFirstSpelling)
{
    CaseInsensitiveNameList list;
    for (const char* name : {"Zenit", "atlas", "UNK", "Atlas", "", "ariane", "ATLAS"})
        list.add(name);
    EXPECT_EQ(list.sorted(), (std::vector<std::string>{"", "ariane", "atlas", "UNK", "Zenit"}));
}

TEST(Cp1252, RoundTripsThroughUtf8AndUtf16)
{
    const std::string cp = "Tr\xE4gerrakete \x80 \x9F";
    EXPECT_EQ(Cp1252ToUtf8(cp), "Tr\xC3\xA4gerrakete \xE2\x82\xAC \xC5\xB8");
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(cp)), cp);
    EXPECT_EQ(Utf8ToCp1252("\xE2\x88\x9A"), "?"); // no CP1252 byte for it
    EXPECT_EQ(Utf8ToCp1252("ab\xE2\x88"), "ab?"); // cut inside a character
    EXPECT_EQ(DecodeTextFileBytes("\xEF\xBB\xBF"
                                  "R\xC3\xBC"
                                  "ck"),
              "R\xFC"
              "ck");
    EXPECT_EQ(DecodeTextFileBytes(std::string("\xFF\xFE"
                                              "A\0\xFC\0",
                                              6)),
              "A\xFC");
    EXPECT_EQ(DecodeTextFileBytes(std::string("\xFE\xFF\0A\0\xFC", 6)), "A\xFC");
    EXPECT_EQ(DecodeTextFileBytes("plain \xFC"), "plain \xFC");
}

TEST(Files, SplitsAnyLineEnd)
{
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
}

TEST(Files, AtomicWriteReplacesTheTargetAndLeavesNoTemporaryFile)
{
    test::TempDir dir;
    const fs::path target = dir / "out.txt";
    WriteTextLines(target, {"one", "two"});
    EXPECT_EQ(ReadFileBytes(target), "one\r\ntwo\r\n");
    WriteFileAtomic(target, "new");
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_THROW(WriteFileAtomic(dir / "missing/out.txt", "x"), Error);
    EXPECT_THROW(ReadFileBytes(dir / "nothing.txt"), Error);
    EXPECT_EQ(ChangeFileExt("/a/data.txt", ".ldbf"), fs::path("/a/data.ldbf"));
    EXPECT_EQ(ChangeFileExt("/a/data", ".ldbf"), fs::path("/a/data.ldbf"));
}
