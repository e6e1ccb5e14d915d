// The desktop program as a desktop user meets it: start options, titles, shortcuts, the help
// page, the selection lists after an import on the command line, the chart window's save dialog
// and the dialogs' small faults. Offscreen; the window manager's part is in wm_test.cpp.

#include "binding/widgets.h"
#include "base/dates.h"
#include "cli/cli.h"
#include "dialogs/charttypedialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/titlesdialog.h"
#include "help.h"
#include "io/recordfile.h"
#include "mainwindow.h"
#include "menus/outputdialogs.h"
#include "menus/summarymenu.h"
#include "render/chartwindow.h"
#include "render/qtext.h"
#include "settings/hosts.h"
#include "settings/inifile.h"
#include "startoptions.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <sstream>

using namespace skyledger;

namespace {

// Closes every modal message box that comes up and keeps its text.
class MessageCatcher : public QObject {
public:
    // The 20 ms timer fires inside the modal box's own event loop. That is how a box whose exec
    // blocks the test still gets closed and its text recorded.
    MessageCatcher()
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                // Each text is kept in the order the boxes appeared, so tests can tell which
                // message came from which step.
                box->done(QMessageBox::Ok);
            }
        });
        timer->start(20);
    }
    QStringList texts;
};

// Takes the URLs QDesktopServices is asked to open instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QString& scheme) : m_scheme(scheme)
    {
        // Qt calls the slot by its name "open", so open must stay a slot. The destructor removes
        // the handler, so later code sees the default handling for this scheme again.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QString m_scheme;
};

// Each record has its own launch and payload name and a day number one higher than the last, so a
// table of a few hundred rows needs a scroll bar.
LaunchTable manyRecords(std::size_t count)
{
    LaunchTable t(count);
    for (std::size_t i = 0; i < count; ++i) {
        t[i].launch = "L" + std::to_string(i);
        t[i].payload = "P" + std::to_string(i);
        t[i].year = "1960";
        t[i].dayNumber = 21916 + static_cast<double>(i);
        t[i].success = true;
    }
    return t;
}

