#include "base/dates.h"
#include "selection/dialogcontrols.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

ControlValue* Named(std::vector<ControlValue>& values, const std::string& name)
{
    for (ControlValue& v : values)
        if (v.name() == name)
            return &v;
    return nullptr;
}

} // namespace

TEST(DialogControls, DesignedValuesGiveTheDefaults)
{
    std::vector<ControlValue> values = MakeControlValues(SelectionFormControls());
    const Selectrecord s = SelectionFromControls(ControlPointers(values));
    EXPECT_EQ(s.Feldid, -1);
    EXPECT_EQ(s.Createid, SelectNew);
    EXPECT_EQ(s.Searchat, SearchStartsWith);
    EXPECT_TRUE(s.A_Satcat);
    EXPECT_FALSE(s.Exklude || s.Ignorgrossklein || s.Onlyfirst || s.Onlylast);
    EXPECT_EQ(values.size(), 14u);

    const FixedClock clock(2020, 6, 15);
    std::vector<ControlValue> day = MakeControlValues(DateeditControls());
    EXPECT_EQ(DateeditFromControls(ControlPointers(day)).date, EncodeDate(2020, 6, 15));
}

TEST(DialogControls, FoundByNameUnknownIgnoredMissingKeepDefaults)
{
    ControlValue liste("liste", ControlKind::ListBox), criterion("selection", ControlKind::ComboBox),
        stranger("nosuchcontrol", ControlKind::CheckBox);
    liste.setIndex(13);
    criterion.setText("Thor");
    stranger.setChecked(true);
    const Selectrecord s = SelectionFromControls({&stranger, &criterion, &liste});
    EXPECT_EQ(s.Feldid, 13);
    EXPECT_EQ(s.Kriterium, "Thor");
    EXPECT_TRUE(s.A_Satcat);

    ControlValue low("lowparam", ControlKind::ValidateEdit), choice("selection", ControlKind::RadioGroup);
    low.setNumber(200.0);
    choice.setIndex(7);
    const OrbitParameterParams o = OrbitParameterFromControls({&low, &choice});
    EXPECT_EQ(o.low, 200);
    EXPECT_EQ(o.high, 0);
    EXPECT_EQ(o.choice, 7);

    ControlValue start("startdate", ControlKind::DateTimePicker);
    start.setNumber(1e300); // no date: the designed value stays
    const FixedClock clock(2020, 6, 15);
    EXPECT_EQ(DateSelectionFromControls({&start}).startdate, EncodeDate(2020, 6, 15));
}

TEST(DialogControls, ScriptStepRoundTrip)
{
    const TempDir dir;
    const fs::path script = dir / "test.script";
    std::vector<ControlValue> recorded = MakeControlValues(SortOrbitFormControls());
    Named(recorded, "ListBox1")->setIndex(OrbitSortPeriod);
    Named(recorded, "upawards")->setChecked(true);
    ASSERT_TRUE(SaveControlStates(ControlPointers(recorded), script, "Schritt1"));

    std::vector<ControlValue> replayed = MakeControlValues(SortOrbitFormControls());
    ASSERT_TRUE(RestoreControlStates(ControlPointers(replayed), script, "Schritt1"));
    const SortOrbitParams p = SortOrbitFromControls(ControlPointers(replayed));
    EXPECT_EQ(p.choice, OrbitSortPeriod);
    EXPECT_TRUE(p.upawards);
}
