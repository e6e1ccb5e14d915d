#include "chartdialogs_test.h"

#include "chart/chartframework.h"
#include "dialogs/chartsettingsdialog.h"
#include "dialogs/charttypedialog.h"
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
    setRunFolders(determineFolders(m_home->path()));
    currentChartRun().settings = ChartSettings{};
}

void ChartDialogsTest::cleanup()
{
    currentChartRun().settings = ChartSettings{};
    m_home.reset();
}

void ChartDialogsTest::defaultsAreInForceWithoutASettingsFile()
{
    currentChartRun().settings.settings.width = 1;
    ChartSettingsDialog form;
    const ChartSettings& c = currentChartRun().settings;
    QCOMPARE(c.settings.width, 500);
    QCOMPARE(c.settings.height, 300);
    QCOMPARE(c.settings.titleFontSize, 20);
    QCOMPARE(c.settings.labelFontSize, 12);
    QVERIFY(!c.settings.legendVisible);
    QVERIFY(c.roleColors == kDefaultChartColorTable);
    auto* roles = form.findChild<QListWidget*>(QStringLiteral("Chartfarben"));
    QVERIFY(roles);
    QCOMPARE(roles->count(), 9);
    QCOMPARE(roles->currentRow(), -1);
}

void ChartDialogsTest::roleColourPickedAndClosedIsKeptAndStored()
{
    ChartSettingsDialog form;
    auto* roles = form.findChild<QListWidget*>(QStringLiteral("Chartfarben"));
    auto* colors = form.findChild<QWidget*>(QStringLiteral("Farben"))->findChild<QComboBox*>();
    roles->setCurrentRow(5);
    QCOMPARE(colors->currentText(), QStringLiteral("Navy"));
    colors->setCurrentIndex(colors->findText(QStringLiteral("Red")));
    form.findChild<QSpinBox*>(QStringLiteral("breite"))->setValue(640);
    form.done(QDialog::Rejected); // Cancel keeps what is shown, too

    QCOMPARE(currentChartRun().settings.color(5), rgbHex(0xFF0000));
    QCOMPARE(currentChartRun().settings.settings.width, 640);
    const IniFile ini(settingsFilePath());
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
        ChartSettingsDialog form;
        form.findChild<QSpinBox*>(QStringLiteral("hoehe"))->setValue(480);
        form.done(QDialog::Accepted);
    }
    {
        IniFile ini(settingsFilePath());
        ini.writeInteger("Chartfarben", "Farbe0", rgbHex(0xFFFF00));
        ini.save();
    }
    currentChartRun().settings = ChartSettings{};
    ChartSettingsDialog again;
    QCOMPARE(currentChartRun().settings.settings.height, 480);
    QCOMPARE(currentChartRun().settings.color(0), rgbHex(0xFFFF00));
}

void ChartDialogsTest::chartTypeDialogOffersTheGivenKinds()
{
    ChartTypeDialog select;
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
