/*
 * Builds the save dialogs and confirmation dialogs that the output commands chain together.
 * askSaveFile turns a core SaveDialogSetup into a Qt save dialog, and filterOf builds that
 * dialog's filter text. chooseHtmlFile and chooseCsvFile collect the report settings and then run
 * that dialog; chooseHtmlFile runs the page settings dialog first. Any cancelled dialog yields no
 * path. viewGrid copies the table view's visible columns and marked rows into GridExportOptions,
 * and the two confirm functions prepare a shared dialog before running it modally.
 */
#include "menus/outputdialogs.h"

#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/titlesdialog.h"
#include "model/recordtablemodel.h"
#include "render/qtext.h"
#include "report/csvwriter.h"
#include "report/htmlpage.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QObject>
#include <QStringList>
#include <QTableView>

#include <set>

namespace skyledger {

namespace {

// A mask string may hold several patterns split by semicolons. They are split with empty pieces
// dropped and rejoined with spaces, in the Qt filter form. For example, type name "HTML Files"
// with the mask "*.htm;*.html" gives "HTML Files (*.htm *.html)".
QString filterOf(const SaveDialogSetup& setup)
{
    QStringList masks;
    for (const std::string& mask : setup.masks)
        for (const QString& m : fromCp(mask).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            masks << m;
    return fromCp(setup.typeName) + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QStringLiteral(")");
}

} // namespace

// An empty dialog result means cancel and gives nullopt. The lowercased default extension is
// appended only when the chosen name has no suffix: with a default of "HTM", "report" becomes
// "report.htm" while "report.txt" is kept.
std::optional<fs::path> askSaveFile(QWidget* parent, const SaveDialogSetup& setup, const QString& title)
{
    const QString proposed = fromPath(setup.folder / setup.fileName);
    QString file = QFileDialog::getSaveFileName(parent, title, proposed, filterOf(setup));
    if (file.isEmpty())
        return std::nullopt;
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + fromCp(setup.defaultExtension).toLower();
    return toPath(file);
}

std::optional<fs::path> chooseHtmlFile(CommandHost& host, const std::string& proposedName)
{
    // Cancelling the page settings ends the chain before any save dialog appears.
    if (host.dialogs().pageSettings->exec() != QDialog::Accepted)
        return std::nullopt;
    // Collected after the page settings dialog, so the setup built from the report context
    // reflects the settings just accepted.
    host.collectReportSettings();
    SaveDialogSetup setup = htmlSaveDialogSetup(host.session().reportContext());
    if (!proposedName.empty())
        setup.fileName = proposedName;
    return askSaveFile(host.window(), setup, QObject::tr("Export Database"));
}

std::optional<fs::path> chooseCsvFile(CommandHost& host)
{
    host.collectReportSettings();
    // This is a reference into the host, so a chosen file is remembered and proposed by the next
    // CSV export. A cancelled dialog leaves it unchanged.
    fs::path& last = host.lastCsvFile();
    const SaveDialogSetup setup = prepareCsvSaveDialog(last, host.session().reportContext());
    auto file = askSaveFile(host.window(), setup, QObject::tr("Export Database"));
    if (file)
        last = *file;
    return file;
}

// Columns are added in view order and hidden ones are skipped. With marked set, the selected
// cells' rows go through a std::set, so a row with several selected cells counts once and the rows
// come out ascending. Without marked, rows is left untouched.
GridExportOptions viewGrid(CommandHost& host, bool marked)
{
    QTableView* table = host.table();
    GridExportOptions options;
    options.shown = host.model()->records();
    for (int column = 0; column < kTableColumns; ++column)
        if (!table->isColumnHidden(column))
            options.columns.push_back(fieldAt(column));
    if (marked) {
        std::set<std::size_t> rows;
        for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
            rows.insert(static_cast<std::size_t>(index.row()));
        options.rows.emplace(rows.begin(), rows.end());
    }
    return options;
}

bool confirmExportChoice(CommandHost& host)
{
    ExportColumnsDialog* dialog = host.dialogs().exportColumns;
    // The same dialog serves the Find command, which turns the search field on; here it is hidden
    // for export.
    dialog->showSearchField(false);
    return dialog->exec() == QDialog::Accepted;
}

bool confirmTitles(CommandHost& host, int bits)
{
    TitlesDialog* dialog = host.dialogs().titles;
    // Every title is cleared first, so only the fields of bits stay enabled, whatever an earlier
    // call turned on.
    dialog->deactivateTitles();
    dialog->activateTitles(bits);
    return dialog->exec() == QDialog::Accepted;
}

} // namespace skyledger
