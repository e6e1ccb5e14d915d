// The main window's HTML and CSV output commands.
#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/summaryfielddialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/frametextsdialog.h"
#include "dialogs/titlesdialog.h"
#include "dialogs/yearpagesdialog.h"
#include "guihelpers.h"
#include "model/recordtablemodel.h"
#include "qtext.h"
#include "report/csvwriter.h"
#include "report/htmlpage.h"
#include "report/launchtable.h"
#include "report/yearpages.h"
#include "settingsfile.h"
#include "chart/chartframework.h"
#include "mainwindow.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QUrl>

#include <set>

namespace skyledger {

namespace {

// Builds a Qt file filter from the core's description. Each mask string may hold several masks
// separated by semicolons, which Qt wants separated by spaces. For example, type "Web page" with
// mask "*.htm;*.html" gives "Web page (*.htm *.html)".
QString filterOf(const SaveDialogSetup& setup)
{
    QStringList masks;
    for (const std::string& mask : setup.masks)
        for (const QString& m : fromCp(mask).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            masks << m;
    return fromCp(setup.typeName) + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QStringLiteral(")");
}

// The save dialog as the core describes it; the default extension is added when none is typed.
std::optional<fs::path> askSaveFile(QWidget* parent, const SaveDialogSetup& setup, const QString& title)
{
    // The save dialog opens on the core's proposed folder and file name joined together.
    const QString proposed = fromPath(setup.folder / setup.fileName);
    QString file = QFileDialog::getSaveFileName(parent, title, proposed, filterOf(setup));
    if (file.isEmpty())
        return std::nullopt;
    // Only a name without any suffix gets the default extension, in lower case. For example, with
    // default "HTML", "report" becomes "report.html", while "report.txt" is left unchanged.
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + fromCp(setup.defaultExtension).toLower();
    return toPath(file);
}

} // namespace

void MainWindow::buildOutputMenus()
{
    m_exportMenu = menuBar()->addMenu(tr("E&xport"));
    const struct {
        QString caption;
        const char* name;
        QKeySequence shortcut;
        void (MainWindow::*slot)();
    } items[] = {
        {tr("Table in &HTML..."), "TableinHTML", QKeySequence(tr("Ctrl+H")), &MainWindow::onTableInHtml},
        {tr("&Table in CSV..."), "TableinCSV", QKeySequence(tr("Ctrl+C")), &MainWindow::onTableInCsv},
        {tr("Selected Part as &CSV..."), "SelectedPartasCSV", QKeySequence(tr("Ctrl+Alt+C")),
         &MainWindow::onSelectedPartAsCsv},
        {tr("Selected Part as HTML"), "SelectedPartasHTML", QKeySequence(tr("Ctrl+Alt+H")),
         &MainWindow::onSelectedPartAsHtml},
        {tr("Table grouped in HTML"), "TablegroupedinHTML", QKeySequence(tr("Ctrl+Alt+T")),
         &MainWindow::onTableGroupedInHtml},
        {tr("Payloads per Launcher"), "PayloadsperLauncher", QKeySequence(), &MainWindow::onPayloadsPerLauncher},
    };
    // Each action is created with its name and shortcut, then connected to the member slot from
    // its table entry.
    for (const auto& item : items)
        connect(addCommand(this, m_exportMenu, item.caption, QString::fromLatin1(item.name), item.shortcut),
                &QAction::triggered, this, item.slot);

    m_specialsMenu = menuBar()->addMenu(tr("Specials"));
    connect(addCommand(this, m_specialsMenu, tr("Table in HTML one page per Year"),
                       QStringLiteral("TableinHTMLperYear"), QKeySequence(tr("Ctrl+Alt+Y"))),
            &QAction::triggered, this, &MainWindow::onYearPages);
}

// The page, title and export-column settings are read from the three dialogs on every call,
// together with the frame texts. A report therefore uses whatever the dialogs hold at that moment.
ReportContext MainWindow::reportContext()
{
    ReportSettings report;
    report.page = m_pageForm->settings();
    report.titles = m_titleForm->titles();
    report.columns = m_exportForm->columns();
    report.frame = m_frame;
    return makeReportContext(m_session, report);
}

std::optional<fs::path> MainWindow::chooseHtmlFile(const QString& proposedName)
{
    // The page settings dialog comes first. Cancelling it ends the command before the save dialog
    // opens.
    if (m_pageForm->exec() != QDialog::Accepted)
        return std::nullopt;
    // The setup is computed after the page settings are accepted, so the proposed name and folder
    // reflect them.
    SaveDialogSetup setup = htmlSaveDialogSetup(reportContext());
    if (!proposedName.isEmpty())
        setup.fileName = toCp(proposedName);
    const auto file = askSaveFile(this, setup, tr("Export Database"));
    // The chart file counter restarts at 0 after the save dialog, whether or not a file was
    // chosen.
    currentChartRun().fileCounter = 0;
    return file;
}

std::optional<fs::path> MainWindow::chooseCsvFile()
{
    const SaveDialogSetup setup = prepareCsvSaveDialog(m_lastCsvFile, reportContext());
    auto file = askSaveFile(this, setup, tr("Export Database"));
    // Only a chosen file is remembered. A cancelled dialog keeps the last CSV file as the next
    // proposal.
    if (file)
        m_lastCsvFile = *file;
    return file;
}

bool MainWindow::confirmExportChoice()
{
    // For these commands the export column dialog is shown without its search field.
    m_exportForm->showSearchField(false);
    return m_exportForm->exec() == QDialog::Accepted;
}

bool MainWindow::confirmTitles(int bits)
{
    // All title fields are cleared before those of `bits` are enabled, so fields enabled by an
    // earlier command do not stay active.
    m_titleForm->deactivateTitles();
    m_titleForm->activateTitles(bits);
    return m_titleForm->exec() == QDialog::Accepted;
}

void MainWindow::finishOutput(const fs::path& file, const std::optional<std::string>& clipboard)
{
    // The clipboard is set only when the writer returned text and the copy flag is on.
    if (clipboard && m_session.flags().copyToClipboard)
        QApplication::clipboard()->setText(fromCp(*clipboard));
    if (m_session.flags().launchApplication)
        QDesktopServices::openUrl(QUrl::fromLocalFile(fromPath(file)));
}

bool MainWindow::runOutput(const std::function<void()>& command)
{
    // Any std::exception from the command is shown as an error and turned into false. The wait
    // cursor is destroyed when the try block is left, before the handler runs.
    try {
        WaitCursor wait;
        command();
        return true;
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
        return false;
    }
}

void MainWindow::onTableInHtml()
{
    const auto file = chooseHtmlFile();
    // The order here is file, then export columns, then titles. Any refusal ends the command.
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        const auto clip = writeLaunchTable(m_session.outputSelection(), *file, tableOptions(context), context);
        finishOutput(*file, clip);
    });
}

