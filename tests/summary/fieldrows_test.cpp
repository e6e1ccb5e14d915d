/*
 * Checks the per-value summaries built from one record field chosen by a SummaryChoice. fieldRows
 * counts payloads, launches, successes, runs, success share and first and last year per value, and
 * payloadFieldRows does the same with its limits applied to launches. yearFieldRows spreads each
 * value's payloads over year columns, merging values with few records into one row labelled by
 * othersLabel. Records from rec carry a dummy date text, so every year must come from the day
 * number. twoDimensionalCount cross-counts two fields, matching values regardless of case.
 */
#include "summary/fieldrows.h"

#include "base/dates.h"
#include "summary/twodimensional.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace skyledger;

namespace {

// One record of family `family`; `launch` empty makes it a secondary payload.
LaunchRecord rec(const char* family, int year, int month, int day, bool success, const char* launch = "L")
{
    LaunchRecord r;
    r.family = family;
    r.nation = "USA";
    r.dayNumber = encodeDate(year, month, day);
    r.date = "garbage!!"; // the year comes from the day number, never from this text
    // The year text is a dummy too, so "1967" in firstDate can only come from the day number.
    r.year = "0000";
    r.time = "12:00";
    r.success = success;
    r.launch = launch;
    return r;
}

SummaryChoice byFamily(GroupMode grouping = GroupMode::None)
{
    SummaryChoice c;
    c.field = FieldId::Family;
    c.grouping = grouping;
    return c;
}

std::vector<std::string> labels(const SummaryRows& rows)
{
    std::vector<std::string> out;
    for (const SummaryRow& r : rows)
        out.push_back(r.label);
    return out;
}

const SummaryRow& row(const SummaryRows& rows, const std::string& label)
{
    // Throws when no row has the label, so a missing row fails the test instead of reading past
    // the rows.
    for (const SummaryRow& r : rows)
        if (r.label == label)
            return r;
    throw std::runtime_error("no row " + label);
}

} // namespace

TEST(FieldRows, CountsRunsSharesAndPeriodPerValue)
{
    // Soyuz: success, failure, success; Delta: one success. By name Delta comes first.
    const LaunchTable records = {rec("Soyuz", 1967, 4, 23, true), rec("Delta", 1960, 8, 12, true),
                                 rec("Soyuz", 1969, 1, 14, false), rec("Soyuz", 1975, 5, 24, true)};
    // Soyuz average: 2 successes of 3 launches gives 66.67 percent.
    const FieldSummary s = fieldRows(records, byFamily());
    EXPECT_EQ(labels(s.rows), (std::vector<std::string>{"Delta", "Soyuz"}));
    EXPECT_EQ(s.successes, 3);
    const SummaryRow& soyuz = s.rows[1];
    EXPECT_EQ(soyuz.payloads, 3);
    EXPECT_EQ(soyuz.successes, 2);
    EXPECT_EQ(soyuz.launches, 3);
    EXPECT_EQ(soyuz.successRun, 1);
    EXPECT_EQ(soyuz.failureRun, 0);
    EXPECT_NEAR(soyuz.average, 66.6667, 1e-3);
    EXPECT_EQ(soyuz.firstDate, "1967");
    EXPECT_EQ(soyuz.lastDate, "1975");
}

TEST(FieldRows, FailureRuns)
{
    struct Case {
        std::vector<bool> outcomes;
        int successRun;
        int failureRun;
    };
    // Each list is one Atlas record per year from 1960, in that order; the cases fix the expected
    // run values.
    const Case cases[] = {
        {{false, false, false}, 0, 3},
        {{true, false, false}, 1, 1},
        {{true, true, false, true, true, true}, 3, 0},
        {{false, true, false, false, true}, 1, 2},
    };
    for (const Case& c : cases) {
        LaunchTable records;
        for (std::size_t i = 0; i < c.outcomes.size(); ++i)
            records.push_back(rec("Atlas", 1960 + static_cast<int>(i), 1, 1, c.outcomes[i]));
        const FieldSummary s = fieldRows(records, byFamily());
        ASSERT_EQ(s.rows.size(), 1u);
        EXPECT_EQ(s.rows[0].successRun, c.successRun);
        EXPECT_EQ(s.rows[0].failureRun, c.failureRun);
    }
}

