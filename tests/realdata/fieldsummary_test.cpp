/*
 * Imports the shared 2020 log and checks that the summaries by field agree with the table they
 * count. For four fields and three groupings, the rows of fieldRows must add up to the table's
 * payload, launch and success counts. The per-year rows must add up the same way, and their shares
 * must reach 100 percent in each year. A nation by spaceport count must cover every record. The
 * test is skipped when the shared data is absent.
 */
#include "session/session.h"
#include "summary/fieldrows.h"
#include "summary/twodimensional.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace skyledger;

// The summaries by field of the 2020 log add up to the table they count.
TEST(RealFieldSummaries, TheRowsAddUpToTheTable)
{
    if (!fs::exists(test::sharedData("skyledger-2020.txt")))
        GTEST_SKIP() << "the real logs are not beside the project";
    test::FixedClock clock(2020, 2, 15);
    test::TempDir home;
    Session session(determineFolders(home.path()));
    CollectingSink sink;
    session.importLaunchLog(test::sharedData("skyledger-2020.txt"), test::sharedData("satcat.txt"), sink);
    const LaunchTable& t = session.fullTable();
    const long records = static_cast<long>(t.size());
    // A launch is a record that is not a secondary payload, so launches counts each launch once
    // while records counts every payload.
    const long launches =
        std::count_if(t.begin(), t.end(), [](const LaunchRecord& r) { return !r.isSecondaryPayload(); });
    const long successfulLaunches =
        std::count_if(t.begin(), t.end(), [](const LaunchRecord& r) { return !r.isSecondaryPayload() && r.success; });
    const long successfulRecords = std::count_if(t.begin(), t.end(), [](const LaunchRecord& r) { return r.success; });

    for (const FieldId field : {FieldId::Family, FieldId::Nation, FieldId::Spaceport, FieldId::Model}) {
        for (const GroupMode grouping : {GroupMode::FirstWord, GroupMode::FirstTwoWords, GroupMode::None}) {
            SummaryChoice choice;
            choice.field = field;
            choice.grouping = grouping;
            const FieldSummary s = fieldRows(t, choice);
            long payloads = 0, rowLaunches = 0, successes = 0;
            for (const SummaryRow& r : s.rows) {
                payloads += r.payloads;
                rowLaunches += r.launches;
                successes += r.successes;
                EXPECT_LE(r.successes, r.launches) << r.label;
                EXPECT_LE(r.successRun, r.successes) << r.label;
                EXPECT_LE(r.firstDate, r.lastDate) << r.label;
            }
            // Row payloads cover every record, but row successes count successful launches only.
            // s.successes instead counts successful records, payloads included.
            EXPECT_EQ(payloads, records);
            EXPECT_EQ(rowLaunches, launches);
            EXPECT_EQ(successes, successfulLaunches);
            EXPECT_EQ(s.successes, successfulRecords);

            const SummaryRows byPayloads = payloadFieldRows(t, choice);
            // Summing by payloads gives the same number of rows; fieldIndex labels a failure.
            EXPECT_EQ(byPayloads.size(), s.rows.size()) << fieldIndex(field);

            const YearFieldSummary years = yearFieldRows(t, choice, {10, "Other Launchers"});
            EXPECT_EQ(years.firstYear, 1957);
            EXPECT_EQ(years.lastYear, 2020);
            long yearPayloads = 0, yearSuccesses = 0;
            for (const YearFieldRow& r : years.rows) {
                yearPayloads += r.payloadSum;
                yearSuccesses += r.successSum;
            }
            EXPECT_EQ(yearPayloads, records);
            EXPECT_EQ(yearSuccesses, successfulRecords);
            // Shares are floating-point sums, so they are compared with a tolerance.
            for (int y = years.firstYear; y <= years.lastYear; ++y) {
                double share = 0;
                for (const YearFieldRow& r : years.rows)
                    share += r.percentIn(y);
                EXPECT_NEAR(share, 100.0, 1e-9) << y; // every year of the log has launches
            }
        }
    }

    const TwoDimensionalTable table = twoDimensionalCount(t, FieldId::Nation, FieldId::Spaceport);
    long counted = 0;
    for (const auto& row : table.counts)
        counted = std::accumulate(row.begin(), row.end(), counted);
    EXPECT_EQ(counted, records);
}
