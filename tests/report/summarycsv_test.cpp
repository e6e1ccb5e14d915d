/*
 * Tests the CSV summary writers: the fixed 23-character scientific format of longFloatText, year
 * summaries built from a launch table or from prepared SummaryRow lists, period summaries, and the
 * error for a path that cannot be written. Expected output comes either from goldens or, for
 * hand-built rows, from literal text that shows the quoting, separators and CRLF line ends.
 * makeRow fills only the label, payloads and successes, leaving every other field at its default.
 */
#include "report/summarycsv.h"

#include "base/errors.h"
#include "datelog.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

SummaryRow makeRow(const char* year, int payloads, int successes)
{
    SummaryRow r;
    r.label = year;
    r.payloads = payloads;
    r.successes = successes;
    return r;
}

} // namespace

TEST(LongFloatText, TwentyThreeCharacters)
{
    // The layout is a sign or blank, one digit, a point, 14 digits, E, an exponent sign and four
    // exponent digits: 1+1+1+14+1+1+4 = 23 characters.
    EXPECT_EQ(longFloatText(3.5), " 3.50000000000000E+0000");
    EXPECT_EQ(longFloatText(0), " 0.00000000000000E+0000");
    EXPECT_EQ(longFloatText(-1.25), "-1.25000000000000E+0000");
    EXPECT_EQ(longFloatText(1.0 / 3.0), " 3.33333333333333E-0001");
    EXPECT_EQ(longFloatText(123456.789), " 1.23456789000000E+0005");
    // Rounding to 14 decimals carries into the exponent, so 999999.9999999999 is written as
    // 1.00000000000000E+0006.
    EXPECT_EQ(longFloatText(9.999999999999999e5), " 1.00000000000000E+0006");
    EXPECT_EQ(longFloatText(-2e-300), "-2.00000000000000E-0300");
    EXPECT_EQ(longFloatText(3.5).size(), 23U);
}

TEST(YearSummaryCsv, CumulatedWithSuccessStats)
{
    ReportFixture f;
    f.context.includeSuccessStats = true;
    f.context.titles.averageYears = 2;
    LaunchTable records = dateLog();
    // Given a .txt name, the function writes the file under the same name with .csv and returns
    // that path.
    const fs::path file = yearSummaryCsvFile(records, f.file("years.txt"), true, f.context);
    EXPECT_EQ(file, f.file("years.csv"));
    EXPECT_EQ(compareGolden("report/datesum-year-cumulated.csv", readFileBytes(file)), "");
}

TEST(YearSummaryCsv, GermanPlainWithOtherDelimiters)
{
    ReportFixture f;
    f.context.language = Language::German;
    f.context.titles.averageYears = 0; // taken as 1
    f.context.titles.includeEmptyYears = false;
    f.context.delimiters = {'\'', ',', true};
    LaunchTable records = dateLog();
    const fs::path file = yearSummaryCsvFile(records, f.file("years.csv"), false, f.context);
    EXPECT_EQ(compareGolden("report/datesum-year-de.csv", readFileBytes(file)), "");
}

TEST(YearSummaryCsv, FailedDivisionsWrite100)
{
    ReportFixture f;
    f.context.includeSuccessStats = true;
    SummaryRows rows = {makeRow("1990", 0, 0), makeRow("1991", 2, 1), makeRow("1992", 0, 0)};
    // Years with 0 payloads would divide by zero and are written as 100. 1991 gives 1 of 2 = 50.00
    // in both percentage columns. In 1992 the yearly column is 100 again, while the summed column
    // stays at 1 of 2 = 50.00.
    writeYearSummaryCsv(rows, f.file("y.csv"), true, f.context);
    EXPECT_EQ(readFileBytes(f.file("y.csv")),
              "\"Years\";\"Payloads\";\"Success\";\"More Years Average\";\"Launch success [%]\";\"Sum. success %\"\r\n"
              "\"1990\";0;0; 0.00000000000000E+0000;100;100\r\n"
              "\"1991\";2;1; 1.00000000000000E+0000;50.00;50.00\r\n"
              "\"1992\";0;0; 6.66666666666667E-0001;100;50.00\r\n");
    // The writer stores the computed average back into the rows it was given: the averages are 0,
    // 1 and 2/3.
    EXPECT_EQ(rows[2].average, 2.0 / 3.0);
}

TEST(SummaryRowsCsv, MonthFile)
{
    ReportFixture f;
    const fs::path file = periodSummaryCsvFile(dateLog(), f.file("months"), DatePeriod::Month, f.context);
    EXPECT_EQ(compareGolden("report/datesum-month.csv", readFileBytes(file)), "");
}

TEST(SummaryRowsCsv, GermanHeadingsAndEveryField)
{
    ReportFixture f;
    f.context.language = Language::German;
    // The quotes inside the label are doubled in the output. The reference column repeats the
    // label because no separate reference name is set.
    SummaryRow r = makeRow("Sojus \"2\"", 5, 4);
    r.firstDate = "1966";
    r.lastDate = "2020";
    r.successRun = 3;
    r.currentSuccessRun = 2;
    r.failureRun = 1;
    r.average = 0.1;
    writeSummaryRowsCsv({r}, f.file("rows.csv"), f.context);
    EXPECT_EQ(readFileBytes(f.file("rows.csv")),
              "Bezeichnung;Referenzbezeichnung;Anzahl;Erfolge;Start;Ende;Erfolge in Serie;Letzte Erfolge;"
              "Fehlstarts in Serie;Durchschnitt\r\n"
              "\"Sojus \"\"2\"\"\";\"Sojus \"\"2\"\"\";5;4;\"1966\";\"2020\";3;2;1;0.1\r\n");
}

TEST(SummaryRowsCsv, UnwritableFileIsCantWrite)
{
    ReportFixture f;
    try {
        // The folder "none" does not exist, so the target cannot be written.
        periodSummaryCsvFile(dateLog(), f.file("none") / "d.csv", DatePeriod::DayInYear, f.context);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Can't Write in File\n", 0), 0U);
    }
}
