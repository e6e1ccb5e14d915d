/*
 * Tests SelectionCommands steps and the script recorder and replayer against the mini log.
 * satcats() lists the trimmed catalogue numbers of the current selection in order, and every test
 * compares against it. The tests show that commands record their step kind and keep the selection
 * when they fail, and that a recorded script replays to the same selection. They also show that
 * malformed scripts replay as far as they can, and how settings and script backups are written and
 * used.
 */
#include "base/strings.h"
#include "io/launchreader.h"
#include "io/recordfile.h"
#include "session/steps.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

class Steps : public ::testing::Test {
protected:
    void SetUp() override
    {
        CollectingSink sink;
        saveRecordFile(home / "launch.ldbf",
                       readLaunchLines(readTextLines(test::testData("mini-log.txt")), sink).records);
        session.loadStartupData(sink);
    }
    std::vector<std::string> satcats() const
    {
        std::vector<std::string> out;
        for (const LaunchRecord& r : session.currentSelection())
            out.push_back(std::string(trimmed(r.satcat)));
        return out;
    }
    test::FixedClock clock{2020, 2, 1};
    test::TempDir home;
    Session session{determineFolders(home.path())};
    // Declared after the session, so it is constructed once the session exists.
    SelectionCommands commands{session};
};

// A linear search by control name that returns nullptr when the name is absent, so tests
// dereference it only for names the form is known to have.
ControlValue* find(std::vector<ControlValue>& values, std::string_view name)
{
    for (ControlValue& v : values)
        if (v.name() == name)
            return &v;
    return nullptr;
}

} // namespace

TEST_F(Steps, CommandsRecordTheirStepAndKeepTheSelectionOnErrors)
{
    FieldCriterion select;
    select.field = FieldId::Family;
    select.text = "Thor";
    commands.selectByField(select);
    EXPECT_EQ(commands.lastStepKind(), StepKind::SelectByField);
    EXPECT_EQ(satcats(), (std::vector<std::string>{"S00057", "S00062"})); // "A" SATCATs left out

    commands.excludeSecondaryPayloads();
    EXPECT_EQ(commands.lastStepKind(), StepKind::ExcludeSecondary);
    EXPECT_EQ(satcats(), std::vector<std::string>{"S00057"});

    // An invalid regular expression throws, and both the selection and the last step kind stay as
    // they were.
    select.searchMode = SearchMode::Regex;
    select.text = "(";
    EXPECT_THROW(commands.selectByField(select), Error);
    EXPECT_EQ(satcats(), std::vector<std::string>{"S00057"});
    EXPECT_EQ(commands.lastStepKind(), StepKind::ExcludeSecondary);

    // After restoring the full table, onlyLast(2) keeps the last two records and records 2 as its
    // count.
    session.restoreTable();
    commands.onlyLast(2);
    EXPECT_EQ(commands.lastStepKind(), StepKind::OnlyLast);
    EXPECT_EQ(commands.lastCount(), 2);
    EXPECT_EQ(satcats(), (std::vector<std::string>{"S00070", "S99999"}));
}

TEST_F(Steps, ARecordedScriptReplaysToTheSameSelection)
{
    // Record: a field selection, "Only Sucesses", a sort and "Only last 2" — as the desktop
    // program would, with the dialog's controls.
    ScriptRecorder recorder(home / "skyledgerscript.script");
    // The controls are set as the dialog would set them: the list index of the Satcat field and
    // the text "S". The selection is then built from those controls, and the recorder stores the
    // step kind and control values with an answer of 0.
    std::vector<ControlValue> selection = makeControlValues(selectionFormControls());
    find(selection, "liste")->setIndex(fieldIndex(FieldId::Satcat));
    find(selection, "selection")->setText("S");
    commands.selectByField(selectionFromControls(controlPointers(selection)));
    recorder.addStep(commands.lastStepKind(), controlPointers(selection), 0);
    commands.onlySuccesses(SuccessChoice::Successes);
    // This step has no controls; its answer is recorded instead.
    recorder.addStep(commands.lastStepKind(), {}, commands.lastAnswer());
    std::vector<ControlValue> sorting = makeControlValues(sortingFormControls());
    find(sorting, "liste")->setIndex(fieldIndex(FieldId::Payload));
    commands.sortByField(sortingFromControls(controlPointers(sorting)));
    recorder.addStep(commands.lastStepKind(), controlPointers(sorting), 0);
    commands.onlyLast(2);
    // onlyLast stores its count as the step's number.
    recorder.addStep(commands.lastStepKind(), {}, commands.lastCount());
    recorder.addStep(StepKind::OrbitXY, {}, 0); // recorded, skipped on replay
    recorder.save(home / "four.script");
    const std::vector<std::string> byHand = satcats();
    EXPECT_EQ(byHand.size(), 2u);

    // The replay starts from the full table, like the hand-run steps above.
    session.restoreTable();
    StoredScriptDialogs dialogs(session.folders().settingsFile());
    CollectingSink sink;
    SelectionCommands replay(session);
    replayScript(home / "four.script", session, replay, dialogs, sink);
    EXPECT_TRUE(sink.errors.empty());
    EXPECT_EQ(satcats(), byHand);
}

