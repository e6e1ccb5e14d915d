/*
 * Checks the date summaries. yearRows gives one row per year, optionally filling in empty years,
 * while monthRows, dayInMonthRows, dayInYearRows and dayInWeekRows give one row per calendar
 * period in a fixed order. multiYearAverage fills a trailing average of payloads into existing
 * rows. Every date is taken from LaunchRecord::dayNumber, since makeRecord puts text in another
 * layout into the date field. dayInYearRows labels its rows from the global short date format
 * through dayMonthPattern, and localWeekday shifts the launch time by an hour offset before
 * choosing the weekday.
 */
#include "summary/daterows.h"

#include "base/dates.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skyledger;

namespace {

// The defaults make a successful launch at noon. An empty launch text makes the record a payload
// that adds to payloads but not to launches.
LaunchRecord makeRecord(int year, int month, int day, bool success = true, const char* launch = "L",
                        const char* time = "12:00")
{
    LaunchRecord r;
    r.dayNumber = encodeDate(year, month, day);
    // A text in another layout: the rows must not read it.
    r.date = "xx/yy/zzzz";
    r.success = success;
    r.launch = launch;
    r.time = time;
    return r;
}

std::vector<std::string> labelsOf(const SummaryRows& rows)
{
    std::vector<std::string> labels;
    for (const SummaryRow& r : rows)
        labels.push_back(r.label);
    return labels;
}

// Sets the short date format for the life of the object.
class ShortDateFormat {
public:
    // m_old is filled before the body runs, so the previous settings are saved before the new
    // format is installed. The destructor restores them, so later tests see the original format.
    explicit ShortDateFormat(std::string format) : m_old(getFormatSettings())
    {
        FormatSettings s = m_old;
        s.shortDateFormat = std::move(format);
        setFormatSettings(s);
    }
    ~ShortDateFormat() { setFormatSettings(m_old); }

private:
    FormatSettings m_old;
};

} // namespace

TEST(YearRows, EmptyYearsOnlyWhenAsked)
{
    for (const bool include : {true, false}) {
        LaunchTable records = {makeRecord(1963, 5, 1), makeRecord(1961, 2, 1, false)};
        const DateSummary s = yearRows(records, include);
        const std::vector<std::string> expected =
            include ? std::vector<std::string>{"1961", "1962", "1963"} : std::vector<std::string>{"1961", "1963"};
        EXPECT_EQ(labelsOf(s.rows), expected) << include;
        EXPECT_EQ(s.successes, 1);
        if (include) {
            EXPECT_EQ(s.rows[1].payloads, 0);
            EXPECT_EQ(s.rows[1].successes, 0);
            EXPECT_EQ(s.rows[1].launches, 0);
        }
        // The records passed in end in date order.
        EXPECT_EQ(splitDate(records.front().dayNumber).year, 1961);
    }
}

TEST(YearRows, CountsPayloadsLaunchesAndSuccesses)
{
    // 1990 has four records, two with launch text and three successes. Launches count only records
    // with launch text, while payloads and successes count every record.
    LaunchTable records = {makeRecord(1990, 1, 1, true, "1990-001"), makeRecord(1990, 1, 1, true, ""),
                           makeRecord(1990, 6, 1, false, "1990-050"), makeRecord(1990, 6, 1, true, ""),
                           makeRecord(1991, 1, 1, false, "1991-001")};
    const DateSummary s = yearRows(records, false);
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].payloads, 4);
    EXPECT_EQ(s.rows[0].launches, 2);
    EXPECT_EQ(s.rows[0].successes, 3);
    EXPECT_EQ(s.rows[1].payloads, 1);
    EXPECT_EQ(s.rows[1].successes, 0);
    EXPECT_EQ(s.successes, 3);
}

