/*
 * Tests the HTML date summary pages (by year, payloads per year, and by month, day of month, day
 * of year and weekday) against golden files, along with GMT-difference parsing and period row
 * counting. DateFixture fills a ReportContext with titles that contain tags. It also supplies a
 * chart hook that records each DateChartRequest and the date of the first record it was handed,
 * then returns a picture path in the chart folder. Tests can therefore check both the page text
 * and which charts were asked for. write() runs periodSummaryPage on a fresh dateLog and reads the
 * page back.
 */
#include "report/datesummarypages.h"

#include "base/errors.h"
#include "datelog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

using namespace skyledger;
using namespace skyledger::test;

namespace {

struct DateFixture : ReportFixture {
    // Requests in the order the pages made them; the position of each one also numbers its picture
    // file.
    std::vector<DateChartRequest> requests;
    std::vector<std::string> firstDates; // date text of the first record each chart was given

    // The titles carry HTML tags, so the goldens record how the pages treat markup in titles. An
    // averageYears of 2 must reach the year chart request, as the first year test checks.
    DateFixture()
    {
        context.page.title = "Launches <b>1960-1963</b>";
        context.titles.dateTitle = "By <i>date</i>";
        context.titles.averageYears = 2;
    }
    // save-only mode on: every chart gets a picture in the chart folder.
    DateChartHook hook()
    {
        // The lambda captures this, so the fixture must outlive every page call that uses the
        // hook. The picture name is the page stem plus the zero-based request index, e.g.
        // years0.png for the first chart of years.html.
        return [this](const LaunchTable& records, const fs::path& pageFile, const DateChartRequest& request,
                      const ReportContext&) -> std::optional<fs::path> {
            requests.push_back(request);
            // An empty table records an empty string, so front() is never called on an empty
            // table.
            firstDates.push_back(records.empty() ? "" : std::string(records.front().date.view()));
            return context.folders.chart / (pageFile.stem().string() + std::to_string(requests.size() - 1) + ".png");
        };
    }
    // hours is the difference to GMT handed to periodSummaryPage; only the weekday test sets it,
    // to -3.
    std::string write(DatePeriod period, double hours = 0)
    {
        // dateLog() is passed as a temporary, so any reordering the page does stays out of later
        // calls.
        periodSummaryPage(dateLog(), file("period.html"), datePageOptionsOf(context), period, context, hook(), hours);
        return readFileBytes(file("period.html"));
    }
};

} // namespace

// Success statistics are on and the hook saves. The page must ask for exactly one Year chart that
// carries averageYears and includeEmptyYears from the context. Because copyToClipboard is off, no
// clipboard text comes back.
TEST(YearSummaryPage, EnglishWithSuccessStatsAndChart)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    LaunchTable records = dateLog();
    const auto clipboard =
        yearSummaryPage(records, f.file("years.html"), datePageOptionsOf(f.context), f.context, f.hook());
    EXPECT_FALSE(clipboard);
    EXPECT_EQ(compareGolden("report/datesum-year-en-stats.html", readFileBytes(f.file("years.html"))), "");
    // yearSummaryPage leaves the caller's table sorted by date: the 29 February 1960 launch, third
    // in dateLog, ends up first, and it is also the first record the hook saw.
    EXPECT_EQ(records.front().date, "29.02.1960"); // left in date order
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::Year);
    EXPECT_EQ(f.requests[0].averageYears, 2);
    EXPECT_TRUE(f.requests[0].includeEmptyYears);
    EXPECT_EQ(f.firstDates[0], "29.02.1960");
}

// German page with column colouring and only the Launch column shown, written with header and
// footer off after existing content.
TEST(YearSummaryPage, GermanWithoutStatsInColumnColorsAppended)
{
    DateFixture f;
    f.context.language = Language::German;
    f.context.titles.includeEmptyYears = false;
    f.colors.mode = ColoringMode::ColumnColors;
    for (std::size_t k = 0; k < f.colors.columns.size(); ++k)
        f.colors.columns[k] = static_cast<Color>(0x101010 * (k % 16));
    f.context.columns.fill(false);
    f.context.columns[FieldId::Launch] = true;
    LaunchTable records = dateLog();
    // Header flag off on an existing page: the table follows its old end.
    std::ofstream(f.file("years.html"), std::ios::binary) << "<p>before</p>\r\n";
    DatePageOptions options = datePageOptionsOf(f.context);
    options.header = false;
    options.footer = false;
    // Called without a chart hook.
    yearSummaryPage(records, f.file("years.html"), options, f.context);
    EXPECT_EQ(compareGolden("report/datesum-year-de-columns.html", readFileBytes(f.file("years.html"))), "");
}

