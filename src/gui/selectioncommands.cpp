// The main window's selection, sorting, search and script commands.
#include "dialogs/specificdaydialog.h"
#include "dialogs/dateselectiondialog.h"
#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/summaryfielddialog.h"
#include "dialogs/orbitselectiondialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/sortdialog.h"
#include "dialogs/orbitsortdialog.h"
#include "binding/controlbinding.h"
#include "guihelpers.h"
#include "model/recordtablemodel.h"
#include "qtext.h"
#include "report/launchtable.h"
#include "selection/find.h"
#include "selection/firstlast.h"
#include "settingsfile.h"
#include "mainwindow.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace skyledger {

namespace {

// The task dialog of the quick filters: two choices, the first preselected.
std::optional<int> askWhich(QWidget* parent, const QString& title, const QString& first, const QString& second)
{
    // Returns 0 when the first button is checked on OK, 1 for the second, and nullopt on Cancel or
    // closing. Callers cast the index straight to their choice enums, so those enums' first two
    // values must follow the button order. Every widget is a child of the dialog on the stack and
    // is destroyed with it.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("SkyledgerConverter"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>"), &dialog);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QObject::tr("Select Which?"), &dialog));
    auto* one = new QRadioButton(first, &dialog);
    auto* two = new QRadioButton(second, &dialog);
    one->setChecked(true);
    layout->addWidget(one);
    layout->addWidget(two);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return one->isChecked() ? 0 : 1;
}

} // namespace

// Creates the selection and sorting dialogs once, owned by the window. Every selection command and
// dialogControls reuse them, so this must run before any of those. The two that take a language
// receive the session's language as it is at creation.
void MainWindow::createSelectionDialogs()
{
    const Language language = m_session.language();
    m_selectionForm = new FieldSelectionDialog(language, this);
    m_sortingForm = new SortDialog(language, this);
    m_dateedit = new SpecificDayDialog(this);
    m_sortOrbitForm = new OrbitSortDialog(this);
    m_orbitForm = new OrbitSelectionDialog(this);
    m_dateForm = new DateSelectionDialog(this);
}

