#include "io/catalogue.h"
#include "io/launchreader.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

class MiniMerge : public ::testing::Test {
protected:
    void SetUp() override
    {
        CollectingSink readSink;
        t = ReadLaunchLines(ReadTextLines(test::TestData("mini-log.txt")), readSink).records;
        MergeCatalogue(t, Catalogue::Load(test::TestData("mini-satcat.txt")), sink);
    }
    const Satztyp& bySatcat(std::string_view satcat)
    {
        for (const Satztyp& r : t)
            if (r.Satcat.view().substr(0, satcat.size()) == satcat)
                return r;
        throw std::runtime_error("no record " + std::string(satcat));
    }
    test::FixedClock clock{2020, 2, 1};
    Satzarray t;
    CollectingSink sink;
};

TEST_F(MiniMerge, FillsStatusReentryPeriodAndOrbit)
{
    const Satztyp& r = bySatcat("S00002");
    EXPECT_EQ(r.Orbitstatus, "Reentered        ");
    EXPECT_FALSE(r.inorbit);
    EXPECT_EQ(r.wiedereintritt, EncodeDate(1961, 10, 22));
    EXPECT_EQ(r.umlaufszeit, "   88.8");
    EXPECT_EQ(r.Orbit, "168 x 261 x 28.5");
    EXPECT_EQ(r.peri, 168);
    EXPECT_EQ(r.apo, 261);
    EXPECT_DOUBLE_EQ(r.inkl, 28.5);
}

TEST_F(MiniMerge, CollapsesBlankRunsInTheOrbit)
{
    const Satztyp& r = bySatcat("S00057");
    EXPECT_EQ(r.Orbit, "215 x 939 x 65.1");
    EXPECT_EQ(r.peri, 215);
    EXPECT_EQ(r.apo, 939);
    EXPECT_DOUBLE_EQ(r.inkl, 65.1);
}

TEST_F(MiniMerge, InOrbitStatusIgnoresAReentryDateAndASingleXGivesNoApogee)
{
    const Satztyp& r = bySatcat("S00070");
    EXPECT_TRUE(r.inorbit);
    EXPECT_EQ(r.wiedereintritt, kNoReentry);
    EXPECT_EQ(r.umlaufszeit, "   96.2");
    EXPECT_EQ(r.peri, 500);
    EXPECT_EQ(r.apo, 0);
    EXPECT_DOUBLE_EQ(r.inkl, 51.6);
}

TEST_F(MiniMerge, ABadReentryDateReportsTheLineAndSkipsTheRest)
{
    EXPECT_EQ(sink.errors, std::vector<std::string>{"2"});
    const Satztyp& r = bySatcat("S00062");
    EXPECT_EQ(r.Orbitstatus, "Decayed          ");
    EXPECT_EQ(r.Orbit, "");
    EXPECT_EQ(r.umlaufszeit, "");
    EXPECT_EQ(r.wiedereintritt, kNoReentry);
}

TEST_F(MiniMerge, RecordsOutsideTheCatalogueKeepTheResetValues)
{
    for (const char* satcat : {"F00002", "A00060", "S99999"}) {
        const Satztyp& r = bySatcat(satcat);
        EXPECT_EQ(r.Orbit, "") << satcat;
        EXPECT_EQ(r.Orbitstatus, "") << satcat;
        EXPECT_FALSE(r.inorbit) << satcat;
        EXPECT_EQ(r.wiedereintritt, kNoReentry) << satcat;
    }
    EXPECT_EQ(OrbitStatusList(t), (std::vector<std::string>{"", "Decayed", "In orbit", "Reentered"}));
}

TEST(Catalogue, BlankStatusAndBlankReentryCountsAsInOrbit)
{
    Satzarray t(1);
    t[0].Satcat = "S00005 ";
    std::string line(250, ' ');
    line.replace(2, 5, "00005");
    CollectingSink sink;
    MergeCatalogue(t, Catalogue({line}), sink);
    EXPECT_TRUE(t[0].inorbit);
    EXPECT_EQ(t[0].Orbit, "");
}

TEST(Catalogue, BinarySearchFindsEveryKeyOfTheRealCatalogue)
{
    const Catalogue catalogue = Catalogue::Load(test::SampleData("satcat.txt"));
    ASSERT_GT(catalogue.size(), 20000u);
    const std::vector<std::string> lines = ReadTextLines(test::SampleData("satcat.txt"));
    for (std::size_t i = 0; i < lines.size(); i += 97)
        EXPECT_EQ(catalogue.find("S" + lines[i].substr(2, 6)), static_cast<long>(i));
    EXPECT_EQ(catalogue.find("S00000 "), -1);
    EXPECT_EQ(catalogue.find("S99999 "), -1);
    EXPECT_THROW(Catalogue::Load(test::TestData("no-such-satcat.txt")), Error);
}
