#include "report/summarycsv.h"

#include "base/errors.h"
#include "datelog.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

Normalsatz Row(const char* year, int num, int suc)
{
    Normalsatz r;
    r.Bez = year;
    r.Num = num;
    r.Suc = suc;
    return r;
}

} // namespace

TEST(LongFloatText, TwentyThreeCharacters)
{
    EXPECT_EQ(LongFloatText(3.5), " 3.50000000000000E+0000");
    EXPECT_EQ(LongFloatText(0), " 0.00000000000000E+0000");
    EXPECT_EQ(LongFloatText(-1.25), "-1.25000000000000E+0000");
    EXPECT_EQ(LongFloatText(1.0 / 3.0), " 3.33333333333333E-0001");
    EXPECT_EQ(LongFloatText(123456.789), " 1.23456789000000E+0005");
    EXPECT_EQ(LongFloatText(9.999999999999999e5), " 1.00000000000000E+0006");
    EXPECT_EQ(LongFloatText(-2e-300), "-2.00000000000000E-0300");
    EXPECT_EQ(LongFloatText(3.5).size(), 23U);
}

TEST(YearSummaryCsv, CumulatedWithSuccessStats)
{
    ReportFixture f;
    f.context.includeSuccessStats = true;
    f.context.titles.avaerageyears = 2;
    Satzarray records = DateLog();
    const fs::path file = YearSummaryCsvFile(records, f.file("years.txt"), true, f.context);
    EXPECT_EQ(file, f.file("years.csv"));
    EXPECT_EQ(CompareGolden("report/datesum-year-cumulated.csv", ReadFileBytes(file)), "");
}

TEST(YearSummaryCsv, GermanPlainWithOtherDelimiters)
{
    ReportFixture f;
    f.context.language = Language::German;
    f.context.titles.avaerageyears = 0; // taken as 1
    f.context.titles.yearsinclude = false;
    f.context.delimiters = {'\'', ',', true};
    Satzarray records = DateLog();
    const fs::path file = YearSummaryCsvFile(records, f.file("years.csv"), false, f.context);
    EXPECT_EQ(CompareGolden("report/datesum-year-de.csv", ReadFileBytes(file)), "");
}

TEST(YearSummaryCsv, FailedDivisionsWrite100)
{
    ReportFixture f;
    f.context.includeSuccessStats = true;
    Normalsatzarray rows = {Row("1990", 0, 0), Row("1991", 2, 1), Row("1992", 0, 0)};
    WriteYearSummaryCsv(rows, f.file("y.csv"), true, f.context);
    EXPECT_EQ(ReadFileBytes(f.file("y.csv")),
              "\"Years\";\"Payloads\";\"Success\";\"More Years Average\";\"Launch success [%]\";\"Sum. success %\"\r\n"
              "\"1990\";0;0; 0.00000000000000E+0000;100;100\r\n"
              "\"1991\";2;1; 1.00000000000000E+0000;50.00;50.00\r\n"
              "\"1992\";0;0; 6.66666666666667E-0001;100;50.00\r\n");
    EXPECT_EQ(rows[2].Durchschnitt, 2.0 / 3.0);
}

TEST(SummaryRowsCsv, MonthFile)
{
    ReportFixture f;
    const fs::path file = PeriodSummaryCsvFile(DateLog(), f.file("months"), DatePeriod::Month, f.context);
    EXPECT_EQ(CompareGolden("report/datesum-month.csv", ReadFileBytes(file)), "");
}

TEST(SummaryRowsCsv, GermanHeadingsAndEveryField)
{
    ReportFixture f;
    f.context.language = Language::German;
    Normalsatz r = Row("Sojus \"2\"", 5, 4);
    r.Startdatum = "1966";
    r.Enddatum = "2020";
    r.ErfolgInSerie = 3;
    r.AkterfolgeinSerie = 2;
    r.FehlstartsinFolge = 1;
    r.Durchschnitt = 0.1;
    WriteSummaryRowsCsv({r}, f.file("rows.csv"), f.context);
    EXPECT_EQ(ReadFileBytes(f.file("rows.csv")),
              "Bezeichnung;Referenzbezeichnung;Anzahl;Erfolge;Start;Ende;Erfolge in Serie;Letzte Erfolge;"
              "Fehlstarts in Serie;Durchschnitt\r\n"
              "\"Sojus \"\"2\"\"\";\"Sojus \"\"2\"\"\";5;4;\"1966\";\"2020\";3;2;1;0.1\r\n");
}

TEST(SummaryRowsCsv, UnwritableFileIsCantWrite)
{
    ReportFixture f;
    try {
        PeriodSummaryCsvFile(DateLog(), f.file("none") / "d.csv", DatePeriod::DayInYear, f.context);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Can''t Write in File\n", 0), 0U);
    }
}
