// The network commands of the desktop program against the test server: progress in the status
// line, the commands disabled while a transfer runs, the window usable meanwhile, cancel.

#include "io/recordfile.h"
#include "mainwindow.h"
#include "model/recordtablemodel.h"
#include "net/version.h"
#include "settings/hosts.h"
#include "settings/inifile.h"
#include "support/serverfixture.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace skyledger;
using test::ServerFixture;

namespace {

// Answers the modal dialogs as they come: the URL box with `url` (or cancels it when `cancelUrl`),
// message boxes with "No" where they ask and "OK" otherwise; keeps what they said.
class DialogDriver : public QObject {
public:
    // Modal dialogs run their own event loop, so trigger() does not return while one is open. This
    // timer keeps firing inside that nested loop every 20 ms and answers whatever modal widget is
    // showing. It is a child of the driver, so it stops when the driver goes out of scope at the
    // end of each test.
    DialogDriver()
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            // When no modal widget is open this is null, both casts fail and the tick does
            // nothing.
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                // The prompt is recorded as label, a bar and the text the window filled in, before
                // any replacement. Tests can then check the offered default, for example "URL:|"
                // followed by the server base and "/space/log/skyledger.txt".
                prompts << input->labelText() + QLatin1Char('|') + input->textValue();
                if (cancelUrl) {
                    input->reject();
                } else {
                    // With an empty `url` the pre-filled text is accepted unchanged.
                    if (!url.isEmpty())
                        input->setTextValue(url);
                    input->accept();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                // Boxes that offer a No button are declined. Any other box is closed with
                // done(QMessageBox::Ok), which ends it with that result code.
                if (QAbstractButton* no = box->button(QMessageBox::No))
                    no->click();
                else
                    box->done(QMessageBox::Ok);
            }
        });
        timer->start(20);
    }
    QString url;
    bool cancelUrl = false;
    // Both lists only grow until a test clears them; `texts` holds message box texts in the order
    // they appeared.
    QStringList prompts;
    QStringList texts;
};

// The three records are all successes with payloads out of order and in mixed case. After sorting
// by the payload column, row 0 must read "Alpha", which differs from the stored order.
LaunchTable threeRecords()
{
    LaunchTable t(3);
    const char* payloads[] = {"charlie", "Alpha", "bravo"};
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i].payload = payloads[i];
        t[i].success = true;
    }
    return t;
}

ServerFixture& server()
{
    // There is one shared server for all tests; each test points the data server or help site
    // setting at one of its paths ("stall", "slow", "404", "ok").
    return ServerFixture::instance();
}

} // namespace

class NetMenuTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempDir> m_home;
    // The window holds the session by reference, so the session is kept as a member. That way it
    // outlives the window each test holds in a local pointer.
    std::unique_ptr<Session> m_session;
    Folders m_folders;

    std::unique_ptr<MainWindow> startWindow()
    {
        // The session is replaced before the window is built, so it reads the settings file as
        // `setting` last saved it.
        m_session = std::make_unique<Session>(m_folders);
        auto window = std::make_unique<MainWindow>(*m_session);
        // The dialogs are created before show(), as the window is used here.
        window->createDialogs();
        window->show();
        return window;
    }

    void setting(SettingKey key, const std::string& value)
    {
        // The key is written and saved straight to the settings file. The version-check test does
        // this with the window already open and expects the next trigger to use the new value.
        IniFile ini(m_folders.settingsFile());
        ini.writeString(key.section, key.key, value);
        ini.save();
    }

    static bool networkCommandsEnabled(MainWindow& w)
    {
        // This is true only when both network commands are enabled; while a transfer runs both
        // must be off.
        return w.action(QStringLiteral("DownloadTextfile"))->isEnabled() &&
               w.action(QStringLiteral("GetnewVersion"))->isEnabled();
    }

    static QPushButton* cancelButton(MainWindow& w)
    {
        // The button is found by object name. The tests dereference the result, so the window must
        // have a child of that name.
        return w.findChild<QPushButton*>(QStringLiteral("CancelTransfer"));
    }

