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
    std::vector<DateChartRequest> requests;
    std::vector<std::string> firstDates; // Datum of the first record each chart was given

    DateFixture()
    {
        context.page.title = "Launches <b>1960-1963</b>";
        context.titles.titledate = "By <i>date</i>";
        context.titles.avaerageyears = 2;
    }
    // Save-only mode on: every chart gets a picture in the chart folder.
    DateChartHook hook()
    {
        return [this](const Satzarray& records, const fs::path& pageFile, const DateChartRequest& request,
                      const ReportContext&) -> std::optional<fs::path> {
            requests.push_back(request);
            firstDates.push_back(records.empty() ? "" : std::string(records.front().Datum.view()));
            return context.folders.chart / (pageFile.stem().string() + std::to_string(requests.size() - 1) + ".png");
        };
    }
    std::string write(DatePeriod period, double hours = 0)
    {
        PeriodSummaryPage(DateLog(), file("period.html"), DatePageOptionsOf(context), period, context, hook(), hours);
        return ReadFileBytes(file("period.html"));
    }
};

} // namespace

TEST(YearSummaryPage, EnglishWithSuccessStatsAndChart)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    Satzarray records = DateLog();
    const auto clipboard =
        YearSummaryPage(records, f.file("years.html"), DatePageOptionsOf(f.context), f.context, f.hook());
    EXPECT_FALSE(clipboard);
    EXPECT_EQ(CompareGolden("report/datesum-year-en-stats.html", ReadFileBytes(f.file("years.html"))), "");
    EXPECT_EQ(records.front().Datum, "29.02.1960"); // left in date order
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::Year);
    EXPECT_EQ(f.requests[0].averageYears, 2);
    EXPECT_TRUE(f.requests[0].includeEmptyYears);
    EXPECT_EQ(f.firstDates[0], "29.02.1960");
}

TEST(YearSummaryPage, GermanWithoutStatsInColumnColorsAppended)
{
    DateFixture f;
    f.context.language = Language::German;
    f.context.titles.yearsinclude = false;
    f.colors.mode = ColumnColors;
    for (std::size_t k = 0; k < f.colors.columns.size(); ++k)
        f.colors.columns[k] = static_cast<Color>(0x101010 * (k % 16));
    f.context.columns.fill(false);
    f.context.columns[FeldLaunch] = true;
    Satzarray records = DateLog();
    // Header flag off on an existing page: the table follows its old end.
    std::ofstream(f.file("years.html"), std::ios::binary) << "<p>before</p>\r\n";
    DatePageOptions options = DatePageOptionsOf(f.context);
    options.header = false;
    options.footer = false;
    YearSummaryPage(records, f.file("years.html"), options, f.context);
    EXPECT_EQ(CompareGolden("report/datesum-year-de-columns.html", ReadFileBytes(f.file("years.html"))), "");
}

TEST(YearSummaryPage, OneYearHasNoChartAndCopiesTheTables)
{
    DateFixture f;
    f.context.copyToClipboard = true;
    Satzarray records = DateLog();
    records.resize(2); // both payloads of 1963 ALP
    const auto clipboard =
        YearSummaryPage(records, f.file("one.html"), DatePageOptionsOf(f.context), f.context, f.hook());
    EXPECT_TRUE(f.requests.empty());
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(clipboard->substr(0, 10), "  <table s");
    EXPECT_NE(clipboard->find("      <td align=\"Right\"> 2.00</td>\r\n"), std::string::npos);
}

TEST(YearSummaryPage, EveryFailureIsCantWrite)
{
    DateFixture f;
    Satzarray records = DateLog();
    const DateChartHook failing = [](const Satzarray&, const fs::path&, const DateChartRequest&,
                                     const ReportContext&) -> std::optional<fs::path> {
        throw std::runtime_error("disk full");
    };
    try {
        YearSummaryPage(records, f.file("years.html"), DatePageOptionsOf(f.context), f.context, failing);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Can''t Write in File\n" + f.file("years.html").string() + "\ndisk full");
    }
    // What was written before stays.
    EXPECT_NE(ReadFileBytes(f.file("years.html")).find("Gesamt\xFC"), std::string::npos);
    EXPECT_THROW(PayloadsPerYearPage(records, f.file("none") / "p.html", DatePageOptionsOf(f.context), f.context),
                 Error);
    // The period pages have no handler of their own.
    EXPECT_THROW(PeriodSummaryPage(records, f.file("m.html"), DatePageOptionsOf(f.context), DatePeriod::Month,
                                   f.context, failing),
                 std::runtime_error);
}

