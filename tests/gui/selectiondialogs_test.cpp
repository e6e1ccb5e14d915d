#include "selectiondialogs_test.h"

#include "base/dates.h"
#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/tdateedit.h"
#include "dialogs/tdateselectionform.h"
#include "dialogs/torbitparameterselection.h"
#include "dialogs/tselectionform.h"
#include "dialogs/tsortingform.h"
#include "dialogs/tsortorbitform.h"
#include "qtext.h"
#include "selection/dialogcontrols.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace skyledger;

namespace {

void Click(QDialog& dialog, const QString& caption)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    QFAIL("no such button");
}

template <typename W> W* Child(QObject& parent, const char* name)
{
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("missing control %s", name);
    return w;
}

// The binding must list exactly the core's controls, in order and with their kinds and designed
// values, so that a script recorded here replays on the command line.
void CompareWithSpecs(QDialog& dialog, const std::vector<ControlSpec>& specs)
{
    const ControlBinding binding(&dialog);
    const ControlList& controls = binding.controls();
    QCOMPARE(controls.size(), specs.size());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const ControlSpec& spec = specs[i];
        const Control& control = *controls[i];
        QCOMPARE(control.name(), spec.name);
        QCOMPARE(control.kind(), spec.kind);
        switch (spec.kind) {
        case ControlKind::CheckBox: QCOMPARE(control.checked(), spec.checked); break;
        case ControlKind::RadioGroup:
        case ControlKind::ListBox: QCOMPARE(control.index(), spec.index); break;
        case ControlKind::ComboBox: QCOMPARE(control.text(), spec.text); break;
        case ControlKind::ValidateEdit:
        case ControlKind::DateTimePicker: QCOMPARE(control.number(), spec.number); break;
        default: break;
        }
    }
}

NameLists SomeNames()
{
    return {{"Atlas ", "Soyuz "}, {"Soyuz-U ", "Vostok-K "}, {"Russia ", "USA "}, {"Baikonur ", "Canaveral "}};
}

} // namespace

void SelectionDialogsTest::init()
{
    m_home = std::make_unique<test::TempDir>();
    SetRunFolders(DetermineFolders(m_home->path()));
}

void SelectionDialogsTest::cleanup()
{
    SetClock({});
    m_home.reset();
}

void SelectionDialogsTest::controlsAreTheOnesScriptsReplay()
{
    SetClock([] { return EncodeDate(2024, 5, 17) + 0.5; });
    Tselectionform selection(Language::English);
    CompareWithSpecs(selection, SelectionFormControls());
    Tdateselectionform dates;
    CompareWithSpecs(dates, DateSelectionFormControls());
    TDateedit day;
    CompareWithSpecs(day, DateeditControls());
    Tsortingform sorting(Language::English);
    CompareWithSpecs(sorting, SortingFormControls());
    TSortOrbitForm sortOrbit;
    CompareWithSpecs(sortOrbit, SortOrbitFormControls());
    Torbitparameterselection orbit;
    CompareWithSpecs(orbit, OrbitParameterSelectionControls());
}

void SelectionDialogsTest::selectionParamsComeFromTheControls()
{
    Tselectionform dialog(Language::English);
    QCOMPARE(Child<QListWidget>(dialog, "liste")->count(), 22);
    Child<QListWidget>(dialog, "liste")->setCurrentRow(5);
    Child<QComboBox>(dialog, "selection")->setEditText(QStringLiteral("Soyuz*"));
    Child<RadioGroup>(dialog, "searchmode")->setItemIndex(SearchWildcard);
    Child<RadioGroup>(dialog, "SelectionMode")->setItemIndex(SelectOr);
    Child<QCheckBox>(dialog, "ignorecase")->setChecked(true);
    const Selectrecord s = dialog.params();
    QCOMPARE(s.Feldid, 5);
    QCOMPARE(s.Kriterium, std::string("Soyuz*"));
    QCOMPARE(s.Searchat, int(SearchWildcard));
    QCOMPARE(s.Createid, int(SelectOr));
    QVERIFY(s.Ignorgrossklein);
    QVERIFY(s.A_Satcat);
    QVERIFY(!s.Exklude);
    QVERIFY(Child<QCheckBox>(dialog, "firstentry")->isHidden());
}