private slots:
    void init()
    {
        // QtTest runs init before each test slot, so every test gets a fresh home. It holds a
        // three-record file and a log reading "the old log", which later checks compare against to
        // prove nothing was overwritten.
        m_home = std::make_unique<test::TempDir>();
        m_folders = determineFolders(m_home->path());
        saveRecordFile(m_folders.recordFile(), threeRecords());
        writeFileAtomic(m_folders.launchLogFile(), "the old log");
    }

    void theDownloadIsTheFirstToolBarButton()
    {
        auto w = startWindow();
        QToolBar* bar = w->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QVERIFY(bar);
        QCOMPARE(bar->actions().first()->objectName(), QStringLiteral("DownloadTextfile"));
        QCOMPARE(w->action(QStringLiteral("DownloadTextfile"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QVERIFY(w->action(QStringLiteral("GetnewVersion"))->isVisible());
    }

    // A transfer that hangs after its first bytes: progress shows, both commands are disabled,
    // the menus and the table still work, and cancel leaves every file as it was.
    void progressAndCancelWhileTheWindowStaysUsable()
    {
        // The "stall" path sends its first bytes and then hangs, which keeps the transfer running
        // for the checks below.
        setting(kDataServerKey, server().http().base("stall"));
        auto w = startWindow();
        DialogDriver driver;
        w->action(QStringLiteral("DownloadTextfile"))->trigger();
        // The driver's `url` is empty, so the default URL is accepted. That default is the
        // configured server base followed by "/space/log/skyledger.txt".
        QCOMPARE(driver.prompts,
                 QStringList{QStringLiteral("URL:|") + QString::fromStdString(server().http().base("stall")) +
                             QStringLiteral("/space/log/skyledger.txt")});
        // The status line is set before trigger() returns, so no waiting is needed here.
        QCOMPARE(w->statusText(), QStringLiteral("loading.... Please wait!"));
        QVERIFY(!networkCommandsEnabled(*w));
        QVERIFY(cancelButton(*w)->isVisible());
        // Traced: 512 * 100 / 1789 = 28.6, and the text shows 28, so the percentage is cut off
        // rather than rounded.
        QTRY_COMPARE_WITH_TIMEOUT(w->statusText(), QStringLiteral("512 Bytes read, 28% of 1789"), 10000);

        // A second start is refused while the first runs, by the shortcut too.
        QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
        // Ctrl+L is the download shortcut, as the toolbar test checks. No second URL prompt means
        // the disabled action ignored it.
        QVERIFY(driver.prompts.size() == 1);

        // The menus open and the table sorts meanwhile.
        QMenu* file = w->menuBar()->actions().first()->menu();
        // Opening a popup and waiting for it to show proves the event loop keeps running during
        // the transfer.
        file->popup(w->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(file->isVisible());
        file->hide();
        QHeaderView* header = w->table()->horizontalHeader();
        // A press followed by a double click on header section 5 is what makes the table sort.
        // Column 5 holds the payloads, so the row 0 check shows the sort took effect.
        emit header->sectionPressed(5);
        emit header->sectionDoubleClicked(5);
        QTRY_COMPARE(w->model()->cellText(0, 5), QStringLiteral("Alpha"));
        QVERIFY(!networkCommandsEnabled(*w));

        // After the cancel, the wait is up to 10 s for both commands to come back.
        QTest::mouseClick(cancelButton(*w), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(networkCommandsEnabled(*w), 10000);
        QCOMPARE(w->statusText(), QStringLiteral("Download cancelled; nothing was changed."));
        QVERIFY(!cancelButton(*w)->isVisible());
        // A cancel shows no message box, only the status text.
        QVERIFY(driver.texts.isEmpty());
        QCOMPARE(readFileBytes(m_folders.launchLogFile()), std::string("the old log"));
        // The catalogue file is not created by a cancelled download, and the session keeps its
        // three records.
        QVERIFY(!fs::exists(m_folders.catalogueFile()));
        QCOMPARE(m_session->fullTable().size(), 3u);
    }

    void aDownloadReadsTheNewTable()
    {
        // The "slow" path delivers the whole file, but slowly, so the disabled state can be seen
        // right after the trigger; the timeout is 20 s.
        setting(kDataServerKey, server().http().base("slow"));
        auto w = startWindow();
        DialogDriver driver;
        w->action(QStringLiteral("DownloadTextfile"))->trigger();
        QVERIFY(!networkCommandsEnabled(*w));
        QTRY_COMPARE_WITH_TIMEOUT(w->statusText(), QStringLiteral("Download finished!"), 20000);
        QVERIFY(networkCommandsEnabled(*w));
        // Two message boxes appear in this order, the second reporting the 7 processed entries.
        QCOMPARE(driver.texts,
                 (QStringList{QStringLiteral("2"), QStringLiteral("7 Entrys (Payloads) were processed.")}));
        QCOMPARE(w->model()->rowCount(), 7);
        // The record file holds fixed-size records: 7 records are 7 * kRecordSize bytes.
        QCOMPARE(fs::file_size(m_folders.recordFile()), 7u * kRecordSize);
        QCOMPARE(readFileBytes(m_folders.launchLogFile()), server().files().log);
    }

    void aFailedDownloadSaysSoAndChangesNothing()
    {
        // The "404" path answers with HTTP status 404. The error box must say so, the table and
        // log must stay as they were, and the commands must be enabled again.
        setting(kDataServerKey, server().http().base("404"));
        auto w = startWindow();
        DialogDriver driver;
        w->action(QStringLiteral("DownloadTextfile"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w->statusText(), QStringLiteral("Download aborted due to Error!"), 10000);
        QCOMPARE(driver.texts.size(), 1);
        QVERIFY(driver.texts.first().startsWith(QStringLiteral("Error while Downloading Data\n")));
        QVERIFY(driver.texts.first().contains(QStringLiteral("HTTP status 404")));
        QCOMPARE(w->model()->rowCount(), 3);
        QCOMPARE(readFileBytes(m_folders.launchLogFile()), std::string("the old log"));
        QVERIFY(networkCommandsEnabled(*w));
    }

    void cancellingTheUrlBoxChangesNothing()
    {
        // No data server setting is written here, so the URL box offers only the path, as the
        // prompt check below shows.
        auto w = startWindow();
        // The status text is captured before the trigger to prove a cancelled URL box leaves it
        // untouched.
        const QString status = w->statusText();
        DialogDriver driver;
        driver.cancelUrl = true;
        w->action(QStringLiteral("DownloadTextfile"))->trigger();
        QCOMPARE(driver.prompts, QStringList{QStringLiteral("URL:|/space/log/skyledger.txt")});
        QCOMPARE(w->statusText(), status);
        QVERIFY(networkCommandsEnabled(*w));
        // Waiting 100 ms lets the driver tick about five times, so a message box that appeared
        // late would still be caught.
        QTest::qWait(100);
        QVERIFY(driver.texts.isEmpty());
    }

    void theVersionCheckAsksAlsoWhenTheVersionsAreEqual()
    {
        auto w = startWindow();
        DialogDriver driver;
        // With no help site configured, the check only shows a box naming the missing "HelpSite"
        // key in section "Einstellungen".
        w->action(QStringLiteral("GetnewVersion"))->trigger();
        QTRY_COMPARE(driver.texts.size(), 1);
        QVERIFY(driver.texts.first().contains(QStringLiteral("\"HelpSite\" in section \"Einstellungen\"")));

        // The "/same" path on the "ok" server reports the version that is already installed.
        setting(kHelpSiteKey, server().http().base("ok") + "/same");
        driver.texts.clear();
        w->action(QStringLiteral("GetnewVersion"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(driver.texts.size(), 1, 10000);
        // The installed version is formatted with two decimals, so 1.5 would read "1.50".
        // QString::arg fills both %1 markers with it. The box asks about upgrading even though the
        // versions are equal, and the driver answers No where that button is offered.
        const QString installed = QString::number(installedVersion(), 'f', 2);
        QCOMPARE(driver.texts.first(),
                 QStringLiteral("Version %1, on the Server you find %1.\ndo you want to upgrade?").arg(installed));
        QTRY_VERIFY(networkCommandsEnabled(*w));
        // Once the check ends, the status line shows the table summary again for the three
        // records, with 0 failures.
        QCOMPARE(w->statusText(), QStringLiteral("3 Items, Number of Failures : 0 = 100.0"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Setting the C locale as default keeps any text the window formats through QLocale
    // independent of the machine running the tests.
    QLocale::setDefault(QLocale::c());
    NetMenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "netmenu_test.moc"
