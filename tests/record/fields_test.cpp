/*
 * Checks the launch record and the field table at the lowest level: a fresh record's defaults and
 * the bounds of its texts, field headings in both languages, and the two texts a field gives for a
 * record, the one the table view shows and the key it sorts by. The fixture builds one launch
 * under a fixed clock, so that texts which depend on the present, such as a reentry date, stay the
 * same.
 */
#include "record/fields.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(Record, FreshRecordAndBoundedTexts)
{
    LaunchRecord r;
    EXPECT_EQ(r.family, "UNK");
    EXPECT_TRUE(r.model.empty());
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.reentry, encodeDate(1957, 1, 1));
    // An assigned text is cut to its field's length: 35 characters keep the first 30.
    r.payload = std::string(35, 'p');
    EXPECT_EQ(r.payload.view(), std::string(30, 'p'));
    r.year = "1957 ";
    EXPECT_EQ(r.year, "1957");
    // With no launch id set, the record counts as a secondary payload, the same case the Keys test
    // builds by clearing launch.
    EXPECT_TRUE(r.isSecondaryPayload());
    r.orbit = "215 x 939 x 65.1";
    EXPECT_TRUE(r.hasKnownOrbit());
    r.orbit = "x 939";
    // An orbit that does not begin with a perigee number is not a known orbit.
    EXPECT_FALSE(r.hasKnownOrbit());
}

TEST(Record, HeadingsInBothLanguages)
{
    EXPECT_EQ(fieldHeading(fieldAt(0), Language::English), "Success");
    EXPECT_EQ(fieldHeading(fieldAt(8), Language::German), "Tr\xE4gerrakete");
    EXPECT_EQ(fieldHeading(fieldAt(20), Language::German), "R\xFC"
                                                           "ckkehr");
    EXPECT_EQ(fieldHeading(fieldAt(21), Language::English), "Success %");
    EXPECT_EQ(fieldHeading(fieldAt(22), Language::English), "");
}

class FieldTexts : public ::testing::Test {
protected:
    test::FixedClock clock{2020, 2, 1};
    LaunchRecord r = [] {
        LaunchRecord s;
        s.launch = "1957 ALP";
        s.dayNumber = encodeDate(1957, 10, 4);
        s.date = "04.10.1957";
        s.time = "19:28";
        s.payload = "1-y ISZ ";
        s.orbit = "215 x 939 x 65.1";
        s.reentry = encodeDate(1958, 1, 4);
        s.success = true;
        return s;
    }();
};

TEST_F(FieldTexts, TableViewTexts)
{
    EXPECT_EQ(fieldText(fieldAt(0), r), "\xE2\x88\x9A");
    EXPECT_EQ(fieldText(fieldAt(5), r), "1-y ISZ ");
    EXPECT_EQ(fieldText(fieldAt(20), r), "04.01.1958");
    r.success = false;
    r.reentry = kNoReentry;
    EXPECT_EQ(fieldText(fieldAt(0), r), "-");
    // Both no reentry and a reentry after the fixed clock's present show as eight blanks.
    EXPECT_EQ(fieldText(fieldAt(20), r), std::string(8, ' '));
    r.reentry = encodeDate(2020, 2, 2); // after "now"
    EXPECT_EQ(fieldText(fieldAt(20), r), std::string(8, ' '));
}

TEST_F(FieldTexts, Keys)
{
    EXPECT_EQ(fieldKey(fieldAt(0), r), "x");
    // The date key joins year, month and day, the time and the launch id: "19571004" + "19:28" +
    // "1957 ALP", so keys sort by date first.
    EXPECT_EQ(fieldKey(fieldAt(2), r), "1957100419:281957 ALP");
    EXPECT_EQ(fieldKey(fieldAt(5), r), "1-y ISZ ");
    EXPECT_EQ(fieldKey(fieldAt(17), r), "    215");
    EXPECT_EQ(fieldKey(fieldAt(20), r), "19580104");
    EXPECT_EQ(fieldKey(fieldAt(21), r), "");

    LaunchRecord secondary = r;
    secondary.launch = "";
    // A secondary payload ends its key in "Z" instead of a launch id; since "1" sorts before "Z",
    // it comes after a launch with the same date and time.
    EXPECT_EQ(fieldKey(fieldAt(2), secondary), "1957100419:28Z");
    EXPECT_LT(fieldKey(fieldAt(2), r), fieldKey(fieldAt(2), secondary));

    r.success = false;
    r.orbit = "";
    r.reentry = kNoReentry;
    EXPECT_EQ(fieldKey(fieldAt(0), r), "-");
    EXPECT_EQ(fieldKey(fieldAt(17), r), "");
    EXPECT_EQ(fieldKey(fieldAt(20), r), std::string(6, ' '));
    r.orbit = "Deep space";
    EXPECT_EQ(fieldKey(fieldAt(17), r), "Deep space");
    r.orbit = "123456789 x 1 x 2";
    // A perigee longer than seven characters keeps its last seven: "123456789" gives "3456789".
    EXPECT_EQ(fieldKey(fieldAt(17), r), "3456789");
}

TEST_F(FieldTexts, OrbitKeyIsThePerigeeRightAlignedInSevenCharacters)
{
    const struct {
        const char* orbit;
        const char* key;
    } cases[] = {
        {"x 261 x 28.5", "       "},  // "x" first: no perigee
        {"1x261 x 28.5", "       "},  // the one character before the "x" is the left-out blank
        {"12x261 x 28.5", "      1"}, // right-aligned, not cut from the left
        {"1234567 x 1 x 2", "1234567"}, {"12345678 x 1 x 2", "2345678"}, {"x", "       "},
    };
    for (const auto& c : cases) {
        r.orbit = c.orbit;
        EXPECT_EQ(fieldKey(FieldId::Orbit, r), c.key) << c.orbit;
    }
}