TEST(FieldRows, SecondaryPayloadsAddToPayloadsOnly)
{
    // A successful launch of three payloads, a failed one of three, and a value of secondary
    // payloads only.
    const LaunchTable records = {rec("Falcon", 2019, 1, 1, true),        rec("Falcon", 2019, 1, 1, true, ""),
                                 rec("Falcon", 2019, 1, 1, true, ""),    rec("Falcon", 2019, 5, 1, false),
                                 rec("Falcon", 2019, 5, 1, false, ""),   rec("Falcon", 2019, 5, 1, false, ""),
                                 rec("Rideshare", 2019, 6, 1, true, ""), rec("Rideshare", 2019, 6, 1, false, "")};
    // Records without launch text add to payloads only. Falcon has six payloads but two launches,
    // and successes count launches, so 1 of 2 gives an average of 50. Rideshare has no launch and
    // an average of 0.
    const FieldSummary s = fieldRows(records, byFamily());
    const SummaryRow& falcon = row(s.rows, "Falcon");
    EXPECT_EQ(falcon.payloads, 6);
    EXPECT_EQ(falcon.launches, 2);
    EXPECT_EQ(falcon.successes, 1);
    EXPECT_EQ(falcon.launches - falcon.successes, 1); // one failed launch, not three
    EXPECT_EQ(falcon.failureRun, 0);
    EXPECT_DOUBLE_EQ(falcon.average, 50.0);
    const SummaryRow& rideshare = row(s.rows, "Rideshare");
    EXPECT_EQ(rideshare.payloads, 2);
    EXPECT_EQ(rideshare.launches, 0);
    EXPECT_EQ(rideshare.successes, 0);
    EXPECT_EQ(rideshare.failureRun, 0);
    EXPECT_EQ(rideshare.average, 0);
    EXPECT_EQ(s.successes, 4); // successful records
    // Only the successful launch: no failures at all.
    const FieldSummary first = fieldRows(LaunchTable(records.begin(), records.begin() + 3), byFamily());
    EXPECT_EQ(first.rows[0].launches - first.rows[0].successes, 0);
}

TEST(FieldRows, LimitsNewestAndOrders)
{
    // Atlas: 4 records (the two newest fail), Delta: 2, Titan: 6 with one failure.
    LaunchTable records;
    for (int i = 0; i < 4; ++i)
        records.push_back(rec("Atlas", 1960 + i, 1, 1, i < 2));
    for (int i = 0; i < 2; ++i)
        records.push_back(rec("Delta", 1970 + i, 1, 1, true));
    for (int i = 0; i < 6; ++i)
        records.push_back(rec("Titan", 1980 + i, 1, 1, i != 3));

    SummaryChoice c = byFamily();
    // maxRows 2 counts at most two records per value. countFromNewest takes the two newest, so
    // Atlas counts 1962 and 1963, both failures, and firstDate becomes 1962.
    c.maxRows = 2;
    c.countFromNewest = true;
    FieldSummary s = fieldRows(records, c);
    EXPECT_EQ(row(s.rows, "Atlas").payloads, 2);
    EXPECT_EQ(row(s.rows, "Atlas").successes, 0); // only the two newest
    EXPECT_EQ(row(s.rows, "Atlas").firstDate, "1962");
    c.countFromNewest = false;
    s = fieldRows(records, c);
    EXPECT_EQ(row(s.rows, "Atlas").successes, 2);
    EXPECT_EQ(s.successes, 2 + 2 + 5); // every successful record, counted or not

    c = byFamily();
    // minRows 4 drops values with fewer than four records, such as Delta with two.
    c.minRows = 4;
    EXPECT_EQ(labels(fieldRows(records, c).rows), (std::vector<std::string>{"Atlas", "Titan"}));
    c.minRows = 0;
    EXPECT_EQ(fieldRows(records, c).rows.size(), 3u);

    struct Order {
        FieldRowOrder order;
        std::vector<std::string> labels;
    };
    // Every order is ascending, and sortOrder takes the order's integer code. Launches: Delta 2,
    // Atlas 4, Titan 6.
    const Order orders[] = {
        {FieldRowOrder::Name, {"Atlas", "Delta", "Titan"}},
        {FieldRowOrder::Launches, {"Delta", "Atlas", "Titan"}},
        {FieldRowOrder::SuccessRun, {"Delta", "Atlas", "Titan"}},     // 2, 2, 3: the quicksort exchanges the equal ones
        {FieldRowOrder::Failures, {"Delta", "Titan", "Atlas"}},       // 0, 1, 2
        {FieldRowOrder::SuccessPercent, {"Atlas", "Titan", "Delta"}}, // 50, 83.3, 100
    };
    for (const Order& o : orders) {
        c = byFamily();
        c.sortOrder = static_cast<int>(o.order);
        EXPECT_EQ(labels(fieldRows(records, c).rows), o.labels) << static_cast<int>(o.order);
    }
}