TEST(PayloadsPerYearPage, PayloadsLaunchesAndChart)
{
    DateFixture f;
    f.context.includeSuccessStats = true; // only the overall summary shows it
    Satzarray records = DateLog();
    PayloadsPerYearPage(records, f.file("payloads.html"), DatePageOptionsOf(f.context), f.context, f.hook());
    EXPECT_EQ(CompareGolden("report/datesum-payloads-en.html", ReadFileBytes(f.file("payloads.html"))), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::PayloadsByYear);
}

TEST(PeriodSummaryPage, MonthWithSuccessStats)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    f.colors.mode = ColorSweep;
    EXPECT_EQ(CompareGolden("report/datesum-month-en-stats.html", f.write(DatePeriod::Month)), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::Month);
    EXPECT_EQ(f.requests[0].kind, 0);
}

TEST(PeriodSummaryPage, DayOfMonthGerman)
{
    DateFixture f;
    f.context.language = Language::German;
    EXPECT_EQ(CompareGolden("report/datesum-day-de.html", f.write(DatePeriod::DayInMonth)), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::DayInMonth);
}

TEST(PeriodSummaryPage, DayOfYearSkips29February)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    const std::string page = f.write(DatePeriod::DayInYear);
    const auto row = [&page](const std::string& label) {
        const std::size_t at = page.find("      <td>" + label + "</td>\r\n");
        EXPECT_NE(at, std::string::npos) << label;
        return page.substr(at, page.find("    </tr>", at) - at);
    };
    EXPECT_EQ(page.find("<td>29.02</td>"), std::string::npos);
    EXPECT_EQ(row("01.03"), "      <td>01.03</td>\r\n"
                            "      <td align=\"Right\">2</td>\r\n"
                            "      <td align=\"Right\">2</td>\r\n"
                            "      <td align=\"Right\">100.00</td>\r\n"
                            "      <td align=\"Right\">100.00</td>\r\n");
    EXPECT_EQ(row("02.03"), "      <td>02.03</td>\r\n"
                            "      <td align=\"Right\">0</td>\r\n"
                            "      <td align=\"Right\">0</td>\r\n"
                            "<td align=\"Right\">-</td>\r\n");
    EXPECT_NE(page.find("<td>31.12</td>"), std::string::npos);
    // The overall summary counts every record, the one of 29 February included.
    EXPECT_NE(page.find("      <td align=\"Right\">7</td>\r\n      <td align=\"Right\">5</td>\r\n"), std::string::npos);
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::DayInYear);
    EXPECT_EQ(f.requests[0].kind, 1);
}

TEST(PeriodSummaryPage, WeekdayWithGmtDifference)
{
    DateFixture f;
    f.context.includeSuccessStats = true;
    // Kosmos 13 at 23:30 GMT on a Friday is Saturday in Moscow.
    EXPECT_EQ(CompareGolden("report/datesum-weekday-en.html", f.write(DatePeriod::DayInWeek, -3)), "");
    ASSERT_EQ(f.requests.size(), 1U);
    EXPECT_EQ(f.requests[0].chart, DateChart::DayInWeek);
    EXPECT_EQ(f.requests[0].hoursToGmt, -3);
}

TEST(PeriodSummaryPage, NoChartWithoutSaveOnlyMode)
{
    DateFixture f;
    const DateChartHook off = [](const Satzarray&, const fs::path&, const DateChartRequest&,
                                 const ReportContext&) -> std::optional<fs::path> { return std::nullopt; };
    PeriodSummaryPage(DateLog(), f.file("m.html"), DatePageOptionsOf(f.context), DatePeriod::Month, f.context, off);
    EXPECT_EQ(ReadFileBytes(f.file("m.html")).find("<img"), std::string::npos);
}

TEST(GmtDifference, EntriesNumbersAndText)
{
    ASSERT_EQ(GmtDifferenceChoices().size(), 9U);
    EXPECT_EQ(GmtDifferenceFromText("USA-VAFB"), 8);
    EXPECT_EQ(GmtDifferenceFromText("India"), -5.5);
    EXPECT_EQ(GmtDifferenceFromText(" -4,5 "), -4.5);
    EXPECT_EQ(GmtDifferenceFromText("2.25"), 2.25);
    EXPECT_EQ(GmtDifferenceFromText("east"), 0);
    EXPECT_EQ(GmtDifferenceFromText("inf"), 0);
    EXPECT_EQ(GmtDifferenceFromText(""), 0);
}

TEST(PeriodRows, HugeDifferenceMovesByTheHourOfTheWeek)
{
    const Satzarray log = DateLog();
    const DateSummary near = PeriodRows(log, DatePeriod::DayInWeek, -3, Language::English);
    const DateSummary far = PeriodRows(log, DatePeriod::DayInWeek, -3 + 168.0 * 1e12, Language::English);
    for (std::size_t d = 0; d < 7; ++d)
        EXPECT_EQ(near.rows[d].Num, far.rows[d].Num) << d;
}
