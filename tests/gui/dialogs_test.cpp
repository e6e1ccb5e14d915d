#include "dialogs_test.h"

#include "dialogs/texportselectform.h"
#include "dialogs/thtmlpagesettings.h"
#include "dialogs/thtmltextform.h"
#include "dialogs/ttitleform.h"
#include "dialogs/tyearsettingsform.h"
#include "binding/widgets.h"
#include "qtext.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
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

} // namespace

void DialogsTest::init()
{
    m_home = std::make_unique<test::TempDir>();
    SetRunFolders(DetermineFolders(m_home->path()));
}

void DialogsTest::cleanup()
{
    m_home.reset();
}

void DialogsTest::pageSettingsSurviveARestart()
{
    {
        Thtmlpagesettings dialog;
        QCOMPARE(dialog.settings().title, std::string());
        QVERIFY(!dialog.settings().header);
        Child<QLineEdit>(dialog, "pagetitle")->setText(QStringLiteral("Starts \u00fcber 1957"));
        Child<QCheckBox>(dialog, "newpage")->setChecked(true);
        QVERIFY(!dialog.settings().header); // only OK takes the values over
        Click(dialog, QStringLiteral("OK"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.settings().header);
    }
    const Thtmlpagesettings dialog;
    QCOMPARE(dialog.settings().title, std::string("Starts \xFC"
                                                  "ber 1957"));
    QVERIFY(dialog.settings().header);
    QVERIFY(!dialog.settings().footer);
}

void DialogsTest::frameTextsAreWrittenOnEveryClose()
{
    const HtmlFrameTexts start{"<meta name=\"a\">\r\n", "", "<p>end</p>\r\n\r\n"};
    Thtmltextform dialog(start);
    QCOMPARE(Child<QPlainTextEdit>(dialog, "endtext")->toPlainText(), QStringLiteral("<p>end</p>\n\n"));
    Child<QPlainTextEdit>(dialog, "bodytext")->setPlainText(QStringLiteral("<h1>A</h1>\n<p>B"));
    QCOMPARE(dialog.texts().body, std::string()); // not before the dialog closes
    Click(dialog, QStringLiteral("Abbrechen"));
    QCOMPARE(dialog.texts().head, start.head);
    QCOMPARE(dialog.texts().body, std::string("<h1>A</h1>\r\n<p>B\r\n"));
    QCOMPARE(dialog.texts().end, start.end);
    QCOMPARE(ReadFileBytes(RunFolders().common / "htmlbody.txt"), dialog.texts().body);
    const HtmlFrameTexts loaded = LoadHtmlFrameTexts(RunFolders().common);
    QCOMPARE(loaded.head, start.head);
    QCOMPARE(loaded.end, start.end);
}

void DialogsTest::titlesStartWithTheCommonFolderAndSurviveARestart()
{
    {
        Ttitleform dialog;
        const ReportTitles t = dialog.titles();
        const std::string common = ToCp(FromPath(RunFolders().common));
        QCOMPARE(t.Title, common);
        QCOMPARE(t.fieldtitle, common);
        QCOMPARE(t.fielddatetitel, std::string());
        QCOMPARE(t.minimum, 10);
        QVERIFY(t.yearsinclude);
        QCOMPARE(t.avaerageyears, 5);
        Child<QLineEdit>(dialog, "trendtitle")->setText(QStringLiteral("Trend"));
        Child<QSpinBox>(dialog, "minimum")->setValue(3);
        Child<QCheckBox>(dialog, "yearsinclude")->setChecked(false);
        Child<QLineEdit>(dialog, "Otherslabel")->setText(QStringLiteral("Others"));
        QCOMPARE(dialog.titles().Otherslabel, std::string("Others")); // read as it stands
        QCOMPARE(dialog.titles().minimum, 10);
        Click(dialog, QStringLiteral("OK"));
    }
    const Ttitleform dialog;
    const ReportTitles t = dialog.titles();
    QCOMPARE(t.trendtitle, std::string("Trend"));
    QCOMPARE(t.minimum, 3);
    QVERIFY(!t.yearsinclude);
    QCOMPARE(t.Otherslabel, std::string("Others"));
}

void DialogsTest::activateTitlesEnablesOnlyTheFieldsOfItsBits()
{
    Ttitleform dialog;
    auto enabled = [&](const char* name) { return Child<QWidget>(dialog, name)->isEnabled(); };
    auto minimumShown = [&] { return !Child<QWidget>(dialog, "minimum")->isHidden(); };

    dialog.DeactivateTitles();
    dialog.ActivateTitles(2);
    QVERIFY(enabled("titledate"));
    QVERIFY(enabled("yearsinclude"));
    QVERIFY(enabled("avaerageyears"));
    QVERIFY(!enabled("Title"));
    QVERIFY(!enabled("Otherslabel"));
    QVERIFY(!minimumShown());

    dialog.DeactivateTitles();
    dialog.ActivateTitles(8 | 64);
    QVERIFY(minimumShown());
    QVERIFY(enabled("fielddatetitel"));
    QVERIFY(enabled("Otherslabel"));
    QVERIFY(enabled("yearsinclude"));
    QVERIFY(enabled("trendtitle"));
    QVERIFY(!enabled("titledate"));
    QVERIFY(!enabled("avaerageyears"));

    dialog.DeactivateTitles();
    QVERIFY(!minimumShown());
    QVERIFY(!enabled("fielddatetitel"));
}

void DialogsTest::yearSettingsAreStoredOnDestruction()
{
    {
        TYearSettingsForm dialog;
        QCOMPARE(dialog.options().startYear, 1957);
        QCOMPARE(dialog.options().endYear, 1957);
        Child<QSpinBox>(dialog, "Startyear")->setValue(1961);
        Child<QSpinBox>(dialog, "EndeYear")->setValue(1969);
        Child<QCheckBox>(dialog, "familychart")->setChecked(true);
    }
    const YearPageOptions o = TYearSettingsForm().options();
    QCOMPARE(o.startYear, 1961);
    QCOMPARE(o.endYear, 1969);
    QVERIFY(o.familyChart);
    QVERIFY(!o.nationChart && !o.modelChart && !o.spaceportChart);
}

void DialogsTest::exportChoiceTakesTheMarksOnOkAndAtCreation()
{
    {
        Texportselectform dialog(Language::German);
        auto* wahl = Child<CheckListBox>(dialog, "wahl");
        QCOMPARE(wahl->count(), kFieldCount);
        QCOMPARE(wahl->item(5)->text(), QStringLiteral("Nutzlast"));
        QVERIFY(Child<QLineEdit>(dialog, "suchfeld")->isHidden());
        dialog.showSearchField(true);
        QVERIFY(!Child<QLineEdit>(dialog, "suchfeld")->isHidden());
        Child<QLineEdit>(dialog, "suchfeld")->setText(QStringLiteral("Sputnik"));
        wahl->setItemChecked(5, true);
        wahl->setItemChecked(21, true);
        QCOMPARE(dialog.columns(), ColumnFlags{});
        Click(dialog, QStringLiteral("OK"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        ColumnFlags expected{};
        expected[5] = expected[21] = true;
        QCOMPARE(dialog.columns(), expected);
        QCOMPARE(dialog.searchText(), QStringLiteral("Sputnik"));
        wahl->setItemChecked(5, false);
        Click(dialog, QStringLiteral("&Cancel"));
        QCOMPARE(dialog.columns(), expected);
    }
    const Texportselectform dialog(Language::English);
    ColumnFlags stored{};
    stored[21] = true; // the state at the last close
    QCOMPARE(dialog.columns(), stored);
    QCOMPARE(dialog.searchText(), QStringLiteral("Sputnik"));
}
