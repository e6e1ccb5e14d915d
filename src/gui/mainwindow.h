#pragma once
// The main window: the table view, the menus and tool bar, the status line, and the commands.

#include "report/datesummarypages.h"
#include "selection/find.h"
#include "session/runsettings.h"
#include "session/steps.h"
#include "settings/scriptfile.h"
#include "session/session.h"

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QTableView;

namespace skyledger {

class RecordTableModel;
class FoldersDialog;
class DelimitersDialog;
class TableColorsDialog;
class VisibleColumnsDialog;
class ExportColumnsDialog;
class SummaryFieldDialog;
class PageSettingsDialog;
class TitlesDialog;
class ChartWindow;
class ChartTypeDialog;
class ChartSettingsDialog;
class QtChartSink;
class ControlBinding;
class FieldSelectionDialog;
class DateSelectionDialog;
class SpecificDayDialog;
class SortDialog;
class OrbitSortDialog;
class OrbitSelectionDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Creates the dialogs that keep settings, in start-up order (each restores its own states).
    void createDialogs();

    // Shows an array in the table view and writes the status line.
    void fillTable(const LaunchTable& records);
    void adjustColumnWidths();
    void applyVisibleColumns();

    QTableView* table() const { return m_table; }
    RecordTableModel* model() const { return m_model; }
    QString statusText() const;
    bool isOpen() const { return m_open; }
    QAction* action(const QString& objectName) const;

    // Script replay through the dialogs (see onLoadScript).
    ControlList scriptControls(StepKind kind, std::unique_ptr<ControlBinding>& binding);
    std::optional<long> askScriptAnswer(StepKind kind);
    const SelectionCommands& commands() const { return m_commands; }
    const ScriptRecorder& script() const { return m_script; }

    // Text builders of the context menu, on the current cell selection.
    QString formattedSelectionText() const;
    QString htmlSelectionText() const;
    QString plainSelectionText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildOutputMenus();
    void buildSummaryMenus();
    void buildSelectionMenus();
    void createSelectionDialogs();
    void runSelection(const std::function<void()>& command);
    void askCount(bool last);
    void firstOrLastEntry(bool last);
    ControlList dialogControls(StepKind kind, std::unique_ptr<ControlBinding>& binding);
    void createChartWindows();
    std::optional<double> askGmtDifference();
    // The run's report settings from the dialogs, as the writers get them.
    ReportContext reportContext();
    // The HTML file choice: page settings, then the save dialog; resets the chart counter.
    std::optional<fs::path> chooseHtmlFile(const QString& proposedName = {});
    std::optional<fs::path> chooseCsvFile();
    bool confirmExportChoice();
    bool confirmTitles(int bits);
    // Clipboard copy and opening the written file, as the Settings menu says.
    void finishOutput(const fs::path& file, const std::optional<std::string>& clipboard);
    // Runs a command; a failure shows its message and changes nothing else. True on success.
    bool runOutput(const std::function<void()>& command);
    void buildToolBar();
    void buildContextMenu();
    void takeOutputFlags();
    void setOpen(bool open);
    void showError(const QString& message);

    void onOpenTextFile();
    void onSaveData();
    void onLoadData();
    void onExportExtended();
    void onRestoreTable();
    void onStoreSelection();
    void onRestoreSelection();
    void onHeadingDoubleClicked(int column);
    void onChooseVisibleColumns();
    void onOpenHelp();
    void onTableInHtml();
    void onSelectedPartAsHtml();
    void onTableGroupedInHtml();
    void onPayloadsPerLauncher();
    void onTableInCsv();
    void onSelectedPartAsCsv();
    void onYearPages();
    void onEditFrameTexts();
    void onDateSummaryHtml(DateChart page);
    void onDateSummaryCsv(DateChart period);
    void onDateChart(DateChart chart);
    void onSelectByField();
    void onSelectByDate();
    void onSelectSpecificDay();
    void onOnlySuccessesOrFailures();
    void onOnlySatellites();
    void onOnlyKnownOrbits();
    void onOnlyReentered();
    void onSelectByOrbitalParameters();
    void onOnlyFirst();
    void onOnlyLast();
    void onOnlyFirstEntryPerValue();
    void onOnlyLastEntryPerValue();
    void onExcludeSecondary();
    void onSortByField();
    void onSortByOrbitalParameters();
    void onFind();
    void onFindNext();
    void onOrbitTable(bool reentered);
    void onNewScript();
    void onAddLastSelection();
    void onSaveScript();
    void onLoadScript();
    void onShowAbout();

    Session& m_session;
    RecordTableModel* m_model;
    QTableView* m_table;
    QLabel* m_status;
    LaunchTable m_shown; // what the view shows when it must not follow the current selection
    bool m_open = false;
    int m_row = 0;
    int m_column = 0;

    QMenu* m_exportMenu = nullptr;
    QMenu* m_specialsMenu = nullptr;
    QMenu* m_settingsMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_contextMenu = nullptr;

    TableColorsDialog* m_colorsForm = nullptr;
    DelimitersDialog* m_delimitersForm = nullptr;
    FoldersDialog* m_foldersForm = nullptr;
    VisibleColumnsDialog* m_columnsForm = nullptr;
    ExportColumnsDialog* m_exportForm = nullptr;
    TitlesDialog* m_titleForm = nullptr;
    PageSettingsDialog* m_pageForm = nullptr;
    SummaryFieldDialog* m_fieldForm = nullptr;
    ChartWindow* m_chartWindow = nullptr;
    std::unique_ptr<QtChartSink> m_chartSink;
    ChartTypeDialog* m_chartSelect = nullptr;
    ChartSettingsDialog* m_chartColors = nullptr;
    FieldSelectionDialog* m_selectionForm = nullptr;
    DateSelectionDialog* m_dateForm = nullptr;
    SpecificDayDialog* m_dateedit = nullptr;
    SortDialog* m_sortingForm = nullptr;
    OrbitSortDialog* m_sortOrbitForm = nullptr;
    OrbitSelectionDialog* m_orbitForm = nullptr;
    SelectionCommands m_commands;
    ScriptRecorder m_script;
    SearchState m_search;
    HtmlFrameTexts m_frame;
    fs::path m_lastCsvFile;
};

} // namespace skyledger
