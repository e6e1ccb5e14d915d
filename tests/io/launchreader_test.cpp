/*
 * Tests for readLaunchLines, which turns the lines of a launch log into a table of LaunchRecord
 * values, along with sorted name lists, a wellFormed flag and a list of lines whose year could not
 * be read. Most tests build lines with logLine, which places each column where a header mark would
 * put it. They then read the lines through readLines, which also requires the error sink to stay
 * empty. The fixture reads a small data file before each test and checks column extraction,
 * inheritance by continuation lines, skipping of repeated SATCAT numbers and the name lists. The
 * free tests cover header detection, default positions, thrown errors and huge or binary input.
 */
#include "base/files.h"
#include "base/strings.h"
#include "io/launchreader.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

// The header has eleven '#' marks at the same 1-based columns as logLine's positions. The cases
// below show that ten or twelve marks are not accepted as a header.
const std::string kHeader =
    "#            #                    #                    #                              #                         #"
    "        #                      #               #                                #    #";

// A launch-log line with the columns of the real log's header.
std::string logLine(const std::vector<std::string>& columns)
{
    // These are 1-based start columns, one per column, so a call may pass at most eleven columns.
    static const int positions[] = {1, 14, 35, 56, 87, 113, 122, 145, 161, 194, 199};
    std::string line;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // resize pads with blanks up to the column's start, or cuts earlier text that ran past it.
        // For example, after 'C' at 35 the line is 35 long, and resizing to 55 adds 20 blanks so
        // 'P' starts at 56.
        line.resize(static_cast<std::size_t>(positions[k] - 1), ' ');
        line += columns[k];
    }
    return line;
}

// Each call uses a fresh sink and fails the running test if anything was reported, so it suits
// only input expected to read cleanly.
LaunchLogResult readLines(const std::vector<std::string>& lines)
{
    CollectingSink sink;
    LaunchLogResult result = readLaunchLines(lines, sink);
    EXPECT_TRUE(sink.errors.empty());
    return result;
}

} // namespace

// clock is declared before result, so it is constructed before readLines runs, because members are
// initialized in declaration order; t refers into result.
class MiniLog : public ::testing::Test {
protected:
    test::FixedClock clock{2020, 2, 1};
    LaunchLogResult result = readLines(readTextLines(test::testData("mini-log.txt")));
    const LaunchTable& t = result.records;
};

TEST_F(MiniLog, ReadsEveryColumnWithItsTrailingBlank)
{
    ASSERT_EQ(t.size(), 7u);
    const LaunchRecord& r = t[0];
    EXPECT_EQ(r.launch, "1957 ALP");
    // The date comes back as day.month.year, and dayNumber is encodeDate of that same day.
    EXPECT_EQ(r.date, "04.10.1957");
    EXPECT_EQ(r.dayNumber, encodeDate(1957, 10, 4));
    EXPECT_EQ(r.time, "19:28");
    EXPECT_EQ(r.year, "1957");
    // Text columns keep one trailing blank after their content, while launch, date, time and year
    // come back without it.
    EXPECT_EQ(r.cospar, "1957 ALP 2 ");
    EXPECT_EQ(r.payload, "1-y ISZ ");
    EXPECT_EQ(r.alternateName, "PS-1 ");
    EXPECT_EQ(r.satcat, "S00002 ");
    EXPECT_EQ(r.vehicle, "Sputnik 8K71PS ");
    EXPECT_EQ(r.vehicleNumber, "M1-PS ");
    EXPECT_EQ(r.site, "NIIP-5   LC1 ");
    EXPECT_EQ(r.reference, "Energiya ");
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.spaceport, "Baikonur");
    EXPECT_FALSE(t[1].success); // "F"
}

