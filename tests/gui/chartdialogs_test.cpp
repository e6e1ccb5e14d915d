#include "chartdialogs_test.h"

#include "chart/chartframework.h"
#include "dialogs/tchartcolorform.h"
#include "dialogs/tchartselectform.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace skyledger;

void ChartDialogsTest::init()
{
    m_home = std::make_unique<test::TempDir>();
    SetRunFolders(DetermineFolders(m_home->path()));
    CurrentChartRun().settings = ChartSettings{};
}

void ChartDialogsTest::cleanup()
{
    CurrentChartRun().settings = ChartSettings{};
    m_home.reset();
}

void ChartDialogsTest::defaultsAreInForceWithoutASettingsFile()
{
    CurrentChartRun().settings.settings.Breite = 1;
    Tchartcolorform form;
    const ChartSettings& c = CurrentChartRun().settings;
    QCOMPARE(c.settings.Breite, 500);
    QCOMPARE(c.settings.Hoehe, 300);
    QCOMPARE(c.settings.Titlesize, 20);
    QCOMPARE(c.settings.Labelsfontsize, 12);
    QVERIFY(!c.settings.Legendvisible);
    QVERIFY(c.ChartColorTable == kDefaultChartColorTable);
    auto* roles = form.findChild<QListWidget*>(QStringLiteral("Chartfarben"));
    QVERIFY(roles);
    QCOMPARE(roles->count(), 9);
    QCOMPARE(roles->currentRow(), -1);
}

void ChartDialogsTest::roleColourPickedAndClosedIsKeptAndStored()
{
    Tchartcolorform form;
    auto* roles = form.findChild<QListWidget*>(QStringLiteral("Chartfarben"));
    auto* colors = form.findChild<QWidget*>(QStringLiteral("Farben"))->findChild<QComboBox*>();
    roles->setCurrentRow(5);
    QCOMPARE(colors->currentText(), QStringLiteral("Navy"));
    colors->setCurrentIndex(colors->findText(QStringLiteral("Red")));
    form.findChild<QSpinBox*>(QStringLiteral("breite"))->setValue(640);
    form.done(QDialog::Rejected); // Cancel keeps what is shown, too

    QCOMPARE(CurrentChartRun().settings.color(5), RgbHex(0xFF0000));
    QCOMPARE(CurrentChartRun().settings.settings.Breite, 640);
    const IniFile ini(SettingsFilePath());
    QCOMPARE(ini.readInteger("Chartfarben", "Farbe5", 0), 255L);
    QCOMPARE(ini.readInteger("Chartfarben", "Farbe3", 0), 32768L);
    ChartSettings read;
    ReadChartSettings(ini, read);
    QCOMPARE(read.settings.Breite, 640);
    QCOMPARE(read.color(5), RgbHex(0xFF0000));
}

void ChartDialogsTest::storedSettingsComeBackAtCreation()
{
    {
        Tchartcolorform form;
        form.findChild<QSpinBox*>(QStringLiteral("hoehe"))->setValue(480);
        form.done(QDialog::Accepted);
    }
    {
        IniFile ini(SettingsFilePath());
        ini.writeInteger("Chartfarben", "Farbe0", RgbHex(0xFFFF00));
        ini.save();
    }
    CurrentChartRun().settings = ChartSettings{};
    Tchartcolorform again;
    QCOMPARE(CurrentChartRun().settings.settings.Hoehe, 480);
    QCOMPARE(CurrentChartRun().settings.color(0), RgbHex(0xFFFF00));
}

void ChartDialogsTest::chartTypeDialogOffersTheGivenKinds()
{
    Tchartselectform select;
    QCOMPARE(select.windowTitle(), QStringLiteral("Select Chart type"));
    select.setKinds({QStringLiteral("Area"), QStringLiteral("Bar"), QStringLiteral("Line")});
    QCOMPARE(select.kind(), -1);
    QTimer::singleShot(0, &select, &QDialog::accept);
    QVERIFY(!select.chooseKind({QStringLiteral("Area"), QStringLiteral("Bar")}));
    QTimer::singleShot(0, &select, &QDialog::accept);
    QCOMPARE(select.chooseKind({QStringLiteral("Area"), QStringLiteral("Bar"), QStringLiteral("Pie")}, 2), 2);
    QTimer::singleShot(0, &select, &QDialog::reject);
    QVERIFY(!select.chooseKind({QStringLiteral("Area")}, 0));
}