void MainWindow::onSelectedPartAsHtml()
{
    std::set<int> rows;
    // selectedIndexes lists one index per selected cell, so the set reduces them to distinct rows
    // in ascending order.
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    // The placeholder row of an empty table cannot be written.
    if (rows.empty() || m_model->isEmptyTable()) {
        showError(tr("Please mark the rows to write first."));
        return;
    }
    const auto file = chooseHtmlFile();
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    // The rows of the view are those of the array it shows.
    const LaunchTable shown = *m_model->records();
    runOutput([&] {
        const ReportContext context = reportContext();
        // The table options get only the lowest and highest marked row. For example, marked rows
        // 2, 5 and 7 give 2 and 7.
        const auto clip = writeLaunchTable(shown, *file, tableOptions(context, *rows.begin(), *rows.rbegin()), context);
        finishOutput(*file, clip);
    });
}

void MainWindow::onTableGroupedInHtml()
{
    if (!confirmTitles(1))
        return;
    const auto file = chooseHtmlFile();
    if (!file)
        return;
    m_fieldForm->setNoSuccessVisible(true);
    if (m_fieldForm->exec() != QDialog::Accepted)
        return;
    const SummaryChoice choice = m_fieldForm->choice();
    // A missing field, or the success field, cannot be grouped on.
    if (!choice.field || *choice.field == FieldId::Success) {
        showError(tr("Please Select a Field to aggregate!"));
        return;
    }
    if (!confirmExportChoice())
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        const auto clip = writeGroupedTables(
            m_session.outputSelection(), *file, *choice.field,
            [choice](std::string_view key) { return groupKey(key, choice.grouping, choice.example); }, context);
        finishOutput(*file, clip);
    });
    // The view is refilled afterwards from the session's current selection.
    fillTable(m_session.currentSelection());
}

