/*
 * Main window of the converter: a QTableView over a RecordTableModel that points at one of the
 * session's record arrays, surrounded by menus, toolbars, a context menu and file commands.
 * Commands change the Session and then call FillTable, which hands the array to the model, updates
 * the status line and resizes the columns. The model keeps only a pointer, so the shown array must
 * stay alive until the next FillTable. Menus are built before the toolbar, whose buttons find
 * their actions by object name. createDialogs must run before any command that uses a dialog.
 */
#include "tskyledgerkonvert.h"

#include "guihelpers.h"

#include "binding/controlbinding.h"
#include "dialogs/tchartcolorform.h"
#include "dialogs/tchartselectform.h"
#include "dialogs/tchartsettingsform.h"
#include "render/qtchartsink.h"
#include "render/tchartform.h"
#include "dialogs/tdelimitersetform.h"
#include "dialogs/texportselectform.h"
#include "dialogs/tfieldselectform.h"
#include "dialogs/thtmlpagesettings.h"
#include "dialogs/tselectionform.h"
#include "dialogs/ttitleform.h"
#include "dialogs/thtmlparameterform.h"
#include "dialogs/tinfodialog.h"
#include "dialogs/tspaltenselectformular.h"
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

// Filters for the file dialogs. kTextFilter is also passed as the preselected filter of the open
// dialog.
const QString kDatabaseFilter = QStringLiteral("Skyledger Databases (*.ldbf)");
const QString kTextFilter = QStringLiteral("Text Files (*.txt)");
const QString kAnythingFilter = QStringLiteral("Anything (*)");

} // namespace

