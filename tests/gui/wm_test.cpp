// The main window and the chart window under a real window manager: Xvfb with openbox, started
// here on a display number the X server picks itself, and stopped by their process ids. A window
// comes back where it was left, however often the program starts, and a maximised one maximised.
// Skips (exit code 77) when Xvfb or openbox is missing.

#include "mainwindow.h"
#include "render/chartwindow.h"
#include "settings/formposition.h"
#include "settings/inifile.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace skyledger;

namespace {

constexpr int kSkipped = 77;
constexpr int kRestarts = 4;

WindowGeometry stored(const fs::path& file, std::string_view section)
{
    const IniFile ini(file);
    return {ini.readInteger(section, "Width", -1), ini.readInteger(section, "Height", -1),
            ini.readInteger(section, "Left", -1), ini.readInteger(section, "Top", -1)};
}

void store(const fs::path& file, std::string_view section, const WindowGeometry& g)
{
    saveFormPosition(file, section, g);
}

QString describe(const WindowGeometry& g)
{
    return QStringLiteral("%1x%2+%3+%4").arg(g.width).arg(g.height).arg(g.left).arg(g.top);
}

// Until the window manager has framed the window, its frame is its client area.
bool framed(const QWidget& w)
{
    return w.frameGeometry() != w.geometry();
}

// Xvfb and openbox for the whole run.
class VirtualDisplay {
public:
    ~VirtualDisplay() { stop(); }

