/*
 * Drives the orbit classes, orbit X-Y and comparison chart dialogs directly and checks their
 * object names, titles and control defaults. It then reads the settings file back through
 * loadRunSettings and through a second dialog, to show which values survive and when they are
 * written. init gives each slot a fresh temporary home, so no settings file exists when a slot
 * starts. The last slot triggers two comparison actions on a full main window and counts the modal
 * dialogs they open.
 */
#include "statisticchartdialogs_test.h"

#include "binding/widgets.h"
#include "dialogs/comparechartsdialog.h"
#include "dialogs/orbitclassesdialog.h"
#include "dialogs/orbitxydialog.h"
#include "io/recordfile.h"
#include "mainwindow.h"
#include "session/runsettings.h"
#include "session/session.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace skyledger;

namespace {

// Names written out, so that a name misspelt in the core fails here instead of agreeing with itself.
template <typename W> W* control(QObject& parent, const char* name)
{
    // findChild searches all descendants by object name. A missing control ends the whole test
    // program through qFatal instead of failing only this slot, so callers never get a null
    // pointer.
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("missing control %s", name);
    return w;
}

// Buttons are matched by exact visible text, so the mnemonic ampersand is part of it, as in "&Ok",
// and the first match wins. qFatal does not return, so no value follows the loop.
QPushButton* button(QWidget& dialog, const QString& text)
{
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    qFatal("no button %s", qPrintable(text));
}

} // namespace

void StatisticChartDialogsTest::init()
{
    m_home = std::make_unique<test::TempDir>();
    m_folders = determineFolders(m_home->path());
}

void StatisticChartDialogsTest::cleanup()
{
    m_home.reset();
}

void StatisticChartDialogsTest::orbitClassesAreStoredWhenTheDialogIsDestroyed()
{
    {
        // The dialog lives only in this block, so the reads after it see what its destructor
        // wrote; accepting it alone writes no file.
        OrbitClassesDialog dialog(m_folders);
        QCOMPARE(dialog.objectName(), QStringLiteral("OrbitalClassInputform"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orbital Class Diagram"));
        auto* classes = control<QSpinBox>(dialog, "ClassNum");
        QCOMPARE(classes->value(), 10);
        classes->setValue(0);
        QCOMPARE(classes->value(), 1); // no chart of fewer than one class
        classes->setValue(12);
        control<QDoubleSpinBox>(dialog, "Minimum")->setValue(150.5);
        control<QDoubleSpinBox>(dialog, "Maximum")->setValue(900);
        QCOMPARE(control<RadioGroup>(dialog, "selection")->itemIndex(), 0);
        // Index 3 of the selection group must come back as OrbitParameter::Inclination, both from
        // options() and from the stored settings.
        control<RadioGroup>(dialog, "selection")->setItemIndex(3);
        dialog.done(QDialog::Accepted);
        QVERIFY(!fs::exists(m_folders.settingsFile())); // stored when the program ends
        const OrbitClassChartOptions o = dialog.options();
        QCOMPARE(o.classCount, 12);
        QCOMPARE(o.parameter, OrbitParameter::Inclination);
    }
    const OrbitChartChoice read = loadRunSettings(m_folders).orbitCharts;
    QCOMPARE(read.classCount, 12);
    QCOMPARE(read.minimum, 150.5);
    QCOMPARE(read.maximum, 900.0);
    QCOMPARE(read.parameter, OrbitParameter::Inclination);
    OrbitClassesDialog again(m_folders);
    QCOMPARE(again.options().minimum, 150.5);
}

void StatisticChartDialogsTest::orbitXYNeedsBothAxesAndKeepsThem()
{
    {
        // done() is never called here: the axes are expected in the file after the dialog is only
        // destroyed.
        OrbitXYDialog dialog(m_folders);
        QCOMPARE(dialog.objectName(), QStringLiteral("OrbitXYChartform"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orbit X-Y Pointchart"));
        QPushButton* ok = button(dialog, QStringLiteral("&Ok"));
        // With no axis chosen, OK is disabled and options() is empty; choosing only X leaves both
        // that way.
        QVERIFY(!ok->isEnabled());
        QVERIFY(!dialog.options());
        control<RadioGroup>(dialog, "XAchse")->setItemIndex(1);
        QVERIFY(!ok->isEnabled());
        control<RadioGroup>(dialog, "YAchse")->setItemIndex(3);
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.options()->x, OrbitParameter::Apogee);
        QCOMPARE(dialog.options()->y, OrbitParameter::Inclination);
    }
    const OrbitChartChoice read = loadRunSettings(m_folders).orbitCharts;
    QCOMPARE(read.x, OrbitParameter::Apogee);
    QCOMPARE(read.y, OrbitParameter::Inclination);
    OrbitXYDialog again(m_folders);
    QVERIFY(button(again, QStringLiteral("&Ok"))->isEnabled());
}

void StatisticChartDialogsTest::comparisonNamesAreStoredOnClose()
{
    {
        // Unlike the orbit dialogs, the choice is read back inside the block, before destruction,
        // so done(Accepted) itself must write it.
        CompareChartsDialog dialog(m_folders);
        QCOMPARE(dialog.objectName(), QStringLiteral("comparechartsettings"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("CompareCharts Settings"));
        control<QLineEdit>(dialog, "titel1")->setText(QStringLiteral("USA"));
        // The name holds U+00FC, and the stored std::string must hold it as the single byte 0xFC,
        // that is Latin-1 rather than two UTF-8 bytes.
        control<QLineEdit>(dialog, "titel2")->setText(QStringLiteral("R\u00FCssland"));
        control<QCheckBox>(dialog, "onlycommonyears")->setChecked(true);
        dialog.done(QDialog::Accepted);
        const ComparisonChoice read = loadRunSettings(m_folders).comparison;
        QCOMPARE(read.name1, std::string("USA"));
        QCOMPARE(read.name2, std::string("R\xFCssland"));
        QVERIFY(read.onlyCommonYears);
    }
    CompareChartsDialog again(m_folders);
    QCOMPARE(again.choice().name2, std::string("R\xFCssland"));
    QVERIFY(again.choice().onlyCommonYears);
}

void StatisticChartDialogsTest::comparisonsDoNothingWithoutAStoredSelection()
{
    LaunchRecord record;
    record.dayNumber = encodeDate(1990, 1, 1);
    record.launch = "1990-001";
    record.success = true;
    saveRecordFile(m_folders.recordFile(), {record});
    Session session(m_folders);
    MainWindow window(session);
    window.createDialogs();
    // Any dialog that opened would be closed by the timer and counted.
    int opened = 0;
    // A modal dialog runs its own event loop inside trigger(), so this timer still fires while the
    // dialog is open.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++opened;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
    closer.start(10);
    for (const char* name : {"CompareTwoSeriesChart", "CompareSuccessoftwoSeriesChart"}) {
        QAction* action = window.action(QString::fromLatin1(name));
        QVERIFY(action && action->isVisible());
        action->trigger();
    }
    QCOMPARE(opened, 0);
    // With a stored selection the titles dialog comes first.
    session.storeSelection();
    window.action(QStringLiteral("CompareTwoSeriesChart"))->trigger();
    QCOMPARE(opened, 1);
}
