#include "mainwindow.h"

#include "guihelpers.h"

#include "binding/controlbinding.h"
#include "dialogs/chartsettingsdialog.h"
#include "dialogs/charttypedialog.h"
#include "dialogs/foldersdialog.h"
#include "render/qtchartsink.h"
#include "render/chartwindow.h"
#include "dialogs/delimitersdialog.h"
#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/summaryfielddialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/titlesdialog.h"
#include "dialogs/tablecolorsdialog.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/visiblecolumnsdialog.h"
#include "help.h"
#include "io/extendedexport.h"
#include "model/recordtablemodel.h"
#include "qtext.h"
#include "settingsfile.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <set>
#include <unordered_set>

namespace skyledger {

namespace {

const QString kDatabaseFilter = QStringLiteral("Skyledger Databases (*.ldbf)");
const QString kTextFilter = QStringLiteral("Text Files (*.txt)");
const QString kAnythingFilter = QStringLiteral("Anything (*)");

} // namespace

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_model(new RecordTableModel(this)), m_table(new QTableView(this)),
      m_status(new QLabel(this)), m_commands(session), m_script(runFolders().common / "skyledgerscript.script")
{
    setObjectName(QStringLiteral("skyledgerkonvert"));
    setWindowTitle(QStringLiteral("Skyledgerconverter V ") + AboutDialog::versionText());
    resize(1200, 760);

    m_table->setObjectName(QStringLiteral("Tabelle"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setFixedHeight(22);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setHighlightSections(false);
    setCentralWidget(m_table);
    statusBar()->addWidget(m_status, 1);

    connect(m_table->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int column) {
        m_row = 0;
        m_column = column;
    });
    connect(m_table, &QTableView::pressed, this, [this](const QModelIndex& index) {
        m_row = index.row() + 1;
        m_column = index.column();
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &MainWindow::onHeadingDoubleClicked);

    buildMenus();
    buildToolBar();
    buildContextMenu();
    setOpen(false);

    restoreWindowPosition(this, objectName());
    restoreWindowControls(this, objectName());
    takeOutputFlags();
    m_model->setLanguage(m_session.language());

    try {
        StatusLineSink sink(statusBar());
        m_session.loadStartupData(sink);
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
    fillTable(m_session.currentSelection());
    setOpen(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::createDialogs()
{
    const Language language = m_session.language();
    m_colorsForm = new TableColorsDialog(language, this);
    connect(m_colorsForm, &TableColorsDialog::colorsChanged, m_model, &RecordTableModel::colorsChanged);
    m_model->colorsChanged();
    m_exportForm = new ExportColumnsDialog(language, this);
    createChartWindows();
    m_delimitersForm = new DelimitersDialog(this);
    m_fieldForm = new SummaryFieldDialog(language, this);
    m_titleForm = new TitlesDialog(this);
    m_foldersForm = new FoldersDialog(this);
    m_pageForm = new PageSettingsDialog(this);
    createSelectionDialogs();
    m_columnsForm = new VisibleColumnsDialog(language, this);
    m_frame = loadHtmlFrameTexts(runFolders().common);
    applyVisibleColumns();
}

QAction* MainWindow::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(addCommand(this, file, tr("&Open TextFile..."), QStringLiteral("OpenTextFile"), QKeySequence(tr("Ctrl+O"))),
            &QAction::triggered, this, &MainWindow::onOpenTextFile);
    file->addSeparator();
    connect(addCommand(this, file, tr("Save Data"), QStringLiteral("SaveData")), &QAction::triggered, this,
            &MainWindow::onSaveData);
    connect(addCommand(this, file, tr("Load Data"), QStringLiteral("LoadData")), &QAction::triggered, this,
            &MainWindow::onLoadData);
    file->addSeparator();
    connect(addCommand(this, file, tr("Export Extended Skyledger.txt File"), QStringLiteral("ExportExtended")),
            &QAction::triggered, this, &MainWindow::onExportExtended);
    file->addSeparator();
    connect(addCommand(this, file, tr("C&lose"), QStringLiteral("Close"), QKeySequence(tr("Alt+F4"))),
            &QAction::triggered, this, &QWidget::close);

    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    connect(
        addCommand(this, m_editMenu, tr("&Restore Table"), QStringLiteral("RestoreTable"), QKeySequence(tr("Ctrl+R"))),
        &QAction::triggered, this, &MainWindow::onRestoreTable);
    connect(
        addCommand(this, m_editMenu, tr("Store Selektion"), QStringLiteral("StoreSelektion"), QKeySequence(Qt::Key_F5)),
        &QAction::triggered, this, &MainWindow::onStoreSelection);
    connect(addCommand(this, m_editMenu, tr("Restore Selektion"), QStringLiteral("RestoreSelektion"),
                       QKeySequence(Qt::Key_F6)),
            &QAction::triggered, this, &MainWindow::onRestoreSelection);

    buildOutputMenus();
    buildSummaryMenus();

    QMenu* settings = menuBar()->addMenu(tr("&Settings"));
    m_settingsMenu = settings;
    connect(addCommand(this, settings, tr("Set &Delimiters...."), QStringLiteral("SetDelimiters")), &QAction::triggered,
            this, [this] {
                m_delimitersForm->show();
                m_delimitersForm->raise();
            });
    connect(addCommand(this, settings, tr("&Table Colors"), QStringLiteral("TableColors")), &QAction::triggered, this,
            [this] { m_colorsForm->exec(); });
    connect(addCommand(this, settings, tr("&Folders...."), QStringLiteral("Folders")), &QAction::triggered, this,
            [this] {
                m_foldersForm->show();
                m_foldersForm->raise();
            });
    connect(addCommand(this, settings, tr("HTML Settings...."), QStringLiteral("HTMLSettings")), &QAction::triggered,
            this, &MainWindow::onEditFrameTexts);
    connect(addCommand(this, settings, tr("Chart Settings ..."), QStringLiteral("ChartColors1")), &QAction::triggered,
            this, [this] {
                m_chartColors->show();
                m_chartColors->raise();
            });
    connect(addCommand(this, settings, tr("Visible Columns"), QStringLiteral("VisibleColumns")), &QAction::triggered,
            this, &MainWindow::onChooseVisibleColumns);
    settings->addSeparator();
    const std::pair<QString, QString> toggles[] = {
        {tr("Output in &German"), QStringLiteral("OutputinGerman")},
        {tr("&Copy also in Clipboard"), QStringLiteral("CopyalsoinClipboard")},
        {tr("Launch Applikation/Browser"), QStringLiteral("LaunchApplikationBrowser")},
        {tr("Export: &Include Success Stats"), QStringLiteral("ExportIncludeSuccessStats")},
        {tr("Export: One Entry per Launch"), QStringLiteral("ExportOneEntryperLaunch")},
        {tr("Summary/Export: Number of Satellites/Launch"), QStringLiteral("SummaryExportNumberofSatellitesLaunch")},
        {tr("Short Skyledger"), QStringLiteral("ShortSkyledger")},
        {tr("Numbered Table"), QStringLiteral("NumberedTable")},
    };
    for (const auto& [caption, name] : toggles)
        connect(addToggle(this, settings, caption, name), &QAction::toggled, this, &MainWindow::takeOutputFlags);
    settings->addSeparator();
    connect(addCommand(this, settings, tr("Adjust Column Width"), QStringLiteral("AdjustColumnWidth")),
            &QAction::triggered, this, &MainWindow::adjustColumnWidths);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    connect(addCommand(this, help, tr("&Help"), QStringLiteral("Help"), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, &MainWindow::onOpenHelp);
    connect(addCommand(this, help, tr("&Info"), QStringLiteral("Info"), QKeySequence(tr("Ctrl+I"))),
            &QAction::triggered, this, &MainWindow::onShowAbout);
    buildSelectionMenus();
}

void MainWindow::buildToolBar()
{
    // The commands in the order of the command set, on two rows so that they fit 1280 pixels.
    struct Button {
        const char* action;
        QString text;
        std::optional<QStyle::StandardPixmap> icon = std::nullopt;
    };
    const std::vector<std::vector<Button>> rows = {
        {{"OpenTextFile", tr("Open"), QStyle::SP_DialogOpenButton},
         {"SaveData", tr("Save"), QStyle::SP_DialogSaveButton},
         {"LoadData", tr("Load"), QStyle::SP_DirOpenIcon},
         {"Close", tr("Close"), QStyle::SP_DialogCloseButton},
         {nullptr, {}},
         {"Select_by_Field", tr("Select")},
         {"DateSelect", tr("Dates")},
         {"Byorbitalparameters", tr("Orbit")},
         {"Fromaspecificday", tr("Day")},
         {"ExcludeSecondaryPayloads", tr("No Secondary")},
         {"SortbyField", tr("Sort")},
         {nullptr, {}},
         {"RestoreTable", tr("Restore Table"), QStyle::SP_BrowserReload},
         {"StoreSelektion", tr("Store"), QStyle::SP_DialogApplyButton},
         {"RestoreSelektion", tr("Restore"), QStyle::SP_ArrowBack},
         {"Onlyfirst", tr("First n")},
         {"Onlylast", tr("Last n")}},
        {{"TableinHTML", tr("HTML Table")},
         {"TablegroupedinHTML", tr("Grouped")},
         {"SummarybyYearinHTML", tr("Years")},
         {"ChartColors1", tr("Chart Settings")},
         {nullptr, {}},
         {"OnlyPayloadsinOrbit", tr("In Orbit")},
         {"OnlyreentredPayloads", tr("Reentred")},
         {nullptr, {}},
         {"TableColors", tr("Colors"), QStyle::SP_DesktopIcon},
         {"Folders", tr("Folders"), QStyle::SP_DirIcon},
         {"HTMLSettings", tr("HTML Settings")}},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            addToolBarBreak();
        QToolBar* bar = addToolBar(tr("Commands"));
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(r + 1));
        bar->setMovable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        for (const Button& b : rows[r]) {
            if (!b.action) {
                bar->addSeparator();
                continue;
            }
            QAction* a = action(QString::fromLatin1(b.action));
            if (!a)
                continue;
            if (b.icon)
                a->setIcon(style()->standardIcon(*b.icon));
            a->setIconText(b.text);
            a->setToolTip(a->text().remove(QLatin1Char('&')));
            bar->addAction(a);
        }
    }
    const std::pair<const char*, QString> hints[] = {
        {"OnlyPayloadsinOrbit",
         tr("Creates a Table of all of Section which ar in an Orbit, sorted by orbital parameters")},
        {"OnlyreentredPayloads",
         tr("Creates a Table with alle Payloads of Section which had reeentred and sorted by orbital parameters")},
        {"TableColors", tr("How the visual Table is colored")},
        {"HTMLSettings", tr("Settings for HTML Export")},
    };
    for (const auto& [name, hint] : hints)
        if (QAction* a = action(QString::fromLatin1(name)))
            a->setToolTip(hint);
}

void MainWindow::buildContextMenu()
{
    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(tr("Copy Selection to Clipboard"), this,
                             [this] { QApplication::clipboard()->setText(plainSelectionText()); });
    m_contextMenu->addAction(tr("&Copy formatted Info in Clipboard"), this,
                             [this] { QApplication::clipboard()->setText(formattedSelectionText()); });
    m_contextMenu->addAction(tr("Copy Info as HTML in Clipboard"), this,
                             [this] { QApplication::clipboard()->setText(htmlSelectionText()); });
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("Table in HTML"), this, &MainWindow::onTableInHtml);
    m_contextMenu->addAction(tr("Table grouped in HTML"), this, &MainWindow::onTableGroupedInHtml);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("Mark Cells"), this,
                             [this] { m_table->setSelectionBehavior(QAbstractItemView::SelectItems); });
    m_contextMenu->addAction(tr("Mark whole Line"), this,
                             [this] { m_table->setSelectionBehavior(QAbstractItemView::SelectRows); });
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_contextMenu->popup(m_table->viewport()->mapToGlobal(pos)); });
}

void MainWindow::takeOutputFlags()
{
    auto checked = [this](const char* name) { return action(QString::fromLatin1(name))->isChecked(); };
    m_session.setLanguage(checked("OutputinGerman") ? Language::German : Language::English);
    OutputFlags& f = m_session.flags();
    f.copyToClipboard = checked("CopyalsoinClipboard");
    f.launchApplication = checked("LaunchApplikationBrowser");
    f.includeSuccessStats = checked("ExportIncludeSuccessStats");
    f.oneEntryPerLaunch = checked("ExportOneEntryperLaunch");
    f.satellitesPerLaunch = checked("SummaryExportNumberofSatellitesLaunch");
    f.shortLog = checked("ShortSkyledger");
    f.numberedTable = checked("NumberedTable");
}

void MainWindow::setOpen(bool open)
{
    m_open = open;
    m_editMenu->setEnabled(open);
    if (m_exportMenu)
        m_exportMenu->setEnabled(open);
}

void MainWindow::showError(const QString& message)
{
    QMessageBox::critical(this, QApplication::applicationDisplayName(), message);
}

void MainWindow::fillTable(const LaunchTable& records)
{
    m_table->setUpdatesEnabled(false);
    m_model->setRecords(&records);
    m_status->setText(fromCp(statusLine(records)));
    adjustColumnWidths();
    m_table->setUpdatesEnabled(true);
}

QString MainWindow::statusText() const
{
    return m_status->text();
}

namespace {

// Widest text of one column as drawn. Summing per-character advances ranks the texts cheaply;
// the few widest by that estimate are then measured exactly (kerning can differ a little).
class ColumnMeasure {
public:
    explicit ColumnMeasure(const QFontMetrics& metrics) : m_metrics(metrics)
    {
        for (int c = 0; c < 256; ++c) {
            const std::string byte(1, static_cast<char>(c));
            m_advance[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(fromCp(byte));
        }
    }

    int widest(const LaunchTable& records, FieldId column) const
    {
        if (column == FieldId::Success)
            return std::max(m_metrics.horizontalAdvance(QStringLiteral("\u221A")),
                            m_metrics.horizontalAdvance(QStringLiteral("-")));
        std::unordered_set<std::string_view> seen;
        std::vector<std::string> reentries;
        if (column == FieldId::Reentry) {
            reentries.reserve(records.size());
            for (const LaunchRecord& r : records)
                reentries.push_back(reentryText(r));
        }
        std::vector<std::pair<int, std::string_view>> estimates;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string_view text =
                column == FieldId::Reentry ? std::string_view(reentries[i]) : storedFieldText(column, records[i]);
            if (!seen.insert(text).second)
                continue;
            int width = 0;
            for (unsigned char c : text)
                width += m_advance[c];
            estimates.emplace_back(width, text);
        }
        const std::size_t top = std::min<std::size_t>(8, estimates.size());
        std::partial_sort(estimates.begin(), estimates.begin() + static_cast<long>(top), estimates.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        int widest = 0;
        for (std::size_t i = 0; i < top; ++i)
            widest = std::max(widest, m_metrics.horizontalAdvance(fromCp(estimates[i].second)));
        return widest;
    }

private:
    const QFontMetrics& m_metrics;
    std::array<int, 256> m_advance{};
};

} // namespace

void MainWindow::adjustColumnWidths()
{
    const QFontMetrics cells(m_table->font());
    QFont bold = m_table->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics heading(bold);
    const ColumnMeasure measure(cells);
    const LaunchTable* records = m_model->records();
    for (int column = 0; column < kTableColumns; ++column) {
        if (m_table->isColumnHidden(column))
            continue;
        int widest = heading.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        if (m_model->isEmptyTable())
            widest = std::max(widest, cells.horizontalAdvance(QStringLiteral("N/A")));
        else
            widest = std::max(widest, measure.widest(*records, fieldAt(column)));
        m_table->setColumnWidth(column, widest + 12);
    }
}

void MainWindow::applyVisibleColumns()
{
    for (int column = 0; column < kTableColumns; ++column)
        m_table->setColumnHidden(column, m_columnsForm && !m_columnsForm->isVisibleColumn(column));
}

namespace {

struct CellRange {
    std::vector<int> rows;
    std::vector<int> columns;
};

CellRange selectedCells(const QTableView* table)
{
    std::set<int> rows, columns;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
        if (table->isColumnHidden(index.column()))
            continue;
        rows.insert(index.row());
        columns.insert(index.column());
    }
    return {{rows.begin(), rows.end()}, {columns.begin(), columns.end()}};
}

} // namespace

QString MainWindow::plainSelectionText() const
{
    const CellRange range = selectedCells(m_table);
    QString text;
    for (int row : range.rows) {
        QStringList cells;
        for (int column : range.columns)
            cells << m_model->cellText(row, column);
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

QString MainWindow::formattedSelectionText() const
{
    const CellRange range = selectedCells(m_table);
    QString text;
    for (int row : range.rows)
        for (int column : range.columns)
            text += m_model->headerData(column, Qt::Horizontal).toString() + QStringLiteral(": ") +
                    m_model->cellText(row, column) + QStringLiteral("\r\n");
    return text;
}

QString MainWindow::htmlSelectionText() const
{
    const CellRange range = selectedCells(m_table);
    QString text = QStringLiteral("<table border=\"1\"><tr>");
    for (int column : range.columns)
        text += QStringLiteral("<th>") + m_model->headerData(column, Qt::Horizontal).toString().toHtmlEscaped() +
                QStringLiteral("</th>\r\n");
    text += QStringLiteral("</tr>");
    for (int row : range.rows) {
        text += QStringLiteral("<tr>");
        for (int column : range.columns)
            text +=
                QStringLiteral("<td>") + m_model->cellText(row, column).toHtmlEscaped() + QStringLiteral("</td>\r\n");
        text += QStringLiteral("</tr>");
    }
    return text + QStringLiteral("</table>");
}

void MainWindow::onOpenTextFile()
{
    const Folders& folders = runFolders();
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open TextFile"), fromPath(folders.common / "skyledger.txt"),
        kAnythingFilter + QStringLiteral(";;") + kTextFilter, const_cast<QString*>(&kTextFilter));
    if (file.isEmpty())
        return;
    MessageBoxSink sink(this);
    std::string message;
    try {
        WaitCursor wait;
        message = m_session.importLaunchLog(toPath(file), folders.catalogueFile(), sink);
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
        return;
    }
    fillTable(m_session.currentSelection());
    setOpen(true);
    m_selectionForm->setValueLists(m_session.nameLists(), m_session.orbitModes());
    sink.info(message);
}

void MainWindow::onSaveData()
{
    QString file = QFileDialog::getSaveFileName(this, tr("Export Database"),
                                                fromPath(runFolders().documents / "skyledger.ldbf"), kDatabaseFilter);
    if (file.isEmpty())
        return;
    try {
        WaitCursor wait;
        m_session.saveData(toPath(file));
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
}

void MainWindow::onLoadData()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Load Data"), fromPath(runFolders().documents),
                                                      kDatabaseFilter + QStringLiteral(";;") + kAnythingFilter);
    if (file.isEmpty())
        return;
    try {
        WaitCursor wait;
        StatusLineSink sink(statusBar());
        m_session.loadData(toPath(file), sink);
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
        return;
    }
    fillTable(m_session.fullTable());
    setOpen(true);
}

void MainWindow::onExportExtended()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Export Database"),
                                                      fromPath(runFolders().documents / "skyledger.txt"), kTextFilter);
    if (file.isEmpty())
        return;
    QString target = file;
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".txt");
    try {
        WaitCursor wait;
        writeExtendedFile(toPath(target), m_session.fullTable());
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
}

