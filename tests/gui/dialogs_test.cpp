/*
 * Qt Test cases for the page-settings, frame-text, titles, year-page and export-column dialogs,
 * each run against a fresh temporary home that init creates and cleanup drops. Controls are
 * reached by object name through childWidget and buttons by caption through clickButton, so
 * renaming either breaks these cases. Several cases change controls, close the dialog by a button
 * or by letting it go out of scope, then build a second dialog on the same folders to check what
 * was stored.
 */
#include "dialogs_test.h"

#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/frametextsdialog.h"
#include "dialogs/titlesdialog.h"
#include "dialogs/yearpagesdialog.h"
#include "binding/widgets.h"
#include "render/qtext.h"
#include "settings/inifile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace skyledger;

namespace {

// Clicks the first push button whose text equals the caption exactly, so a caption with a mnemonic
// must be given with its ampersand, as in "&Cancel".
void clickButton(QDialog& dialog, const QString& caption)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    QFAIL("no such button");
}

template <typename W> W* childWidget(QObject& parent, const char* name)
{
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    // qFatal ends the whole test run rather than one case, since every caller uses the returned
    // pointer at once.
    if (!w)
        qFatal("missing control %s", name);
    return w;
}

} // namespace

void DialogsTest::init()
{
    m_home = std::make_unique<test::TempDir>();
    m_folders = determineFolders(m_home->path());
    m_settings = RunSettings{};
}

void DialogsTest::cleanup()
{
    m_home.reset();
}

