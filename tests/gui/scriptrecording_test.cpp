// A script recorded through the desktop program's dialogs on the 2017 log; it is kept as a
// fixture (tests/data/scripts/gui-2017.script) that the command line replays on the 2020 log.
#include "binding/controlbinding.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/sortdialog.h"
#include "io/recordfile.h"
#include "session/steps.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

using namespace skyledger;

class ScriptRecordingTest : public QObject {
    Q_OBJECT

private slots:
    void recordsFourKindsOfSteps()
    {
        // The real 2017 log lives outside the project, so the test is skipped where it is absent.
        const fs::path log = test::sharedData("skyledger-2017.txt");
        if (!fs::exists(log))
            QSKIP("the real logs are not beside the project");
        // The clock is fixed so that anything derived from the current date is the same in the
        // recorded script on every run.
        test::FixedClock clock(2020, 2, 15);
        test::TempDir home;
        const Folders folders = determineFolders(home.path());
        Session session(folders);
        CollectingSink sink;
        session.importLaunchLog(log, test::sampleData("satcat.txt"), sink);
        SelectionCommands commands(session);
        ScriptRecorder recorder(home / "skyledgerscript.script");
        // Records the command just run. A dialog step stores the dialog's bound controls, while a
        // step without a dialog (null) stores an empty control list.
        auto add = [&](QObject* dialog) {
            std::unique_ptr<ControlBinding> binding;
            ControlList controls;
            if (dialog) {
                binding = std::make_unique<ControlBinding>(dialog);
                controls = binding->controls();
            }
            // An OnlyLast step stores its count, 50 here. Every other step stores the command's
            // last answer.
            const long number =
                commands.lastStepKind() == StepKind::OnlyLast ? commands.lastCount() : commands.lastAnswer();
            recorder.addStep(commands.lastStepKind(), controls, number);
        };

        FieldSelectionDialog selection(folders, Language::English);
        selection.findChild<QListWidget*>(QStringLiteral("liste"))->setCurrentRow(fieldIndex(FieldId::Family));
        selection.findChild<QComboBox*>(QStringLiteral("selection"))->setEditText(QStringLiteral("R-7"));
        // Each command runs before `add`, so lastStepKind and the stored number belong to the step
        // just performed.
        commands.selectByField(selection.params());
        add(&selection);
        commands.onlySuccesses(SuccessChoice::Successes);
        add(nullptr);
        SortDialog sorting(folders, Language::English);
        sorting.findChild<QListWidget*>(QStringLiteral("liste"))->setCurrentRow(fieldIndex(FieldId::Payload));
        commands.sortByField(sorting.params());
        add(&sorting);
        commands.onlyLast(50);
        add(nullptr);
        commands.excludeSecondaryPayloads();
        add(nullptr);
        // The five commands give exactly five recorded steps.
        QCOMPARE(recorder.steps(), 5);
        // After onlyLast(50), the selection must be non-empty and hold at most 50 records.
        QVERIFY(!session.currentSelection().empty() && session.currentSelection().size() <= 50);

        recorder.save(home / "gui.script");
        // The check marker and the recorded values are what the command line reads back.
        const IniFile script(home / "gui.script");
        // Steps are numbered from 1 in sections "Schritt1", "Schritt2", and so on. Step 1 is the
        // field selection and step 3 the sort. Step 4 is onlyLast, whose stored count must read
        // back as 50.
        QCOMPARE(script.readInteger("Steps", "Schrittzahl", 0), 5L);
        QCOMPARE(script.readString("Schritt1", "selection", ""), std::string("R-7"));
        QCOMPARE(script.readInteger("Schritt1", "liste", -1), static_cast<long>(FieldId::Family));
        QCOMPARE(script.readInteger("Schritt3", "liste", -1), static_cast<long>(FieldId::Payload));
        QCOMPARE(readStepCount(script, 4, 0), 50L);
        const std::string recorded = readFileBytes(home / "gui.script");
        // compareGolden returns an empty string on a match. Comparing against an empty QString
        // makes any difference message show in the failure output.
        QCOMPARE(QString::fromStdString(test::compareGolden("scripts/gui-2017.script", recorded)), QString());
    }
};

QTEST_MAIN(ScriptRecordingTest)
#include "scriptrecording_test.moc"