TEST_F(MiniLog, ContinuationLinesInheritTheLaunch)
{
    const LaunchRecord& launch = t[2];
    const LaunchRecord& secondary = t[3];
    // A continuation has an empty launch field and copies date, time, dayNumber, year and success
    // from the launch before it.
    EXPECT_EQ(secondary.launch, "");
    EXPECT_EQ(secondary.satcat, "A00060 ");
    EXPECT_EQ(secondary.date, launch.date);
    EXPECT_EQ(secondary.time, launch.time);
    EXPECT_EQ(secondary.dayNumber, launch.dayNumber);
    EXPECT_EQ(secondary.year, "1960");
    EXPECT_TRUE(secondary.success);
    EXPECT_EQ(launch.vehicle, "Thor Agena A* ");
    EXPECT_EQ(secondary.vehicle, "Thor Agena A "); // "*" removed
    EXPECT_EQ(secondary.vehicleNumber, "246/FTV 1058 ");
    EXPECT_EQ(secondary.site, "V        75-3-5 ");
    EXPECT_EQ(secondary.reference, "VCR ");
    // The record after the continuation shows that a line whose SATCAT equals the previous
    // record's produces no record.
    EXPECT_EQ(t[4].satcat, "S00062 ");                         // the repeated A00060 line is gone
    EXPECT_EQ(t[4].payload, "SRV 106 with a long payload na"); // cut to 30, no blank
}

TEST_F(MiniLog, TimeAndSuccessCodes)
{
    EXPECT_EQ(t[5].time, "00:01");
    EXPECT_TRUE(t[5].success); // "U"
    // Characters such as '<', '&' and double quotes are kept as they are.
    EXPECT_EQ(t[5].payload, "Samos <2> & \"Co\" ");
    EXPECT_EQ(t[6].time, "  :  ");        // blank time column
    EXPECT_FALSE(t[6].success);           // "P" leaves a new launch unsuccessful
    EXPECT_EQ(t[6].reference, "WS117L "); // blank reference inherited
}

TEST_F(MiniLog, NameListsAreSortedWithoutCaseDuplicates)
{
    // The empty nation sorts first. Sorting and duplicate removal use compareTextAscii, the same
    // order the families check below uses.
    EXPECT_EQ(result.names.nations, (std::vector<std::string>{"", "Russia", "USA"}));
    EXPECT_EQ(result.names.spaceports.front(), "Baikonur");
    const auto& families = result.names.families;
    EXPECT_NE(std::find(families.begin(), families.end(), "UNK"), families.end());
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end(),
                               [](const auto& a, const auto& b) { return compareTextAscii(a, b) < 0; }));
}

TEST(LaunchReader, HeaderDecidesTheColumnPositions)
{
    const std::string data =
        logLine({"1957 ALP", "1957 Oct  4 1928", "C", "P", "O", "S00002", "Sputnik", "N", "NIIP-5", "S", "R"});
    struct Case {
        std::vector<std::string> lines;
        bool wellFormed;
    };
    // A header is found on the first line or after a leading comment line. Otherwise wellFormed is
    // false and the sink holds exactly 'Wrong File Format!', but a result is still returned rather
    // than thrown.
    const Case cases[] = {
        {{"# comment", kHeader, data}, true},
        {{kHeader, data}, true},                                // header in the first line
        {{"no header here", data, data}, false},                // default positions
        {{kHeader.substr(0, kHeader.rfind('#')), data}, false}, // 10 marks
        {{kHeader + " #", data}, false},                        // 12 marks
    };
    for (const Case& c : cases) {
        CollectingSink sink;
        const LaunchLogResult result = readLaunchLines(c.lines, sink);
        EXPECT_EQ(result.wellFormed, c.wellFormed) << c.lines[0];
        EXPECT_EQ(sink.errors,
                  c.wellFormed ? std::vector<std::string>{} : std::vector<std::string>{"Wrong File Format!"});
    }
    // Without a header the defaults apply: 1, 14, 35, 56, 87, 113, 122, 145, 161, 182, 187.
    std::string noHeader(200, ' ');
    auto put = [&](int pos, std::string_view text) {
        noHeader.replace(static_cast<std::size_t>(pos - 1), text.size(), text);
    };
    put(1, "1957 ALP");
    put(14, "1957 Oct  4 1928");
    put(113, "S00002");
    // Under the defaults, column 182 is the success code, so 'F' makes the record unsuccessful,
    // and 187 is the reference.
    put(182, "F");
    put(187, "Ref");
    CollectingSink sink;
    // The two lines are identical, so the second repeats the first's SATCAT and is dropped.
    const LaunchLogResult result = readLaunchLines(std::vector<std::string>{noHeader, noHeader}, sink);
    ASSERT_EQ(result.records.size(), 1u); // the second line repeats the SATCAT
    EXPECT_EQ(result.records[0].satcat, "S00002 ");
    EXPECT_EQ(result.records[0].reference, "Ref ");
    EXPECT_FALSE(result.records[0].success);
}