TEST(YearRows, GrowsPastOneHundredRowsAndEmptyInputHasNone)
{
    // 1900 to 2020 inclusive is 121 years, all filled in because empty years are asked for.
    LaunchTable records = {makeRecord(1900, 1, 1), makeRecord(2020, 1, 1)};
    const DateSummary s = yearRows(records, true);
    ASSERT_EQ(s.rows.size(), 121u);
    EXPECT_EQ(s.rows.back().label, "2020");
    EXPECT_EQ(s.rows.back().payloads, 1);

    LaunchTable none;
    EXPECT_TRUE(yearRows(none, true).rows.empty());
}

TEST(MultiYearAverage, TrailingWindow)
{
    struct Case {
        int window;
        long lastRow;
        std::vector<double> expected;
    };
    // Each row's average is the mean payload count of the window ending at it, which is shorter
    // near the start. With window 5, row 1 is (1 + 2) / 2 = 1.5 and row 5 is (2 + 3 + 4 + 5 + 6) /
    // 5 = 4. Rows past lastRow keep their initial 0, and a window of 0 behaves like 1.
    const std::vector<Case> cases = {
        {5, 5, {1.0, 1.5, 2.0, 2.5, 3.0, 4.0}},
        {1, 5, {1, 2, 3, 4, 5, 6}},
        {0, 5, {1, 2, 3, 4, 5, 6}}, // no window: each year alone
        {2, 2, {1.0, 1.5, 2.5, 0, 0, 0}},
        {10, 9, {1.0, 1.5, 2.0, 2.5, 3.0, 3.5}}, // last row index past the rows
    };
    for (const Case& c : cases) {
        SummaryRows rows(6);
        for (int i = 0; i < 6; ++i)
            rows[static_cast<std::size_t>(i)].payloads = i + 1;
        multiYearAverage(rows, c.lastRow, c.window);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_DOUBLE_EQ(rows[i].average, c.expected[i]) << "window " << c.window << " row " << i;
    }
}

TEST(PeriodRows, MonthsAndDaysOfMonthAllPresentInCalendarOrder)
{
    // March has two records, one of them a failure; February has none but still gets a row.
    const LaunchTable records = {makeRecord(1960, 3, 31), makeRecord(2001, 3, 5, false), makeRecord(1999, 12, 1)};
    const DateSummary en = monthRows(records, Language::English);
    ASSERT_EQ(en.rows.size(), 12u);
    EXPECT_EQ(en.rows[0].label, "January");
    EXPECT_EQ(en.rows[2].payloads, 2);
    EXPECT_EQ(en.rows[2].successes, 1);
    EXPECT_EQ(en.rows[1].payloads, 0); // a month without launches
    EXPECT_EQ(en.rows[11].payloads, 1);
    EXPECT_EQ(en.successes, 2);
    const DateSummary de = monthRows(records, Language::German);
    EXPECT_EQ(de.rows[2].label, "M\xE4rz");
    EXPECT_EQ(de.rows[11].label, "Dezember");

    // Row i holds day i + 1 of the month, so the 31st counts at index 30 and 1999-12-01 at index
    // 0.
    const DateSummary days = dayInMonthRows(records);
    ASSERT_EQ(days.rows.size(), 31u);
    EXPECT_EQ(days.rows[0].label, "1");
    EXPECT_EQ(days.rows[30].label, "31");
    EXPECT_EQ(days.rows[30].payloads, 1);
    EXPECT_EQ(days.rows[4].payloads, 1);
    EXPECT_EQ(days.rows[0].payloads, 1);
}