// m_script starts on skyledgerscript.script in the common folder, and m_commands works on the same
// session as the window.
Tskyledgerkonvert::Tskyledgerkonvert(Session& session, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_model(new RecordTableModel(this)), m_table(new QTableView(this)),
      m_status(new QLabel(this)), m_commands(session), m_script(RunFolders().common / "skyledgerscript.script")
{
    setObjectName(QStringLiteral("skyledgerkonvert"));
    setWindowTitle(QStringLiteral("Skyledgerconverter V ") + Tinfodialog::VersionText());
    resize(1200, 760);

    m_table->setObjectName(QStringLiteral("Tabelle"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row selection with ExtendedSelection lets Shift and Ctrl build multi-row selections for the
    // clipboard commands.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // Rows get a fixed height of one text line plus 6 pixels. Fixed resize mode keeps that height
    // from being recomputed per row.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setFixedHeight(22);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setHighlightSections(false);
    setCentralWidget(m_table);
    statusBar()->addWidget(m_status, 1);

    // A header press sets m_zeile to 0 and a cell press sets it to the row plus one (row 0 gives
    // 1). So 0 marks a header press for HeadingDoubleClick, and m_spalte holds the column either
    // way.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int column) {
        m_zeile = 0;
        m_spalte = column;
    });
    connect(m_table, &QTableView::pressed, this, [this](const QModelIndex& index) {
        m_zeile = index.row() + 1;
        m_spalte = index.column();
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &Tskyledgerkonvert::HeadingDoubleClick);

    // buildMenus comes first: setOpen needs m_editMenu, and buildToolBar looks up the actions that
    // buildMenus created.
    buildMenus();
    buildToolBar();
    buildContextMenu();
    // The menus stay disabled while the window state is restored and startup data loads. They are
    // enabled at the end even when loading failed.
    setOpen(false);

    // RestoreWindowControls runs before takeOutputFlags, so the restored checks of the Settings
    // toggles become the session's flags and language. The model then takes that language.
    RestoreWindowPosition(this, objectName());
    RestoreWindowControls(this, objectName());
    takeOutputFlags();
    m_model->setLanguage(m_session.language());

    // A failing startup load shows its message, but the window still opens, filled from whatever
    // current selection the session holds.
    try {
        m_session.loadStartupData();
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
    }
    FillTable(m_session.currentSelection());
    setOpen(true);
}

Tskyledgerkonvert::~Tskyledgerkonvert() = default;

// Creates the remaining dialogs, owned by the window. The color form is connected before
// colorsChanged is called once by hand, so the model takes the initial colors now and every later
// change through the signal. applyVisibleColumns runs last because it reads the column form
// created just before it.
void Tskyledgerkonvert::createDialogs()
{
    const Language language = m_session.language();
    m_colorsForm = new Thtmlparameterform(language, this);
    connect(m_colorsForm, &Thtmlparameterform::colorsChanged, m_model, &RecordTableModel::colorsChanged);
    m_model->colorsChanged();
    m_exportForm = new Texportselectform(language, this);
    createChartWindows();
    m_delimitersForm = new Tdelimitersetform(this);
    m_fieldForm = new Tfieldselectform(language, this);
    m_titleForm = new Ttitleform(this);
    m_foldersForm = new Tchartsettingsform(this);
    m_pageForm = new Thtmlpagesettings(this);
    createSelectionDialogs();
    m_columnsForm = new TSpaltenselectFormular(language, this);
    m_frame = LoadHtmlFrameTexts(RunFolders().common);
    applyVisibleColumns();
}

// Searches all of the window's children for an action with this object name, and returns nullptr
// when none has it.
QAction* Tskyledgerkonvert::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void Tskyledgerkonvert::buildMenus()
{
    // Menus are added left to right: File, Edit, the output and summary menus, Settings, Help.
    // buildSelectionMenus runs last because it inserts its menus before Edit, the export menu and
    // Settings, which must all exist by then.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(AddCommand(this, file, tr("&Open TextFile..."), QStringLiteral("OpenTextFile"), QKeySequence(tr("Ctrl+O"))),
            &QAction::triggered, this, &Tskyledgerkonvert::OpenTextFileClick);
    file->addSeparator();
    connect(AddCommand(this, file, tr("Save Data"), QStringLiteral("SaveData")), &QAction::triggered, this,
            &Tskyledgerkonvert::SaveDataClick);
    connect(AddCommand(this, file, tr("Load Data"), QStringLiteral("LoadData")), &QAction::triggered, this,
            &Tskyledgerkonvert::LoadDataClick);
    file->addSeparator();
    connect(AddCommand(this, file, tr("Export Extended Skyledger.txt File"), QStringLiteral("ExportExtended")),
            &QAction::triggered, this, &Tskyledgerkonvert::ExportExtendedClick);
    file->addSeparator();
    connect(AddCommand(this, file, tr("C&lose"), QStringLiteral("Close"), QKeySequence(tr("Alt+F4"))),
            &QAction::triggered, this, &QWidget::close);

    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    connect(
        AddCommand(this, m_editMenu, tr("&Restore Table"), QStringLiteral("RestoreTable"), QKeySequence(tr("Ctrl+R"))),
        &QAction::triggered, this, &Tskyledgerkonvert::RestoreTableClick);
    connect(
        AddCommand(this, m_editMenu, tr("Store Selektion"), QStringLiteral("StoreSelektion"), QKeySequence(Qt::Key_F5)),
        &QAction::triggered, this, &Tskyledgerkonvert::StoreSelektionClick);
    connect(AddCommand(this, m_editMenu, tr("Restore Selektion"), QStringLiteral("RestoreSelektion"),
                       QKeySequence(Qt::Key_F6)),
            &QAction::triggered, this, &Tskyledgerkonvert::RestoreSelektionClick);

    buildOutputMenus();
    buildSummaryMenus();

    QMenu* settings = menuBar()->addMenu(tr("&Settings"));
    m_settingsMenu = settings;
    // Delimiters, Folders and Chart Settings open modeless with show and raise, while Table Colors
    // runs modally with exec.
    connect(AddCommand(this, settings, tr("Set &Delimiters...."), QStringLiteral("SetDelimiters")), &QAction::triggered,
            this, [this] {
                m_delimitersForm->show();
                m_delimitersForm->raise();
            });
    connect(AddCommand(this, settings, tr("&Table Colors"), QStringLiteral("TableColors")), &QAction::triggered, this,
            [this] { m_colorsForm->exec(); });
    connect(AddCommand(this, settings, tr("&Folders...."), QStringLiteral("Folders")), &QAction::triggered, this,
            [this] {
                m_foldersForm->show();
                m_foldersForm->raise();
            });
    connect(AddCommand(this, settings, tr("HTML Settings...."), QStringLiteral("HTMLSettings")), &QAction::triggered,
            this, &Tskyledgerkonvert::HTMLSettingsClick);
    connect(AddCommand(this, settings, tr("Chart Settings ..."), QStringLiteral("ChartColors1")), &QAction::triggered,
            this, [this] {
                m_chartColors->show();
                m_chartColors->raise();
            });
    connect(AddCommand(this, settings, tr("Visible Columns"), QStringLiteral("VisibleColumns")), &QAction::triggered,
            this, &Tskyledgerkonvert::VisibleColumnsClick);
    settings->addSeparator();
    // Each toggle is checkable, and every change makes takeOutputFlags re-read all of them. The
    // object names given here are the ones takeOutputFlags looks up.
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
        connect(AddToggle(this, settings, caption, name), &QAction::toggled, this, &Tskyledgerkonvert::takeOutputFlags);
    settings->addSeparator();
    connect(AddCommand(this, settings, tr("Adjust Column Width"), QStringLiteral("AdjustColumnWidth")),
            &QAction::triggered, this, &Tskyledgerkonvert::AdjustColumnWidths);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    connect(AddCommand(this, help, tr("&Help"), QStringLiteral("Help"), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, &Tskyledgerkonvert::HelpClick);
    connect(AddCommand(this, help, tr("&Info"), QStringLiteral("Info"), QKeySequence(tr("Ctrl+I"))),
            &QAction::triggered, this, &Tskyledgerkonvert::InfoClick);
    buildSelectionMenus();
}

void Tskyledgerkonvert::buildToolBar()
{
    // The commands in the order of the command set, on two rows so that they fit 1280 pixels.
    struct Button {
        const char* action;
        QString text;
        std::optional<QStyle::StandardPixmap> icon = std::nullopt;
    };
    // A null action entry becomes a separator. An entry whose action is not found is skipped, so
    // these rows depend on the menus having been built first.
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
        // addToolBarBreak before every bar after the first puts that bar on its own row.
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
            // Icons are set on the shared action, so the menu entry shows them too. The tooltip is
            // the menu caption without its &: "S&elect by Field..." becomes "Select by Field...".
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
    // These four tooltips replace the caption-based ones set above, so this loop must come after
    // it.
    for (const auto& [name, hint] : hints)
        if (QAction* a = action(QString::fromLatin1(name)))
            a->setToolTip(hint);
}

void Tskyledgerkonvert::buildContextMenu()
{
    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(tr("Copy Selection to Clipboard"), this,
                             [this] { QApplication::clipboard()->setText(plainSelectionText()); });
    m_contextMenu->addAction(tr("&Copy formatted Info in Clipboard"), this,
                             [this] { QApplication::clipboard()->setText(formattedSelectionText()); });
    m_contextMenu->addAction(tr("Copy Info as HTML in Clipboard"), this,
                             [this] { QApplication::clipboard()->setText(htmlSelectionText()); });
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("Table in HTML"), this, &Tskyledgerkonvert::TableinHTMLClick);
    m_contextMenu->addAction(tr("Table grouped in HTML"), this, &Tskyledgerkonvert::TablegroupedinHTMLClick);
    m_contextMenu->addSeparator();
    // Mark Cells and Mark whole Line switch the view's selection behavior, which changes which
    // cells SelectedCells collects for the copy commands.
    m_contextMenu->addAction(tr("Mark Cells"), this,
                             [this] { m_table->setSelectionBehavior(QAbstractItemView::SelectItems); });
    m_contextMenu->addAction(tr("Mark whole Line"), this,
                             [this] { m_table->setSelectionBehavior(QAbstractItemView::SelectRows); });
    // customContextMenuRequested gives viewport coordinates, hence the mapping through the
    // viewport.
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_contextMenu->popup(m_table->viewport()->mapToGlobal(pos)); });
}

