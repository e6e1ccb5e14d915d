/*
 * Tests the launch selection and sorting dialogs in two ways. First, each dialog's ControlBinding
 * must list exactly the control specs the core uses to replay scripts. Second, params() must
 * follow the current widget state, and state, history and value lists must survive into a new
 * dialog instance through files in the home folder. init gives every slot a fresh temporary home
 * and default run settings, and cleanup removes any fixed clock before deleting the home. Controls
 * are reached by object name and buttons by their exact caption.
 */
#include "base/codes.h"
#include "selectiondialogs_test.h"

#include "base/dates.h"
#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/specificdaydialog.h"
#include "dialogs/dateselectiondialog.h"
#include "dialogs/orbitselectiondialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/sortdialog.h"
#include "dialogs/orbitsortdialog.h"
#include "render/qtext.h"
#include "selection/dialogcontrols.h"
#include "settings/inifile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace skyledger;

namespace {

void clickButton(QDialog& dialog, const QString& caption)
{
    // The caption must match exactly, mnemonic "&" included, so "&Cancel" and "OK" are matched as
    // written. The first match is clicked.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    // QFAIL only returns from this helper; the calling test goes on after recording the failure.
    QFAIL("no such button");
}

template <typename W> W* childWidget(QObject& parent, const char* name)
{
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    // A missing control aborts the whole test run via qFatal, since there is no widget to return.
    if (!w)
        qFatal("missing control %s", name);
    return w;
}

// The binding must list exactly the core's controls, in order and with their kinds and designed
// values, so that a script recorded here replays on the command line.
void compareWithSpecs(QDialog& dialog, const std::vector<ControlSpec>& specs)
{
    // Beyond name and kind, only the value that matters for a control's kind is compared; kinds
    // not listed check name and kind only.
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

NameLists someNames()
{
    // These are four value lists, filled into the family, model, nation and spaceport lists in
    // that order; the second nation entry is therefore "USA ". The trailing spaces are kept and
    // compared as they are.
    return {{"Atlas ", "Soyuz "}, {"Soyuz-U ", "Vostok-K "}, {"Russia ", "USA "}, {"Baikonur ", "Canaveral "}};
}

} // namespace

void SelectionDialogsTest::init()
{
    m_home = std::make_unique<test::TempDir>();
    m_folders = determineFolders(m_home->path());
    // Run settings go back to their defaults for each test.
    m_settings = RunSettings{};
}

void SelectionDialogsTest::cleanup()
{
    // Clears the clock that some tests fix, so later tests see the real date again.
    setClock({});
    m_home.reset();
}

void SelectionDialogsTest::controlsAreTheOnesScriptsReplay()
{
    // The clock is fixed so that any date values the dialogs start with are the same on every run.
    setClock([] { return encodeDate(2024, 5, 17) + 0.5; });
    FieldSelectionDialog selection(m_folders, Language::English);
    compareWithSpecs(selection, selectionFormControls());
    DateSelectionDialog dates(m_folders);
    compareWithSpecs(dates, dateSelectionFormControls());
    SpecificDayDialog day(m_folders);
    compareWithSpecs(day, specificDayControls());
    SortDialog sorting(m_folders, Language::English);
    compareWithSpecs(sorting, sortingFormControls());
    OrbitSortDialog sortOrbit;
    compareWithSpecs(sortOrbit, sortOrbitFormControls());
    OrbitSelectionDialog orbit(m_folders);
    compareWithSpecs(orbit, orbitParameterSelectionControls());
}

void SelectionDialogsTest::selectionParamsComeFromTheControls()
{
    FieldSelectionDialog dialog(m_folders, Language::English);
    // There are 22 fields in the list. Row 5 is the payload field, as the German list's item 5
    // "Nutzlast" also shows.
    QCOMPARE(childWidget<QListWidget>(dialog, "liste")->count(), 22);
    childWidget<QListWidget>(dialog, "liste")->setCurrentRow(5);
    childWidget<QComboBox>(dialog, "selection")->setEditText(QStringLiteral("Soyuz*"));
    childWidget<RadioGroup>(dialog, "searchmode")->setItemIndex(toCode(SearchMode::Wildcard));
    childWidget<RadioGroup>(dialog, "SelectionMode")->setItemIndex(toCode(SelectionMode::Or));
    childWidget<QCheckBox>(dialog, "ignorecase")->setChecked(true);
    const FieldCriterion s = dialog.params();
    QCOMPARE(s.field, std::optional(FieldId::Payload));
    QCOMPARE(s.text, std::string("Soyuz*"));
    QCOMPARE(s.searchMode, SearchMode::Wildcard);
    QCOMPARE(s.mode, SelectionMode::Or);
    QVERIFY(s.ignoreCase);
    // Untouched, the "asatcat" box starts checked, the multiple-entry box starts unchecked, and
    // this dialog hides its "firstentry" box.
    QVERIFY(s.excludeASatcat);
    QVERIFY(!s.excludeMultiple);
    QVERIFY(childWidget<QCheckBox>(dialog, "firstentry")->isHidden());
}

void SelectionDialogsTest::selectionStateHistoryAndListsSurviveARestart()
{
    {
        // OK on this dialog writes the criterion, the history and the value lists. The dialog is
        // destroyed at the end of the block, and a new one must read everything back.
        FieldSelectionDialog dialog(m_folders, Language::English);
        dialog.setValueLists(someNames(), {"in Orbit ", "reentered "});
        // Row 7 is the Satcat field, as the second dialog's params show.
        childWidget<QListWidget>(dialog, "liste")->setCurrentRow(7);
        childWidget<QComboBox>(dialog, "selection")->setEditText(QStringLiteral("S0000?"));
        childWidget<RadioGroup>(dialog, "searchmode")->setItemIndex(toCode(SearchMode::Wildcard));
        childWidget<QCheckBox>(dialog, "asatcat")->setChecked(false);
        clickButton(dialog, QStringLiteral("OK"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.history(), QStringList{QStringLiteral("S0000?")});
        QVERIFY(fs::exists(m_home->path() / "skyledger.lvfam")); // the lists as they stand
    }
    // The orbit mode file is written with two entries, so the second dialog's "orbit" list has 2
    // rows.
    writeTextLines(m_folders.orbitModeFile(), {"in Orbit ", "reentered "});
    {
        FieldSelectionDialog dialog(m_folders, Language::English);
        const FieldCriterion s = dialog.params();
        QCOMPARE(s.field, std::optional(FieldId::Satcat));
        QCOMPARE(s.text, std::string("S0000?"));
        QCOMPARE(s.searchMode, SearchMode::Wildcard);
        QVERIFY(!s.excludeASatcat);
        QCOMPARE(childWidget<QListWidget>(dialog, "lvnations")->item(1)->text(), QStringLiteral("USA "));
        QCOMPARE(childWidget<QListWidget>(dialog, "orbit")->count(), 2);
        // The history stays sorted; choosing from it or "Delete History" keeps the criterion.
        auto* box = childWidget<QComboBox>(dialog, "selection");
        // Emitting textActivated by name acts as if the user chose the text. "atlas" then comes
        // before "S0000?" in the history, so it is not ordered by byte value, where "S" comes
        // first.
        box->setEditText(QStringLiteral("atlas"));
        QVERIFY(QMetaObject::invokeMethod(box, "textActivated", Q_ARG(QString, box->currentText())));
        QCOMPARE(dialog.history(), (QStringList{QStringLiteral("atlas"), QStringLiteral("S0000?")}));
        QCOMPARE(box->currentText(), QStringLiteral("atlas"));
        clickButton(dialog, QStringLiteral("Delete History"));
        QVERIFY(dialog.history().isEmpty());
        QCOMPARE(box->currentText(), QStringLiteral("atlas"));
        // Cancelling still keeps the criterion: the settings hold "atlas" while the history file
        // stays empty after "Delete History".
        clickButton(dialog, QStringLiteral("Abbrechen"));
    }
    QCOMPARE(readTextLines(m_home->path() / "skyledger.such"), std::vector<std::string>{});
    const IniFile ini(m_folders.settingsFile());
    QCOMPARE(ini.readString("SelectionForm", "selection", ""), std::string("atlas"));
}

void SelectionDialogsTest::valueListClickFillsFieldAndCriterion()
{
    FieldSelectionDialog dialog(m_folders, Language::English);
    dialog.setValueLists(someNames(), {"in Orbit ", "reentered "});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Focus alone chooses no field.
    childWidget<QListWidget>(dialog, "liste")->setFocus(Qt::TabFocusReason);
    // Tab focus on the field list must not pick a field; only a click does.
    QTRY_VERIFY(childWidget<QListWidget>(dialog, "liste")->hasFocus());
    QVERIFY(!dialog.params().field);
    const std::pair<const char*, FieldId> lists[] = {{"lvfamilie", FieldId::Family},
                                                     {"lvmodells", FieldId::Model},
                                                     {"lvnations", FieldId::Nation},
                                                     {"spaceports", FieldId::Spaceport},
                                                     {"orbit", FieldId::OrbitStatus}};
    for (const auto& [name, field] : lists) {
        auto* list = childWidget<QListWidget>(dialog, name);
        QListWidgetItem* item = list->item(1);
        // A click on the centre of the second item in each list sets both the field and the
        // criterion text to that item. fromCp converts the stored text for comparison.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(dialog.params().field, std::optional(field));
        QCOMPARE(fromCp(dialog.params().text), item->text());
    }
    // Setting a list's row from code (a restore, a replayed script) is no click.
    childWidget<QListWidget>(dialog, "lvfamilie")->setCurrentRow(0);
    // The field stays OrbitStatus, the one from the last click.
    QCOMPARE(dialog.params().field, std::optional(FieldId::OrbitStatus));
    // Leaving the criterion box adds its text to the history.
    QVERIFY(dialog.history().isEmpty());
    auto* box = childWidget<QComboBox>(dialog, "selection");
    // Giving the box focus and then moving it away adds the criterion text, "reentered " from the
    // last click, to the history.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    childWidget<QListWidget>(dialog, "liste")->setFocus();
    QCOMPARE(dialog.history(), QStringList{QStringLiteral("reentered ")});
    dialog.reject();
}

void SelectionDialogsTest::dateSelectionKeepsItsDatesAndStaysInTheSpaceAge()
{
    const QDateTime end(QDate(1961, 4, 12), QTime(18, 30));
    {
        DateSelectionDialog dialog(m_folders);
        childWidget<QDateTimeEdit>(dialog, "startdate")->setDateTime(QDateTime(QDate(1961, 4, 12), QTime(9, 0)));
        childWidget<QDateTimeEdit>(dialog, "enddate")->setDateTime(end);
        childWidget<RadioGroup>(dialog, "SelectionMode")->setItemIndex(toCode(SelectionMode::NotIn));
        childWidget<QCheckBox>(dialog, "isreentrydate")->setChecked(true);
        const DateSelectParams p = dialog.params();
        // 9:00 is 9/24 = 0.375 of a day, added to the day number; 18:30 likewise gives 18.5/24.
        QCOMPARE(p.startDate, encodeDate(1961, 4, 12) + 0.375);
        QCOMPARE(p.endDate, toDayNumber(end));
        QCOMPARE(p.mode, SelectionMode::NotIn);
        QVERIFY(p.byReentryDate);
        QVERIFY(!p.exclude);
        // These buttons move the start and end to 1 January and 31 December of the start date's
        // year, 1961. The time of day is kept: the end stays at 18:30, and the saved start keeps
        // 0.375.
        clickButton(dialog, QStringLiteral("1.Jan"));
        clickButton(dialog, QStringLiteral("31. Dec"));
        QCOMPARE(childWidget<QDateTimeEdit>(dialog, "startdate")->date(), QDate(1961, 1, 1));
        QCOMPARE(childWidget<QDateTimeEdit>(dialog, "enddate")->dateTime(),
                 QDateTime(QDate(1961, 12, 31), QTime(18, 30)));
        clickButton(dialog, QStringLiteral("&Cancel"));
    }
    // The dialog was closed with Cancel, yet its dates and mode were saved and come back in the
    // new instance.
    const IniFile ini(m_folders.settingsFile());
    QCOMPARE(ini.readFloat("Einstellungen", "Startdate", 0), encodeDate(1961, 1, 1) + 0.375);
    DateSelectionDialog dialog(m_folders);
    QCOMPARE(dialog.params().endDate, encodeDate(1961, 12, 31) + 18.5 / 24);
    QCOMPARE(dialog.params().mode, SelectionMode::NotIn);
    childWidget<QDateTimeEdit>(dialog, "enddate")->setDate(QDate(1950, 3, 1));
    // A date before 4 October 1957 is raised to that date.
    QCOMPARE(childWidget<QDateTimeEdit>(dialog, "enddate")->date(), QDate(1957, 10, 4));
}

void SelectionDialogsTest::dayDialogStartsToday()
{
    setClock([] { return encodeDate(2024, 10, 4) + 0.75; });
    SpecificDayDialog dialog(m_folders);
    // The clock reads 18:00, but params gives the whole day number without the fraction.
    QCOMPARE(dialog.params().date, encodeDate(2024, 10, 4));
    childWidget<QDateTimeEdit>(dialog, "SelectedDate")->setDate(QDate(1957, 10, 4));
    childWidget<QCheckBox>(dialog, "exclude")->setChecked(true);
    QCOMPARE(dialog.params().date, encodeDate(1957, 10, 4));
    QVERIFY(dialog.params().exclude);
    dialog.setToday();
    QCOMPARE(dialog.params().date, encodeDate(2024, 10, 4));
}

void SelectionDialogsTest::sortingRemembersCancelAndItsField()
{
    {
        SortDialog dialog(m_folders, Language::German);
        // German labels: row 5 reads "Nutzlast".
        QCOMPARE(childWidget<QListWidget>(dialog, "liste")->item(5)->text(), QStringLiteral("Nutzlast"));
        QVERIFY(!dialog.noSort());
        QVERIFY(!dialog.params().field);
        // Row 15 is stored even though Cancel follows; the English dialog below reads it back as
        // the Nation field.
        childWidget<QListWidget>(dialog, "liste")->setCurrentRow(15);
        clickButton(dialog, QStringLiteral("&Cancel"));
        // The Cancel button sets noSort and OK clears it. close() and reject() leave it as the
        // last button set it.
        QVERIFY(dialog.noSort());
        dialog.close(); // the close button repeats the last decision
        QVERIFY(dialog.noSort());
        clickButton(dialog, QStringLiteral("OK"));
        QVERIFY(!dialog.noSort());
        dialog.reject();
        QVERIFY(!dialog.noSort());
    }
    const SortDialog dialog(m_folders, Language::English);
    QCOMPARE(dialog.params().field, std::optional(FieldId::Nation));
}

void SelectionDialogsTest::orbitDialogsGiveTheirParams()
{
    {
        OrbitSelectionDialog dialog(m_folders);
        // These values are saved when "&Ok" is clicked and read back by the new instance below.
        childWidget<QSpinBox>(dialog, "lowparam")->setValue(300);
        childWidget<QSpinBox>(dialog, "highparam")->setValue(1000);
        childWidget<RadioGroup>(dialog, "selection")->setItemIndex(toCode(OrbitQuantity::BetweenPerigeeAndApogee));
        clickButton(dialog, QStringLiteral("&Ok"));
    }
    const OrbitSelectionDialog dialog(m_folders);
    const OrbitParameterParams p = dialog.params();
    QCOMPARE(p.low, std::int64_t(300));
    QCOMPARE(p.high, std::int64_t(1000));
    QCOMPARE(p.choice, OrbitQuantity::BetweenPerigeeAndApogee);

    OrbitSortDialog sort;
    // With no row chosen there is no sort choice. Row 4 is Period, and a checked "upawards" box
    // gives ascending order.
    QVERIFY(!sort.params().choice);
    childWidget<QListWidget>(sort, "ListBox1")->setCurrentRow(4);
    childWidget<QCheckBox>(sort, "upawards")->setChecked(true);
    QCOMPARE(sort.params().choice, std::optional(OrbitSortChoice::Period));
    QVERIFY(sort.params().ascending);
}
