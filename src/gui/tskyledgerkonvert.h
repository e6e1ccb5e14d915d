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
class Tchartsettingsform;
class Tdelimitersetform;
class Thtmlparameterform;
class TSpaltenselectFormular;
class Texportselectform;
class Tfieldselectform;
class Thtmlpagesettings;
class Ttitleform;
class Tchartform;
class Tchartselectform;
class Tchartcolorform;
class QtChartSink;
class ControlBinding;
class Tselectionform;
class Tdateselectionform;
class TDateedit;
class Tsortingform;
class TSortOrbitForm;
class Torbitparameterselection;

class Tskyledgerkonvert : public QMainWindow {
    Q_OBJECT

public:
    explicit Tskyledgerkonvert(Session& session, QWidget* parent = nullptr);
    ~Tskyledgerkonvert() override;

    // Creates the dialogs that keep settings, in start-up order (each restores its own states).
    void createDialogs();

    // Shows an array in the table view and writes the status line.
    void FillTable(const Satzarray& records);
    void AdjustColumnWidths();
    void applyVisibleColumns();

    QTableView* table() const { return m_table; }
    RecordTableModel* model() const { return m_model; }
    QString statusText() const;
    bool isOpen() const { return m_open; }
    QAction* action(const QString& objectName) const;

    // Script replay through the dialogs (see LoadScriptClick).
    ControlList scriptControls(int kind, std::unique_ptr<ControlBinding>& binding);
    std::optional<long> askScriptAnswer(int kind);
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
    ControlList dialogControls(int kind, std::unique_ptr<ControlBinding>& binding);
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

    void OpenTextFileClick();
    void SaveDataClick();
    void LoadDataClick();
    void ExportExtendedClick();
    void RestoreTableClick();
    void StoreSelektionClick();
    void RestoreSelektionClick();
    void HeadingDoubleClick(int column);
    void VisibleColumnsClick();
    void HelpClick();
    void TableinHTMLClick();
    void SelectedPartasHTMLClick();
    void TablegroupedinHTMLClick();
    void PayloadsperLauncherClick();
    void TableinCSVClick();
    void SelectedPartasCSVClick();
    void YearPagesClick();
    void HTMLSettingsClick();
    void DateSummaryHtmlClick(DateChart page);
    void DateSummaryCsvClick(DateChart period);
    void DateChartClick(DateChart chart);
    void Select_by_FieldClick();
    void DateSelectClick();
    void FromaspecificdayClick();
    void OnlySucessesFailuresClick();
    void OnlySatellitesClick();
    void OnlyKnownOrbitsClick();
    void OnlyReenteredClick();
    void ByorbitalparametersClick();
    void OnlyfirstClick();
    void OnlylastClick();
    void OnlyFirstEntryClick();
    void OnlyLastEntryClick();
    void ExcludeSecondaryClick();
    void SortbyFieldClick();
    void SortbyOrbitalParametersClick();
    void FindClick();
    void FindnextClick();
    void OrbitTableClick(bool reentered);
    void NewScriptClick();
    void AddLastSelectionClick();
    void SaveScriptClick();
    void LoadScriptClick();
    void InfoClick();

    Session& m_session;
    RecordTableModel* m_model;
    QTableView* m_table;
    QLabel* m_status;
    Satzarray m_shown; // what the view shows when it must not follow the current selection
    bool m_open = false;
    int m_zeile = 0;
    int m_spalte = 0;

    QMenu* m_exportMenu = nullptr;
    QMenu* m_specialsMenu = nullptr;
    QMenu* m_settingsMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_contextMenu = nullptr;

    Thtmlparameterform* m_colorsForm = nullptr;
    Tdelimitersetform* m_delimitersForm = nullptr;
    Tchartsettingsform* m_foldersForm = nullptr;
    TSpaltenselectFormular* m_columnsForm = nullptr;
    Texportselectform* m_exportForm = nullptr;
    Ttitleform* m_titleForm = nullptr;
    Thtmlpagesettings* m_pageForm = nullptr;
    Tfieldselectform* m_fieldForm = nullptr;
    Tchartform* m_chartWindow = nullptr;
    std::unique_ptr<QtChartSink> m_chartSink;
    Tchartselectform* m_chartSelect = nullptr;
    Tchartcolorform* m_chartColors = nullptr;
    Tselectionform* m_selectionForm = nullptr;
    Tdateselectionform* m_dateForm = nullptr;
    TDateedit* m_dateedit = nullptr;
    Tsortingform* m_sortingForm = nullptr;
    TSortOrbitForm* m_sortOrbitForm = nullptr;
    Torbitparameterselection* m_orbitForm = nullptr;
    SelectionCommands m_commands;
    ScriptRecorder m_script;
    SearchState m_search;
    HtmlFrameTexts m_frame;
    fs::path m_lastCsvFile;
};

} // namespace skyledger