TEST(PeriodRows, DayInYearSkipsLeapDayAndLabelsByTheShortDateFormat)
{
    const LaunchTable records = {makeRecord(1960, 2, 29), makeRecord(1960, 3, 1), makeRecord(1961, 3, 1, false),
                                 makeRecord(1999, 12, 31)};
    // There is no row for 29 February. Index 59 is 1 March, with 31 + 28 days before it, and the
    // 1960 leap-day record counts in no row, so four records total three payloads.
    const DateSummary s = dayInYearRows(records);
    ASSERT_EQ(s.rows.size(), 365u);
    EXPECT_EQ(s.rows[0].label, "01.01");
    EXPECT_EQ(s.rows[59].label, "01.03");
    EXPECT_EQ(s.rows[59].payloads, 2);
    EXPECT_EQ(s.rows[59].successes, 1);
    EXPECT_EQ(s.rows[58].label, "28.02");
    EXPECT_EQ(s.rows[58].payloads, 0);
    EXPECT_EQ(s.rows[364].label, "31.12");
    EXPECT_EQ(s.rows[364].payloads, 1);
    int total = 0;
    for (const SummaryRow& r : s.rows)
        total += r.payloads;
    EXPECT_EQ(total, 3);

    const ShortDateFormat iso("yyyy-mm-dd");
    // The labels follow the current short date format, so with "yyyy-mm-dd" the same row reads
    // "03-01"; the empty table still has all 365 rows.
    EXPECT_EQ(dayInYearRows({}).rows[59].label, "03-01");
}

TEST(PeriodRows, DayMonthPatternDropsTheYear)
{
    // The year part is dropped together with one separator next to it; a pattern without a year
    // stays as it is.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"dd.mm.yyyy", "dd.mm"}, {"yyyy-mm-dd", "mm-dd"}, {"m/d/yyyy", "m/d"},
        {"d.m.yy", "d.m"},       {"dd.mm", "dd.mm"},      {"dd.yyyy.mm", "dd.mm"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(dayMonthPattern(format), expected) << format;
}

TEST(PeriodRows, WeekdayMovesByTheLocalTimeOfTheLaunch)
{
    struct Case {
        int year, month, day;
        const char* time;
        double hours;
        int weekday; // 0 = Sunday
    };
    // The local time is the given time minus hours. 02:00 minus 5 hours is 21:00 on the day
    // before, a Tuesday, and 20:00 minus -5.5 hours is 01:30 on Sunday 2000-01-02. A time that is
    // not a clock reading leaves the weekday of the date.
    const std::vector<Case> cases = {
        {1957, 10, 4, "19:28", 0, 5},                                // a Friday
        {1957, 10, 4, "19:28", -3, 5},                               // 22:28 in Moscow
        {1957, 10, 4, "22:28", -3, 6},                               // past midnight in Moscow
        {1969, 7, 16, "02:00", 5, 2},                                // 21:00 on Tuesday in Florida
        {1969, 7, 16, "13:32", 5, 3},   {1969, 7, 16, " :  ", 5, 3}, // no time: the date's own weekday
        {2000, 1, 1, "23:30", 0.5, 6},                               // half an hour west stays on Saturday
        {2000, 1, 1, "20:00", -5.5, 0},
    };
    for (const Case& c : cases) {
        const LaunchRecord r = makeRecord(c.year, c.month, c.day, true, "L", c.time);
        EXPECT_EQ(localWeekday(r, c.hours), c.weekday) << c.year << "-" << c.month << "-" << c.day << " " << c.time;
    }

    const LaunchTable records = {makeRecord(1957, 10, 4, true, "L", "19:28"),
                                 makeRecord(1957, 10, 4, false, "L", "22:28")};
    // With -3 hours, the 22:28 failure moves from Friday (row 5) to Saturday (row 6); rows start
    // with Sunday.
    const DateSummary s = dayInWeekRows(records, -3, Language::German);
    ASSERT_EQ(s.rows.size(), 7u);
    EXPECT_EQ(s.rows[0].label, "Sonntag");
    EXPECT_EQ(s.rows[5].payloads, 1);
    EXPECT_EQ(s.rows[6].payloads, 1);
    EXPECT_EQ(s.rows[6].successes, 0);
    EXPECT_EQ(s.successes, 1);
    EXPECT_EQ(dayInWeekRows(records, 0, Language::English).rows[6].label, "Saturday");
}
