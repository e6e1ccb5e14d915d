#include "record/fields.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(Record, FreshRecordAndBoundedTexts)
{
    Satztyp r;
    EXPECT_EQ(r.Familie, "UNK");
    EXPECT_TRUE(r.Submodell.empty());
    EXPECT_FALSE(r.Erfolg);
    EXPECT_EQ(r.wiedereintritt, EncodeDate(1957, 1, 1));
    r.Payload = std::string(35, 'p');
    EXPECT_EQ(r.Payload.view(), std::string(30, 'p'));
    r.Launchdate = "1957 ";
    EXPECT_EQ(r.Launchdate, "1957");
    EXPECT_TRUE(r.isSecondaryPayload());
    r.Orbit = "215 x 939 x 65.1";
    EXPECT_TRUE(r.hasKnownOrbit());
    r.Orbit = "x 939";
    EXPECT_FALSE(r.hasKnownOrbit());
}

TEST(Record, HeadingsInBothLanguages)
{
    EXPECT_EQ(FieldHeading(0, Language::English), "Success");
    EXPECT_EQ(FieldHeading(8, Language::German), "Tr\xE4gerrakete");
    EXPECT_EQ(FieldHeading(20, Language::German), "R\xFC"
                                                  "ckkehr");
    EXPECT_EQ(FieldHeading(21, Language::English), "Success %");
    EXPECT_EQ(FieldHeading(22, Language::English), "");
}

class FieldTexts : public ::testing::Test {
protected:
    test::FixedClock clock{2020, 2, 1};
    Satztyp r = [] {
        Satztyp s;
        s.Launch = "1957 ALP";
        s.DecodeDate = EncodeDate(1957, 10, 4);
        s.Datum = "04.10.1957";
        s.Uhrzeit = "19:28";
        s.Payload = "1-y ISZ ";
        s.Orbit = "215 x 939 x 65.1";
        s.wiedereintritt = EncodeDate(1958, 1, 4);
        s.Erfolg = true;
        return s;
    }();
};

TEST_F(FieldTexts, TableViewTexts)
{
    EXPECT_EQ(FieldText(0, r), "\xE2\x88\x9A");
    EXPECT_EQ(FieldText(5, r), "1-y ISZ ");
    EXPECT_EQ(FieldText(20, r), "04.01.1958");
    r.Erfolg = false;
    r.wiedereintritt = kNoReentry;
    EXPECT_EQ(FieldText(0, r), "-");
    EXPECT_EQ(FieldText(20, r), std::string(8, ' '));
    r.wiedereintritt = EncodeDate(2020, 2, 2); // after "now"
    EXPECT_EQ(FieldText(20, r), std::string(8, ' '));
}

TEST_F(FieldTexts, Keys)
{
    EXPECT_EQ(FieldKey(0, r), "x");
    EXPECT_EQ(FieldKey(2, r), "1957100419:281957 ALP");
    EXPECT_EQ(FieldKey(5, r), "1-y ISZ ");
    EXPECT_EQ(FieldKey(17, r), "    215");
    EXPECT_EQ(FieldKey(20, r), "19580104");
    EXPECT_EQ(FieldKey(21, r), "");

    Satztyp secondary = r;
    secondary.Launch = "";
    EXPECT_EQ(FieldKey(2, secondary), "1957100419:28Z");
    EXPECT_LT(FieldKey(2, r), FieldKey(2, secondary));

    r.Erfolg = false;
    r.Orbit = "";
    r.wiedereintritt = kNoReentry;
    EXPECT_EQ(FieldKey(0, r), "-");
    EXPECT_EQ(FieldKey(17, r), "");
    EXPECT_EQ(FieldKey(20, r), std::string(6, ' '));
    r.Orbit = "Deep space";
    EXPECT_EQ(FieldKey(17, r), "Deep space");
    r.Orbit = "123456789 x 1 x 2";
    EXPECT_EQ(FieldKey(17, r), "3456789");
}