TEST(FieldRows, GroupsByTheChoice)
{
    const LaunchTable records = {rec("Ariane 5", 2000, 1, 1, true), rec("Ariane 44L", 1990, 1, 1, true),
                                 rec("Ka", 1970, 1, 1, true)};
    // Example "4" cuts both Ariane names to "Aria", merging them into one row, and pads "Ka" to
    // four characters.
    SummaryChoice c = byFamily(GroupMode::ByExample);
    c.example = "4";
    EXPECT_EQ(labels(fieldRows(records, c).rows), (std::vector<std::string>{"Aria", "Ka  "}));
    EXPECT_EQ(labels(fieldRows(records, byFamily(GroupMode::FirstWord)).rows),
              (std::vector<std::string>{"Ariane", "Ka"}));
    // Two words keep "Ariane 44L" and "Ariane 5" apart; payloadFieldRows returns its rows
    // directly.
    EXPECT_EQ(labels(payloadFieldRows(records, byFamily(GroupMode::FirstTwoWords))),
              (std::vector<std::string>{"Ariane 44L", "Ariane 5", "Ka"}));
}

TEST(FieldRows, LeaveTheRecordsAsTheyAre)
{
    // The records are out of name order, so a sort done in place would show in the families
    // compared below.
    const LaunchTable records = {rec("Zenit", 1990, 1, 1, true), rec("Atlas", 1960, 1, 1, true)};
    const LaunchTable copy = records;
    fieldRows(records, byFamily());
    payloadFieldRows(records, byFamily());
    yearFieldRows(records, byFamily(), {});
    EXPECT_EQ(records[0].family, copy[0].family);
    EXPECT_EQ(records[1].family, copy[1].family);
}

TEST(FieldRows, OneRowPerDistinctKey)
{
    // The sort ignores case, so the spellings may interleave; each keeps one row.
    const LaunchTable records = {rec("Soyuz", 1970, 1, 1, true), rec("SOYUZ", 1971, 1, 1, true),
                                 rec("Soyuz", 1972, 1, 1, false), rec("SOYUZ", 1973, 1, 1, true),
                                 rec("Soyuz", 1974, 1, 1, true)};
    const SummaryRows payloads = payloadFieldRows(records, byFamily());
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(row(payloads, "Soyuz").payloads, 3);
    EXPECT_EQ(row(payloads, "Soyuz").successes, 2);
    EXPECT_EQ(row(payloads, "SOYUZ").payloads, 2);
    EXPECT_EQ(fieldRows(records, byFamily()).rows.size(), 2u);

    // A minimum of 0 merges no row, so both spellings keep a row of their own.
    const YearFieldSummary years = yearFieldRows(records, byFamily(), {0, "Other"});
    ASSERT_EQ(years.rows.size(), 2u);
    int soyuz = 0;
    for (const YearFieldRow& r : years.rows)
        if (r.label == "Soyuz")
            soyuz = r.payloadSum;
    EXPECT_EQ(soyuz, 3);
}