void MainWindow::buildSelectionMenus()
{
    QMenu* selection = new QMenu(tr("&Selection"), this);
    // Inserting before the Edit menu's action puts Selection to its left. Sorting and Script are
    // placed the same way before the export and Settings menus, so all three menus must exist by
    // now.
    menuBar()->insertMenu(m_editMenu->menuAction(), selection);
    // Each row gives a caption, an object name, a shortcut and a member slot. The object name is
    // what lookups by name later find the action by.
    const struct {
        QString caption;
        const char* name;
        QKeySequence shortcut;
        void (MainWindow::*slot)();
    } items[] = {
        {tr("S&elect by Field..."), "Select_by_Field", QKeySequence(tr("Ctrl+S")), &MainWindow::onSelectByField},
        {tr("&Date Select ..."), "DateSelect", QKeySequence(tr("Ctrl+D")), &MainWindow::onSelectByDate},
        {tr("From a s&pecific day"), "Fromaspecificday", QKeySequence(), &MainWindow::onSelectSpecificDay},
        {tr("Only Sucesses / Failures"), "OnlySucessesFailures", QKeySequence(),
         &MainWindow::onOnlySuccessesOrFailures},
        {tr("Only Satellites, No Return-Capsules"), "OnlySatellites", QKeySequence(), &MainWindow::onOnlySatellites},
        {tr("Only Payloads with known Orbits"), "OnlyKnownOrbits", QKeySequence(), &MainWindow::onOnlyKnownOrbits},
        {tr("Only Payloads which have &reentered"), "OnlyReentered", QKeySequence(tr("Ctrl+Alt+R")),
         &MainWindow::onOnlyReentered},
        {tr("By orbital parameters"), "Byorbitalparameters", QKeySequence(tr("Ctrl+Alt+O")),
         &MainWindow::onSelectByOrbitalParameters},
        {tr("Only first .. Entries"), "Onlyfirst", QKeySequence(), &MainWindow::onOnlyFirst},
        {tr("Only last .. Entries"), "Onlylast", QKeySequence(), &MainWindow::onOnlyLast},
        // Ctrl+Alt+F belongs to "Summary by Year and Field ..." too; this menu keeps it.
        {tr("Only the first Entry of a column"), "OnlyFirstEntryofColumn", QKeySequence(tr("Ctrl+Alt+F")),
         &MainWindow::onOnlyFirstEntryPerValue},
        {tr("Only the last entries of a column"), "OnlyLastEntryofColumn", QKeySequence(tr("Ctrl+Alt+L")),
         &MainWindow::onOnlyLastEntryPerValue},
    };
    for (const auto& item : items)
        connect(addCommand(this, selection, item.caption, QString::fromLatin1(item.name), item.shortcut),
                &QAction::triggered, this, item.slot);

    // Exclude Secondary Payloads goes to the top of Edit, before its current first action. On an
    // empty menu, insertAction with a null action appends it instead.
    QAction* first = m_editMenu->actions().isEmpty() ? nullptr : m_editMenu->actions().front();
    auto* exclude = new QAction(tr("E&xclude Secondary Payloads"), this);
    exclude->setObjectName(QStringLiteral("ExcludeSecondaryPayloads"));
    m_editMenu->insertAction(first, exclude);
    connect(exclude, &QAction::triggered, this, &MainWindow::onExcludeSecondary);
    m_editMenu->addSeparator();
    connect(addCommand(this, m_editMenu, tr("Find ..."), QStringLiteral("Find"), QKeySequence(Qt::Key_F7)),
            &QAction::triggered, this, &MainWindow::onFind);
    connect(addCommand(this, m_editMenu, tr("Find next"), QStringLiteral("Findnext"), QKeySequence(Qt::Key_F8)),
            &QAction::triggered, this, &MainWindow::onFindNext);

    QMenu* sorting = new QMenu(tr("S&orting"), this);
    menuBar()->insertMenu(m_exportMenu->menuAction(), sorting);
    connect(
        addCommand(this, sorting, tr("&Sort by Field..."), QStringLiteral("SortbyField"), QKeySequence(tr("Ctrl+T"))),
        &QAction::triggered, this, &MainWindow::onSortByField);
    connect(addCommand(this, sorting, tr("Sort by &Orbital Parameters"), QStringLiteral("SortbyOrbitalParameters")),
            &QAction::triggered, this, &MainWindow::onSortByOrbitalParameters);

    m_specialsMenu->addSeparator();
    // Both specials share onOrbitTable, and the flag picks the reentered table or the in-orbit
    // table.
    connect(addCommand(this, m_specialsMenu, tr("Only Payloads in Orbit"), QStringLiteral("OnlyPayloadsinOrbit")),
            &QAction::triggered, this, [this] { onOrbitTable(false); });
    connect(addCommand(this, m_specialsMenu, tr("Only reentred Payloads"), QStringLiteral("OnlyreentredPayloads")),
            &QAction::triggered, this, [this] { onOrbitTable(true); });

    QMenu* script = new QMenu(tr("Script"), this);
    menuBar()->insertMenu(m_settingsMenu->menuAction(), script);
    connect(addCommand(this, script, tr("New Script"), QStringLiteral("NewScript")), &QAction::triggered, this,
            &MainWindow::onNewScript);
    connect(addCommand(this, script, tr("Add last Selection to Script"), QStringLiteral("AddlastSelectiontoScript")),
            &QAction::triggered, this, &MainWindow::onAddLastSelection);
    connect(addCommand(this, script, tr("Save Script"), QStringLiteral("SaveScript")), &QAction::triggered, this,
            &MainWindow::onSaveScript);
    connect(addCommand(this, script, tr("Load and Execute Script"), QStringLiteral("LoadandExecuteScript")),
            &QAction::triggered, this, &MainWindow::onLoadScript);
}

// A selection command: a failure shows its message and keeps the selection as it was.
void MainWindow::runSelection(const std::function<void()>& command)
{
    // runOutput reports whether the command ran without failing. Only then is the table refilled
    // from the session's current selection, so after a failed command the view stays on the old
    // array.
    if (runOutput(command))
        fillTable(m_session.currentSelection());
}