// Copies the Settings toggles into the session: a checked German output gives Language::German and
// an unchecked one English, and each other toggle sets one OutputFlags field. Runs at startup and
// on every toggle.
void Tskyledgerkonvert::takeOutputFlags()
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

void Tskyledgerkonvert::setOpen(bool open)
{
    // m_exportMenu is checked for null before use but m_editMenu is not, so setOpen must follow
    // buildMenus.
    m_open = open;
    m_editMenu->setEnabled(open);
    if (m_exportMenu)
        m_exportMenu->setEnabled(open);
}

void Tskyledgerkonvert::showError(const QString& message)
{
    QMessageBox::critical(this, QApplication::applicationDisplayName(), message);
}

void Tskyledgerkonvert::FillTable(const Satzarray& records)
{
    // Updates are off while the model is reset and every column is measured, so the view repaints
    // only once at the end. The model stores &records, so that array must outlive its display.
    m_table->setUpdatesEnabled(false);
    m_model->setRecords(&records);
    m_status->setText(FromCp(StatusLine(records)));
    AdjustColumnWidths();
    m_table->setUpdatesEnabled(true);
}

QString Tskyledgerkonvert::statusText() const
{
    return m_status->text();
}

namespace {

// Widest text of one column as drawn. Summing per-character advances ranks the texts cheaply;
// the few widest by that estimate are then measured exactly (kerning can differ a little).
class ColumnMeasure {
public:
    // Measures the advance of all 256 CP1252 bytes, each decoded to a QString, once per sizing
    // pass. Indexing the table by unsigned byte keeps every character of a text in range.
    explicit ColumnMeasure(const QFontMetrics& metrics) : m_metrics(metrics)
    {
        for (int c = 0; c < 256; ++c) {
            const std::string byte(1, static_cast<char>(c));
            m_advance[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(FromCp(byte));
        }
    }

    int widest(const Satzarray& records, int column) const
    {
        // The success column is sized to the wider of the two glyphs √ and - rather than to its
        // stored texts.
        if (column == FeldErfolg)
            return std::max(m_metrics.horizontalAdvance(QStringLiteral("\u221A")),
                            m_metrics.horizontalAdvance(QStringLiteral("-")));
        std::unordered_set<std::string_view> seen;
        std::vector<std::string> reentries;
        // Reentry texts are built per record and kept in reentries, which owns the strings that
        // seen and estimates refer to. It must therefore live until the end of the function.
        if (column == FeldWiedereintritt) {
            reentries.reserve(records.size());
            for (const Satztyp& r : records)
                reentries.push_back(ReentryText(r));
        }
        std::vector<std::pair<int, std::string_view>> estimates;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string_view text =
                column == FeldWiedereintritt ? std::string_view(reentries[i]) : StoredFieldText(column, records[i]);
            // Duplicate texts are estimated once: 5,000 records sharing 40 distinct values give
            // only 40 estimates.
            if (!seen.insert(text).second)
                continue;
            int width = 0;
            for (unsigned char c : text)
                width += m_advance[c];
            estimates.emplace_back(width, text);
        }
        // Only the largest estimates, at most 8, are measured with full font metrics. With 3
        // distinct texts top is 3; with none, top is 0 and the width is 0.
        const std::size_t top = std::min<std::size_t>(8, estimates.size());
        std::partial_sort(estimates.begin(), estimates.begin() + static_cast<long>(top), estimates.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        int widest = 0;
        for (std::size_t i = 0; i < top; ++i)
            widest = std::max(widest, m_metrics.horizontalAdvance(FromCp(estimates[i].second)));
        return widest;
    }

private:
    const QFontMetrics& m_metrics;
    std::array<int, 256> m_advance{};
};

} // namespace

void Tskyledgerkonvert::AdjustColumnWidths()
{
    // Cells are measured in the table font and headings in a bold copy of the header font.
    const QFontMetrics cells(m_table->font());
    QFont bold = m_table->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics heading(bold);
    const ColumnMeasure measure(cells);
    const Satzarray* records = m_model->records();
    // Each visible column gets the larger of its heading width and its widest cell, plus 12
    // pixels: a 70-pixel heading over 95-pixel cells gives 107. An empty table is sized for "N/A"
    // instead, and hidden columns keep their widths.
    for (int column = 0; column < kTableColumns; ++column) {
        if (m_table->isColumnHidden(column))
            continue;
        int widest = heading.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        if (m_model->isEmptyTable())
            widest = std::max(widest, cells.horizontalAdvance(QStringLiteral("N/A")));
        else
            widest = std::max(widest, measure.widest(*records, column));
        m_table->setColumnWidth(column, widest + 12);
    }
}

void Tskyledgerkonvert::applyVisibleColumns()
{
    // Without a column form every column is shown. Otherwise a column is hidden exactly when the
    // form marks it invisible.
    for (int column = 0; column < kTableColumns; ++column)
        m_table->setColumnHidden(column, m_columnsForm && !m_columnsForm->isVisibleColumn(column));
}

namespace {

struct CellRange {
    std::vector<int> rows;
    std::vector<int> columns;
};

// Collects the distinct rows and columns of all selected cells, sorted, with hidden columns left
// out. Callers use the full grid of the two: selecting (1,2) and (3,5) yields rows 1 and 3 and
// columns 2 and 5, four cells, two of them unselected.
CellRange SelectedCells(const QTableView* table)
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

QString Tskyledgerkonvert::plainSelectionText() const
{
    const CellRange range = SelectedCells(m_table);
    QString text;
    // One line per row, with cells joined by tabs and each line ended by CR LF.
    for (int row : range.rows) {
        QStringList cells;
        for (int column : range.columns)
            cells << m_model->cellText(row, column);
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

QString Tskyledgerkonvert::formattedSelectionText() const
{
    const CellRange range = SelectedCells(m_table);
    QString text;
    // Each cell goes on its own CR LF line as "Heading: value", row by row.
    for (int row : range.rows)
        for (int column : range.columns)
            text += m_model->headerData(column, Qt::Horizontal).toString() + QStringLiteral(": ") +
                    m_model->cellText(row, column) + QStringLiteral("\r\n");
    return text;
}

QString Tskyledgerkonvert::htmlSelectionText() const
{
    const CellRange range = SelectedCells(m_table);
    QString text = QStringLiteral("<table border=\"1\"><tr>");
    // One heading row, then one row per selected row. Heading and cell texts are HTML-escaped.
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

void Tskyledgerkonvert::OpenTextFileClick()
{
    const Folders& folders = RunFolders();
    // Starts at skyledger.txt in the common folder, with the text filter preselected.
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open TextFile"), FromPath(folders.common / "skyledger.txt"),
        kAnythingFilter + QStringLiteral(";;") + kTextFilter, const_cast<QString*>(&kTextFilter));
    if (file.isEmpty())
        return;
    MessageBoxSink sink(this);
    std::string message;
    try {
        WaitCursor wait;
        // The import gets the chosen file, the catalogue file and a message sink. On failure the
        // method returns with the table as it was.
        message = m_session.importLaunchLog(ToPath(file), folders.catalogueFile(), sink);
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
        return;
    }
    FillTable(m_session.currentSelection());
    setOpen(true);
    // After a successful import the selection form's name and orbit-mode lists are refreshed, and
    // only then is the import's message shown.
    m_selectionForm->setValueLists(m_session.nameLists(), m_session.orbitModes());
    sink.info(message);
}

void Tskyledgerkonvert::SaveDataClick()
{
    // Offers skyledger.ldbf in the documents folder. The chosen name is used as typed, with no
    // suffix added.
    QString file = QFileDialog::getSaveFileName(this, tr("Export Database"),
                                                FromPath(RunFolders().documents / "skyledger.ldbf"), kDatabaseFilter);
    if (file.isEmpty())
        return;
    try {
        WaitCursor wait;
        m_session.saveData(ToPath(file));
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
    }
}

void Tskyledgerkonvert::LoadDataClick()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Load Data"), FromPath(RunFolders().documents),
                                                      kDatabaseFilter + QStringLiteral(";;") + kAnythingFilter);
    if (file.isEmpty())
        return;
    try {
        WaitCursor wait;
        m_session.loadData(ToPath(file));
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
        return;
    }
    // A loaded database is shown as the full table, not as the current selection.
    FillTable(m_session.fullTable());
    setOpen(true);
}

void Tskyledgerkonvert::ExportExtendedClick()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Export Database"),
                                                      FromPath(RunFolders().documents / "skyledger.txt"), kTextFilter);
    if (file.isEmpty())
        return;
    QString target = file;
    // A name without a suffix gets ".txt": "launches" becomes "launches.txt", while "launches.csv"
    // is kept.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".txt");
    try {
        WaitCursor wait;
        // The extended file is written from the full table, whatever is currently selected.
        WriteExtendedFile(ToPath(target), m_session.fullTable());
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
    }
}