TEST(PayloadFieldRows, LimitsOnLaunches)
{
    // Atlas: 3 launches carrying 9 payloads; Delta: 1 launch; secondary payloads only: none.
    LaunchTable records;
    for (int i = 0; i < 3; ++i) {
        records.push_back(rec("Atlas", 1990 + i, 1, 1, i != 1));
        records.push_back(rec("Atlas", 1990 + i, 1, 1, i != 1, ""));
        records.push_back(rec("Atlas", 1990 + i, 1, 1, i != 1, ""));
    }
    records.push_back(rec("Delta", 1960, 1, 1, true));
    records.push_back(rec("Piggyback", 1961, 1, 1, true, ""));

    // Each Atlas launch has two records without launch text, giving 9 payloads on 3 launches. The
    // 1991 launch failed, leaving 2 successes.
    SummaryRows rows = payloadFieldRows(records, byFamily());
    ASSERT_EQ(labels(rows), (std::vector<std::string>{"Atlas", "Delta", "Piggyback"}));
    EXPECT_EQ(rows[0].payloads, 9);
    EXPECT_EQ(rows[0].launches, 3);
    EXPECT_EQ(rows[0].successes, 2);
    EXPECT_EQ(rows[0].firstDate, "1990");
    EXPECT_EQ(rows[0].lastDate, "1992");
    EXPECT_EQ(rows[2].launches, 0);

    SummaryChoice c = byFamily();
    // minRows counts launches: 1 removes Piggyback, which has none, and 2 also removes Delta,
    // which has one.
    c.minRows = 1;
    EXPECT_EQ(labels(payloadFieldRows(records, c)), (std::vector<std::string>{"Atlas", "Delta"}));
    c.minRows = 2;
    EXPECT_EQ(labels(payloadFieldRows(records, c)), (std::vector<std::string>{"Atlas"}));
    c = byFamily();
    c.maxRows = 1;
    // With maxRows 1 only Delta and Piggyback remain; Atlas, with three launches, is left out.
    EXPECT_EQ(labels(payloadFieldRows(records, c)), (std::vector<std::string>{"Delta", "Piggyback"}));
}

TEST(YearFieldRows, YearsSumsMergeAndShares)
{
    LaunchTable records;
    for (int i = 0; i < 12; ++i)
        records.push_back(rec("Soyuz", 1966 + i % 2, 1, 1, i != 0));
    records.push_back(rec("Delta", 1968, 1, 1, true));
    records.push_back(rec("Atlas", 1966, 1, 1, false));
    records.push_back(rec("Zenit", 1966, 1, 1, true, ""));

    // With minimum 10, Soyuz with 12 records stays. Atlas, Delta and Zenit, with one each, join a
    // row labelled "Others" that takes the place of the first of them by name, Atlas. successes
    // counts 13 successful records: 11 Soyuz, plus Delta and the secondary Zenit record.
    const YearFieldSummary s = yearFieldRows(records, byFamily(), {10, "Others"});
    EXPECT_EQ(s.firstYear, 1966);
    EXPECT_EQ(s.lastYear, 1968);
    EXPECT_EQ(s.successes, 13);
    // Atlas (1 record) becomes the merge row in its place; Delta and Zenit join it.
    ASSERT_EQ(s.rows.size(), 2u);
    const YearFieldRow& merged = s.rows[0];
    EXPECT_TRUE(merged.merged);
    EXPECT_EQ(merged.label, "Others");
    EXPECT_EQ(merged.payloadsIn(1966), 2);
    EXPECT_EQ(merged.payloadsIn(1968), 1);
    EXPECT_EQ(merged.successesIn(1966), 1); // the secondary payload is a successful record
    EXPECT_EQ(merged.payloadSum, 3);
    EXPECT_EQ(merged.successSum, 2);
    const YearFieldRow& soyuz = s.rows[1];
    EXPECT_FALSE(soyuz.merged);
    EXPECT_EQ(soyuz.payloadsIn(1966), 6);
    EXPECT_EQ(soyuz.successesIn(1966), 5);
    EXPECT_EQ(soyuz.payloadsIn(1967), 6);
    EXPECT_EQ(soyuz.payloadSum, 12);
    EXPECT_EQ(soyuz.successSum, 11);
    // percentIn is the row's share of that year's payloads across all rows: in 1966 Soyuz has 6 of
    // 8, or 75 percent. A year past lastYear gives 0.
    EXPECT_DOUBLE_EQ(soyuz.percentIn(1966), 75.0);
    EXPECT_DOUBLE_EQ(merged.percentIn(1966), 25.0);
    EXPECT_DOUBLE_EQ(soyuz.percentIn(1968), 0.0);
    EXPECT_DOUBLE_EQ(merged.percentIn(1968), 100.0);
    EXPECT_DOUBLE_EQ(soyuz.percentIn(1970), 0.0);

    // Rows of more records stay; a minimum below 0 merges nothing.
    EXPECT_EQ(yearFieldRows(records, byFamily(), {-1, "x"}).rows.size(), 4u);
    // A minimum of 100 merges all four values into one row.
    EXPECT_EQ(yearFieldRows(records, byFamily(), {100, "All"}).rows.size(), 1u);
}