void MainWindow::onSelectByField()
{
    if (m_selectionForm->exec() != QDialog::Accepted)
        return;
    // The lambda captures by reference, which works because runSelection calls it before this
    // method returns. The dialog's params are read only after the dialog was accepted.
    runSelection([&] { m_commands.selectByField(m_selectionForm->params()); });
}

void MainWindow::onSelectByDate()
{
    if (m_dateForm->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.selectByDate(m_dateForm->params()); });
}

void MainWindow::onSelectSpecificDay()
{
    // Called before every opening, so the dialog starts from setToday's state rather than from the
    // previous use.
    m_dateedit->setToday();
    if (m_dateedit->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.selectSpecificDay(m_dateedit->params()); });
}

void MainWindow::onOnlySuccessesOrFailures()
{
    // nullopt means Cancel and nothing changes. Otherwise index 0 (successes) or 1 (failures) is
    // cast to SuccessChoice.
    const auto choice = askWhich(this, tr("Select depending on Success"), tr("Only Successes"), tr("Only Failures"));
    if (choice)
        runSelection([&] { m_commands.onlySuccesses(static_cast<SuccessChoice>(*choice)); });
}

void MainWindow::onOnlySatellites()
{
    const auto choice =
        askWhich(this, tr("Select depending on Mission"), tr("Only Satellites"), tr("Only Return Capsules/Add-Ons"));
    if (choice)
        runSelection([&] { m_commands.onlySatellites(static_cast<MissionChoice>(*choice)); });
}

void MainWindow::onOnlyKnownOrbits()
{
    // No dialog is shown: the filter runs at once on the current data.
    runSelection([&] { m_commands.onlyKnownOrbits(); });
}

void MainWindow::onOnlyReentered()
{
    const auto choice =
        askWhich(this, tr("Select depending on Reentry"), tr("Only Reentred Payloads"), tr("Only Payloads in Orbit"));
    if (choice)
        runSelection([&] { m_commands.onlyReentered(static_cast<ReentryChoice>(*choice)); });
}

void MainWindow::onSelectByOrbitalParameters()
{
    if (m_orbitForm->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.selectByOrbitParameters(m_orbitForm->params()); });
}

// Prompts for n. Cancel, an empty entry or text such as "12a" ends without a message. Surrounding
// spaces are trimmed first, so " 25 " gives 25.
void MainWindow::askCount(bool last)
{
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, tr("input Count"), last ? tr("Delete until last n Entries") : tr("Delete after first n Entries"),
        QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    bool number = false;
    const long count = text.trimmed().toLong(&number);
    if (!number)
        return;
    // The count is applied inside runSelection, so a failure from onlyFirst or onlyLast is shown
    // and the table stays as it was.
    runSelection([&] {
        if (last)
            m_commands.onlyLast(count);
        else
            m_commands.onlyFirst(count);
    });
}

void MainWindow::onOnlyFirst()
{
    askCount(false);
}
void MainWindow::onOnlyLast()
{
    askCount(true);
}

void MainWindow::firstOrLastEntry(bool last)
{
    // The field dialog is shared with other commands, so its no-success option is hidden for this
    // use. A dialog accepted without a field counts as cancelled.
    m_fieldForm->setNoSuccessVisible(false);
    if (m_fieldForm->exec() != QDialog::Accepted || !m_fieldForm->choice().field)
        return;
    // The choice is copied before the lambda, and the grouping callback captures it by value. That
    // way firstOrLastPerGroup works with the settings exactly as they were on OK.
    const SummaryChoice choice = m_fieldForm->choice();
    runSelection([&] {
        FirstLastParams params;
        params.field = choice.field;
        params.last = last;
        params.minEntries = choice.minRows;
        // This bypasses m_commands. firstOrLastPerGroup gets the output selection, the field, the
        // direction and choice.minRows as minEntries, plus a key function that maps each text
        // through groupKey with the chosen grouping and example. Its result becomes the current
        // selection.
        m_session.setCurrentSelection(
            firstOrLastPerGroup(m_session.outputSelection(), params, [choice](std::string_view key) {
                return groupKey(key, choice.grouping, choice.example);
            }));
    });
}

void MainWindow::onOnlyFirstEntryPerValue()
{
    firstOrLastEntry(false);
}
void MainWindow::onOnlyLastEntryPerValue()
{
    firstOrLastEntry(true);
}