void MainWindow::onRestoreTable()
{
    m_session.restoreTable();
    fillTable(m_session.currentSelection());
}

void MainWindow::onStoreSelection()
{
    m_session.storeSelection();
}

void MainWindow::onRestoreSelection()
{
    // The view keeps showing its array until the next command fills it; point it at a copy that
    // stays valid while the current selection is replaced.
    m_shown = m_session.currentSelection();
    m_model->setRecords(&m_shown);
    m_session.restoreSelection();
}

void MainWindow::onHeadingDoubleClicked(int column)
{
    if (m_row != 0)
        return;
    try {
        WaitCursor wait;
        m_session.sortByColumn(fieldAt(column));
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
    // Also after a failure: the sort may have replaced the selection by the full table.
    fillTable(m_session.currentSelection());
}

void MainWindow::onChooseVisibleColumns()
{
    m_columnsForm->exec();
    applyVisibleColumns();
    adjustColumnWidths();
}

void MainWindow::onOpenHelp()
{
    openHelpPage(m_session.language() == Language::German ? QStringLiteral("/skyledger-index-deutsch.shtml")
                                                          : QStringLiteral("/skyledger-index.shtml"));
}

void MainWindow::onShowAbout()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    saveWindowPosition(this, objectName());
    saveWindowControls(this, objectName());
    event->accept();
}

} // namespace skyledger