TEST(YearFieldRows, YearsOutsideTheColumnsCountNowhere)
{
    LaunchRecord odd = rec("Saturn", 1967, 1, 1, true);
    // 2058, 1956-12-31, NaN and 1e300 fall outside the year columns and count nowhere. Only the
    // 1967 record sets firstYear, lastYear and the sum.
    LaunchTable records = {rec("Saturn", 2058, 1, 1, true), rec("Saturn", 1956, 12, 31, true), odd};
    odd.dayNumber = std::numeric_limits<double>::quiet_NaN();
    records.push_back(odd);
    odd.dayNumber = 1e300;
    records.push_back(odd);
    const YearFieldSummary s = yearFieldRows(records, byFamily(), {-1, ""});
    EXPECT_EQ(s.firstYear, 1967);
    EXPECT_EQ(s.lastYear, 1967);
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0].payloadSum, 1);

    // Empty input, or only records outside the columns, leaves hasYears false.
    const YearFieldSummary empty = yearFieldRows({}, byFamily(), {10, "x"});
    EXPECT_FALSE(empty.hasYears());
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(yearFieldRows(LaunchTable(records.begin(), records.begin() + 2), byFamily(), {-1, ""}).hasYears());
}

TEST(OthersLabel, NeverEmpty)
{
    struct Case {
        int minimum;
        std::string user;
        Language language;
        std::string label;
    };
    // An empty user label gives the language's own label, and a user label is cut to 20
    // characters. A minimum above 1000 gives the label for all launches whatever the user wrote,
    // while 1000 itself keeps the user label.
    const Case cases[] = {
        {10, "", Language::English, "Other Launchers"},
        {10, "", Language::German, "Andere Tr\xE4ger"},
        {10, "Rest <i>der ganzen Welt</i>", Language::German, "Rest <i>der ganzen W"},
        {1001, "Rest", Language::English, "All Launches"},
        {1001, "", Language::German, "Alle Starts"},
        {1000, "Small ones", Language::English, "Small ones"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(othersLabel(c.minimum, c.user, c.language), c.label) << c.user;
}

TEST(TwoDimensionalCount, ValuesIgnoreCaseAndKeepTheirFirstText)
{
    auto r = [](const char* nation, const char* family) {
        LaunchRecord x = rec(family, 1970, 1, 1, true);
        x.nation = nation;
        return x;
    };
    const LaunchTable records = {r("USA", "Atlas"), r("Russia", "Soyuz"), r("usa", "Delta"), r("USA", "ATLAS"),
                                 r("Russia", "Atlas")};
    // Rows follow nations and columns follow families in order of first appearance, keeping the
    // first spelling. "usa" counts under "USA" and "ATLAS" under "Atlas", so USA has Atlas 2,
    // Soyuz 0, Delta 1.
    const TwoDimensionalTable t = twoDimensionalCount(records, FieldId::Nation, FieldId::Family);
    EXPECT_EQ(t.rowValues, (std::vector<std::string>{"USA", "Russia"}));
    EXPECT_EQ(t.columnValues, (std::vector<std::string>{"Atlas", "Soyuz", "Delta"}));
    EXPECT_EQ(t.counts, (std::vector<std::vector<std::int32_t>>{{2, 0, 1}, {1, 1, 0}}));
    const TwoDimensionalTable empty = twoDimensionalCount({}, FieldId::Nation, FieldId::Family);
    EXPECT_TRUE(empty.rowValues.empty());
    EXPECT_TRUE(empty.counts.empty());
}
