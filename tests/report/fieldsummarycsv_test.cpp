/*
 * Tests the CSV exports of the summaries by field against golden files built from fieldLog.
 * fieldSummaryCsvFile writes one line per value of the chosen field and returns the path it
 * actually wrote, whose extension is replaced by ".csv". yearFieldSummaryCsvFile writes the values
 * by year. Quoting, separator and language come from the ReportContext.
 */
#include "report/fieldsummarycsv.h"

#include "base/errors.h"
#include "fieldlog.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Summary by launch family without grouping; each test starts from it and changes what it needs.
SummaryChoice byFamily()
{
    SummaryChoice c;
    c.field = FieldId::Family;
    c.grouping = GroupMode::None;
    return c;
}

} // namespace

TEST(FieldSummaryCsv, EnglishWithStats)
{
    ReportFixture f;
    f.context.includeSuccessStats = true;
    const fs::path written = fieldSummaryCsvFile(fieldLog(), f.file("fields.txt"), byFamily(), f.context);
    // Asked for fields.txt, the export writes fields.csv and returns that path.
    EXPECT_EQ(written, f.file("fields.csv"));
    EXPECT_EQ(compareGolden("report/fieldsum-en-stats.csv", readFileBytes(written)), "");
}

TEST(FieldSummaryCsv, GermanTrimmedValuesWithoutStats)
{
    ReportFixture f;
    f.context.language = Language::German;
    // Single quotes around strings and a comma between fields replace the context's defaults.
    f.context.delimiters.stringDelimiter = '\'';
    f.context.delimiters.fieldSeparator = ',';
    SummaryChoice c = byFamily();
    c.field = FieldId::Vehicle; // stored with a trailing blank
    c.sortOrder = static_cast<int>(FieldRowOrder::Failures);
    const fs::path written = fieldSummaryCsvFile(fieldLog(), f.file("vehicles.csv"), c, f.context);
    EXPECT_EQ(compareGolden("report/fieldsum-de-vehicles.csv", readFileBytes(written)), "");
    // A default SummaryChoice names no field and is refused with Error.
    EXPECT_THROW(fieldSummaryCsvFile(fieldLog(), f.file("x.csv"), SummaryChoice{}, f.context), Error);
}

TEST(YearFieldSummaryCsv, PayloadsThenSuccessLines)
{
    ReportFixture f;
    f.context.includeSuccessStats = true;
    // minimumEntries of 1 lets every vehicle get its own lines.
    f.context.titles.minimumEntries = 1;
    SummaryChoice c = byFamily();
    c.field = FieldId::Vehicle;
    const fs::path written = yearFieldSummaryCsvFile(fieldLog(), f.file("years.csv"), c, f.context);
    EXPECT_EQ(compareGolden("report/fieldsum-year-en-stats.csv", readFileBytes(written)), "");
}

TEST(YearFieldSummaryCsv, GermanNoSuccessRow)
{
    ReportFixture f;
    f.context.language = Language::German;
    SummaryChoice c = byFamily();
    c.noSuccessRow = true;
    const fs::path written = yearFieldSummaryCsvFile(fieldLog(), f.file("years.csv"), c, f.context);
    EXPECT_EQ(compareGolden("report/fieldsum-year-de.csv", readFileBytes(written)), "");
    // An empty selection: the heading alone.
    yearFieldSummaryCsvFile({}, f.file("empty.csv"), c, f.context);
    EXPECT_EQ(readFileBytes(f.file("empty.csv")), "\"Tr\xE4gerfamilie\"\r\n");
}
