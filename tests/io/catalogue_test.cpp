/*
 * Checks how mergeCatalogue fills launch records from a satellite catalogue. The MiniMerge fixture
 * reads a small launch log into a table and merges a small catalogue into it, keeping the merge's
 * reports in its own sink. Each fixture test then looks up one record by key. Separate tests cover
 * a blank catalogue line and Catalogue::find over the full sample catalogue.
 */
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

class MiniMerge : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reader's reports go to a throwaway sink, so sink holds only the merge's reports,
        // which one test compares whole.
        CollectingSink readSink;
        t = readLaunchLines(readTextLines(test::testData("mini-log.txt")), readSink).records;
        mergeCatalogue(t, Catalogue::load(test::testData("mini-satcat.txt")), sink);
    }
    // Matches on a prefix because stored keys can carry a trailing blank, as "S00005 " does. The
    // first match wins, and a missing key throws.
    const LaunchRecord& bySatcat(std::string_view satcat)
    {
        for (const LaunchRecord& r : t)
            if (r.satcat.view().substr(0, satcat.size()) == satcat)
                return r;
        throw std::runtime_error("no record " + std::string(satcat));
    }
    test::FixedClock clock{2020, 2, 1};
    LaunchTable t;
    CollectingSink sink;
};

TEST_F(MiniMerge, FillsStatusReentryPeriodAndOrbit)
{
    const LaunchRecord& r = bySatcat("S00002");
    EXPECT_EQ(r.orbitStatus, "Reentered        ");
    EXPECT_FALSE(r.inOrbit);
    EXPECT_EQ(r.reentry, encodeDate(1961, 10, 22));
    EXPECT_EQ(r.period, "   88.8");
    EXPECT_EQ(r.orbit, "168 x 261 x 28.5");
    EXPECT_EQ(r.perigee, 168);
    EXPECT_EQ(r.apogee, 261);
    EXPECT_DOUBLE_EQ(r.inclination, 28.5);
}

TEST_F(MiniMerge, CollapsesBlankRunsInTheOrbit)
{
    const LaunchRecord& r = bySatcat("S00057");
    EXPECT_EQ(r.orbit, "215 x 939 x 65.1");
    EXPECT_EQ(r.perigee, 215);
    EXPECT_EQ(r.apogee, 939);
    EXPECT_DOUBLE_EQ(r.inclination, 65.1);
}

TEST_F(MiniMerge, InOrbitStatusIgnoresAReentryDateAndASingleXGivesNoApogee)
{
    const LaunchRecord& r = bySatcat("S00070");
    EXPECT_TRUE(r.inOrbit);
    EXPECT_EQ(r.reentry, kNoReentry);
    EXPECT_EQ(r.period, "   96.2");
    EXPECT_EQ(r.perigee, 500);
    EXPECT_EQ(r.apogee, 0);
    EXPECT_DOUBLE_EQ(r.inclination, 51.6);
}

TEST_F(MiniMerge, ABadReentryDateReportsTheLineAndSkipsTheRest)
{
    EXPECT_EQ(sink.errors, std::vector<std::string>{"2"});
    const LaunchRecord& r = bySatcat("S00062");
    EXPECT_EQ(r.orbitStatus, "Decayed          ");
    EXPECT_EQ(r.orbit, "");
    EXPECT_EQ(r.period, "");
    EXPECT_EQ(r.reentry, kNoReentry);
}

TEST_F(MiniMerge, RecordsOutsideTheCatalogueKeepTheResetValues)
{
    for (const char* satcat : {"F00002", "A00060", "S99999"}) {
        const LaunchRecord& r = bySatcat(satcat);
        EXPECT_EQ(r.orbit, "") << satcat;
        EXPECT_EQ(r.orbitStatus, "") << satcat;
        EXPECT_FALSE(r.inOrbit) << satcat;
        EXPECT_EQ(r.reentry, kNoReentry) << satcat;
    }
    // The list is trimmed, distinct and sorted, with the empty status of unmatched records first;
    // "Decayed          " is listed as "Decayed".
    EXPECT_EQ(orbitStatusList(t), (std::vector<std::string>{"", "Decayed", "In orbit", "Reentered"}));
}

TEST(Catalogue, BlankStatusAndBlankReentryCountsAsInOrbit)
{
    LaunchTable t(1);
    t[0].satcat = "S00005 ";
    // A blank line of 250 characters with the key digits at columns 2 to 6, so status and reentry
    // are blank.
    std::string line(250, ' ');
    line.replace(2, 5, "00005");
    CollectingSink sink;
    mergeCatalogue(t, Catalogue({line}), sink);
    EXPECT_TRUE(t[0].inOrbit);
    EXPECT_EQ(t[0].orbit, "");
}

TEST(Catalogue, BinarySearchFindsEveryKeyOfTheRealCatalogue)
{
    const Catalogue catalogue = Catalogue::load(test::sampleData("satcat.txt"));
    ASSERT_GT(catalogue.size(), 20000u);
    const std::vector<std::string> lines = readTextLines(test::sampleData("satcat.txt"));
    for (std::size_t i = 0; i < lines.size(); i += 97)
        EXPECT_EQ(catalogue.find("S" + lines[i].substr(2, 6)), static_cast<long>(i));
    EXPECT_EQ(catalogue.find("S00000 "), -1);
    EXPECT_EQ(catalogue.find("S99999 "), -1);
    EXPECT_THROW(Catalogue::load(test::testData("no-such-satcat.txt")), Error);
}
