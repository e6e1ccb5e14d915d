/*
 * Tests selectByField and normaliseSelection. selectByField picks records of a full table whose
 * chosen field matches a criterion and combines them with the current selection according to a
 * mode. normaliseSelection keeps one record per satcat text, in date order. The cases cover the
 * four selection modes and an unknown one, case-insensitive family matching, leaving out secondary
 * payloads, a missing field, and pattern errors that throw.
 */
#include "base/codes.h"
#include "base/errors.h"
#include "record/fields.h"
#include "selection/fieldselection.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Sets only text, field and mode, leaving searchMode and every flag at the FieldCriterion
// defaults.
FieldCriterion payloadStartsWith(const std::string& criterion, SelectionMode mode)
{
    FieldCriterion s;
    s.text = criterion;
    s.field = FieldId::Payload;
    s.mode = mode;
    return s;
}

} // namespace

TEST(SelectByField, FourModes)
{
    const LaunchTable full = {rec("Alpha", "S1", 1960), rec("Beta", "S2", 1961), rec("Alpha2", "S3", 1962),
                              rec("Delta", "A4", 1963), rec("Alpha", "A5", 1964)};
    // current holds Delta, Alpha2 and Beta in that order. The unknown-mode case returns it
    // unchanged, order included.
    const LaunchTable current = {full[3], full[2], full[1]};
    struct Case {
        SelectionMode mode;
        bool aSatcat;
        NameList expected;
    };
    // With excludeASatcat, Alpha (A5) drops out of the matches, leaving Alpha and Alpha2 from
    // full. Or joins these with current and gives date order: Alpha 1960, Beta 1961, Alpha2 1962,
    // Delta 1963, so Delta stays although its satcat starts with A. And keeps only Alpha2, the one
    // match also in current.
    const Case cases[] = {
        {SelectionMode::New, true, {"Alpha", "Alpha2"}},
        {SelectionMode::New, false, {"Alpha", "Alpha2", "Alpha"}},
        {SelectionMode::Or, true, {"Alpha", "Beta", "Alpha2", "Delta"}}, // no duplicate of Alpha2, in date order
        {SelectionMode::And, true, {"Alpha2"}},
        {SelectionMode::NotIn, true, {"Beta"}}, // the "A" record goes although it does not match
        {SelectionMode::NotIn, false, {"Beta", "Delta"}},
        {fromCode<SelectionMode>(7), true, {"Delta", "Alpha2", "Beta"}}, // unknown mode: unchanged
    };
    for (const Case& c : cases) {
        FieldCriterion s = payloadStartsWith("Alpha", c.mode);
        s.excludeASatcat = c.aSatcat;
        EXPECT_EQ(payloadNames(selectByField(full, current, s)), c.expected) << "mode " << toCode(c.mode);
    }
}

TEST(SelectByField, FamilyIgnoringCaseAndSecondaryPayloads)
{
    // Two has no launch designation, which makes it secondary, and excludeMultiple drops it below.
    // ignoreCase lets "Thor" match "Thor-Delta" and "THOR" but not "Atlas".
    LaunchTable full = {rec("One", "S1", 1960, 1, 1), asSecondary(rec("Two", "S2", 1960, 1, 2)),
                        rec("Three", "S3", 1960, 1, 3), rec("Four", "S4", 1960, 1, 4)};
    full[0].family = "Thor-Delta";
    full[1].family = "Thor-Delta";
    full[2].family = "Atlas";
    full[3].family = "THOR";
    FieldCriterion s;
    s.text = "Thor";
    s.field = FieldId::Family;
    s.ignoreCase = true;
    EXPECT_EQ(payloadNames(selectByField(full, {}, s)), (NameList{"One", "Two", "Four"}));
    s.excludeMultiple = true;
    EXPECT_EQ(payloadNames(selectByField(full, {}, s)), (NameList{"One", "Four"}));
    s.field = std::nullopt; // no field: an empty text, which only an empty criterion starts with
    EXPECT_TRUE(selectByField(full, {}, s).empty());
    s.text = "";
    // An empty text matches every record. The count is three because excludeMultiple still drops
    // the secondary record.
    EXPECT_EQ(selectByField(full, {}, s).size(), 3u);
    s.text = "^$";
    s.searchMode = SearchMode::Regex;
    // The regex ^$ matches only an empty text, and with no field every record gives one, so the
    // count is again three.
    EXPECT_EQ(selectByField(full, {}, s).size(), 3u);
}

TEST(SelectByField, PatternErrorsLeaveNoResult)
{
    const LaunchTable full = {rec("Alpha", "S1")};
    FieldCriterion s = payloadStartsWith("(", SelectionMode::New);
    s.searchMode = SearchMode::Regex;
    // An unbalanced "(" is not a valid regular expression.
    EXPECT_THROW(selectByField(full, full, s), Error);
    s.text = "*********x";
    s.searchMode = SearchMode::Wildcard;
    // The nine "*" are more than the eight pending "*" the wildcard matcher allows.
    EXPECT_THROW(selectByField(full, full, s), Error);
}

TEST(NormaliseSelection, OneRecordPerSatcatTextInDateOrder)
{
    LaunchTable t = {rec("Late", "S9", 1990), rec("Blank1", "", 1970),  rec("Early", "S1", 1958),
                     rec("Blank2", "", 1971), rec("Again", "S9", 1980), rec("Lower", "s9", 1985)};
    // Blank1 and Blank2 share the satcat " ", and Late and Again share "S9 ". The six records
    // become four: one blank, one S9, Lower with "s9 ", and Early with "S1 ".
    normaliseSelection(t);
    // Equal texts keep one record (which one follows from the key sort); "s9 " differs from "S9 ".
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(payloadNames(t).front(), "Early");
    for (std::size_t i = 1; i < t.size(); ++i)
        EXPECT_LE(t[i - 1].dayNumber, t[i].dayNumber);
    int blanks = 0, upper = 0;
    for (const LaunchRecord& r : t) {
        blanks += r.satcat == " ";
        upper += r.satcat == "S9 ";
    }
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(upper, 1);
}
