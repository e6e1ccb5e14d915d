/*
 * The main window: a table view over RecordTableModel showing the session's current selection,
 * menus built from spec tables, two toolbars reusing the menu actions, and a context menu that
 * copies marked cells. Separate menu objects wire the commands. The constructor builds the
 * widgets, restores geometry and check marks, copies the output flags into the session, loads the
 * startup data and fills the table. createDialogs must follow to make the dialogs and the output
 * services. On close, a run-only language is undone and the window state is saved.
 */
#include "mainwindow.h"

#include "binding/controlbinding.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/chartsettingsdialog.h"
#include "dialogs/charttypedialog.h"
#include "dialogs/completeoptionsdialog.h"
#include "dialogs/dateselectiondialog.h"
#include "dialogs/delimitersdialog.h"
#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/foldersdialog.h"
#include "dialogs/orbitclassesdialog.h"
#include "dialogs/orbitselectiondialog.h"
#include "dialogs/orbitsortdialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/sortdialog.h"
#include "dialogs/specificdaydialog.h"
#include "dialogs/summaryfielddialog.h"
#include "dialogs/tablecolorsdialog.h"
#include "dialogs/titlesdialog.h"
#include "dialogs/visiblecolumnsdialog.h"
#include "guihelpers.h"
#include "menus/fieldsummarymenu.h"
#include "menus/databaseexportmenu.h"
#include "menus/filemenu.h"
#include "menus/menulayout.h"
#include "menus/netmenu.h"
#include "menus/outputmenu.h"
#include "menus/scriptmenu.h"
#include "menus/selectionmenu.h"
#include "menus/settingsmenu.h"
#include "menus/statisticchartmenu.h"
#include "menus/statisticsmenu.h"
#include "menus/familypagesmenu.h"
#include "menus/summarymenu.h"
#include "model/recordtablemodel.h"
#include "render/chartwindow.h"
#include "render/qtchartsink.h"
#include "render/qtext.h"
#include "render/windowplace.h"
#include "report/celltexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <array>
#include <set>
#include <unordered_set>