void MainWindow::onExcludeSecondary()
{
    runSelection([&] { m_commands.excludeSecondaryPayloads(); });
}

void MainWindow::onSortByField()
{
    // The dialog's exec result is ignored, and noSort() alone decides whether sorting runs.
    m_sortingForm->exec();
    if (m_sortingForm->noSort())
        return;
    // repaint draws the label immediately. The sort below runs without returning to the event
    // loop, so a queued update would only appear after it.
    m_status->setText(tr("Sorting... Please Wait"));
    m_status->repaint();
    runSelection([&] { m_commands.sortByField(m_sortingForm->params()); });
}

void MainWindow::onSortByOrbitalParameters()
{
    if (m_sortOrbitForm->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.sortByOrbit(m_sortOrbitForm->params()); });
}

void MainWindow::onFind()
{
    // The export column dialog doubles as the search dialog. Its search field is shown only for
    // this exec and hidden again on OK or Cancel, so other uses of the dialog do not show it.
    m_exportForm->showSearchField(true);
    const bool confirmed = m_exportForm->exec() == QDialog::Accepted;
    m_exportForm->showSearchField(false);
    if (!confirmed)
        return;
    const ColumnFlags columns = m_exportForm->columns();
    // The search text is converted to CP1252 to match the stored records, and the columns chosen
    // in the dialog limit where the search looks. The first match is then sought at once.
    startSearch(m_search, toCp(m_exportForm->searchText()), columns);
    onFindNext();
}

void MainWindow::onFindNext()
{
    // Without loaded records the search runs over an empty LaunchTable, so it ends in the
    // not-found message.
    const auto row = findNext(m_search, m_model->records() ? *m_model->records() : LaunchTable());
    if (!row) {
        QMessageBox::information(this, QApplication::applicationDisplayName(), fromCp(notFoundMessage(m_search)));
        return;
    }
    // The row from findNext is shifted down by one to reach the model row: a result of 1 selects
    // model row 0.
    const QModelIndex index = m_model->index(static_cast<int>(*row) - 1, 0);
    m_table->scrollTo(index, QAbstractItemView::PositionAtTop);
    m_table->selectRow(index.row());
}

void MainWindow::onOrbitTable(bool reentered)
{
    const LaunchTable& current = m_session.outputSelection();
    // Fewer than two entries count as no selection and stop before any dialog opens.
    if (current.size() < 2) {
        showError(tr("No Records selected!"));
        return;
    }
    std::optional<int> choice;
    // Only the reentered table asks which part to keep. choice stays empty for the in-orbit table
    // and is dereferenced only in the reentered branch.
    if (reentered) {
        choice = askWhich(this, tr("Select depending on Reentry"), tr("Only Reentred Payloads"),
                          tr("Only Payloads in Orbit"));
        if (!choice)
            return;
    }
    if (m_sortOrbitForm->exec() != QDialog::Accepted)
        return;
    const SortOrbitParams sort = m_sortOrbitForm->params();
    // The built table replaces the current selection and is shown before the file is chosen.
    // Cancelling the file dialog or either confirmation therefore still leaves it selected.
    runSelection([&] {
        m_session.setCurrentSelection(reentered
                                          ? reenteredPayloadsTable(current, static_cast<ReentryChoice>(*choice), sort)
                                          : payloadsInOrbitTable(current, sort));
    });
    const auto file = chooseHtmlFile();
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    // The HTML is written from the session's output selection after the replacement above. The
    // report context is taken inside runOutput, so its failures are shown too.
    runOutput([&] {
        const ReportContext context = reportContext();
        finishOutput(
            *file, writeLaunchTable(m_session.outputSelection(), *file, tableOptions(context, -1, -1, true), context));
    });
}

