/*
 * Connects the export and table-page commands to handlers that each run a chain of dialogs and
 * then one core export call. Each handler returns quietly once a dialog in its chain is cancelled.
 * Handlers that go through chooseHtmlFile or chooseCsvFile collect the report settings again just
 * before the export, so later dialogs' settings are used. The export runs through m_host.run with
 * a lambda that refers to the handler's locals, so it must be finished before the handler returns.
 * The orbit tables first make a new selection through run and show it before asking for the output
 * file.
 */
#include "menus/outputmenu.h"

#include "dialogs/orbitsortdialog.h"
#include "dialogs/summaryfielddialog.h"
#include "dialogs/yearpagesdialog.h"
#include "menus/choicedialog.h"
#include "menus/outputdialogs.h"
#include "model/recordtablemodel.h"
#include "render/qtext.h"
#include "report/htmlpage.h"
#include "session/tablecommands.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>

#include <set>

namespace skyledger {

namespace {

// Gives the row of each selected cell once, in ascending order, so begin and rbegin give the first
// and last marked rows.
std::set<int> markedRows(QTableView* table)
{
    std::set<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    return rows;
}

} // namespace

OutputMenu::OutputMenu(CommandHost& host) : m_host(host)
{
    // Commands whose handler takes no arguments are wired from this table by name; the
    // parameterised ones are connected below with lambdas.
    const std::pair<const char*, void (OutputMenu::*)()> items[] = {
        {"TableinHTML", &OutputMenu::tableInHtml},
        {"TableinCSV", &OutputMenu::tableInCsv},
        {"SelectedPartasCSV", &OutputMenu::selectedPartAsCsv},
        {"SelectedPartasHTML", &OutputMenu::selectedPartAsHtml},
        {"TablegroupedinHTML", &OutputMenu::tableGroupedInHtml},
        {"PayloadsperLauncher", &OutputMenu::payloadsPerLauncher},
    };
    for (const auto& [name, slot] : items)
        connect(host.command(name), &QAction::triggered, this, slot);

    connect(host.command("TableinHTMLperYear"), &QAction::triggered, this, &OutputMenu::yearPages);
    connect(host.command("OnlyPayloadsinOrbit"), &QAction::triggered, this, [this] { orbitTable(false); });
    connect(host.command("OnlyreentredPayloads"), &QAction::triggered, this, [this] { orbitTable(true); });
}

void OutputMenu::tableInHtml()
{
    const auto file = chooseHtmlFile(m_host);
    // The short-circuit order fixes the dialog order: file first, then the export choice, then the
    // titles with only the table titles enabled (bit 1).
    if (!file || !confirmExportChoice(m_host) || !confirmTitles(m_host, 1))
        return;
    m_host.collectReportSettings();
    TableHtmlOptions options;
    options.file = *file;
    m_host.run([&] { skyledger::tableInHtml(m_host.session(), options, m_host.services()); });
}

void OutputMenu::selectedPartAsHtml()
{
    const std::set<int> rows = markedRows(m_host.table());
    // Checked before any dialog, so an empty mark or an empty table fails at once.
    if (rows.empty() || m_host.model()->isEmptyTable()) {
        m_host.showError(tr("Please mark the rows to write first."));
        return;
    }
    const auto file = chooseHtmlFile(m_host);
    if (!file || !confirmExportChoice(m_host) || !confirmTitles(m_host, 1))
        return;
    m_host.collectReportSettings();
    // The rows of the view are those of the table it shows.
    TableHtmlOptions options;
    options.file = *file;
    options.shown = m_host.model()->records();
    // The export spans from the lowest to the highest marked row, so unmarked rows in between are
    // included: marking rows 3 and 7 writes rows 3 through 7.
    options.first = *rows.begin();
    options.last = *rows.rbegin();
    m_host.run([&] { skyledger::tableInHtml(m_host.session(), options, m_host.services()); });
}

void OutputMenu::tableGroupedInHtml()
{
    // Unlike the other HTML exports, the titles come first here, and the export choice comes last,
    // after the grouping field.
    if (!confirmTitles(m_host, 1))
        return;
    const auto file = chooseHtmlFile(m_host);
    if (!file)
        return;
    SummaryFieldDialog* fields = m_host.dialogs().summaryField;
    // The summary field dialog is shared with the per-value selection, which hides this option.
    fields->setNoSuccessVisible(true);
    if (fields->exec() != QDialog::Accepted)
        return;
    const SummaryChoice choice = fields->choice();
    // No field and the Success field both end with the same message, and no export is run.
    if (!choice.field || *choice.field == FieldId::Success) {
        m_host.showError(tr("Please Select a Field to aggregate!"));
        return;
    }
    if (!confirmExportChoice(m_host))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { skyledger::tableGroupedInHtml(m_host.session(), {*file, choice}, m_host.services()); });
    // The view is refilled after the export whether or not the export succeeded.
    m_host.showSelection();
}