void MainWindow::onPayloadsPerLauncher()
{
    const auto file = chooseHtmlFile();
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        finishOutput(*file, writePayloadsPerLauncher(m_session.outputSelection(), *file, context));
    });
}

void MainWindow::onTableInCsv()
{
    const auto file = chooseCsvFile();
    if (!file || !confirmExportChoice())
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        // Whether each launch gets one entry comes from the report context built inside the run.
        const auto clip = writeTableCsv(m_session.outputSelection(), *file, context.oneEntryPerLaunch, context);
        finishOutput(*file, clip);
    });
}

void MainWindow::onSelectedPartAsCsv()
{
    const auto file = chooseCsvFile();
    if (!file)
        return;
    // The grid's texts as shown: the marked rows, the visible columns, the heading row first.
    std::set<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> heading;
    // Hidden columns are skipped in the heading and in every row alike, so each line stays aligned
    // with the heading.
    for (int column = 0; column < kTableColumns; ++column)
        if (!m_table->isColumnHidden(column))
            heading.push_back(m_model->headerData(column, Qt::Horizontal).toString().toStdString());
    cells.push_back(heading);
    for (int row : rows) {
        std::vector<std::string> line;
        for (int column = 0; column < kTableColumns; ++column)
            if (!m_table->isColumnHidden(column))
                line.push_back(m_model->cellText(row, column).toStdString());
        cells.push_back(std::move(line));
    }
    // The field separator comes from the current CSV delimiter settings.
    runOutput([&] { writeGridCsv(*file, cells, currentCsvDelimiters().fieldSeparator); });
}

void MainWindow::onYearPages()
{
    // These chart-run settings are changed before the options dialog, so they stay changed even if
    // that dialog is cancelled.
    currentChartRun().chartsToFile = true;
    currentChartRun().fileCounter = 0;
    YearPagesDialog options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    SaveDialogSetup setup = htmlSaveDialogSetup(reportContext());
    // A fixed file name is proposed here, replacing the core's proposal.
    setup.fileName = "uebersicht.shtml";
    const auto file = askSaveFile(this, setup, tr("Export Database"));
    if (!file || !confirmExportChoice())
        return;
    SummaryChoice& choice = currentSummationChoice();
    // The shared summation choice is switched to grouping by the first two words, and it stays
    // that way after the command.
    choice.grouping = GroupMode::FirstTwoWords;
    const YearPageOptions pageOptions = options.options();
    runOutput([&] {
        m_session.outputSelection();
        // The year pages are written from the full table. outputSelection is still called just
        // before.
        writeYearPages(m_session.fullTable(), *file, pageOptions, reportContext());
        QMessageBox::information(this, QApplication::applicationDisplayName(), fromCp(yearPagesMessage(pageOptions)));
        finishOutput(*file, std::nullopt);
    });
}

void MainWindow::onEditFrameTexts()
{
    FrameTextsDialog dialog(m_frame, this);
    dialog.exec();
    // The texts are read back from the dialog however it was closed.
    m_frame = dialog.texts();
}

} // namespace skyledger