void DialogsTest::pageSettingsSurviveARestart()
{
    {
        // The first dialog lives in this inner scope, so it is destroyed before the second one
        // reads the stored values.
        PageSettingsDialog dialog(m_folders);
        QCOMPARE(dialog.settings().title, std::string());
        QVERIFY(!dialog.settings().header);
        childWidget<QLineEdit>(dialog, "pagetitle")->setText(QStringLiteral("Starts \u00fcber 1957"));
        childWidget<QCheckBox>(dialog, "newpage")->setChecked(true);
        QVERIFY(!dialog.settings().header); // only OK takes the values over
        clickButton(dialog, QStringLiteral("OK"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.settings().header);
    }
    const PageSettingsDialog dialog(m_folders);
    // The ü comes back as the single byte 0xFC, not as UTF-8; the literal is split because a hex
    // escape would also take the letters b and e that follow it.
    QCOMPARE(dialog.settings().title, std::string("Starts \xFC"
                                                  "ber 1957"));
    QVERIFY(dialog.settings().header);
    QVERIFY(!dialog.settings().footer);
}

void DialogsTest::frameTextsAreWrittenOnEveryClose()
{
    const HtmlFrameTexts start{"<meta name=\"a\">\r\n", "", "<p>end</p>\r\n\r\n"};
    FrameTextsDialog dialog(m_folders, start);
    QCOMPARE(childWidget<QPlainTextEdit>(dialog, "endtext")->toPlainText(), QStringLiteral("<p>end</p>\n\n"));
    childWidget<QPlainTextEdit>(dialog, "bodytext")->setPlainText(QStringLiteral("<h1>A</h1>\n<p>B"));
    QCOMPARE(dialog.texts().body, std::string()); // not before the dialog closes
    // Even the cancel button, captioned in German, takes the edited texts over and writes them.
    clickButton(dialog, QStringLiteral("Abbrechen"));
    QCOMPARE(dialog.texts().head, start.head);
    // A body typed with LF comes back with CRLF: "<h1>A</h1>\n<p>B" becomes two CRLF-ended lines
    // with a final CRLF added, while head and end keep their starting bytes.
    QCOMPARE(dialog.texts().body, std::string("<h1>A</h1>\r\n<p>B\r\n"));
    QCOMPARE(dialog.texts().end, start.end);
    QCOMPARE(readFileBytes(m_folders.common / "htmlbody.txt"), dialog.texts().body);
    const HtmlFrameTexts loaded = loadHtmlFrameTexts(m_folders.common);
    QCOMPARE(loaded.head, start.head);
    QCOMPARE(loaded.end, start.end);
}

void DialogsTest::titlesStartWithTheCommonFolderAndSurviveARestart()
{
    {
        TitlesDialog dialog(m_folders);
        const ReportTitles t = dialog.titles();
        const std::string common = toCp(fromPath(m_folders.common));
        // With no stored titles, the table and field titles default to the common folder path
        // converted by toCp.
        QCOMPARE(t.tableTitle, common);
        QCOMPARE(t.fieldTitle, common);
        QCOMPARE(t.fieldDateTitle, std::string());
        QCOMPARE(t.minimumEntries, 10);
        QVERIFY(t.includeEmptyYears);
        QCOMPARE(t.averageYears, 5);
        childWidget<QLineEdit>(dialog, "trendtitle")->setText(QStringLiteral("Trend"));
        childWidget<QSpinBox>(dialog, "minimum")->setValue(3);
        childWidget<QCheckBox>(dialog, "yearsinclude")->setChecked(false);
        childWidget<QLineEdit>(dialog, "Otherslabel")->setText(QStringLiteral("Others"));
        // The others label is read from its edit as it stands, while the minimum keeps its stored
        // value until OK.
        QCOMPARE(dialog.titles().othersLabel, std::string("Others")); // read as it stands
        QCOMPARE(dialog.titles().minimumEntries, 10);
        clickButton(dialog, QStringLiteral("OK"));
    }
    const TitlesDialog dialog(m_folders);
    const ReportTitles t = dialog.titles();
    QCOMPARE(t.trendTitle, std::string("Trend"));
    QCOMPARE(t.minimumEntries, 3);
    QVERIFY(!t.includeEmptyYears);
    QCOMPARE(t.othersLabel, std::string("Others"));
}

void DialogsTest::titleNumbersBeyondTheIntegersKeepTheirDefaults()
{
    // As the command line reads them: a number no int can hold keeps the default, one beyond the
    // edit's range is taken to the nearest end of it.
    IniFile ini(m_folders.settingsFile());
    ini.writeString("Check", "WroteSuccesful", "1");
    ini.writeString("titleform", "SektionVorhanden", "1");
    // 1e300 fits in no int, so both entries keep the ReportTitles defaults.
    ini.writeString("titleform", "minimum", "1e300");
    ini.writeString("titleform", "avaerageyears", "-1e300");
    ini.save();
    {
        const TitlesDialog dialog(m_folders);
        QCOMPARE(dialog.titles().minimumEntries, ReportTitles().minimumEntries);
        QCOMPARE(dialog.titles().averageYears, ReportTitles().averageYears);
    }
    // 5e6 fits in an int but lies above the edit's range, so it is clamped to 999999; -3 is
    // clamped to 1.
    ini.writeString("titleform", "minimum", "5e6");
    ini.writeString("titleform", "avaerageyears", "-3");
    ini.save();
    const TitlesDialog dialog(m_folders);
    QCOMPARE(dialog.titles().minimumEntries, 999999);
    QCOMPARE(dialog.titles().averageYears, 1);
}

void DialogsTest::activateTitlesEnablesOnlyTheFieldsOfItsBits()
{
    TitlesDialog dialog(m_folders);
    auto enabled = [&](const char* name) { return childWidget<QWidget>(dialog, name)->isEnabled(); };
    auto minimumShown = [&] { return !childWidget<QWidget>(dialog, "minimum")->isHidden(); };

    dialog.deactivateTitles();
    // Bit 2 enables the date title, the empty-year check and the average years, leaves the title
    // and others label disabled and keeps the minimum hidden.
    dialog.activateTitles(2);
    QVERIFY(enabled("titledate"));
    QVERIFY(enabled("yearsinclude"));
    QVERIFY(enabled("avaerageyears"));
    QVERIFY(!enabled("Title"));
    QVERIFY(!enabled("Otherslabel"));
    QVERIFY(!minimumShown());

    dialog.deactivateTitles();
    // Bits 8 and 64 together show the minimum and enable the field date title, others label,
    // empty-year check and trend title, but not the date title or average years.
    dialog.activateTitles(8 | 64);
    QVERIFY(minimumShown());
    QVERIFY(enabled("fielddatetitel"));
    QVERIFY(enabled("Otherslabel"));
    QVERIFY(enabled("yearsinclude"));
    QVERIFY(enabled("trendtitle"));
    QVERIFY(!enabled("titledate"));
    QVERIFY(!enabled("avaerageyears"));

    // Deactivating hides the minimum again rather than only disabling it.
    dialog.deactivateTitles();
    QVERIFY(!minimumShown());
    QVERIFY(!enabled("fielddatetitel"));
}

void DialogsTest::yearSettingsAreStoredOnDestruction()
{
    {
        // No OK is clicked: the values are stored when the dialog is destroyed at the end of this
        // scope.
        YearPagesDialog dialog(m_folders);
        QCOMPARE(dialog.options().startYear, 1957);
        QCOMPARE(dialog.options().endYear, 1957);
        childWidget<QSpinBox>(dialog, "Startyear")->setValue(1961);
        childWidget<QSpinBox>(dialog, "EndeYear")->setValue(1969);
        childWidget<QCheckBox>(dialog, "familychart")->setChecked(true);
    }
    const YearPageOptions o = YearPagesDialog(m_folders).options();
    QCOMPARE(o.startYear, 1961);
    QCOMPARE(o.endYear, 1969);
    QVERIFY(o.familyChart);
    QVERIFY(!o.nationChart && !o.modelChart && !o.spaceportChart);
}

void DialogsTest::exportChoiceTakesTheMarksOnOkAndAtCreation()
{
    {
        ExportColumnsDialog dialog(m_folders, Language::German);
        auto* columnList = childWidget<CheckListBox>(dialog, "wahl");
        QCOMPARE(columnList->count(), kFieldCount);
        // With German output, item 5 of the column list is the payload heading.
        QCOMPARE(columnList->item(5)->text(), QStringLiteral("Nutzlast"));
        QVERIFY(childWidget<QLineEdit>(dialog, "suchfeld")->isHidden());
        dialog.showSearchField(true);
        QVERIFY(!childWidget<QLineEdit>(dialog, "suchfeld")->isHidden());
        childWidget<QLineEdit>(dialog, "suchfeld")->setText(QStringLiteral("Sputnik"));
        columnList->setItemChecked(5, true);
        columnList->setItemChecked(21, true);
        QCOMPARE(dialog.columns(), ColumnFlags{});
        clickButton(dialog, QStringLiteral("OK"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        ColumnFlags expected{};
        expected[5] = expected[21] = true;
        QCOMPARE(dialog.columns(), expected);
        QCOMPARE(dialog.searchText(), QStringLiteral("Sputnik"));
        // After unchecking item 5, Cancel leaves columns() at the last OK, yet the marks as they
        // stand at close are what a new dialog starts from, as the check below shows.
        columnList->setItemChecked(5, false);
        clickButton(dialog, QStringLiteral("&Cancel"));
        QCOMPARE(dialog.columns(), expected);
    }
    // Built with English output, the dialog still restores only item 21 and the search text, so
    // the stored choice does not depend on the language.
    const ExportColumnsDialog dialog(m_folders, Language::English);
    ColumnFlags stored{};
    stored[21] = true; // the state at the last close
    QCOMPARE(dialog.columns(), stored);
    QCOMPARE(dialog.searchText(), QStringLiteral("Sputnik"));
}
