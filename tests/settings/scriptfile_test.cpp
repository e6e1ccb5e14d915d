/*
 * Tests recording script steps into an INI file and reading them back. Each added step stores its
 * kind code under "Number<n>" in "Steps" and the dialog's controls in its own "Schritt<n>"
 * section. Replay reads only the counted steps.
 */
#include "settings/scriptfile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(ScriptFile, RecordsStepsAndSavesACopy)
{
    test::TempDir dir;
    ScriptRecorder recorder(dir / "skyledgerscript.script");
    ControlValue criterion("selection", ControlKind::ComboBox);
    criterion.setText("Soyuz*");
    const ControlList dialog{&criterion};

    // addStep returns the new step's 1-based number. Its third argument is a count stored with the
    // step and read back with readStepCount.
    EXPECT_EQ(recorder.addStep(StepKind::SelectByField, dialog, 0), 1);
    EXPECT_EQ(recorder.addStep(StepKind::OnlyLast, {}, 10), 2);
    EXPECT_EQ(recorder.addStep(StepKind::OrbitXY, {}, 0), 3);
    recorder.save(dir / "mine.script");

    const IniFile script(dir / "mine.script");
    EXPECT_EQ(script.readInteger("Steps", "Schrittzahl", 0), 3);
    EXPECT_EQ(script.readInteger("Steps", "Number1", -1), 0);
    EXPECT_EQ(script.readInteger("Steps", "Number2", -1), 6);
    EXPECT_EQ(script.readInteger("Steps", "Number3", -1), 13);
    EXPECT_TRUE(script.readBool("Schritt1", "SektionVorhanden", false));
    EXPECT_EQ(script.readString("Schritt1", "selection", ""), "Soyuz*");
    EXPECT_EQ(readStepCount(script, 2, 0), 10);
    EXPECT_EQ(script.readInteger("Check", "WroteSuccesful", 0), 1);

    // Starting a new script deletes the working file and resets the step count to zero.
    recorder.newScript();
    EXPECT_FALSE(fs::exists(dir / "skyledgerscript.script"));
    EXPECT_EQ(recorder.steps(), 0);
    EXPECT_EQ(recorder.addStep(StepKind::ExcludeSecondary, {}, 0), 1);
}

TEST(ScriptFile, ReplaysOnlyTheCountedStepsAndMarksBadKinds)
{
    // "Schrittzahl" says two steps, so "Number3" is never read. "Number2" does not parse and gives
    // the Missing kind.
    const IniFile script = IniFile::fromText("[Steps]\r\nSchrittzahl=2\r\nNumber1=4\r\nNumber2=x\r\nNumber3=5\r\n");
    const std::vector<ScriptStep> steps = readScriptSteps(script);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, StepKind::SortByField);
    EXPECT_EQ(steps[1].kind, StepKind::Missing);
    // Text with no "Steps" section gives no steps.
    EXPECT_TRUE(readScriptSteps(IniFile::fromText("garbage\x01\x02")).empty());
    // A step with no stored count yields the given default.
    EXPECT_EQ(readStepCount(script, 7, 42), 42);
}