namespace skyledger {

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_model(new RecordTableModel(session.settings().tableColors, this)),
      m_table(new QTableView(this)), m_status(new QLabel(this))
{
    // objectName() is the section name passed to the window position and control save and restore
    // calls.
    setObjectName(fromCp(kMainWindowSection));
    setWindowTitle(QStringLiteral("Skyledgerconverter V ") + AboutDialog::versionText());
    resize(1200, 760);

    m_table->setObjectName(QStringLiteral("Tabelle"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // Rows are fixed at the font height plus 6 pixels; a 16-pixel font gives 22-pixel rows.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setFixedHeight(22);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setHighlightSections(false);
    setCentralWidget(m_table);
    statusBar()->addWidget(m_status, 1);

    // m_pressedRow is 0 after a heading press and row + 1 after a cell press, so row 0 stores 1.
    // headingDoubleClicked sorts only while it is 0.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionPressed, this, [this] { m_pressedRow = 0; });
    connect(m_table, &QTableView::pressed, this, [this](const QModelIndex& index) { m_pressedRow = index.row() + 1; });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &MainWindow::headingDoubleClicked);

    // The order matters: buildMenus creates the named actions that the toolbar and context menu
    // look up, and it sets m_editMenu and m_exportMenu, which setOpen uses.
    buildMenus();
    buildToolBar();
    buildContextMenu();
    // The edit and export menus stay disabled until the startup data is in the table.
    setOpen(false);

    const fs::path settingsFile = m_session.folders().settingsFile();
    // The maximized state is kept for showRestored instead of being applied to a window that is
    // not shown yet.
    m_restoreMaximized = restoreWindowPosition(this, objectName(), settingsFile);
    restoreWindowControls(this, objectName(), settingsFile);
    // This must follow restoreWindowControls, because it reads the restored check marks into the
    // session's language and flags.
    takeOutputFlags();
    // The model's language is set after takeOutputFlags has set the session's language.
    m_model->setLanguage(m_session.language());

    try {
        StatusLineSink sink(statusBar());
        // Remarks on data that still loaded go to the status line; only an exception reaches the
        // error box.
        m_session.loadStartupData(sink);
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
    // The table is filled even after a failed load, with whatever selection the session holds.
    fillTable(m_session.currentSnapshot());
    setOpen(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::showRestored()
{
    if (m_restoreMaximized)
        showMaximized();
    else
        show();
    // Deferred to the event loop, so it runs once the window has been shown.
    QTimer::singleShot(0, this, [this] { keepFrameOnScreen(this); });
}

void MainWindow::setRunLanguage(Language language)
{
    QAction* german = action(fromCp(kGermanOutputKey.key));
    // The stored check mark is remembered for closeEvent, and m_runGerman holds the run's choice
    // to compare against at close.
    m_storedGerman = german->isChecked();
    m_runGerman = language == Language::German;
    german->setChecked(*m_runGerman);
    // takeOutputFlags passes the new check mark on to the session.
    takeOutputFlags();
}

void MainWindow::createDialogs()
{
    const Folders& folders = m_session.folders();
    RunSettings& settings = m_session.settings();
    const Language language = m_session.language();
    Dialogs& d = m_dialogs;
    // The order matters: collectReportSettings reads the page, titles and export-column dialogs,
    // applyVisibleColumns needs visibleColumns, and m_services needs the chart sink and the
    // message sink.
    d.tableColors = new TableColorsDialog(folders, settings.tableColors, language, this);
    connect(d.tableColors, &TableColorsDialog::colorsChanged, m_model, &RecordTableModel::colorsChanged);
    // Called once here so the model gets the colors without waiting for a change signal.
    m_model->colorsChanged();
    d.exportColumns = new ExportColumnsDialog(folders, language, this);
    d.chartWindow = new ChartWindow(folders.settingsFile(), this);
    // The folder is read on each call, so a folder changed later in the settings still applies.
    d.chartWindow->setChartFolder([this] { return m_session.settings().folders.chart; });
    m_chartSink = std::make_unique<QtChartSink>(d.chartWindow);
    d.chartType = new ChartTypeDialog(this);
    d.chartSettings = new ChartSettingsDialog(folders, settings.chart, this);
    d.delimiters = new DelimitersDialog(folders, settings.delimiters, this);
    d.summaryField = new SummaryFieldDialog(folders, settings.summaryChoice, language, this);
    d.titles = new TitlesDialog(folders, this);
    d.folders = new FoldersDialog(folders, settings.folders, this);
    d.pageSettings = new PageSettingsDialog(folders, this);
    d.fieldSelection = new FieldSelectionDialog(folders, language, this);
    // The selection lists come from the full data, not from the current selection.
    d.fieldSelection->fillEmptyLists(nameListsOf(*m_session.fullSnapshot()));
    d.sort = new SortDialog(folders, language, this);
    d.specificDay = new SpecificDayDialog(folders, this);
    d.orbitSort = new OrbitSortDialog(this);
    d.orbitSelection = new OrbitSelectionDialog(folders, this);
    d.orbitClasses = new OrbitClassesDialog(folders, this);
    d.dateSelection = new DateSelectionDialog(folders, this);
    d.visibleColumns = new VisibleColumnsDialog(folders, language, this);
    d.completeOptions = new CompleteOptionsDialog(folders, this);
    settings.frame = loadHtmlFrameTexts(folders.common);
    collectReportSettings();
    applyVisibleColumns();

    m_messages = std::make_unique<MessageBoxSink>(this);
    // The clipboard and file-opening services are lambdas over Qt calls; file paths become
    // local-file URLs.
    m_services.emplace(OutputServices{
        *m_chartSink, *m_messages, [](const std::string& text) { QApplication::clipboard()->setText(fromCp(text)); },
        [](const fs::path& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(fromPath(file))); }});
}

OutputServices& MainWindow::services()
{
    // The optional is filled only in createDialogs, so this may be called only after it.
    return *m_services;
}

QAction* MainWindow::action(const QString& objectName) const
{
    // findChild searches all descendants and returns the first match, so action object names must
    // be unique.
    return findChild<QAction*>(objectName);
}

QAction* MainWindow::command(std::string_view name)
{
    // Q_ASSERT checks only in debug builds; in release a wrong name returns null.
    QAction* a = action(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    Q_ASSERT(a);
    // Marking the action handled keeps it visible when buildMenus hides unclaimed items.
    m_handled.insert(a);
    return a;
}

void MainWindow::buildMenus()
{
    std::vector<QMenu*> menus;
    for (const MenuSpec& spec : menuBarSpec())
        menus.push_back(menuBar()->addMenu(QCoreApplication::translate("Menu", spec.title)));
    // The edit and export menus are taken by index so setOpen can enable them as a whole.
    m_editMenu = menus[EditMenuIndex];
    m_exportMenu = menus[ExportMenuIndex];
    std::size_t toggle = 0;
    for (const MenuItemSpec& item : menuItemSpecs()) {
        QMenu* menu = menus[static_cast<std::size_t>(item.menu)];
        if (item.separatorBefore)
            menu->addSeparator();
        // An item without a name takes the next key of kToggleKeys, so the unnamed items must
        // appear in the order of that list. at() throws if there are more unnamed items than keys.
        const QString name = item.name ? QString::fromLatin1(item.name) : fromCp(kToggleKeys.at(toggle++).key);
        QAction* a = new QAction(QCoreApplication::translate("Menu", item.caption), this);
        a->setObjectName(name);
        if (item.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        a->setCheckable(item.checkable);
        menu->addAction(a);
    }

    // Second keys for the shortcuts that Linux desktops keep for themselves.
    for (const AlternateShortcut& alternate : alternateShortcuts())
        if (QAction* a = action(QString::fromLatin1(alternate.name)))
            a->setShortcuts({a->shortcut(), QKeySequence(QString::fromLatin1(alternate.shortcut))});
    // F10 opens the menu bar, as in other desktop programs.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        const QList<QAction*> titles = menuBar()->actions();
        if (!titles.isEmpty()) {
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            // Opens the first menu title with keyboard focus, as a press of Alt would.
            menuBar()->setActiveAction(titles.first());
        }
    });

    // The menu objects are created after every action exists, since they fetch their actions by
    // name through command().
    m_fileMenu = std::make_unique<FileMenu>(*this);
    m_selectionMenu = std::make_unique<SelectionMenu>(*this);
    m_outputMenu = std::make_unique<OutputMenu>(*this);
    m_summaryMenu = std::make_unique<SummaryMenu>(*this);
    m_fieldSummaryMenu = std::make_unique<FieldSummaryMenu>(*this);
    m_statisticChartMenu = std::make_unique<StatisticChartMenu>(*this);
    m_statisticsMenu = std::make_unique<StatisticsMenu>(*this);
    m_familyPagesMenu = std::make_unique<FamilyPagesMenu>(*this);
    m_scriptMenu = std::make_unique<ScriptMenu>(*this);
    m_settingsMenu = std::make_unique<SettingsMenu>(*this);
    m_databaseExportMenu = std::make_unique<DatabaseExportMenu>(*this);
    m_netMenu = std::make_unique<NetMenu>(*this);
    connect(m_settingsMenu.get(), &SettingsMenu::outputFlagsChanged, this, &MainWindow::takeOutputFlags);
    // A change to the visible columns also re-measures the widths, because shown columns were
    // skipped while hidden.
    connect(m_settingsMenu.get(), &SettingsMenu::visibleColumnsChanged, this, [this] {
        applyVisibleColumns();
        adjustColumnWidths();
    });
    connect(m_settingsMenu.get(), &SettingsMenu::adjustColumnWidthsRequested, this, &MainWindow::adjustColumnWidths);

    // Commands still to come are left out; a separator is kept only between shown items.
    for (QMenu* menu : menus) {
        // Every action not claimed through command() is hidden.
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !m_handled.contains(a))
                a->setVisible(false);
    }
}

void MainWindow::buildToolBar()
{
    // The commands in the order of the command set, on two rows so that they fit 1280 pixels.
    struct Button {
        const char* action;
        QString text;
        std::optional<QStyle::StandardPixmap> icon = std::nullopt;
    };
    // A nullptr action marks a separator; each action is looked up by object name.
    const std::vector<std::vector<Button>> rows = {
        {{"DownloadTextfile", tr("Download"), QStyle::SP_ArrowDown},
         {"OpenTextFile", tr("Open"), QStyle::SP_DialogOpenButton},
         {"SaveData", tr("Save"), QStyle::SP_DialogSaveButton},
         {"LoadData", tr("Load"), QStyle::SP_DirOpenIcon},
         {"ExportasSQL", tr("SQL"), QStyle::SP_DriveHDIcon},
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
         {"SummarybyFieldinHTML", tr("Fields")},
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
        // The break puts the second toolbar on its own row.
        if (r > 0)
            addToolBarBreak();
        QToolBar* bar = addToolBar(tr("Commands"));
        // The toolbars are named "ToolBar1" and "ToolBar2", giving each a stable object name.
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(r + 1));
        bar->setMovable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        for (const Button& b : rows[r]) {
            if (!b.action) {
                bar->addSeparator();
                continue;
            }
            QAction* a = action(QString::fromLatin1(b.action));
            // Names with no action are skipped, so the toolbar shows only existing commands.
            if (!a)
                continue;
            if (b.icon)
                a->setIcon(style()->standardIcon(*b.icon));
            a->setIconText(b.text);
            // The tooltip is the menu caption without its mnemonic marks, so "&Open" becomes
            // "Open".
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
    // These four hints replace the caption tooltips set above.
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
    m_contextMenu->addAction(tr("Table in HTML"), this, [this] { m_outputMenu->tableInHtml(); });
    m_contextMenu->addAction(tr("Table grouped in HTML"), this, [this] { m_outputMenu->tableGroupedInHtml(); });
    m_contextMenu->addSeparator();
    // Switching to single cells lets a copy take a block of columns; markedCells works in both
    // modes.
    m_contextMenu->addAction(tr("Mark Cells"), this,
                             [this] { m_table->setSelectionBehavior(QAbstractItemView::SelectItems); });
    m_contextMenu->addAction(tr("Mark whole Line"), this,
                             [this] { m_table->setSelectionBehavior(QAbstractItemView::SelectRows); });
    // The click position is relative to the viewport, so it is mapped from there to the screen.
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_contextMenu->popup(m_table->viewport()->mapToGlobal(pos)); });
}

void MainWindow::takeOutputFlags()
{
    // Each key must name an existing action; action() returns null otherwise.
    const auto checked = [this](SettingKey key) { return action(fromCp(key.key))->isChecked(); };
    m_session.setLanguage(checked(kGermanOutputKey) ? Language::German : Language::English);
    OutputFlags& f = m_session.flags();
    f.copyToClipboard = checked(kCopyToClipboardKey);
    f.launchApplication = checked(kLaunchApplicationKey);
    f.includeSuccessStats = checked(kIncludeSuccessStatsKey);
    f.oneEntryPerLaunch = checked(kOneEntryPerLaunchKey);
    f.satellitesPerLaunch = checked(kSatellitesPerLaunchKey);
    f.shortLog = checked(kShortLogKey);
    f.numberedTable = checked(kNumberedTableKey);
}

void MainWindow::collectReportSettings()
{
    RunSettings& s = m_session.settings();
    // Reports read these settings from the session, so they are refreshed from the dialogs here.
    s.page = m_dialogs.pageSettings->settings();
    s.titles = m_dialogs.titles->titles();
    s.columns = m_dialogs.exportColumns->columns();
}

void MainWindow::setOpen(bool open)
{
    m_open = open;
    // Only the edit and export menus depend on open data; the other menus stay usable.
    m_editMenu->setEnabled(open);
    m_exportMenu->setEnabled(open);
}

void MainWindow::showError(const QString& message)
{
    QMessageBox::critical(this, programTitle(), message);
}

bool MainWindow::run(const std::function<void()>& command)
{
    try {
        // WaitCursor lives inside the try, so the cursor is restored before the error box appears.
        WaitCursor wait;
        command();
        return true;
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
        return false;
    }
}

void MainWindow::showStatus(const QString& text)
{
    m_status->setText(text);
    // repaint draws the text at once, so a long command that blocks the event loop still shows its
    // progress.
    m_status->repaint();
}

void MainWindow::showSelection()
{
    fillTable(m_session.currentSnapshot());
}

void MainWindow::showTable(TableSnapshot table)
{
    fillTable(std::move(table));
}

void MainWindow::fillTable(TableSnapshot records)
{
    // Updates are paused while the model and widths change, so the view redraws once.
    m_table->setUpdatesEnabled(false);
    m_status->setText(fromCp(statusLine(*records)));
    m_model->setRecords(std::move(records));
    m_table->scrollToTop(); // a new table starts with its first rows
    // The widths depend on the new records, so they are measured after setRecords.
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
    // Each byte's width is measured once through the code-page conversion, so estimating a text is
    // a sum over its bytes.
    explicit ColumnMeasure(const QFontMetrics& metrics) : m_metrics(metrics)
    {
        for (int c = 0; c < 256; ++c) {
            const std::string byte(1, static_cast<char>(c));
            m_advance[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(fromCp(byte));
        }
    }

    int widest(const LaunchTable& records, FieldId column) const
    {
        // Success cells are drawn as a check mark or a dash, so the wider of the two is the
        // answer.
        if (column == FieldId::Success)
            return std::max(m_metrics.horizontalAdvance(QStringLiteral("\u221A")),
                            m_metrics.horizontalAdvance(QStringLiteral("-")));
        std::unordered_set<std::string_view> seen;
        // Reentry texts are built here, not stored. The vector is filled completely before any
        // view into it is taken, so the views stay valid.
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
            // Repeated texts are skipped: 1000 rows with 12 distinct values give 12 estimates.
            if (!seen.insert(text).second)
                continue;
            int width = 0;
            for (unsigned char c : text)
                width += m_advance[c];
            estimates.emplace_back(width, text);
        }
        // At most the eight largest estimates are measured exactly; with 20 distinct texts, 8
        // measurements are made.
        const std::size_t top = std::min<std::size_t>(8, estimates.size());
        std::partial_sort(estimates.begin(), estimates.begin() + static_cast<long>(top), estimates.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        // An empty record list gives 0, so the heading alone sets the width.
        int widest = 0;
        for (std::size_t i = 0; i < top; ++i)
            widest = std::max(widest, m_metrics.horizontalAdvance(fromCp(estimates[i].second)));
        return widest;
    }

private:
    // Only a reference is held, so the metrics must outlive the measure, as they do in
    // adjustColumnWidths.
    const QFontMetrics& m_metrics;
    std::array<int, 256> m_advance{};
};

} // namespace

// Each shown column gets the wider of its bold heading and its widest cell, plus 12 pixels: a
// 60-pixel heading and an 85-pixel cell give 97.
void MainWindow::adjustColumnWidths()
{
    const QFontMetrics cells(m_table->font());
    QFont bold = m_table->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics heading(bold);
    const ColumnMeasure measure(cells);
    const TableSnapshot& records = m_model->records();
    for (int column = 0; column < kTableColumns; ++column) {
        // Hidden columns keep their width until they are shown again.
        if (m_table->isColumnHidden(column))
            continue;
        int widest = heading.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        // An empty table shows "N/A", so that text sets the minimum.
        if (m_model->isEmptyTable())
            widest = std::max(widest, cells.horizontalAdvance(QStringLiteral("N/A")));
        else
            widest = std::max(widest, measure.widest(*records, fieldAt(column)));
        m_table->setColumnWidth(column, widest + 12);
    }
}

void MainWindow::applyVisibleColumns()
{
    // Before createDialogs visibleColumns is null, and every column is shown.
    for (int column = 0; column < kTableColumns; ++column)
        m_table->setColumnHidden(column,
                                 m_dialogs.visibleColumns && !m_dialogs.visibleColumns->isVisibleColumn(column));
}

namespace {

// The marked cells of the visible columns, as the view shows them.
MarkedCells markedCells(const QTableView* table, const RecordTableModel* model)
{
    // The sets sort and merge the marked positions into a grid. Marking (2,5) and (7,1) gives rows
    // {2,7} and columns {1,5}, so four cells are copied, unmarked ones included.
    std::set<int> rows, columns;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
        if (table->isColumnHidden(index.column()))
            continue;
        rows.insert(index.row());
        columns.insert(index.column());
    }
    // The cell texts are passed on as UTF-8 and decoded from UTF-8 by fromUtf8String.
    const auto utf8 = [](const QString& text) { return text.toUtf8().toStdString(); };
    MarkedCells cells;
    for (int column : columns)
        cells.headings.push_back(utf8(model->headerData(column, Qt::Horizontal).toString()));
    for (int row : rows) {
        std::vector<std::string>& line = cells.rows.emplace_back();
        for (int column : columns)
            line.push_back(utf8(model->cellText(row, column)));
    }
    return cells;
}

QString fromUtf8String(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString MainWindow::plainSelectionText() const
{
    return fromUtf8String(plainCellsText(markedCells(m_table, m_model)));
}

QString MainWindow::formattedSelectionText() const
{
    return fromUtf8String(formattedCellsText(markedCells(m_table, m_model)));
}

QString MainWindow::htmlSelectionText() const
{
    return fromUtf8String(htmlCellsText(markedCells(m_table, m_model)));
}

void MainWindow::headingDoubleClicked(int column)
{
    // A double-click counts only when the last press was on the heading.
    if (m_pressedRow != 0)
        return;
    m_selectionMenu->sortByColumn(column);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const fs::path settingsFile = m_session.folders().settingsFile();
    // --lang holds for the run only: unless the user changed the check mark since, the stored one stays.
    if (QAction* german = action(fromCp(kGermanOutputKey.key)); m_runGerman && german->isChecked() == *m_runGerman)
        german->setChecked(m_storedGerman);
    // The position and controls are saved after the German check mark has been put back, so the
    // stored choice is what gets saved.
    saveWindowPosition(this, objectName(), settingsFile);
    saveWindowControls(this, objectName(), settingsFile);
    // The close is always accepted; nothing here can cancel it.
    event->accept();
}

} // namespace skyledger
