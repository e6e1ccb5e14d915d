#include "base/errors.h"
#include "record/fields.h"
#include "selection/fieldselection.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

Selectrecord PayloadStartsWith(const std::string& criterion, int mode)
{
    Selectrecord s;
    s.Kriterium = criterion;
    s.Feldid = FeldPayload;
    s.Createid = mode;
    return s;
}

} // namespace

TEST(SelectByField, FourModes)
{
    const Satzarray full = {Rec("Alpha", "S1", 1960), Rec("Beta", "S2", 1961), Rec("Alpha2", "S3", 1962),
                            Rec("Delta", "A4", 1963), Rec("Alpha", "A5", 1964)};
    const Satzarray current = {full[3], full[2], full[1]};
    struct Case {
        int mode;
        bool aSatcat;
        NameList expected;
    };
    const Case cases[] = {
        {SelectNew, true, {"Alpha", "Alpha2"}},
        {SelectNew, false, {"Alpha", "Alpha2", "Alpha"}},
        {SelectOr, true, {"Alpha", "Beta", "Alpha2", "Delta"}}, // no duplicate of Alpha2, in date order
        {SelectAnd, true, {"Alpha2"}},
        {SelectNotIn, true, {"Beta"}}, // the "A" record goes although it does not match
        {SelectNotIn, false, {"Beta", "Delta"}},
        {7, true, {"Delta", "Alpha2", "Beta"}}, // unknown mode: unchanged
    };
    for (const Case& c : cases) {
        Selectrecord s = PayloadStartsWith("Alpha", c.mode);
        s.A_Satcat = c.aSatcat;
        EXPECT_EQ(Names(SelectByField(full, current, s)), c.expected) << "mode " << c.mode;
    }
}

TEST(SelectByField, FamilyIgnoringCaseAndSecondaryPayloads)
{
    Satzarray full = {Rec("One", "S1", 1960, 1, 1), Secondary(Rec("Two", "S2", 1960, 1, 2)),
                      Rec("Three", "S3", 1960, 1, 3), Rec("Four", "S4", 1960, 1, 4)};
    full[0].Familie = "Thor-Delta";
    full[1].Familie = "Thor-Delta";
    full[2].Familie = "Atlas";
    full[3].Familie = "THOR";
    Selectrecord s;
    s.Kriterium = "Thor";
    s.Feldid = FeldFamilie;
    s.Ignorgrossklein = true;
    EXPECT_EQ(Names(SelectByField(full, {}, s)), (NameList{"One", "Two", "Four"}));
    s.Exklude = true;
    EXPECT_EQ(Names(SelectByField(full, {}, s)), (NameList{"One", "Four"}));
    s.Feldid = -1; // no field: an empty text, which only an empty criterion starts with
    EXPECT_TRUE(SelectByField(full, {}, s).empty());
    s.Kriterium = "";
    EXPECT_EQ(SelectByField(full, {}, s).size(), 3u);
    s.Kriterium = "^$";
    s.Searchat = SearchRegex;
    EXPECT_EQ(SelectByField(full, {}, s).size(), 3u);
}

TEST(SelectByField, PatternErrorsLeaveNoResult)
{
    const Satzarray full = {Rec("Alpha", "S1")};
    Selectrecord s = PayloadStartsWith("(", SelectNew);
    s.Searchat = SearchRegex;
    EXPECT_THROW(SelectByField(full, full, s), Error);
    s.Kriterium = "*********x";
    s.Searchat = SearchWildcard;
    EXPECT_THROW(SelectByField(full, full, s), Error);
}

TEST(NormaliseSelection, OneRecordPerSatcatTextInDateOrder)
{
    Satzarray t = {Rec("Late", "S9", 1990), Rec("Blank1", "", 1970),  Rec("Early", "S1", 1958),
                   Rec("Blank2", "", 1971), Rec("Again", "S9", 1980), Rec("Lower", "s9", 1985)};
    NormaliseSelection(t);
    // Equal texts keep one record (which one follows from the key sort); "s9 " differs from "S9 ".
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(Names(t).front(), "Early");
    for (std::size_t i = 1; i < t.size(); ++i)
        EXPECT_LE(t[i - 1].DecodeDate, t[i].DecodeDate);
    int blanks = 0, upper = 0;
    for (const Satztyp& r : t) {
        blanks += r.Satcat == " ";
        upper += r.Satcat == "S9 ";
    }
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(upper, 1);
}