void OutputMenu::payloadsPerLauncher()
{
    const auto file = chooseHtmlFile(m_host);
    if (!file || !confirmExportChoice(m_host) || !confirmTitles(m_host, 1))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { skyledger::payloadsPerLauncher(m_host.session(), *file, m_host.services()); });
}

void OutputMenu::tableInCsv()
{
    const auto file = chooseCsvFile(m_host);
    if (!file || !confirmExportChoice(m_host))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { skyledger::tableInCsv(m_host.session(), *file, m_host.services()); });
}

void OutputMenu::selectedPartAsCsv()
{
    const auto file = chooseCsvFile(m_host);
    // Unlike the other CSV export, no export choice is asked: the grid's visible columns decide
    // what is written.
    if (!file)
        return;
    // The grid's texts as shown: the marked rows, the visible columns, the heading row first.
    GridExportOptions options = viewGrid(m_host, true);
    options.file = *file;
    m_host.run([&] { skyledger::selectedPartAsCsv(m_host.session(), options); });
}

void OutputMenu::yearPages()
{
    // A local dialog, built anew on each call from the session folders, unlike the shared dialogs
    // of the host.
    YearPagesDialog options(m_host.session().folders(), m_host.window());
    if (options.exec() != QDialog::Accepted)
        return;
    m_host.collectReportSettings();
    SaveDialogSetup setup = htmlSaveDialogSetup(m_host.session().reportContext());
    // Proposes the fixed year-index name instead of the default HTML file name.
    setup.fileName = std::string(kYearIndexFileName);
    const auto file = askSaveFile(m_host.window(), setup, tr("Export Database"));
    if (!file || !confirmExportChoice(m_host))
        return;
    m_host.collectReportSettings();
    const YearPagesCommandOptions command{*file, options.options()};
    m_host.run([&] {
        // Each note the core returns is shown in its own message box, one after another, while
        // still inside run.
        for (const std::string& note : tableInHtmlPerYear(m_host.session(), command, m_host.services()).notes)
            QMessageBox::information(m_host.window(), QApplication::applicationDisplayName(), fromCp(note));
    });
}

void OutputMenu::orbitTable(bool reentered)
{
    // A selection of fewer than two entries is refused before any dialog.
    if (m_host.session().outputSelection().size() < 2) {
        m_host.showError(tr("No Records selected!"));
        return;
    }
    std::optional<ReentryChoice> choice;
    // Only the reentered variant asks which payloads; the other passes no choice.
    if (reentered) {
        const auto answer = askWhich(m_host.window(), tr("Select depending on Reentry"), tr("Only Reentred Payloads"),
                                     tr("Only Payloads in Orbit"));
        if (!answer)
            return;
        // The answer index is cast straight to ReentryChoice, so the order of the two button texts
        // must match that enum's values.
        choice = static_cast<ReentryChoice>(*answer);
    }
    OrbitSortDialog* sort = m_host.dialogs().orbitSort;
    if (sort->exec() != QDialog::Accepted)
        return;
    // The selection is made and shown before the file dialogs, so cancelling one of them keeps the
    // new selection. The chain continues to the file dialog even when run returns false.
    if (m_host.run([&] { selectOrbitTable(m_host.session(), choice, sort->params()); }))
        m_host.showSelection();
    const auto file = chooseHtmlFile(m_host);
    if (!file || !confirmExportChoice(m_host) || !confirmTitles(m_host, 1))
        return;
    m_host.collectReportSettings();
    TableHtmlOptions options;
    options.file = *file;
    // Uses the same table export as tableInHtml, with orbitMode set.
    options.orbitMode = true;
    m_host.run([&] { skyledger::tableInHtml(m_host.session(), options, m_host.services()); });
}

} // namespace skyledger