// Maps a recorded step kind to the dialog whose controls hold its parameters, and binds them.
// Other kinds, OnlyFirst and OnlyLast among them, return an empty list and leave binding as it
// was. A new binding replaces the caller's old one, and both callers keep it for as long as they
// use the controls.
ControlList MainWindow::dialogControls(StepKind kind, std::unique_ptr<ControlBinding>& binding)
{
    QObject* dialog = nullptr;
    switch (kind) {
    case StepKind::SelectByField: dialog = m_selectionForm; break;
    case StepKind::DateSelect: dialog = m_dateForm; break;
    case StepKind::SpecificDay: dialog = m_dateedit; break;
    case StepKind::SortByField: dialog = m_sortingForm; break;
    case StepKind::SortOrbital: dialog = m_sortOrbitForm; break;
    case StepKind::OrbitalParameters: dialog = m_orbitForm; break;
    default: return {};
    }
    binding = std::make_unique<ControlBinding>(dialog);
    return binding->controls();
}

void MainWindow::onNewScript()
{
    // A new script starts from the full table: the table is restored and shown before recording
    // begins.
    m_session.restoreTable();
    fillTable(m_session.currentSelection());
    m_script.newScript();
}

void MainWindow::onAddLastSelection()
{
    // Records the last selection command as a step: its dialog's controls if it has a dialog, plus
    // a number. The number is the count for OnlyFirst and OnlyLast and the last answer for every
    // other kind. binding stays in scope until addStep has returned.
    const StepKind kind = m_commands.lastStepKind();
    std::unique_ptr<ControlBinding> binding;
    const ControlList controls = dialogControls(kind, binding);
    const long number =
        (kind == StepKind::OnlyFirst || kind == StepKind::OnlyLast) ? m_commands.lastCount() : m_commands.lastAnswer();
    try {
        // addStep may throw. Its CP1252 message is shown and the table is not touched.
        m_script.addStep(kind, controls, number);
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
}

void MainWindow::onSaveScript()
{
    // Offers skyledger.script in the script folder. A name typed without a suffix gets ".script",
    // so "run1" saves as "run1.script" while "run1.txt" stays unchanged.
    const QString file = QFileDialog::getSaveFileName(this, tr("Save Script"),
                                                      fromPath(currentOutputFolders().script / "skyledger.script"),
                                                      QStringLiteral("Scripts (*.script)"));
    if (file.isEmpty())
        return;
    QString target = file;
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".script");
    try {
        m_script.save(toPath(target));
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
}

namespace {

// Replay through the real dialogs, so they show the last replayed values afterwards.
class DialogScriptDialogs : public ScriptDialogs {
public:
    explicit DialogScriptDialogs(MainWindow& window) : m_window(window) {}
    ControlList controls(StepKind kind) override { return m_window.scriptControls(kind, m_binding); }
    std::optional<long> askAnswer(StepKind kind) override { return m_window.askScriptAnswer(kind); }

private:
    MainWindow& m_window;
    // Each controls() call replaces this binding, so it holds the latest step's dialog until the
    // replay object goes away.
    std::unique_ptr<ControlBinding> m_binding;
};

} // namespace

ControlList MainWindow::scriptControls(StepKind kind, std::unique_ptr<ControlBinding>& binding)
{
    return dialogControls(kind, binding);
}

// Whatever the step kind, asks the reentry question. It returns 0 for reentered payloads, 1 for
// payloads in orbit, and nullopt on Cancel.
std::optional<long> MainWindow::askScriptAnswer(StepKind)
{
    const auto choice =
        askWhich(this, tr("Select depending on Reentry"), tr("Only Reentred Payloads"), tr("Only Payloads in Orbit"));
    if (!choice)
        return std::nullopt;
    return *choice;
}

void MainWindow::onLoadScript()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Load and Execute Script"), fromPath(currentOutputFolders().script),
                                     QStringLiteral("Scripts (*.script)"));
    if (file.isEmpty())
        return;
    // Steps recorded so far are dropped before the replay starts.
    m_script.resetSteps();
    DialogScriptDialogs dialogs(*this);
    MessageBoxSink sink(this);
    try {
        // WaitCursor lives only inside the try, so the normal cursor is back before any error box
        // appears.
        WaitCursor wait;
        replayScript(toPath(file), m_session, m_commands, dialogs, sink);
    } catch (const std::exception& e) {
        showError(fromCp(e.what()));
    }
    // The table is refilled even after a failure, so the steps replayed before it stay visible.
    fillTable(m_session.currentSelection());
}

} // namespace skyledger
