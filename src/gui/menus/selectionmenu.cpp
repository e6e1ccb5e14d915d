/*
 * Wires the selection, search and sorting commands to handlers that ask for parameters through the
 * host's shared dialogs and then run one command. Most handlers go through select, which refreshes
 * the view only when the host's run reports success. A cancelled dialog or input that does not
 * parse returns before any command runs. Find and Find next share the session's search state.
 * restoreSelection changes the session without refreshing the view.
 */
#include "menus/selectionmenu.h"

#include "guihelpers.h"
#include "dialogs/dateselectiondialog.h"
#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/orbitselectiondialog.h"
#include "dialogs/orbitsortdialog.h"
#include "dialogs/sortdialog.h"
#include "dialogs/specificdaydialog.h"
#include "dialogs/summaryfielddialog.h"
#include "menus/choicedialog.h"
#include "model/recordtablemodel.h"
#include "render/qtext.h"
#include "selection/find.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>

namespace skyledger {

SelectionMenu::SelectionMenu(CommandHost& host) : m_host(host), m_commands(host.session())
{
    // Every entry is a lambda so the parameterised handlers fit in one table with the others; the
    // rest are connected below.
    const std::pair<const char*, std::function<void()>> items[] = {
        {"Select_by_Field", [this] { selectByField(); }},
        {"DateSelect", [this] { selectByDate(); }},
        {"Fromaspecificday", [this] { selectSpecificDay(); }},
        {"OnlySucessesFailures", [this] { onlySuccessesOrFailures(); }},
        {"OnlySatellites", [this] { onlySatellites(); }},
        {"OnlyKnownOrbits", [this] { onlyKnownOrbits(); }},
        {"OnlyReentered", [this] { onlyReentered(); }},
        {"Byorbitalparameters", [this] { selectByOrbitalParameters(); }},
        {"Onlyfirst", [this] { onlyFirstOrLast(false); }},
        {"Onlylast", [this] { onlyFirstOrLast(true); }},
        {"OnlyFirstEntryofColumn", [this] { firstOrLastPerValue(false); }},
        {"OnlyLastEntryofColumn", [this] { firstOrLastPerValue(true); }},
    };
    for (const auto& [name, slot] : items)
        connect(host.command(name), &QAction::triggered, this, slot);

    connect(host.command("ExcludeSecondaryPayloads"), &QAction::triggered, this, &SelectionMenu::excludeSecondary);
    connect(host.command("RestoreTable"), &QAction::triggered, this, &SelectionMenu::restoreTable);
    connect(host.command("StoreSelektion"), &QAction::triggered, this, &SelectionMenu::storeSelection);
    connect(host.command("RestoreSelektion"), &QAction::triggered, this, &SelectionMenu::restoreSelection);
    connect(host.command("Find"), &QAction::triggered, this, &SelectionMenu::find);
    connect(host.command("Findnext"), &QAction::triggered, this, &SelectionMenu::findNext);

    connect(host.command("SortbyField"), &QAction::triggered, this, &SelectionMenu::sortByField);
    connect(host.command("SortbyOrbitalParameters"), &QAction::triggered, this,
            &SelectionMenu::sortByOrbitalParameters);
}

// The command lambdas capture locals by reference, which holds only because run executes them
// before select returns.
void SelectionMenu::select(const std::function<void()>& command)
{
    if (m_host.run(command))
        m_host.showSelection();
}

void SelectionMenu::selectByField()
{
    FieldSelectionDialog* dialog = m_host.dialogs().fieldSelection;
    if (dialog->exec() == QDialog::Accepted)
        select([&] { m_commands.selectByField(dialog->params()); });
}

void SelectionMenu::selectByDate()
{
    DateSelectionDialog* dialog = m_host.dialogs().dateSelection;
    if (dialog->exec() == QDialog::Accepted)
        select([&] { m_commands.selectByDate(dialog->params()); });
}

void SelectionMenu::selectSpecificDay()
{
    SpecificDayDialog* dialog = m_host.dialogs().specificDay;
    // The dialog is reset before each showing rather than keeping the last day chosen.
    dialog->setToday();
    if (dialog->exec() == QDialog::Accepted)
        select([&] { m_commands.selectSpecificDay(dialog->params()); });
}

void SelectionMenu::onlySuccessesOrFailures()
{
    const auto choice =
        askWhich(m_host.window(), tr("Select depending on Success"), tr("Only Successes"), tr("Only Failures"));
    // The answer index is cast straight to SuccessChoice, so the button order must match that
    // enum.
    if (choice)
        select([&] { m_commands.onlySuccesses(static_cast<SuccessChoice>(*choice)); });
}

void SelectionMenu::onlySatellites()
{
    const auto choice = askWhich(m_host.window(), tr("Select depending on Mission"), tr("Only Satellites"),
                                 tr("Only Return Capsules/Add-Ons"));
    if (choice)
        select([&] { m_commands.onlySatellites(static_cast<MissionChoice>(*choice)); });
}

void SelectionMenu::onlyKnownOrbits()
{
    select([&] { m_commands.onlyKnownOrbits(); });
}

void SelectionMenu::onlyReentered()
{
    const auto choice = askWhich(m_host.window(), tr("Select depending on Reentry"), tr("Only Reentred Payloads"),
                                 tr("Only Payloads in Orbit"));
    if (choice)
        select([&] { m_commands.onlyReentered(static_cast<ReentryChoice>(*choice)); });
}

void SelectionMenu::selectByOrbitalParameters()
{
    OrbitSelectionDialog* dialog = m_host.dialogs().orbitSelection;
    if (dialog->exec() == QDialog::Accepted)
        select([&] { m_commands.selectByOrbitParameters(dialog->params()); });
}

void SelectionMenu::onlyFirstOrLast(bool last)
{
    // ok stays false when the input dialog is cancelled.
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_host.window(), tr("input Count"),
                              last ? tr("Delete until last n Entries") : tr("Delete after first n Entries"),
                              QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    bool number = false;
    // The text is trimmed and must be a whole number. "12a" ends the command silently, while a
    // negative count such as -3 is passed on as it is.
    const long count = text.trimmed().toLong(&number);
    if (!number)
        return;
    select([&] {
        if (last)
            m_commands.onlyLast(count);
        else
            m_commands.onlyFirst(count);
    });
}

void SelectionMenu::firstOrLastPerValue(bool last)
{
    SummaryFieldDialog* dialog = m_host.dialogs().summaryField;
    // Unlike the grouped HTML export, this option is hidden here.
    dialog->setNoSuccessVisible(false);
    // Cancel, or no field chosen, ends the command before any selection is made.
    if (dialog->exec() != QDialog::Accepted || !dialog->choice().field)
        return;
    const SummaryChoice choice = dialog->choice();
    // Calls the session-level function rather than m_commands, with the chosen field and the
    // first-or-last flag.
    select([&] { skyledger::firstOrLastPerValue(m_host.session(), choice, last); });
}

void SelectionMenu::excludeSecondary()
{
    select([&] { m_commands.excludeSecondaryPayloads(); });
}

void SelectionMenu::restoreTable()
{
    // Runs directly, without run, and always refreshes the view.
    m_host.session().restoreTable();
    m_host.showSelection();
}

void SelectionMenu::storeSelection()
{
    m_host.session().storeSelection();
}

void SelectionMenu::restoreSelection()
{
    // The view follows at its next fill; it keeps the table it shows until then.
    m_host.session().restoreSelection();
}

void SelectionMenu::find()
{
    // The export choice dialog doubles as the search dialog. The search field is shown only while
    // it is open and is hidden again whether or not it was accepted, so export commands never see
    // it.
    ExportColumnsDialog* dialog = m_host.dialogs().exportColumns;
    dialog->showSearchField(true);
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    dialog->showSearchField(false);
    if (!confirmed)
        return;
    // A new search starts from the entered text and columns, then jumps at once to its first hit.
    startSearch(m_host.session().search(), toCp(dialog->searchText()), dialog->columns());
    findNext();
}

void SelectionMenu::findNext()
{
    SearchState& search = m_host.session().search();
    // Searches the records of the table that the view shows.
    const auto row = skyledger::findNext(search, *m_host.model()->records());
    if (!row) {
        QMessageBox::information(m_host.window(), programTitle(), fromCp(notFoundMessage(search)));
        return;
    }
    // The row from findNext is one-based while model rows are zero-based: a hit at row 1 selects
    // model row 0 and scrolls it to the top.
    const QModelIndex index = m_host.model()->index(static_cast<int>(*row) - 1, 0);
    m_host.table()->scrollTo(index, QAbstractItemView::PositionAtTop);
    m_host.table()->selectRow(index.row());
}

void SelectionMenu::sortByField()
{
    SortDialog* dialog = m_host.dialogs().sort;
    // Whether to sort is decided by noSort, not by how the dialog closed.
    dialog->exec();
    if (dialog->noSort())
        return;
    // The status text is set before the sort starts.
    m_host.showStatus(tr("Sorting... Please Wait"));
    select([&] { m_commands.sortByField(dialog->params()); });
}

void SelectionMenu::sortByOrbitalParameters()
{
    OrbitSortDialog* dialog = m_host.dialogs().orbitSort;
    if (dialog->exec() == QDialog::Accepted)
        select([&] { m_commands.sortByOrbit(dialog->params()); });
}

void SelectionMenu::sortByColumn(int column)
{
    // The column position is mapped to its field by fieldAt.
    select([&] { m_host.session().sortByColumn(fieldAt(column)); });
}

} // namespace skyledger