TEST_F(Steps, BadScriptsReplayWhatTheyCan)
{
    CollectingSink sink;
    StoredScriptDialogs dialogs(session.folders().settingsFile());
    // An empty selection beforehand shows that even an unreadable script restores the full table.
    session.setCurrentSelection({});
    // No "Steps" section: only the table restore.
    writeFileAtomic(home / "garbage.script", std::string("\x01\x02 not an ini [", 16));
    replayScript(home / "garbage.script", session, commands, dialogs, sink);
    EXPECT_EQ(session.currentSelection().size(), session.fullTable().size());

    // Step 1 names an unknown control and a step kind that does not exist; step 2 fails with its
    // message; step 3 still runs; step 4 is not counted.
    writeTextLines(home / "odd.script", {"[Steps]", "Schrittzahl=3", "Number1=0", "Number2=3", "Number3=6", "Number4=5",
                                         "[Schritt1]", "SektionVorhanden=1", "nosuchcontrol=7", "liste=7",
                                         "selection=A", "[Schritt3]", "Number3=1", "[Check]", "WroteSuccesful=1"});
    replayScript(home / "odd.script", session, commands, dialogs, sink);
    // Exactly one error is reported, from step 2, and the replay goes on after it.
    EXPECT_EQ(sink.errors, std::vector<std::string>{"No Records selected!"});
    EXPECT_EQ(satcats(), std::vector<std::string>{"S99999"}); // an empty selection counts as the table

    // A missing script file throws instead of being reported through the sink.
    EXPECT_THROW(replayScript(home / "missing.script", session, commands, dialogs, sink), Error);
}

TEST_F(Steps, AScriptSavedInTheCommonFolderLeavesTheSettingsBackupAlone)
{
    // Settings with their backup, as every start leaves them.
    const fs::path settings = session.folders().settingsFile();
    // Saving and then restoring once leaves a settings file and a backup with identical contents.
    ControlValue german("OutputinGerman", ControlKind::MenuItem);
    german.setChecked(true);
    ASSERT_TRUE(saveControlStates({&german}, settings, "skyledgerkonvert"));
    ASSERT_TRUE(restoreControlStates({&german}, settings, "skyledgerkonvert"));
    const std::string settingsText = readFileBytes(settings);
    ASSERT_EQ(readFileBytes(session.folders().settingsBackup()), settingsText);

    // "Save Script" offers skyledger.script in the script folder, by default the common folder.
    ScriptRecorder recorder(home / "skyledgerscript.script");
    std::vector<ControlValue> selection = makeControlValues(selectionFormControls());
    find(selection, "liste")->setIndex(fieldIndex(FieldId::Satcat));
    find(selection, "selection")->setText("S0007");
    recorder.addStep(StepKind::SelectByField, controlPointers(selection), 0);
    const fs::path script = home / "skyledger.script";
    // Saving the script also leaves a .bak copy of it next to the script, as checked below.
    recorder.save(script);

    StoredScriptDialogs dialogs(settings);
    CollectingSink sink;
    replayScript(script, session, commands, dialogs, sink);
    EXPECT_EQ(satcats(), std::vector<std::string>{"S00070"});
    // Replaying the script does not rewrite the settings backup.
    EXPECT_EQ(readFileBytes(session.folders().settingsBackup()), settingsText);
    EXPECT_EQ(readFileBytes(home / "skyledger.script.bak"), readFileBytes(script));

    // Settings later found without their marker come back from their own backup.
    IniFile damaged(settings);
    // Erasing the Check section removes the settings file's marker; restoreControlStates then
    // takes the states and the whole file back from the backup.
    damaged.eraseSection("Check");
    damaged.save();
    german.setChecked(false);
    EXPECT_TRUE(restoreControlStates({&german}, settings, "skyledgerkonvert"));
    EXPECT_TRUE(german.checked());
    EXPECT_EQ(readFileBytes(settings), settingsText);
}

TEST_F(Steps, AHandWrittenScriptIsReplayedAsItStandsNotReplacedByABackup)
{
    const fs::path script = home / "hand.script";
    // A hand-written script has no Check section.
    writeTextLines(script, {"[Steps]", "Schrittzahl=1", "Number1=0", "[Schritt1]", "SektionVorhanden=1", "liste=7",
                            "selection=S0007"});
    const std::string written = readFileBytes(script);
    // Older backups of an earlier version of the script, under both names a backup has had.
    const std::vector<std::string> older = {
        "[Steps]", "Schrittzahl=1",   "Number1=0", "[Schritt1]",      "SektionVorhanden=1",
        "liste=7", "selection=S9999", "[Check]",   "WroteSuccesful=1"};
    // Both backups select S9999, so a replay that used either of them would end on another record
    // than the script's S0007.
    writeTextLines(home / "hand.bak", older);
    writeTextLines(home / "hand.script.bak", older);

    StoredScriptDialogs dialogs(session.folders().settingsFile());
    CollectingSink sink;
    replayScript(script, session, commands, dialogs, sink);
    EXPECT_EQ(satcats(), std::vector<std::string>{"S00070"});
    EXPECT_EQ(readFileBytes(script), written);
    // Exactly one info names hand.script.bak as left unused; hand.bak is not mentioned in it, and
    // the script file itself is left unchanged.
    ASSERT_EQ(sink.infos.size(), 1u);
    EXPECT_NE(sink.infos[0].find("hand.script.bak was left unused"), std::string::npos) << sink.infos[0];
    EXPECT_TRUE(sink.errors.empty());
}