void SelectionDialogsTest::selectionStateHistoryAndListsSurviveARestart()
{
    {
        Tselectionform dialog(Language::English);
        dialog.setValueLists(SomeNames(), {"in Orbit ", "reentered "});
        QVERIFY(fs::exists(m_home->path() / "skyledger.lvfam"));
        Child<QListWidget>(dialog, "liste")->setCurrentRow(7);
        Child<QComboBox>(dialog, "selection")->setEditText(QStringLiteral("S0000?"));
        Child<RadioGroup>(dialog, "searchmode")->setItemIndex(SearchWildcard);
        Child<QCheckBox>(dialog, "asatcat")->setChecked(false);
        Click(dialog, QStringLiteral("OK"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.history(), QStringList{QStringLiteral("S0000?")});
    }
    WriteTextLines(RunFolders().orbitModeFile(), {"in Orbit ", "reentered "});
    {
        Tselectionform dialog(Language::English);
        const Selectrecord s = dialog.params();
        QCOMPARE(s.Feldid, 7);
        QCOMPARE(s.Kriterium, std::string("S0000?"));
        QCOMPARE(s.Searchat, int(SearchWildcard));
        QVERIFY(!s.A_Satcat);
        QCOMPARE(Child<QListWidget>(dialog, "lvnations")->item(1)->text(), QStringLiteral("USA "));
        QCOMPARE(Child<QListWidget>(dialog, "orbit")->count(), 2);
        // The history stays sorted; choosing from it or "Delete History" keeps the criterion.
        auto* box = Child<QComboBox>(dialog, "selection");
        box->setEditText(QStringLiteral("atlas"));
        QVERIFY(QMetaObject::invokeMethod(box, "textActivated", Q_ARG(QString, box->currentText())));
        QCOMPARE(dialog.history(), (QStringList{QStringLiteral("atlas"), QStringLiteral("S0000?")}));
        QCOMPARE(box->currentText(), QStringLiteral("atlas"));
        Click(dialog, QStringLiteral("Delete History"));
        QVERIFY(dialog.history().isEmpty());
        QCOMPARE(box->currentText(), QStringLiteral("atlas"));
        Click(dialog, QStringLiteral("Abbrechen"));
    }
    QCOMPARE(ReadTextLines(m_home->path() / "skyledger.such"), std::vector<std::string>{});
    const IniFile ini(SettingsFilePath());
    QCOMPARE(ini.readString("SelectionForm", "selection", ""), std::string("atlas"));
}

void SelectionDialogsTest::valueListClickFillsFieldAndCriterion()
{
    Tselectionform dialog(Language::English);
    dialog.setValueLists(SomeNames(), {"in Orbit ", "reentered "});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Focus alone chooses no field.
    Child<QListWidget>(dialog, "liste")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Child<QListWidget>(dialog, "liste")->hasFocus());
    QCOMPARE(dialog.params().Feldid, -1);
    const std::pair<const char*, int> lists[] = {
        {"lvfamilie", 13}, {"lvmodells", 14}, {"lvnations", 15}, {"spaceports", 16}, {"orbit", 18}};
    for (const auto& [name, field] : lists) {
        auto* list = Child<QListWidget>(dialog, name);
        QListWidgetItem* item = list->item(1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(dialog.params().Feldid, field);
        QCOMPARE(FromCp(dialog.params().Kriterium), item->text());
    }
    // Setting a list's row from code (a restore, a replayed script) is no click.
    Child<QListWidget>(dialog, "lvfamilie")->setCurrentRow(0);
    QCOMPARE(dialog.params().Feldid, 18);
    // Leaving the criterion box adds its text to the history.
    QVERIFY(dialog.history().isEmpty());
    auto* box = Child<QComboBox>(dialog, "selection");
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    Child<QListWidget>(dialog, "liste")->setFocus();
    QCOMPARE(dialog.history(), QStringList{QStringLiteral("reentered ")});
    dialog.reject();
}

void SelectionDialogsTest::dateSelectionKeepsItsDatesAndStaysInTheSpaceAge()
{
    const QDateTime end(QDate(1961, 4, 12), QTime(18, 30));
    {
        Tdateselectionform dialog;
        Child<QDateTimeEdit>(dialog, "startdate")->setDateTime(QDateTime(QDate(1961, 4, 12), QTime(9, 0)));
        Child<QDateTimeEdit>(dialog, "enddate")->setDateTime(end);
        Child<RadioGroup>(dialog, "SelectionMode")->setItemIndex(SelectNotIn);
        Child<QCheckBox>(dialog, "isreentrydate")->setChecked(true);
        const DateSelectParams p = dialog.params();
        QCOMPARE(p.startdate, EncodeDate(1961, 4, 12) + 0.375);
        QCOMPARE(p.enddate, ToDayNumber(end));
        QCOMPARE(p.mode, int(SelectNotIn));
        QVERIFY(p.isreentrydate);
        QVERIFY(!p.exclude);
        Click(dialog, QStringLiteral("1.Jan"));
        Click(dialog, QStringLiteral("31. Dec"));
        QCOMPARE(Child<QDateTimeEdit>(dialog, "startdate")->date(), QDate(1961, 1, 1));
        QCOMPARE(Child<QDateTimeEdit>(dialog, "enddate")->dateTime(), QDateTime(QDate(1961, 12, 31), QTime(18, 30)));
        Click(dialog, QStringLiteral("&Cancel"));
    }
    const IniFile ini(SettingsFilePath());
    QCOMPARE(ini.readFloat("Einstellungen", "Startdate", 0), EncodeDate(1961, 1, 1) + 0.375);
    Tdateselectionform dialog;
    QCOMPARE(dialog.params().enddate, EncodeDate(1961, 12, 31) + 18.5 / 24);
    QCOMPARE(dialog.params().mode, int(SelectNotIn));
    Child<QDateTimeEdit>(dialog, "enddate")->setDate(QDate(1950, 3, 1));
    QCOMPARE(Child<QDateTimeEdit>(dialog, "enddate")->date(), QDate(1957, 10, 4));
}

void SelectionDialogsTest::dayDialogStartsToday()
{
    SetClock([] { return EncodeDate(2024, 10, 4) + 0.75; });
    TDateedit dialog;
    QCOMPARE(dialog.params().date, EncodeDate(2024, 10, 4));
    Child<QDateTimeEdit>(dialog, "SelectedDate")->setDate(QDate(1957, 10, 4));
    Child<QCheckBox>(dialog, "exclude")->setChecked(true);
    QCOMPARE(dialog.params().date, EncodeDate(1957, 10, 4));
    QVERIFY(dialog.params().exclude);
    dialog.setToday();
    QCOMPARE(dialog.params().date, EncodeDate(2024, 10, 4));
}

void SelectionDialogsTest::sortingRemembersCancelAndItsField()
{
    {
        Tsortingform dialog(Language::German);
        QCOMPARE(Child<QListWidget>(dialog, "liste")->item(5)->text(), QStringLiteral("Nutzlast"));
        QVERIFY(!dialog.Nosort());
        QCOMPARE(dialog.params().fieldId, -1);
        Child<QListWidget>(dialog, "liste")->setCurrentRow(15);
        Click(dialog, QStringLiteral("&Cancel"));
        QVERIFY(dialog.Nosort());
        dialog.close(); // the close button repeats the last decision
        QVERIFY(dialog.Nosort());
        Click(dialog, QStringLiteral("OK"));
        QVERIFY(!dialog.Nosort());
        dialog.reject();
        QVERIFY(!dialog.Nosort());
    }
    const Tsortingform dialog(Language::English);
    QCOMPARE(dialog.params().fieldId, 15);
}

void SelectionDialogsTest::orbitDialogsGiveTheirParams()
{
    {
        Torbitparameterselection dialog;
        Child<QSpinBox>(dialog, "lowparam")->setValue(300);
        Child<QSpinBox>(dialog, "highparam")->setValue(1000);
        Child<RadioGroup>(dialog, "selection")->setItemIndex(QuantityBetweenPerigeeAndApogee);
        Click(dialog, QStringLiteral("&Ok"));
    }
    const Torbitparameterselection dialog;
    const OrbitParameterParams p = dialog.params();
    QCOMPARE(p.low, std::int64_t(300));
    QCOMPARE(p.high, std::int64_t(1000));
    QCOMPARE(p.choice, int(QuantityBetweenPerigeeAndApogee));

    TSortOrbitForm sort;
    QCOMPARE(sort.params().choice, -1);
    Child<QListWidget>(sort, "ListBox1")->setCurrentRow(4);
    Child<QCheckBox>(sort, "upawards")->setChecked(true);
    QCOMPARE(sort.params().choice, 4);
    QVERIFY(sort.params().upawards);
}