    bool start(QString& why)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            why = QStringLiteral("Xvfb and openbox are needed (Debian packages xvfb, openbox)");
            return false;
        }
        // -displayfd: the server takes a free display number and writes it to stdout.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        if (!m_server.waitForStarted(5000)) {
            why = QStringLiteral("Xvfb did not start");
            return false;
        }
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            why = QStringLiteral("Xvfb named no display");
            return false;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_windowManager.setProcessEnvironment(env);
        m_windowManager.start(openbox, {QStringLiteral("--sm-disable")});
        if (!m_windowManager.waitForStarted(5000)) {
            why = QStringLiteral("openbox did not start");
            return false;
        }
        // The window manager is up once it names itself on the root window.
        for (int i = 0; i < 100; ++i) {
            QProcess check;
            check.setProcessEnvironment(env);
            check.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            if (check.waitForFinished(2000) && check.readAllStandardOutput().contains("window id"))
                return true;
            QThread::msleep(50);
        }
        why = QStringLiteral("openbox did not take the display");
        return false;
    }

    void stop()
    {
        for (QProcess* p : {&m_windowManager, &m_server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate(); // SIGTERM to this process id only
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    const QString& name() const { return m_display; }

private:
    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
};

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempDir> m_home;
    Folders m_folders;

    // One start of the program: the main window shown as main() shows it; `during` runs once the
    // window manager has framed it, then the window is closed as the user closes it.
    void startAndClose(const std::function<void(MainWindow&)>& during)
    {
        Session session(m_folders);
        MainWindow window(session);
        window.createDialogs();
        window.showRestored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(framed(window));
        QTest::qWait(100); // the window manager's last configure
        during(window);
        window.close();
    }

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempDir>();
        m_folders = determineFolders(m_home->path());
    }

    void cleanup() { m_home.reset(); }

    void theMainWindowStaysWhereItWasLeft()
    {
        const WindowGeometry first{900, 560, 120, 90};
        store(m_folders.settingsFile(), kMainWindowSection, first);
        for (int start = 0; start < kRestarts; ++start) {
            startAndClose([&](MainWindow& w) {
                QCOMPARE(w.frameGeometry().topLeft(), QPoint(120, 90));
                QCOMPARE(w.size(), QSize(900, 560));
            });
            const WindowGeometry g = stored(m_folders.settingsFile(), kMainWindowSection);
            QVERIFY2(g.left == 120 && g.top == 90 && g.width == 900 && g.height == 560,
                     qPrintable(QStringLiteral("start %1: %2").arg(start + 1).arg(describe(g))));
        }
    }

    void theChartWindowStaysWhereItWasLeft()
    {
        store(m_folders.settingsFile(), kChartWindowSection, {500, 300, 300, 200});
        for (int start = 0; start < kRestarts; ++start) {
            ChartWindow window(m_folders.settingsFile());
            ChartDescription chart;
            chart.width = 500;
            chart.height = 300;
            QPoint frameAt;
            QTimer::singleShot(0, &window, [&] {
                QTRY_VERIFY(framed(window));
                QTest::qWait(100);
                frameAt = window.frameGeometry().topLeft();
                window.reject();
            });
            window.showChart(chart);
            QCOMPARE(frameAt, QPoint(300, 200));
            const WindowGeometry g = stored(m_folders.settingsFile(), kChartWindowSection);
            QVERIFY2(g.left == 300 && g.top == 200,
                     qPrintable(QStringLiteral("start %1: %2").arg(start + 1).arg(describe(g))));
        }
    }

    void aMaximisedWindowComesBackMaximised()
    {
        store(m_folders.settingsFile(), kMainWindowSection, {900, 560, 120, 90});
        startAndClose([](MainWindow& w) {
            w.showMaximized();
            QTRY_VERIFY(w.isMaximized());
            QTest::qWait(100);
        });
        const IniFile ini(m_folders.settingsFile());
        QCOMPARE(ini.readInteger(kMainWindowSection, kMaximizedKey, 0), 1L);
        // The four keys keep the size and place it comes back to.
        const WindowGeometry normal = stored(m_folders.settingsFile(), kMainWindowSection);
        QVERIFY2(normal.width == 900 && normal.height == 560 && normal.left == 120 && normal.top == 90,
                 qPrintable(describe(normal)));
        for (int start = 0; start < 2; ++start)
            startAndClose([](MainWindow& w) {
                QTRY_VERIFY(w.isMaximized());
                const QRect screen = w.screen()->availableGeometry();
                QVERIFY2(screen.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                            .arg(w.frameGeometry().x())
                                                                            .arg(w.frameGeometry().y())
                                                                            .arg(w.frameGeometry().width())
                                                                            .arg(w.frameGeometry().height())));
            });
        // Back to normal: the place it had before.
        startAndClose([](MainWindow& w) {
            w.showNormal();
            QTRY_VERIFY(!w.isMaximized());
            QTest::qWait(200);
        });
        QCOMPARE(IniFile(m_folders.settingsFile()).readInteger(kMainWindowSection, kMaximizedKey, 1), 0L);
        startAndClose([](MainWindow& w) {
            QVERIFY(!w.isMaximized());
            QCOMPARE(w.frameGeometry().topLeft(), QPoint(120, 90));
        });
    }

    void theStatusLineStaysOnTheScreen()
    {
        // Stored by an older version: the frame would end below the screen's bottom.
        store(m_folders.settingsFile(), kMainWindowSection, {900, 700, 120, 300});
        startAndClose([](MainWindow& w) {
            const QRect screen = w.screen()->availableGeometry();
            QTRY_VERIFY2(w.frameGeometry().bottom() <= screen.bottom(),
                         qPrintable(QString::number(w.frameGeometry().bottom())));
            QVERIFY(w.frameGeometry().top() >= screen.top());
        });
    }
};

int main(int argc, char** argv)
{
    VirtualDisplay display;
    QString why;
    if (!display.start(why)) {
        std::printf("SKIPPED: %s\n", qPrintable(why));
        return kSkipped;
    }
    qputenv("DISPLAY", display.name().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int failed = 0;
    {
        QApplication app(argc, argv);
        WindowManagerTest test;
        failed = QTest::qExec(&test, argc, argv);
    }
    display.stop();
    return failed;
}

#include "wm_test.moc"