TEST(YearSummaryPage, OneYearHasNoChartAndCopiesTheTables)
{
    DateFixture f;
    f.context.copyToClipboard = true;
    LaunchTable records = dateLog();
    // Only the two records of 1963 ALP remain: one launch with two payloads in a single year. With
    // one year no chart is requested, and copyToClipboard makes the call return the table markup.
    records.resize(2); // both payloads of 1963 ALP
    const auto clipboard =
        yearSummaryPage(records, f.file("one.html"), datePageOptionsOf(f.context), f.context, f.hook());
    EXPECT_TRUE(f.requests.empty());
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(clipboard->substr(0, 10), "  <table s");
    EXPECT_NE(clipboard->find("      <td align=\"Right\"> 2.00</td>\r\n"), std::string::npos);
}

// Any exception from the hook turns into an Error whose message is "Can't Write in File", the page
// path and the original what() text, each on its own line. The text written before the hook ran
// stays in the file.
TEST(YearSummaryPage, EveryFailureIsCantWrite)
{
    DateFixture f;
    LaunchTable records = dateLog();
    const DateChartHook failing = [](const LaunchTable&, const fs::path&, const DateChartRequest&,
                                     const ReportContext&) -> std::optional<fs::path> {
        throw std::runtime_error("disk full");
    };
    try {
        yearSummaryPage(records, f.file("years.html"), datePageOptionsOf(f.context), f.context, failing);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't Write in File\n" + f.file("years.html").string() + "\ndisk full");
    }
    // What was written before stays.
    EXPECT_NE(readFileBytes(f.file("years.html")).find("Gesamt\xFC"), std::string::npos);
    // The folder "none" is never created, so opening p.html fails and must raise Error.
    EXPECT_THROW(payloadsPerYearPage(records, f.file("none") / "p.html", datePageOptionsOf(f.context), f.context),
                 Error);
    // The period pages have no handler of their own.
    EXPECT_THROW(periodSummaryPage(records, f.file("m.html"), datePageOptionsOf(f.context), DatePeriod::Month,
                                   f.context, failing),
                 std::runtime_error);
}

// The payloads page asks for the PayloadsByYear chart. Its golden is written with success
// statistics on.
TEST(PayloadsPerYearPage, PayloadsLaunchesAndChart)
{
    DateFixture f;
    f.context.includeSuccessStats = true; // only the overall summary shows it
    LaunchTable records = dateLog();
    payloadsPerYearPage(records, f.file("payloads.html"), datePageOptionsOf(f.context), f.context, f.hook());
    EXPECT_EQ(compareGolden("report/datesum-payloads-en.html", readFileBytes(f.file("payloads.html"))), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::PayloadsByYear);
}

// Sweep colouring on the month page; the Month chart request carries kind 0.
TEST(PeriodSummaryPage, MonthWithSuccessStats)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    f.colors.mode = ColoringMode::Sweep;
    EXPECT_EQ(compareGolden("report/datesum-month-en-stats.html", f.write(DatePeriod::Month)), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::Month);
    EXPECT_EQ(f.requests[0].kind, 0);
}

TEST(PeriodSummaryPage, DayOfMonthGerman)
{
    DateFixture f;
    f.context.language = Language::German;
    EXPECT_EQ(compareGolden("report/datesum-day-de.html", f.write(DatePeriod::DayInMonth)), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::DayInMonth);
}

