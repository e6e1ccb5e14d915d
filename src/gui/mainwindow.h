#pragma once
// The main window: the table view, the status line, the menu bar and tool bar, and the dialogs
// that live as long as the program. The commands themselves live in one class per menu.

#include "commandhost.h"
#include "session/session.h"

#include <QMainWindow>
#include <QSet>

#include <memory>
#include <optional>

class QLabel;
class QMenu;

namespace skyledger {

class FieldSummaryMenu;
class DatabaseExportMenu;
class FileMenu;
class NetMenu;
class OutputMenu;
class QtChartSink;
class ScriptMenu;
class SelectionMenu;
class SettingsMenu;
class StatisticChartMenu;
class StatisticsMenu;
class FamilyPagesMenu;
class SummaryMenu;

class MainWindow : public QMainWindow, public CommandHost {
    Q_OBJECT

public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window as it was left: maximised or in its restored place.
    void showRestored();
    // "Output in &German" for this run (--lang), not stored unless the user changes it.
    void setRunLanguage(Language language);

    // Creates the dialogs that keep settings, in start-up order (each restores its own states).
    void createDialogs();

    // Shows a table in the view and writes the status line; one model reset.
    void fillTable(TableSnapshot records);
    void adjustColumnWidths();
    void applyVisibleColumns();

    QString statusText() const;
    bool isOpen() const { return m_open; }
    QAction* action(const QString& objectName) const;

    // The context menu's texts of the marked cells.
    QString formattedSelectionText() const;
    QString htmlSelectionText() const;
    QString plainSelectionText() const;

    // CommandHost
    Session& session() override { return m_session; }
    QWidget* window() override { return this; }
    Dialogs& dialogs() override { return m_dialogs; }
    OutputServices& services() override;
    QTableView* table() override { return m_table; }
    RecordTableModel* model() override { return m_model; }
    QAction* command(std::string_view name) override;
    bool run(const std::function<void()>& command) override;
    void showError(const QString& message) override;
    void showStatus(const QString& text) override;
    void showSelection() override;
    void showTable(TableSnapshot table) override;
    void setOpen(bool open) override;
    void collectReportSettings() override;
    fs::path& lastCsvFile() override { return m_lastCsvFile; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildContextMenu();
    void takeOutputFlags();
    void headingDoubleClicked(int column);

    Session& m_session;
    RecordTableModel* m_model;
    QTableView* m_table;
    QLabel* m_status;
    bool m_open = false;
    bool m_restoreMaximized = false;
    std::optional<bool> m_runGerman; // set by --lang
    bool m_storedGerman = false;
    int m_pressedRow = 0; // 0: the heading row, else the record row + 1
    fs::path m_lastCsvFile;

    QMenu* m_editMenu = nullptr;
    QMenu* m_exportMenu = nullptr;
    QMenu* m_contextMenu = nullptr;
    QSet<QAction*> m_handled;

    Dialogs m_dialogs;
    std::unique_ptr<QtChartSink> m_chartSink;
    std::unique_ptr<MessageSink> m_messages;
    std::optional<OutputServices> m_services;

    std::unique_ptr<FileMenu> m_fileMenu;
    std::unique_ptr<SelectionMenu> m_selectionMenu;
    std::unique_ptr<OutputMenu> m_outputMenu;
    std::unique_ptr<SummaryMenu> m_summaryMenu;
    std::unique_ptr<FieldSummaryMenu> m_fieldSummaryMenu;
    std::unique_ptr<StatisticChartMenu> m_statisticChartMenu;
    std::unique_ptr<StatisticsMenu> m_statisticsMenu;
    std::unique_ptr<FamilyPagesMenu> m_familyPagesMenu;
    std::unique_ptr<ScriptMenu> m_scriptMenu;
    std::unique_ptr<SettingsMenu> m_settingsMenu;
    std::unique_ptr<DatabaseExportMenu> m_databaseExportMenu;
    std::unique_ptr<NetMenu> m_netMenu;
};

} // namespace skyledger
