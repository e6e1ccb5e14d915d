/*
 * Qt Test slots for ChartSettingsDialog and ChartTypeDialog. init gives every slot a fresh
 * temporary home with default chart settings, and cleanup resets the settings and deletes the
 * folder, so a settings file written by one slot never reaches the next. The dialogs are driven
 * through child widgets found by object name, and the results are read back from m_settings.chart
 * and from the settings file.
 */
#include "chartdialogs_test.h"

#include "chart/chartframework.h"
#include "dialogs/chartsettingsdialog.h"
#include "dialogs/charttypedialog.h"
#include "settings/inifile.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace skyledger;

void ChartDialogsTest::init()
{
    m_home = std::make_unique<test::TempDir>();
    m_folders = determineFolders(m_home->path());
    // The chart part is reset as well, so every slot starts from ChartSettings defaults.
    m_settings = RunSettings{};
    m_settings.chart = ChartSettings{};
}

void ChartDialogsTest::cleanup()
{
    m_settings.chart = ChartSettings{};
    m_home.reset();
}

void ChartDialogsTest::defaultsAreInForceWithoutASettingsFile()
{
    // The width is spoiled before construction. Building the dialog with no settings file puts the
    // defaults back into the passed settings, so 500 is read below.
    m_settings.chart.settings.width = 1;
    ChartSettingsDialog form(m_folders, m_settings.chart);
    const ChartSettings& c = m_settings.chart;
    QCOMPARE(c.settings.width, 500);
    QCOMPARE(c.settings.height, 300);
    QCOMPARE(c.settings.titleFontSize, 20);
    QCOMPARE(c.settings.labelFontSize, 12);
    QVERIFY(!c.settings.legendVisible);
    QVERIFY(c.roleColors == kDefaultChartColorTable);
    auto* roles = form.findChild<QListWidget*>(QStringLiteral("Chartfarben"));
    QVERIFY(roles);
    QCOMPARE(roles->count(), 9);
    // Nine colour roles are listed, and none is current until the user picks one.
    QCOMPARE(roles->currentRow(), -1);
}

void ChartDialogsTest::roleColourPickedAndClosedIsKeptAndStored()
{
    ChartSettingsDialog form(m_folders, m_settings.chart);
    auto* roles = form.findChild<QListWidget*>(QStringLiteral("Chartfarben"));
    auto* colors = form.findChild<QWidget*>(QStringLiteral("Farben"))->findChild<QComboBox*>();
    // Making role 5 current shows its colour, Navy by default, in the combo box, so the pick below
    // changes that role.
    roles->setCurrentRow(5);
    QCOMPARE(colors->currentText(), QStringLiteral("Navy"));
    colors->setCurrentIndex(colors->findText(QStringLiteral("Red")));
    form.findChild<QSpinBox*>(QStringLiteral("breite"))->setValue(640);
    // Even a rejected dialog keeps the shown values and writes them to the settings file.
    form.done(QDialog::Rejected); // Cancel keeps what is shown, too

    QCOMPARE(m_settings.chart.color(5), rgbHex(0xFF0000));
    QCOMPARE(m_settings.chart.settings.width, 640);
    const IniFile ini(m_folders.settingsFile());
    // The file holds colours in a different form from rgbHex: red, rgbHex(0xFF0000), is stored as
    // 255. Farbe3 was not touched but is stored too, so the whole table is written, not only the
    // changed role.
    QCOMPARE(ini.readInteger("Chartfarben", "Farbe5", 0), 255L);
    QCOMPARE(ini.readInteger("Chartfarben", "Farbe3", 0), 32768L);
    ChartSettings read;
    readChartSettings(ini, read);
    QCOMPARE(read.settings.width, 640);
    QCOMPARE(read.color(5), rgbHex(0xFF0000));
}

void ChartDialogsTest::storedSettingsComeBackAtCreation()
{
    {
        ChartSettingsDialog form(m_folders, m_settings.chart);
        form.findChild<QSpinBox*>(QStringLiteral("hoehe"))->setValue(480);
        // Accepting writes the new height to the settings file as the dialog closes.
        form.done(QDialog::Accepted);
    }
    {
        IniFile ini(m_folders.settingsFile());
        // A colour written straight into the file must be picked up by the next dialog.
        ini.writeInteger("Chartfarben", "Farbe0", rgbHex(0xFFFF00));
        ini.save();
    }
    // Clearing the in-memory settings means the values checked below can only have come from the
    // file.
    m_settings.chart = ChartSettings{};
    ChartSettingsDialog again(m_folders, m_settings.chart);
    QCOMPARE(m_settings.chart.settings.height, 480);
    QCOMPARE(m_settings.chart.color(0), rgbHex(0xFFFF00));
}

void ChartDialogsTest::chartTypeDialogOffersTheGivenKinds()
{
    ChartTypeDialog select;
    QCOMPARE(select.windowTitle(), QStringLiteral("Select Chart type"));
    select.setKinds({QStringLiteral("Area"), QStringLiteral("Bar"), QStringLiteral("Line")});
    // Before any choice, kind() gives -1.
    QCOMPARE(select.kind(), -1);
    QTimer::singleShot(0, &select, &QDialog::accept);
    // The timer accepts the modal dialog once it runs. Accepting with no preselection gives no
    // kind, a preselection of 2 gives 2, and a reject gives nothing even with a preselection.
    QVERIFY(!select.chooseKind({QStringLiteral("Area"), QStringLiteral("Bar")}));
    QTimer::singleShot(0, &select, &QDialog::accept);
    QCOMPARE(select.chooseKind({QStringLiteral("Area"), QStringLiteral("Bar"), QStringLiteral("Pie")}, 2), 2);
    QTimer::singleShot(0, &select, &QDialog::reject);
    QVERIFY(!select.chooseKind({QStringLiteral("Area")}, 0));
}
