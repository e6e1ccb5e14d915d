/*
 * Tests that dialog control values turn into selection, orbit-parameter, date and sort parameters.
 * The designed values from a form description give the defaults, and controls are matched by name
 * whatever their order. Control states saved to a script file and restored into fresh controls
 * give the same parameters again. Each test builds ControlValue objects, passes pointers to them
 * to a ...FromControls function and checks the fields of the result.
 */
#include "base/codes.h"
#include "base/dates.h"
#include "selection/dialogcontrols.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Linear search by name that returns nullptr when no control has the name, so callers dereference
// it only for names the form description is known to hold.
ControlValue* namedValue(std::vector<ControlValue>& values, const std::string& name)
{
    for (ControlValue& v : values)
        if (v.name() == name)
            return &v;
    return nullptr;
}

} // namespace

TEST(DialogControls, DesignedValuesGiveTheDefaults)
{
    std::vector<ControlValue> values = makeControlValues(selectionFormControls());
    const FieldCriterion s = selectionFromControls(controlPointers(values));
    EXPECT_FALSE(s.field);
    EXPECT_EQ(s.mode, SelectionMode::New);
    EXPECT_EQ(s.searchMode, SearchMode::StartsWith);
    EXPECT_TRUE(s.excludeASatcat);
    EXPECT_FALSE(s.excludeMultiple || s.ignoreCase || s.onlyFirst || s.onlyLast);
    EXPECT_EQ(values.size(), 14u);

    // The expected designed date of the specific-day form is the fixed clock's day, 2020-06-15, so
    // the clock is set before the day controls are built.
    const FixedClock clock(2020, 6, 15);
    std::vector<ControlValue> day = makeControlValues(specificDayControls());
    EXPECT_EQ(specificDayFromControls(controlPointers(day)).date, encodeDate(2020, 6, 15));
}

TEST(DialogControls, FoundByNameUnknownIgnoredMissingKeepDefaults)
{
    ControlValue liste("liste", ControlKind::ListBox), criterion("selection", ControlKind::ComboBox),
        stranger("nosuchcontrol", ControlKind::CheckBox);
    liste.setIndex(13);
    criterion.setText("Thor");
    stranger.setChecked(true);
    // The pointers come in an order unlike the form's and include a control with an unknown name.
    // The result shows that fields are picked by name, the stranger is ignored, and excludeASatcat
    // keeps its true default because no control set it.
    const FieldCriterion s = selectionFromControls({&stranger, &criterion, &liste});
    EXPECT_EQ(s.field, FieldId::Family);
    EXPECT_EQ(s.text, "Thor");
    EXPECT_TRUE(s.excludeASatcat);

    ControlValue low("lowparam", ControlKind::ValidateEdit), choice("selection", ControlKind::RadioGroup);
    low.setNumber(200.0);
    choice.setIndex(7);
    // Only low and selection are given, so high stays 0 and index 7 maps to
    // BetweenPerigeeAndApogee.
    const OrbitParameterParams o = orbitParameterFromControls({&low, &choice});
    EXPECT_EQ(o.low, 200);
    EXPECT_EQ(o.high, 0);
    EXPECT_EQ(o.choice, OrbitQuantity::BetweenPerigeeAndApogee);

    ControlValue start("startdate", ControlKind::DateTimePicker);
    start.setNumber(1e300); // no date: the designed value stays
    const FixedClock clock(2020, 6, 15);
    EXPECT_EQ(dateSelectionFromControls({&start}).startDate, encodeDate(2020, 6, 15));
}

TEST(DialogControls, ScriptStepRoundTrip)
{
    const TempDir dir;
    const fs::path script = dir / "test.script";
    std::vector<ControlValue> recorded = makeControlValues(sortOrbitFormControls());
    // ListBox1 holds the sort choice as its code, and upawards becomes the ascending flag of the
    // SortOrbitParams read back below.
    namedValue(recorded, "ListBox1")->setIndex(toCode(OrbitSortChoice::Period));
    namedValue(recorded, "upawards")->setChecked(true);
    // The step name Schritt1 keys the saved states, and restoring under the same name into a fresh
    // set of controls must reproduce both values.
    ASSERT_TRUE(saveControlStates(controlPointers(recorded), script, "Schritt1"));

    std::vector<ControlValue> replayed = makeControlValues(sortOrbitFormControls());
    ASSERT_TRUE(restoreControlStates(controlPointers(replayed), script, "Schritt1"));
    const SortOrbitParams p = sortOrbitFromControls(controlPointers(replayed));
    EXPECT_EQ(p.choice, OrbitSortChoice::Period);
    EXPECT_TRUE(p.ascending);
}
