/*
 * Runs the main-window cases of GuiTest and, from main, the dialog test classes declared in the
 * neighbouring headers, returning the sum of their failure counts. Each GuiTest case gets a fresh
 * temporary home from init, prepares a record or settings file there, then starts a Session and
 * MainWindow through startWindow, which reads those files as a program start would. Cases check
 * the table model, status line, actions, exports and stored settings, and starting a second window
 * on the same home stands for a restart. tenRecords supplies a small known table and
 * MessageCatcher closes the modal message boxes a start may raise.
 */
#include "binding/controlbinding.h"
#include "chartdialogs_test.h"
#include "dialogs_test.h"
#include "selectiondialogs_test.h"
#include "settingsparity_test.h"
#include "statisticchartdialogs_test.h"
#include "dialogs/delimitersdialog.h"
#include "io/recordfile.h"
#include "model/recordtablemodel.h"
#include "render/qtext.h"
#include "settings/delimiters.h"
#include "settings/inifile.h"
#include "support/testsupport.h"
#include "cli/cli.h"
#include "mainwindow.h"
#include "menus/outputdialogs.h"
#include "session/tablecommands.h"
#include "session/commandtable.h"
#include "session/steps.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace skyledger;

namespace {

// Ten launches of 1957 and 1958, the third and the seventh failed.
LaunchTable tenRecords()
{
    // Payloads alternate in letter case so that sorting shows whether case is ignored; the days
    // run from the first to the tenth of the month, and success is false only at indexes 2 and 6.
    LaunchTable t(10);
    const char* payloads[] = {"delta",   "Alpha", "charlie", "Bravo", "echo",
                              "foxtrot", "golf",  "hotel",   "india", "juliet"};
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i].launch = "L" + std::to_string(i);
        t[i].payload = payloads[i];
        t[i].year = i < 5 ? "1957" : "1958";
        t[i].dayNumber = encodeDate(i < 5 ? 1957 : 1958, 11, static_cast<int>(i) + 1);
        t[i].success = i != 2 && i != 6;
    }
    return t;
}

// Closes the next modal message box and keeps its text.
class MessageCatcher : public QObject {
public:
    MessageCatcher()
    {
        // A 20 ms timer polls for the active modal widget, because a modal box blocks the code
        // that raised it; each message box found has its text kept and is closed with Ok, so the
        // catcher must exist before that code runs.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer->start(20);
    }
    QStringList texts;
};

} // namespace

class GuiTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempDir> m_home;
    std::unique_ptr<Session> m_session;
    Folders m_folders;

    std::unique_ptr<MainWindow> startWindow()
    {
        // Each call makes a new session that reads the settings and record files anew, replacing
        // any earlier one.
        m_session = std::make_unique<Session>(m_folders);
        auto window = std::make_unique<MainWindow>(*m_session);
        window->createDialogs();
        return window;
    }

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempDir>();
        m_folders = determineFolders(m_home->path());
    }

    void startsEmptyWithoutRecordFile()
    {
        auto w = startWindow();
        // Without a record file the model still shows one row, with N/A in every column, while the
        // status counts zero items.
        QCOMPARE(w->model()->rowCount(), 1);
        for (int column = 0; column < kTableColumns; ++column)
            QCOMPARE(w->model()->cellText(0, column), QStringLiteral("N/A"));
        QCOMPARE(w->statusText(), QStringLiteral("0 Items"));
        QVERIFY(w->isOpen());
        QVERIFY(w->action(QStringLiteral("RestoreTable"))->isEnabled());
        QCOMPARE(w->windowTitle().left(21), QStringLiteral("Skyledgerconverter V "));
    }

    void showsTheRecordFileWithItsStatusLine()
    {
        saveRecordFile(m_folders.recordFile(), tenRecords());
        auto w = startWindow();
        QAbstractItemModelTester tester(w->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(w->model()->rowCount(), 10);
        // 80.0 is the share of the ten records that succeeded, 8 of 10, in percent.
        QCOMPARE(w->statusText(), QStringLiteral("10 Items, Number of Failures : 2 = 80.0"));
        // The check mark √ marks a success and - a failure, as row 2 is.
        QCOMPARE(w->model()->cellText(0, 0), QStringLiteral("\u221A"));
        QCOMPARE(w->model()->cellText(2, 0), QStringLiteral("-"));
        QCOMPARE(w->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Payload Name"));
    }

    void coloursEachModeWhenDrawn()
    {
        saveRecordFile(m_folders.recordFile(), tenRecords());
        auto w = startWindow();
        TableColors& colors = m_session->settings().tableColors;
        // Colours are given as 0xBBGGRR, so 0x0000FF is red and the column colour 0xFF0000 shows
        // as blue.
        colors.first = 0x0000FF;  // red
        colors.second = 0x00FF00; // green
        colors.columns[15] = 0xFF0000;
        auto background = [&](int row, int column) {
            return w->model()->data(w->model()->index(row, column), Qt::BackgroundRole).value<QColor>();
        };
        colors.mode = ColoringMode::OneColor;
        QCOMPARE(background(3, 1), QColor(Qt::red));
        colors.mode = ColoringMode::TwoColorsAlternate;
        QCOMPARE(background(0, 1), QColor(Qt::red));
        QCOMPARE(background(1, 1), QColor(Qt::green));
        colors.mode = ColoringMode::ColumnColors;
        QCOMPARE(background(7, 15), QColor(Qt::blue));
        colors.mode = ColoringMode::AlternateByYear;
        // By year, rows of 1957 get the second colour and rows of 1958 the first.
        QCOMPARE(background(0, 1), QColor(Qt::green)); // 1957: odd
        QCOMPARE(background(6, 1), QColor(Qt::red));   // 1958: even
        colors.mode = ColoringMode::Sweep;
        colors.first = 0x000000;
        colors.second = 0x0A0A0A;
        // colorsChanged is called once the sweep's end colours are set, while the earlier modes
        // were read without it.
        w->model()->colorsChanged();
        // Step 1 per channel over ten rows; data row r gets first + r * step.
        QCOMPARE(background(0, 1), QColor(1, 1, 1));
        QCOMPARE(background(9, 1), QColor(10, 10, 10));
    }

    void checkMarksAndVisibleColumnsSurviveARestart()
    {
        {
            auto w = startWindow();
            QVERIFY(!w->action(QStringLiteral("OutputinGerman"))->isChecked());
            // Checking the German output action switches the session language at once, before any
            // restart.
            w->action(QStringLiteral("OutputinGerman"))->setChecked(true);
            w->action(QStringLiteral("NumberedTable"))->setChecked(true);
            QCOMPARE(m_session->language(), Language::German);
            // Closing and then destroying the window at the end of this scope store the check
            // marks that the second start reads back.
            w->close();
        }
        IniFile ini(m_folders.settingsFile());
        // Between the two starts, column 4 is hidden directly in the settings file.
        ini.writeBool("Spalten", "Sichtbar4", false);
        ini.save();
        auto w = startWindow();
        QVERIFY(w->action(QStringLiteral("OutputinGerman"))->isChecked());
        QVERIFY(w->action(QStringLiteral("NumberedTable"))->isChecked());
        QVERIFY(!w->action(QStringLiteral("CopyalsoinClipboard"))->isChecked());
        QCOMPARE(m_session->language(), Language::German);
        QVERIFY(m_session->flags().numberedTable);
        QVERIFY(w->table()->isColumnHidden(4));
        QVERIFY(!w->table()->isColumnHidden(5));
        // German output also gives German column headings.
        QCOMPARE(w->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Nutzlast"));
    }

    void aDamagedSettingsFileFallsBackToDefaults()
    {
        std::string garbage;
        // Multiplying by 7919 and keeping the low byte gives 5000 bytes that are no settings text;
        // the start must keep English output, alternating two colours and ';' as field separator.
        for (int i = 0; i < 5000; ++i)
            garbage += static_cast<char>((i * 7919) & 0xFF);
        writeFileAtomic(m_folders.settingsFile(), garbage);
        auto w = startWindow();
        QVERIFY(!w->action(QStringLiteral("OutputinGerman"))->isChecked());
        QCOMPARE(m_session->settings().tableColors.mode, ColoringMode::TwoColorsAlternate);
        QCOMPARE(m_session->settings().delimiters.fieldSeparator, ';');
    }

    void aDamagedRecordFileShowsAMessageAndAnEmptyTable()
    {
        // Three times 416 bytes is a length of whole records, so only their content is damaged;
        // the start reports it in a message box naming launch.ldbf and shows no items.
        writeFileAtomic(m_folders.recordFile(), std::string(416 * 3, 'x'));
        MessageCatcher catcher;
        auto w = startWindow();
        // QTRY_COMPARE processes events while it waits, which lets the catcher's timer run and
        // close the box.
        QTRY_COMPARE(catcher.texts.size(), 1);
        QVERIFY(catcher.texts.front().contains(QStringLiteral("launch.ldbf")));
        QCOMPARE(w->statusText(), QStringLiteral("0 Items"));
    }

    void bytesAfterTheLastRecordAreNamedInTheStatusLine()
    {
        // The seven bytes of "partial" after ten whole records form no record; they are ignored
        // and named in a temporary status-bar message.
        writeFileAtomic(m_folders.recordFile(), encodeRecords(tenRecords()) + "partial");
        auto w = startWindow();
        w->show();
        QCOMPARE(w->model()->rowCount(), 10);
        QTRY_VERIFY2(w->statusBar()->currentMessage().endsWith(QStringLiteral(
                         "launch.ldbf: the last 7 bytes are no whole record of 416 bytes and were ignored.")),
                     qPrintable(w->statusBar()->currentMessage()));
        // The message stands in for the status text for a while, not over it.
        for (const QLabel* label : w->statusBar()->findChildren<QLabel*>())
            QVERIFY(!label->isVisible());
        QCOMPARE(w->statusText(), QStringLiteral("10 Items, Number of Failures : 2 = 80.0"));
    }

    void doubleClickOnAHeadingSortsIgnoringCase()
    {
        saveRecordFile(m_folders.recordFile(), tenRecords());
        auto w = startWindow();
        QHeaderView* header = w->table()->horizontalHeader();
        // The press on the heading comes first: a double click sorts only after a press on a
        // heading, as the data-row press below shows.
        emit header->sectionPressed(5);
        emit header->sectionDoubleClicked(5);
        QCOMPARE(w->model()->cellText(0, 5), QStringLiteral("Alpha"));
        QCOMPARE(w->model()->cellText(1, 5), QStringLiteral("Bravo"));
        QCOMPARE(w->model()->cellText(2, 5), QStringLiteral("charlie"));
        // A double click after a press on a data row does nothing.
        emit w->table()->pressed(w->model()->index(3, 1));
        emit header->sectionDoubleClicked(1);
        QCOMPARE(w->model()->cellText(0, 5), QStringLiteral("Alpha"));
    }

    void doubleClickOnTheOrbitHeadingSortsShortPerigees()
    {
        LaunchTable records = tenRecords();
        records[3].orbit = "1x261 x 28.5"; // no perigee before the "x"
        records[4].orbit = "215 x 939 x 65.1";
        saveRecordFile(m_folders.recordFile(), records);
        auto w = startWindow();
        w->show();
        // Real mouse events need the header shown, and scrolling makes the orbit heading visible
        // so its centre can be clicked in viewport coordinates.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const int orbit = fieldIndex(FieldId::Orbit);
        QHeaderView* header = w->table()->horizontalHeader();
        w->table()->scrollTo(w->model()->index(0, orbit));
        const QPoint heading(header->sectionViewportPosition(orbit) + header->sectionSize(orbit) / 2,
                             header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, heading);
        // Keys: eight empty ones, seven blanks, then "    215".
        QCOMPARE(w->model()->cellText(8, orbit), QStringLiteral("1x261 x 28.5"));
        QCOMPARE(w->model()->cellText(9, orbit), QStringLiteral("215 x 939 x 65.1"));
        // Sorting leaves the item count and failure rate in the status line unchanged.
        QCOMPARE(w->statusText(), QStringLiteral("10 Items, Number of Failures : 2 = 80.0"));
    }

    void copiesSelectedCellsInThreeForms()
    {
        saveRecordFile(m_folders.recordFile(), tenRecords());
        auto w = startWindow();
        w->table()->selectRow(1);
        // The formatted form gives one "Heading: value" line per field, 21 in all once empty lines
        // are dropped, and its sixth line holds the payload of row 1.
        const QStringList lines = w->formattedSelectionText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines[5], QStringLiteral("Payload Name: Alpha"));
        // The plain form separates fields by tabs, starting with the success mark and the launch
        // id.
        QVERIFY(w->plainSelectionText().startsWith(QStringLiteral("\u221A\tL1\t")));
        const QString html = w->htmlSelectionText();
        QVERIFY(html.startsWith(QStringLiteral("<table border=\"1\"><tr><th>Success</th>\r\n")));
        QVERIFY(html.endsWith(QStringLiteral("</tr></table>")));
    }

    // The grid exports and "Selected Part as CSV..." take the view's table, its visible columns in
    // order and, for the selected part, the rows of the marked cells; the tool bar has "Export as
    // SQL" after "Load Data".
    void gridExportsTakeWhatTheViewShows()
    {
        saveRecordFile(m_folders.recordFile(), tenRecords());
        auto w = startWindow();
        // Only columns 1 and 5 stay visible, so every export takes just the launch id and the
        // payload.
        for (int column = 0; column < kTableColumns; ++column)
            w->table()->setColumnHidden(column, column != 1 && column != 5);
        w->table()->setSelectionBehavior(QAbstractItemView::SelectItems);
        QItemSelectionModel* marks = w->table()->selectionModel();
        // Cells in rows 4 and 1 are marked in that order, yet the part lists rows 1 and 4 in table
        // order, after a UTF-8 byte order mark and a heading line, with ';' separators and CRLF
        // ends.
        marks->select(w->model()->index(4, 7), QItemSelectionModel::Select);
        marks->select(w->model()->index(1, 3), QItemSelectionModel::Select);

        GridExportOptions part = viewGrid(*w, true);
        part.file = m_home->path() / "part";
        const CommandResult written = selectedPartAsCsv(*m_session, part);
        // The .csv extension is added to the bare file name part.
        QCOMPARE(written.written.front().filename().string(), std::string("part.csv"));
        QCOMPARE(readFileBytes(written.written.front()),
                 std::string("\xEF\xBB\xBFLaunch ID;Payload Name\r\nL1;Alpha\r\nL4;echo\r\n"));

        GridExportOptions all = viewGrid(*w, false);
        all.file = m_home->path() / "grid.html";
        QVERIFY(!all.rows);
        exportAsHtml(*m_session, all);
        const std::string page = readFileBytes(m_home->path() / "grid.html");
        std::size_t rows = 0;
        // Counting every "<tr>" tag gives the number of table rows in the page.
        for (std::size_t at = page.find("<tr>"); at != std::string::npos; at = page.find("<tr>", at + 1))
            ++rows;
        QCOMPARE(rows, std::size_t{11}); // the headings and every record
        QVERIFY(page.find("<tr><th>Launch ID</th><th>Payload Name</th></tr>") != std::string::npos);
        QVERIFY(page.find("<tr><td>L9</td><td>juliet</td></tr>") != std::string::npos);

        const QList<QAction*> tools = w->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->actions();
        // Yields the position of the named tool bar action, or the action count when no action has
        // that name.
        const auto at = [&](const char* name) {
            return std::find_if(tools.begin(), tools.end(),
                                [name](QAction* a) { return a->objectName() == QLatin1String(name); }) -
                   tools.begin();
        };
        QCOMPARE(at("ExportasSQL"), at("LoadData") + 1);
    }

    void columnWidthsFitTheWidestText()
    {
        LaunchTable records = tenRecords();
        records[4].payload = "WWWWWWWWWW";
        records[5].payload = "iiiiiiiiiiiiiiiiiiiiiiiii"; // longer, but narrower
        saveRecordFile(m_folders.recordFile(), records);
        auto w = startWindow();
        const QFontMetrics cells(w->table()->font());
        for (int column : {1, 5, 20}) {
            int widest = 0;
            for (int row = 0; row < w->model()->rowCount(); ++row)
                widest = std::max(widest, cells.horizontalAdvance(w->model()->cellText(row, column)));
            QVERIFY(w->table()->columnWidth(column) >= widest + 12);
        }
        QCOMPARE(w->table()->columnWidth(5), cells.horizontalAdvance(QStringLiteral("WWWWWWWWWW")) + 12);
    }

    void delimiterDialogDecodesAndStores()
    {
        auto w = startWindow();
        auto* dialog = w->findChild<DelimitersDialog*>();
        QVERIFY(dialog);
        // A tab typed as the field delimiter is stored as #09, and an empty string delimiter
        // leaves the double quote.
        dialog->findChild<QLineEdit*>(QStringLiteral("fielddelimiter"))->setText(QStringLiteral("\t"));
        dialog->findChild<QLineEdit*>(QStringLiteral("strdelimiter"))->setText(QString());
        // apply is called before done to take the edits over.
        dialog->apply();
        dialog->done(QDialog::Accepted);
        QCOMPARE(m_session->settings().delimiters.fieldSeparator, '\t');
        QCOMPARE(m_session->settings().delimiters.stringDelimiter, '"');
        const IniFile ini(m_folders.settingsFile());
        QCOMPARE(QString::fromStdString(ini.readString("Einstellungen", "DelimiterField", "")), QStringLiteral("#09"));
    }

    // The model keeps the table it shows until its next fill, whatever the session does meanwhile,
    // and every fill is one clean reset.
    void modelStaysWholeWhileTheSessionChangesItsSelection()
    {
        saveRecordFile(m_folders.recordFile(), tenRecords());
        Session session(m_folders);
        CollectingSink loadMessages;
        session.loadStartupData(loadMessages);
        RecordTableModel model(session.settings().tableColors);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model keeps this snapshot until setRecords gives it another, so session changes
        // between calls never show in it.
        model.setRecords(session.currentSnapshot());
        SelectionCommands commands(session);

        FieldCriterion criterion;
        criterion.field = FieldId::Payload;
        criterion.text = "a";
        commands.selectByField(criterion);
        QCOMPARE(model.rowCount(), 10); // not refilled yet: still the whole table
        QCOMPARE(model.cellText(9, 5), QStringLiteral("juliet"));
        model.setRecords(session.currentSnapshot());
        QCOMPARE(model.rowCount(), 1);

        session.restoreTable();
        session.sortByColumn(FieldId::Payload);
        model.setRecords(session.currentSnapshot());
        QCOMPARE(model.cellText(0, 5), QStringLiteral("Alpha"));

        const fs::path script = m_folders.common / "steps.script";
        writeTextLines(script, {"[Steps]", "Schrittzahl=2", "Number1=12", "Number2=6", "[Schritt1]", "Number1=1",
                                "[Schritt2]", "Number2=1"});
        // The script is replayed through the session and commands, with dialogs built on the
        // settings file; only the next setRecords shows its result.
        StoredScriptDialogs dialogs(m_folders.settingsFile());
        CollectingSink sink;
        replayScript(script, session, commands, dialogs, sink);
        QCOMPARE(model.rowCount(), 10); // the sorted table it was given
        model.setRecords(session.currentSnapshot());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.cellText(0, 5), QStringLiteral("golf"));
    }

    // Every command of the command table is where the table says: a menu item of the window, a
    // command or step of the command line; and every command of the menus is in the table.
    void everyCommandExistsInTheFacesTheTableNames()
    {
        auto w = startWindow();
        QSet<QString> listed;
        // Each named action must exist in the window and each command-line name must be known to
        // cliKnows; the action names found are collected for the reverse check.
        for (const CommandEntry& c : commandTable()) {
            const QString action = QString::fromLatin1(c.action.data(), static_cast<qsizetype>(c.action.size()));
            if (!action.isEmpty()) {
                QVERIFY2(w->action(action), qPrintable(action));
                listed << action;
            }
            if (!c.cliCommand.empty())
                QVERIFY2(cliKnows(c.cliCommand), std::string(c.cliCommand).c_str());
        }
        // The settings dialogs and check marks, closing and help have no command of their own;
        // the menu items of commands still to come are not shown.
        const QSet<QString> settings = {QStringLiteral("Close"),          QStringLiteral("Help"),
                                        QStringLiteral("Info"),           QStringLiteral("SetDelimiters"),
                                        QStringLiteral("TableColors"),    QStringLiteral("Folders"),
                                        QStringLiteral("HTMLSettings"),   QStringLiteral("ChartColors1"),
                                        QStringLiteral("VisibleColumns"), QStringLiteral("AdjustColumnWidth")};
        for (QAction* menu : w->menuBar()->actions())
            for (QAction* a : menu->menu()->actions()) {
                const QString name = a->objectName();
                // Unnamed and hidden items, check marks and the settings items above need no table
                // entry; every other menu item must be listed.
                if (name.isEmpty() || !a->isVisible() || a->isCheckable() || settings.contains(name))
                    continue;
                QVERIFY2(listed.contains(name), qPrintable(name));
            }
    }

    void dayNumbersAndDateTimes()
    {
        const QDateTime t(QDate(1957, 10, 4), QTime(18, 0));
        // 18:00 is three quarters of a day, hence the .75; the conversion back gives the same date
        // and time.
        QCOMPARE(toDayNumber(t), 21097.75);
        QCOMPARE(fromDayNumber(21097.75), t);
    }
};

int main(int argc, char** argv)
{
    // One QApplication serves every test class; qExec returns the failures of a class, and their
    // sum becomes the exit code, zero when all pass.
    QApplication app(argc, argv);
    GuiTest gui;
    DialogsTest dialogs;
    int failed = QTest::qExec(&gui, argc, argv);
    failed += QTest::qExec(&dialogs, argc, argv);
    SelectionDialogsTest selectionDialogs;
    failed += QTest::qExec(&selectionDialogs, argc, argv);
    ChartDialogsTest chartDialogs;
    failed += QTest::qExec(&chartDialogs, argc, argv);
    SettingsParityTest settingsParity;
    failed += QTest::qExec(&settingsParity, argc, argv);
    StatisticChartDialogsTest statisticChartDialogs;
    failed += QTest::qExec(&statisticChartDialogs, argc, argv);
    return failed;
}

#include "gui_test.moc"