void Tskyledgerkonvert::RestoreTableClick()
{
    // restoreTable replaces the current selection, which the view then shows.
    m_session.restoreTable();
    FillTable(m_session.currentSelection());
}

void Tskyledgerkonvert::StoreSelektionClick()
{
    // Only the session keeps the stored selection; the view does not change.
    m_session.storeSelection();
}

void Tskyledgerkonvert::RestoreSelektionClick()
{
    // The view keeps showing its array until the next command fills it; point it at a copy that
    // stays valid while the current selection is replaced.
    m_shown = m_session.currentSelection();
    m_model->setRecords(&m_shown);
    m_session.restoreSelection();
}

void Tskyledgerkonvert::HeadingDoubleClick(int column)
{
    // Sorts only when the last press was on the header (m_zeile 0). A double click after a cell
    // press does nothing.
    if (m_zeile != 0)
        return;
    WaitCursor wait;
    m_session.sortByColumn(column);
    FillTable(m_session.currentSelection());
}

void Tskyledgerkonvert::VisibleColumnsClick()
{
    // The column choice is applied however the dialog was closed. The widths are then measured for
    // the columns now visible.
    m_columnsForm->exec();
    applyVisibleColumns();
    AdjustColumnWidths();
}

void Tskyledgerkonvert::HelpClick()
{
    // The help page follows the output language setting.
    OpenHelpPage(m_session.language() == Language::German ? QStringLiteral("/skyledger-index-deutsch.shtml")
                                                          : QStringLiteral("/skyledger-index.shtml"));
}

void Tskyledgerkonvert::InfoClick()
{
    Tinfodialog dialog(this);
    dialog.exec();
}

void Tskyledgerkonvert::closeEvent(QCloseEvent* event)
{
    // Window position and control states are saved before the close is accepted. The constructor's
    // Restore calls read them back on the next start.
    SaveWindowPosition(this, objectName());
    SaveWindowControls(this, objectName());
    event->accept();
}

} // namespace skyledger
