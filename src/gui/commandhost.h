#pragma once
// What the menu classes need of the main window: the session, the dialogs that keep their
// settings for the whole run, the output services of the desktop, and the table view. Each menu
// handler collects the options from its dialogs, calls one core command and presents the result.

#include "session/services.h"
#include "session/session.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <string_view>
#include <optional>

class QAction;
class QMenu;
class QTableView;
class QWidget;

namespace skyledger {

class ChartSettingsDialog;
class ChartTypeDialog;
class ChartWindow;
class DateSelectionDialog;
class DelimitersDialog;
class ExportColumnsDialog;
class FieldSelectionDialog;
class FoldersDialog;
class OrbitClassesDialog;
class OrbitSelectionDialog;
class OrbitSortDialog;
class PageSettingsDialog;
class RecordTableModel;
class SortDialog;
class SpecificDayDialog;
class SummaryFieldDialog;
class TableColorsDialog;
class TitlesDialog;
class CompleteOptionsDialog;
class VisibleColumnsDialog;

// The dialogs made at start, in start-up order; each restores its own control states.
struct Dialogs {
    TableColorsDialog* tableColors = nullptr;
    ExportColumnsDialog* exportColumns = nullptr;
    ChartWindow* chartWindow = nullptr;
    ChartTypeDialog* chartType = nullptr;
    ChartSettingsDialog* chartSettings = nullptr;
    DelimitersDialog* delimiters = nullptr;
    SummaryFieldDialog* summaryField = nullptr;
    TitlesDialog* titles = nullptr;
    FoldersDialog* folders = nullptr;
    PageSettingsDialog* pageSettings = nullptr;
    FieldSelectionDialog* fieldSelection = nullptr;
    SortDialog* sort = nullptr;
    SpecificDayDialog* specificDay = nullptr;
    OrbitSortDialog* orbitSort = nullptr;
    OrbitSelectionDialog* orbitSelection = nullptr;
    OrbitClassesDialog* orbitClasses = nullptr;
    DateSelectionDialog* dateSelection = nullptr;
    VisibleColumnsDialog* visibleColumns = nullptr;
    CompleteOptionsDialog* completeOptions = nullptr;
};

class CommandHost {
public:
    virtual ~CommandHost() = default;

    virtual Session& session() = 0;
    virtual QWidget* window() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual OutputServices& services() = 0;
    virtual QTableView* table() = 0;
    virtual RecordTableModel* model() = 0;

    // The menu item of that object name (see menus/menulayout.cpp); a menu class asks for the items
    // it handles, and the items nobody asks for are not shown.
    virtual QAction* command(std::string_view name) = 0;

    // Runs a core command with the wait cursor; a failure shows its message. True on success.
    virtual bool run(const std::function<void()>& command) = 0;
    virtual void showError(const QString& message) = 0;
    // A text in the status line at once, until the next fill.
    virtual void showStatus(const QString& text) = 0;
    // The view shows the current selection again (one model reset) and the status line.
    virtual void showSelection() = 0;
    virtual void showTable(TableSnapshot table) = 0;
    virtual void setOpen(bool open) = 0;
    // The values of the page, titles and export dialogs, into the session.
    virtual void collectReportSettings() = 0;
    // The CSV file chosen last, whose name the next CSV save dialog proposes.
    virtual fs::path& lastCsvFile() = 0;
};

} // namespace skyledger