// The day-of-year page has no 29.02 row even though one launch falls on that day.
TEST(PeriodSummaryPage, DayOfYearSkips29February)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    const std::string page = f.write(DatePeriod::DayInYear);
    // Returns the text from the label cell up to the row's closing tag, i.e. the cells of that
    // row.
    const auto row = [&page](const std::string& label) {
        const std::size_t at = page.find("      <td>" + label + "</td>\r\n");
        EXPECT_NE(at, std::string::npos) << label;
        return page.substr(at, page.find("    </tr>", at) - at);
    };
    EXPECT_EQ(page.find("<td>29.02</td>"), std::string::npos);
    // 1 March holds both payloads of Kosmos 13: 2 and 2 in the count columns, followed by 100.00
    // twice.
    EXPECT_EQ(row("01.03"), "      <td>01.03</td>\r\n"
                            "      <td align=\"Right\">2</td>\r\n"
                            "      <td align=\"Right\">2</td>\r\n"
                            "      <td align=\"Right\">100.00</td>\r\n"
                            "      <td align=\"Right\">100.00</td>\r\n");
    // A day without launches shows zero counts and a single "-" cell in place of the two
    // percentages.
    EXPECT_EQ(row("02.03"), "      <td>02.03</td>\r\n"
                            "      <td align=\"Right\">0</td>\r\n"
                            "      <td align=\"Right\">0</td>\r\n"
                            "<td align=\"Right\">-</td>\r\n");
    EXPECT_NE(page.find("<td>31.12</td>"), std::string::npos);
    // The overall summary counts every record, the one of 29 February included.
    EXPECT_NE(page.find("      <td align=\"Right\">7</td>\r\n      <td align=\"Right\">5</td>\r\n"), std::string::npos);
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::DayInYear);
    // The day-of-year chart request carries kind 1, the month chart kind 0.
    EXPECT_EQ(f.requests[0].kind, 1);
}

TEST(PeriodSummaryPage, WeekdayWithGmtDifference)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    // Kosmos 13 at 23:30 GMT on a Friday is Saturday in Moscow.
    EXPECT_EQ(compareGolden("report/datesum-weekday-en.html", f.write(DatePeriod::DayInWeek, -3)), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::DayInWeek);
    EXPECT_EQ(f.requests[0].hoursToGmt, -3);
}

// A hook that returns no path leaves the page without any <img> element.
TEST(PeriodSummaryPage, NoChartWithoutSaveOnlyMode)
{
    DateFixture f;
    const DateChartHook off = [](const LaunchTable&, const fs::path&, const DateChartRequest&,
                                 const ReportContext&) -> std::optional<fs::path> { return std::nullopt; };
    periodSummaryPage(dateLog(), f.file("m.html"), datePageOptionsOf(f.context), DatePeriod::Month, f.context, off);
    EXPECT_EQ(readFileBytes(f.file("m.html")).find("<img"), std::string::npos);
}

TEST(GmtDifference, EntriesNumbersAndText)
{
    // There are nine named choices. Named entries map to fixed hours, and numeric text may use a
    // comma or a point and may have blanks around it. Text that names no choice and is not a
    // number, "inf", and the empty string all give 0.
    ASSERT_EQ(gmtDifferenceChoices().size(), 9U);
    EXPECT_EQ(gmtDifferenceFromText("USA-VAFB"), 8);
    EXPECT_EQ(gmtDifferenceFromText("India"), -5.5);
    EXPECT_EQ(gmtDifferenceFromText(" -4,5 "), -4.5);
    EXPECT_EQ(gmtDifferenceFromText("2.25"), 2.25);
    EXPECT_EQ(gmtDifferenceFromText("east"), 0);
    EXPECT_EQ(gmtDifferenceFromText("inf"), 0);
    EXPECT_EQ(gmtDifferenceFromText(""), 0);
}

// A difference of -3 hours plus 10^12 whole weeks (about 1.7e14 hours) must give the same payload
// count on every weekday as -3 alone. Only the hour within the 168-hour week may matter.
TEST(PeriodRows, HugeDifferenceMovesByTheHourOfTheWeek)
{
    const LaunchTable log = dateLog();
    const DateSummary near = periodRows(log, DatePeriod::DayInWeek, -3, Language::English);
    const DateSummary far = periodRows(log, DatePeriod::DayInWeek, -3 + 168.0 * 1e12, Language::English);
    for (std::size_t d = 0; d < 7; ++d)
        EXPECT_EQ(near.rows[d].payloads, far.rows[d].payloads) << d;
}