TEST(LaunchReader, BlankLinesAreContinuationsAndRepeatedSatcatsAreSkipped)
{
    const std::string launch =
        logLine({"1957 ALP", "1957 Oct  4 1928", "C", "P", "O", "", "Sputnik", "N", "NIIP-5", "S", "R"});
    const LaunchLogResult result = readLines({kHeader, launch, "", "   ", launch});
    // The launch's SATCAT column is empty (" "), so the blank lines repeat it and are skipped;
    // the second copy of the launch line is a new launch with the same " " and is skipped too.
    ASSERT_EQ(result.records.size(), 1u);

    const std::string withSatcat =
        logLine({"1957 ALP", "1957 Oct  4 1928", "C", "P", "O", "S00002", "Sputnik*", "N*", "NIIP-5", "S", "R"});
    // A blank line after a launch that has a SATCAT becomes a continuation whose own columns are a
    // lone blank. Vehicle, vehicle number, site, reference and time come from the launch, with the
    // '*' stripped.
    const LaunchLogResult blank = readLines({kHeader, withSatcat, ""});
    ASSERT_EQ(blank.records.size(), 2u);
    const LaunchRecord& b = blank.records[1];
    EXPECT_EQ(b.launch, "");
    EXPECT_EQ(b.cospar, " ");
    EXPECT_EQ(b.satcat, " ");
    EXPECT_EQ(b.vehicle, "Sputnik ");
    EXPECT_EQ(b.vehicleNumber, "N ");
    EXPECT_EQ(b.site, "NIIP-5 ");
    EXPECT_EQ(b.reference, "R ");
    EXPECT_EQ(b.time, "19:28");
}

TEST(LaunchReader, ContinuationWithoutALaunchInheritsNothing)
{
    // The only data line has an empty launch column and nothing before it, so vehicle stays a lone
    // blank and date stays empty.
    const LaunchLogResult result = readLines({kHeader, logLine({"", "", "C", "P", "O", "S00002", "", "", "", "", ""})});
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].vehicle, " ");
    EXPECT_EQ(result.records[0].date, "");
}

TEST(LaunchReader, YearFailuresGoToTheErrorList)
{
    test::FixedClock clock(2020, 2, 1);
    // '19991231XXX' yields no readable year. The record is still kept, its year becomes four
    // blanks, its dayNumber falls back to now(), and the whole line goes to errorLines rather than
    // the sink.
    const std::string bad = logLine({"1999 X", "19991231XXX", "C", "P", "O", "S1", "Delta 7920", "N", "CC", "S", "R"});
    const LaunchLogResult result = readLines({kHeader, bad});
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.errorLines, std::vector<std::string>{bad});
    EXPECT_EQ(result.records[0].year, "    ");
    EXPECT_EQ(result.records[0].dayNumber, now());
}

TEST(LaunchReader, BadInputStopsWithAMessage)
{
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    const Case cases[] = {
        {{}, "fewer than two lines"},
        {{kHeader}, "fewer than two lines"},
        {{kHeader, logLine({"2019 X", "2019 Feb 30 1200", "C", "P", "O", "S1", "Delta", "N", "CC", "S", "R"})},
         "Line 2: \"2019 Feb 30\" is not a calendar date"},
    };
    for (const Case& c : cases) {
        CollectingSink sink;
        try {
            readLaunchLines(c.lines, sink);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(LaunchReader, SurvivesHugeAndBinaryLines)
{
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 37) & 0xFF);
    const std::vector<std::string> lines = splitLines(binary);
    CollectingSink sink;
    // Only Error is caught here, so any other exception or a crash fails the test.
    try {
        readLaunchLines(lines, sink);
    } catch (const Error&) {
        // A date error is a fine answer; a crash is not.
    }
    // The reference is the last column, so logLine does not shorten it; the reader cuts it to 22
    // characters.
    const std::string huge = logLine(
        {"1957 ALP", "1957 Oct  4 1928", "C", "P", "O", "S2", "Sputnik", "N", "NIIP-5", "S", std::string(100000, 'r')});
    const LaunchLogResult result = readLines({kHeader, huge});
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].reference.size(), 22u);
}

TEST(LaunchReader, CountMessage)
{
    EXPECT_EQ(processedMessage(3), "3 Entrys (Payloads) were processed.");
}