// The OK button is looked up by its text; the result is nullptr when there is none.
QPushButton* okButton(QDialog& dialog)
{
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("OK"))
            return b;
    return nullptr;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempDir> m_home;
    std::unique_ptr<Session> m_session;
    Folders m_folders;

    std::unique_ptr<MainWindow> startWindow()
    {
        // Each window gets a new Session, so it reads whatever an earlier window or the command
        // line left in the folders.
        m_session = std::make_unique<Session>(m_folders);
        auto window = std::make_unique<MainWindow>(*m_session);
        // The tests use dialogs() only after this call has built the dialogs.
        window->createDialogs();
        return window;
    }

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempDir>();
        m_folders = determineFolders(m_home->path());
    }

    void cleanup()
    {
        // The session goes before the temporary home, so nothing of it outlives its folder.
        m_session.reset();
        m_home.reset();
    }

    void startOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QString>("home");
        // The language column is -1 for no --lang, 0 for en and 1 for de, as the rows show.
        QTest::addColumn<int>("language"); // -1: none
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList{} << false << false << QString() << -1 << QString();
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << true << false << QString() << -1 << QString();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true << false << QString() << -1 << QString();
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << false << true << QString() << -1
                                 << QString();
        QTest::newRow("home and lang") << QStringList{QStringLiteral("--home"), QStringLiteral("/tmp/h"),
                                                      QStringLiteral("--lang"), QStringLiteral("de")}
                                       << false << false << QStringLiteral("/tmp/h") << 1 << QString();
        QTest::newRow("lang en") << QStringList{QStringLiteral("--lang"), QStringLiteral("en")} << false << false
                                 << QString() << 0 << QString();
        // Options that belong to Qt pass without error.
        QTest::newRow("Qt's own") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << false
                                  << false << QString() << -1 << QString();
        QTest::newRow("home without folder") << QStringList{QStringLiteral("--home")} << false << false << QString()
                                             << -1 << QStringLiteral("--home needs a folder");
        QTest::newRow("wrong language") << QStringList{QStringLiteral("--lang"), QStringLiteral("fr")} << false << false
                                        << QString() << -1 << QStringLiteral("--lang takes en or de");
        QTest::newRow("unknown") << QStringList{QStringLiteral("--colour")} << false << false << QString() << -1
                                 << QStringLiteral("unknown option --colour");
    }

    void startOptions()
    {
        QFETCH(QStringList, args);
        std::vector<std::string> list;
        for (const QString& a : args)
            list.push_back(a.toStdString());
        const StartOptions o = parseStartOptions(list);
        QTEST(o.help, "help");
        QTEST(o.version, "version");
        QTEST(o.home ? QString::fromStdString(o.home->string()) : QString(), "home");
        QTEST(o.language ? static_cast<int>(*o.language) : -1, "language");
        QTEST(QString::fromStdString(o.error), "error");
        // The help text and version line do not depend on the row, so every row checks them too.
        QVERIFY(startHelpText().find("--lang en|de") != std::string::npos);
        QCOMPARE(versionLine(), std::string("skyledger ") + SKYLEDGER_VERSION + "\n");
    }

    // Qt appends the display name to every window title, so none is set: dialogs keep their own.
    void windowsCarryTheirOwnCaptionsAndTheIcon()
    {
        configureApplication();
        // No display name is set, so it falls back to the application name and Qt adds nothing to
        // window titles.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("skyledger"));
        const QIcon icon = QApplication::windowIcon();
        // The icon must give a pixmap of exactly each requested size, from 16 up to 256.
        for (const int size : {16, 32, 48, 256})
            QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
        auto w = startWindow();
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Skyledgerconverter V ")));
        QVERIFY(!w->windowIcon().isNull());
    }

    void langSetsGermanOutputForTheRunOnly()
    {
        const auto stored = [this] {
            // This reads the stored flag, false when the file has none.
            return IniFile(m_folders.settingsFile()).readBool(kMainWindowSection, kGermanOutputKey.key, false);
        };
        const auto german = [](MainWindow& w) { return w.action(fromCp(kGermanOutputKey.key)); };
        {
            auto w = startWindow();
            QVERIFY(!german(*w)->isChecked());
            w->setRunLanguage(Language::German);
            QVERIFY(german(*w)->isChecked());
            QCOMPARE(m_session->language(), Language::German);
            w->close();
        }
        QVERIFY(!stored());
        {
            auto w = startWindow();
            // Triggering the item is the user's own choice, and that choice is stored.
            german(*w)->trigger(); // the user's own choice is stored
            w->close();
        }
        QVERIFY(stored());
        {
            auto w = startWindow();
            w->setRunLanguage(Language::English);
            QVERIFY(!german(*w)->isChecked());
            QCOMPARE(m_session->language(), Language::English);
            w->close();
        }
        QVERIFY(stored());
    }

    void f10OpensTheMenuBarAndDesktopKeysHaveASecondShortcut()
    {
        auto w = startWindow();
        w->show();
        // The test waits until the window is active so the key goes to it.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(!w->menuBar()->activeAction());
        QTest::keyClick(w.get(), Qt::Key_F10);
        // The menu opens asynchronously, hence the retrying check; it must open on the first menu.
        QTRY_VERIFY(w->menuBar()->activeAction() != nullptr);
        QCOMPARE(w->menuBar()->activeAction(), w->menuBar()->actions().first());
        // An open popup would keep the focus, so it is closed before the checks that follow.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();

        // The first shortcut is the desktop's Ctrl+Alt key. The second must have no Alt in it and
        // must not belong to any other direct-child action.
        const std::pair<const char*, const char*> keys[] = {{"OnlyLastEntryofColumn", "Ctrl+Alt+L"},
                                                            {"TablegroupedinHTML", "Ctrl+Alt+T"}};
        for (const auto& [name, desktopKey] : keys) {
            QAction* action = w->action(QString::fromLatin1(name));
            const QList<QKeySequence> shortcuts = action->shortcuts();
            QCOMPARE(shortcuts.size(), 2);
            QCOMPARE(shortcuts[0], QKeySequence(QString::fromLatin1(desktopKey)));
            QVERIFY(!shortcuts[1].toString().contains(QStringLiteral("Alt")));
            // The second key is no other item's.
            for (QAction* other : w->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
                if (other != action)
                    QVERIFY2(!other->shortcuts().contains(shortcuts[1]), qPrintable(other->objectName()));
        }
    }

    // An import on the command line writes the four lists; and without them the dialog takes
    // them from the loaded table.
    void selectionListsAfterACommandLineImport()
    {
        std::ostringstream out, err;
        // The import run through the command line must succeed against the temporary home before
        // any window starts.
        QCOMPARE(runCli({"--home", m_home->path().string(), "import", test::testData("mini-log.txt").string(),
                         "--satcat", test::testData("mini-satcat.txt").string()},
                        out, err),
                 0);
        setClock({});
        {
            auto w = startWindow();
            QVERIFY(w->dialogs().fieldSelection->findChild<QListWidget*>(QStringLiteral("lvfamilie"))->count() > 0);
        }
        // With the four list files removed, the field-selection lists must come from nameListsOf
        // on the loaded table: same counts, same first entries.
        for (const fs::path& f : {m_folders.familyListFile(), m_folders.modelListFile(), m_folders.nationListFile(),
                                  m_folders.spaceportListFile()})
            fs::remove(f);
        auto w = startWindow();
        const NameLists names = nameListsOf(m_session->fullTable());
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {{"lvfamilie", &names.families},
                                                                                 {"lvmodells", &names.models},
                                                                                 {"lvnations", &names.nations},
                                                                                 {"spaceports", &names.spaceports}};
        for (const auto& [name, expected] : lists) {
            auto* list = w->dialogs().fieldSelection->findChild<QListWidget*>(QString::fromLatin1(name));
            QCOMPARE(list->count(), static_cast<int>(expected->size()));
            QVERIFY(list->count() > 0);
            QCOMPARE(list->item(0)->text(), fromCp(expected->front()));
        }
    }

    // Tab into a value list makes its first entry current; that is no choice of the user's.
    void tabIntoAValueListKeepsTheUsersChoice()
    {
        FieldSelectionDialog dialog(m_folders, Language::English);
        // The four lists are, in order, families, models, nations and spaceports, matching the
        // dialog's lists by name.
        dialog.setValueLists({{"Atlas", "Delta"}, {"Atlas V", "Delta II"}, {"Russia", "USA"}, {"KSC", "VAFB"}},
                             {"in Orbit "});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* nations = dialog.findChild<QListWidget*>(QStringLiteral("lvnations"));
        // Clicking a nation is a choice: the parameters become Nation and "USA".
        QTest::mouseClick(nations->viewport(), Qt::LeftButton, {}, nations->visualItemRect(nations->item(1)).center());
        QCOMPARE(dialog.params().field, std::optional(FieldId::Nation));
        QCOMPARE(dialog.params().text, std::string("USA"));
        auto* models = dialog.findChild<QListWidget*>(QStringLiteral("lvmodells"));
        // Tabbing in makes the first model current, but the parameters still hold the clicked
        // nation.
        models->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(models->hasFocus());
        QTest::keyClick(models, Qt::Key_Down); // moving through the list is no choice either
        QCOMPARE(dialog.params().field, std::optional(FieldId::Nation));
        QCOMPARE(dialog.params().text, std::string("USA"));
        // Return takes the current model, replacing the nation choice.
        QTest::keyClick(models, Qt::Key_Return); // Enter takes the entry
        QCOMPARE(dialog.params().field, std::optional(FieldId::Model));
        QCOMPARE(fromCp(dialog.params().text), models->currentItem()->text());
        dialog.reject();
    }

    void saveProposesTheChartFolder()
    {
        const fs::path charts = m_home->path() / "charts";
        fs::create_directories(charts);
        ChartWindow window(m_folders.settingsFile());
        window.setChartFolder([charts] { return charts; });
        ChartDescription chart;
        chart.width = 300;
        chart.height = 200;
        // A chart with no proposed file name gets chart.png in the chart folder, or chart2.png
        // once that file exists.
        window.setChart(chart); // a date chart: no proposal from the command
        QCOMPARE(window.saveProposal(), charts / "chart.png");
        writeFileAtomic(charts / "chart.png", "x");
        QCOMPARE(window.saveProposal(), charts / "chart2.png");
        chart.proposedFileName = "years.png";
        window.setChart(chart);
        // A bare proposed name is placed in the chart folder; a full path is kept as it is.
        QCOMPARE(window.saveProposal(), charts / "years.png");
        chart.proposedFileName = m_home->path() / "elsewhere" / "years.png";
        window.setChart(chart);
        QCOMPARE(window.saveProposal(), chart.proposedFileName);
    }

    void saveDialogsRefuseAFolderThatDoesNotExist()
    {
        MessageCatcher messages;
        const QString missing = fromPath(m_home->path() / "no such folder" / "page.html");
        // A missing folder gives false and exactly one message naming the folder. An existing
        // folder gives true and no message.
        QVERIFY(!saveFolderExists(nullptr, missing));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].contains(fromPath(m_home->path() / "no such folder")));
        QVERIFY(saveFolderExists(nullptr, fromPath(m_home->path() / "page.html")));
        QCOMPARE(messages.texts.size(), 1);
    }

    void chartTypeRemembersTheLastKindAndNeedsOne()
    {
        ChartTypeDialog dialog;
        const QStringList kinds = {QStringLiteral("Area"), QStringLiteral("Bar"), QStringLiteral("Line")};
        bool okEnabled = true;
        // The lambda runs inside chooseKind's modal loop. It records whether OK is on, picks kind
        // 1 and clicks OK.
        QTimer::singleShot(0, &dialog, [&] {
            okEnabled = okButton(dialog)->isEnabled();
            dialog.findChild<RadioGroup*>()->setItemIndex(1);
            okButton(dialog)->click();
        });
        QCOMPARE(dialog.chooseKind(kinds), 1);
        QVERIFY(!okEnabled); // nothing chosen: OK does nothing, so it is off
        QTimer::singleShot(0, &dialog, [&] {
            okEnabled = okButton(dialog)->isEnabled();
            okButton(dialog)->click();
        });
        // With the same kinds, the last choice is preselected, so OK is on and clicking it gives 1
        // again.
        QCOMPARE(dialog.chooseKind(kinds), 1); // preselected: the last kind
        QVERIFY(okEnabled);
        // Other kinds: the command's preselection.
        QTimer::singleShot(0, &dialog, [&] { okButton(dialog)->click(); });
        // A different list of kinds takes the given preselection 0 instead of the remembered kind.
        QCOMPARE(dialog.chooseKind({QStringLiteral("Pie chart"), QStringLiteral("Bar chart")}, 0), 0);
    }

    void gmtDialogWrapsItsText()
    {
        const auto dialog = createGmtDifferenceDialog(nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Staying under 640 pixels wide shows the dialog wraps its text instead of growing to fit
        // it.
        QVERIFY2(dialog->width() < 640, qPrintable(QString::number(dialog->width())));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Difference Local Time to GMT"));
    }

    void aRefilledTableShowsItsFirstRows()
    {
        // The 500 records are saved before the window starts, so the window loads them and has
        // rows to scroll through.
        saveRecordFile(m_folders.recordFile(), manyRecords(500));
        auto w = startWindow();
        w->resize(1000, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QScrollBar* bar = w->table()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QVERIFY(bar->value() > 0);
        w->fillTable(std::make_shared<const LaunchTable>(manyRecords(400)));
        // Refilling with 400 rows puts the scroll bar back at the top.
        QCOMPARE(bar->value(), 0);
    }

    void helpOpensTheBundledPageOrSaysWhy()
    {
        MessageCatcher messages;
        // The build copies the help pages beside this program, as beside the desktop program.
        const std::optional<QString> page = localHelpPage();
        QVERIFY(page);
        {
            // While the catcher holds the file scheme, openHelpPage succeeds and asks for exactly
            // the bundled page's URL. Once the catcher is gone, nothing opens file URLs, so the
            // call below fails with one message.
            UrlCatcher files(QStringLiteral("file"));
            QVERIFY(openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-index.shtml")));
            QCOMPARE(files.urls, QList<QUrl>{QUrl::fromLocalFile(*page)});
        }
        QVERIFY(messages.texts.isEmpty());
        // Nothing opens it (no browser on this platform): the message names the page.
        QVERIFY(!openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-index.shtml")));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].contains(*page));
        // A help site nobody can open: the message names the page.
        IniFile ini(m_folders.settingsFile());
        // An unknown scheme cannot be opened, and the message names the full address: site plus
        // page.
        ini.writeString(kHelpSiteKey.section, kHelpSiteKey.key, "nosuchscheme://help.example");
        ini.save();
        QVERIFY(!openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-index.shtml")));
        QCOMPARE(messages.texts.size(), 2);
        QVERIFY(messages.texts[1].contains(QStringLiteral("nosuchscheme://help.example/skyledger-index.shtml")));
    }

    void theChartWindowOpensCentredOnTheMainWindow()
    {
        auto w = startWindow();
        w->setGeometry(20, 20, 700, 500);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        ChartWindow* chart = w->dialogs().chartWindow;
        ChartDescription d;
        d.width = 400;
        d.height = 300;
        QPoint centre;
        // showChart runs modally until this timer, 50 ms later, records the window's centre and
        // rejects it.
        QTimer::singleShot(50, chart, [&] {
            centre = chart->geometry().center();
            chart->reject();
        });
        chart->showChart(d);
        // The two centres may differ by less than 40 pixels in x plus y.
        QVERIFY2((centre - w->geometry().center()).manhattanLength() < 40,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }
};

int main(int argc, char** argv)
{
    // A QApplication is needed for widgets. qExec runs every private slot, with init before each
    // and cleanup after each.
    QApplication app(argc, argv);
    DesktopTest desktop;
    return QTest::qExec(&desktop, argc, argv);
}

#include "desktop_test.moc"
