// The main window's selection, sorting, search and script commands.
#include "dialogs/tdateedit.h"
#include "dialogs/tdateselectionform.h"
#include "dialogs/texportselectform.h"
#include "dialogs/tfieldselectform.h"
#include "dialogs/torbitparameterselection.h"
#include "dialogs/tselectionform.h"
#include "dialogs/tsortingform.h"
#include "dialogs/tsortorbitform.h"
#include "binding/controlbinding.h"
#include "guihelpers.h"
#include "model/recordtablemodel.h"
#include "qtext.h"
#include "report/launchtable.h"
#include "selection/find.h"
#include "selection/firstlast.h"
#include "settingsfile.h"
#include "tskyledgerkonvert.h"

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
std::optional<int> AskWhich(QWidget* parent, const QString& title, const QString& first, const QString& second)
{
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

void Tskyledgerkonvert::createSelectionDialogs()
{
    const Language language = m_session.language();
    m_selectionForm = new Tselectionform(language, this);
    m_sortingForm = new Tsortingform(language, this);
    m_dateedit = new TDateedit(this);
    m_sortOrbitForm = new TSortOrbitForm(this);
    m_orbitForm = new Torbitparameterselection(this);
    m_dateForm = new Tdateselectionform(this);
}

void Tskyledgerkonvert::buildSelectionMenus()
{
    QMenu* selection = new QMenu(tr("&Selection"), this);
    menuBar()->insertMenu(m_editMenu->menuAction(), selection);
    const struct {
        QString caption;
        const char* name;
        QKeySequence shortcut;
        void (Tskyledgerkonvert::*slot)();
    } items[] = {
        {tr("S&elect by Field..."), "Select_by_Field", QKeySequence(tr("Ctrl+S")),
         &Tskyledgerkonvert::Select_by_FieldClick},
        {tr("&Date Select ..."), "DateSelect", QKeySequence(tr("Ctrl+D")), &Tskyledgerkonvert::DateSelectClick},
        {tr("From a s&pecific day"), "Fromaspecificday", QKeySequence(), &Tskyledgerkonvert::FromaspecificdayClick},
        {tr("Only Sucesses / Failures"), "OnlySucessesFailures", QKeySequence(),
         &Tskyledgerkonvert::OnlySucessesFailuresClick},
        {tr("Only Satellites, No Return-Capsules"), "OnlySatellites", QKeySequence(),
         &Tskyledgerkonvert::OnlySatellitesClick},
        {tr("Only Payloads with known Orbits"), "OnlyKnownOrbits", QKeySequence(),
         &Tskyledgerkonvert::OnlyKnownOrbitsClick},
        {tr("Only Payloads which have &reentered"), "OnlyReentered", QKeySequence(tr("Ctrl+Alt+R")),
         &Tskyledgerkonvert::OnlyReenteredClick},
        {tr("By orbital parameters"), "Byorbitalparameters", QKeySequence(tr("Ctrl+Alt+O")),
         &Tskyledgerkonvert::ByorbitalparametersClick},
        {tr("Only first .. Entries"), "Onlyfirst", QKeySequence(), &Tskyledgerkonvert::OnlyfirstClick},
        {tr("Only last .. Entries"), "Onlylast", QKeySequence(), &Tskyledgerkonvert::OnlylastClick},
        // Ctrl+Alt+F belongs to "Summary by Year and Field ..." too; this menu keeps it.
        {tr("Only the first Entry of a column"), "OnlyFirstEntryofColumn", QKeySequence(tr("Ctrl+Alt+F")),
         &Tskyledgerkonvert::OnlyFirstEntryClick},
        {tr("Only the last entries of a column"), "OnlyLastEntryofColumn", QKeySequence(tr("Ctrl+Alt+L")),
         &Tskyledgerkonvert::OnlyLastEntryClick},
    };
    for (const auto& item : items)
        connect(AddCommand(this, selection, item.caption, QString::fromLatin1(item.name), item.shortcut),
                &QAction::triggered, this, item.slot);

    QAction* first = m_editMenu->actions().isEmpty() ? nullptr : m_editMenu->actions().front();
    auto* exclude = new QAction(tr("E&xclude Secondary Payloads"), this);
    exclude->setObjectName(QStringLiteral("ExcludeSecondaryPayloads"));
    m_editMenu->insertAction(first, exclude);
    connect(exclude, &QAction::triggered, this, &Tskyledgerkonvert::ExcludeSecondaryClick);
    m_editMenu->addSeparator();
    connect(AddCommand(this, m_editMenu, tr("Find ..."), QStringLiteral("Find"), QKeySequence(Qt::Key_F7)),
            &QAction::triggered, this, &Tskyledgerkonvert::FindClick);
    connect(AddCommand(this, m_editMenu, tr("Find next"), QStringLiteral("Findnext"), QKeySequence(Qt::Key_F8)),
            &QAction::triggered, this, &Tskyledgerkonvert::FindnextClick);

    QMenu* sorting = new QMenu(tr("S&orting"), this);
    menuBar()->insertMenu(m_exportMenu->menuAction(), sorting);
    connect(
        AddCommand(this, sorting, tr("&Sort by Field..."), QStringLiteral("SortbyField"), QKeySequence(tr("Ctrl+T"))),
        &QAction::triggered, this, &Tskyledgerkonvert::SortbyFieldClick);
    connect(AddCommand(this, sorting, tr("Sort by &Orbital Parameters"), QStringLiteral("SortbyOrbitalParameters")),
            &QAction::triggered, this, &Tskyledgerkonvert::SortbyOrbitalParametersClick);

    m_specialsMenu->addSeparator();
    connect(AddCommand(this, m_specialsMenu, tr("Only Payloads in Orbit"), QStringLiteral("OnlyPayloadsinOrbit")),
            &QAction::triggered, this, [this] { OrbitTableClick(false); });
    connect(AddCommand(this, m_specialsMenu, tr("Only reentred Payloads"), QStringLiteral("OnlyreentredPayloads")),
            &QAction::triggered, this, [this] { OrbitTableClick(true); });

    QMenu* script = new QMenu(tr("Script"), this);
    menuBar()->insertMenu(m_settingsMenu->menuAction(), script);
    connect(AddCommand(this, script, tr("New Script"), QStringLiteral("NewScript")), &QAction::triggered, this,
            &Tskyledgerkonvert::NewScriptClick);
    connect(AddCommand(this, script, tr("Add last Selection to Script"), QStringLiteral("AddlastSelectiontoScript")),
            &QAction::triggered, this, &Tskyledgerkonvert::AddLastSelectionClick);
    connect(AddCommand(this, script, tr("Save Script"), QStringLiteral("SaveScript")), &QAction::triggered, this,
            &Tskyledgerkonvert::SaveScriptClick);
    connect(AddCommand(this, script, tr("Load and Execute Script"), QStringLiteral("LoadandExecuteScript")),
            &QAction::triggered, this, &Tskyledgerkonvert::LoadScriptClick);
}

// A selection command: a failure shows its message and keeps the selection as it was.
void Tskyledgerkonvert::runSelection(const std::function<void()>& command)
{
    if (runOutput(command))
        FillTable(m_session.currentSelection());
}

void Tskyledgerkonvert::Select_by_FieldClick()
{
    if (m_selectionForm->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.selectByField(m_selectionForm->params()); });
}

void Tskyledgerkonvert::DateSelectClick()
{
    if (m_dateForm->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.selectByDate(m_dateForm->params()); });
}

void Tskyledgerkonvert::FromaspecificdayClick()
{
    m_dateedit->setToday();
    if (m_dateedit->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.selectSpecificDay(m_dateedit->params()); });
}

void Tskyledgerkonvert::OnlySucessesFailuresClick()
{
    const auto choice = AskWhich(this, tr("Select depending on Success"), tr("Only Successes"), tr("Only Failures"));
    if (choice)
        runSelection([&] { m_commands.onlySuccesses(static_cast<SuccessChoice>(*choice)); });
}

void Tskyledgerkonvert::OnlySatellitesClick()
{
    const auto choice =
        AskWhich(this, tr("Select depending on Mission"), tr("Only Satellites"), tr("Only Return Capsules/Add-Ons"));
    if (choice)
        runSelection([&] { m_commands.onlySatellites(static_cast<MissionChoice>(*choice)); });
}

void Tskyledgerkonvert::OnlyKnownOrbitsClick()
{
    runSelection([&] { m_commands.onlyKnownOrbits(); });
}

void Tskyledgerkonvert::OnlyReenteredClick()
{
    const auto choice =
        AskWhich(this, tr("Select depending on Reentry"), tr("Only Reentred Payloads"), tr("Only Payloads in Orbit"));
    if (choice)
        runSelection([&] { m_commands.onlyReentered(static_cast<ReentryChoice>(*choice)); });
}

void Tskyledgerkonvert::ByorbitalparametersClick()
{
    if (m_orbitForm->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.selectByOrbitParameters(m_orbitForm->params()); });
}

void Tskyledgerkonvert::askCount(bool last)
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
    runSelection([&] {
        if (last)
            m_commands.onlyLast(count);
        else
            m_commands.onlyFirst(count);
    });
}

void Tskyledgerkonvert::OnlyfirstClick()
{
    askCount(false);
}
void Tskyledgerkonvert::OnlylastClick()
{
    askCount(true);
}

void Tskyledgerkonvert::firstOrLastEntry(bool last)
{
    m_fieldForm->setNoSuccessVisible(false);
    if (m_fieldForm->exec() != QDialog::Accepted || m_fieldForm->choice().Index < 0)
        return;
    const Summwationswahl choice = m_fieldForm->choice();
    runSelection([&] {
        FirstLastParams params;
        params.fieldId = choice.Index;
        params.last = last;
        params.minEntries = choice.MinRes;
        m_session.setCurrentSelection(
            FirstOrLastPerGroup(m_session.outputSelection(), params,
                                [choice](std::string_view key) { return GroupKey(key, choice.Wahl, choice.Example); }));
    });
}

void Tskyledgerkonvert::OnlyFirstEntryClick()
{
    firstOrLastEntry(false);
}
void Tskyledgerkonvert::OnlyLastEntryClick()
{
    firstOrLastEntry(true);
}

void Tskyledgerkonvert::ExcludeSecondaryClick()
{
    runSelection([&] { m_commands.excludeSecondaryPayloads(); });
}

void Tskyledgerkonvert::SortbyFieldClick()
{
    m_sortingForm->exec();
    if (m_sortingForm->Nosort())
        return;
    m_status->setText(tr("Sorting... Please Wait"));
    m_status->repaint();
    runSelection([&] { m_commands.sortByField(m_sortingForm->params()); });
}

void Tskyledgerkonvert::SortbyOrbitalParametersClick()
{
    if (m_sortOrbitForm->exec() != QDialog::Accepted)
        return;
    runSelection([&] { m_commands.sortByOrbit(m_sortOrbitForm->params()); });
}

void Tskyledgerkonvert::FindClick()
{
    m_exportForm->showSearchField(true);
    const bool confirmed = m_exportForm->exec() == QDialog::Accepted;
    m_exportForm->showSearchField(false);
    if (!confirmed)
        return;
    const ColumnFlags columns = m_exportForm->columns();
    StartSearch(m_search, ToCp(m_exportForm->searchText()), columns);
    FindnextClick();
}

void Tskyledgerkonvert::FindnextClick()
{
    const auto row = FindNext(m_search, m_model->records() ? *m_model->records() : Satzarray());
    if (!row) {
        QMessageBox::information(this, QApplication::applicationDisplayName(), FromCp(NotFoundMessage(m_search)));
        return;
    }
    const QModelIndex index = m_model->index(static_cast<int>(*row) - 1, 0);
    m_table->scrollTo(index, QAbstractItemView::PositionAtTop);
    m_table->selectRow(index.row());
}

void Tskyledgerkonvert::OrbitTableClick(bool reentered)
{
    const Satzarray& current = m_session.outputSelection();
    if (current.size() < 2) {
        showError(tr("No Records selected!"));
        return;
    }
    std::optional<int> choice;
    if (reentered) {
        choice = AskWhich(this, tr("Select depending on Reentry"), tr("Only Reentred Payloads"),
                          tr("Only Payloads in Orbit"));
        if (!choice)
            return;
    }
    if (m_sortOrbitForm->exec() != QDialog::Accepted)
        return;
    const SortOrbitParams sort = m_sortOrbitForm->params();
    runSelection([&] {
        m_session.setCurrentSelection(reentered
                                          ? ReenteredPayloadsTable(current, static_cast<ReentryChoice>(*choice), sort)
                                          : PayloadsInOrbitTable(current, sort));
    });
    const auto file = chooseHtmlFile();
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        finishOutput(
            *file, WriteLaunchTable(m_session.outputSelection(), *file, TableOptions(context, -1, -1, true), context));
    });
}

ControlList Tskyledgerkonvert::dialogControls(int kind, std::unique_ptr<ControlBinding>& binding)
{
    QObject* dialog = nullptr;
    switch (kind) {
    case StepSelectByField: dialog = m_selectionForm; break;
    case StepDateSelect: dialog = m_dateForm; break;
    case StepSpecificDay: dialog = m_dateedit; break;
    case StepSortByField: dialog = m_sortingForm; break;
    case StepSortOrbital: dialog = m_sortOrbitForm; break;
    case StepOrbitalParameters: dialog = m_orbitForm; break;
    default: return {};
    }
    binding = std::make_unique<ControlBinding>(dialog);
    return binding->controls();
}

void Tskyledgerkonvert::NewScriptClick()
{
    m_session.restoreTable();
    FillTable(m_session.currentSelection());
    m_script.newScript();
}

void Tskyledgerkonvert::AddLastSelectionClick()
{
    const int kind = m_commands.lastedit();
    std::unique_ptr<ControlBinding> binding;
    const ControlList controls = dialogControls(kind, binding);
    const long number =
        (kind == StepOnlyFirst || kind == StepOnlyLast) ? m_commands.lastselectednum() : m_commands.lastAnswer();
    try {
        m_script.addStep(kind, controls, number);
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
    }
}

void Tskyledgerkonvert::SaveScriptClick()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Save Script"),
                                                      FromPath(CurrentOutputFolders().script / "skyledger.script"),
                                                      QStringLiteral("Scripts (*.script)"));
    if (file.isEmpty())
        return;
    QString target = file;
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".script");
    try {
        m_script.save(ToPath(target));
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
    }
}

namespace {

// Replay through the real dialogs, so they show the last replayed values afterwards.
class DialogScriptDialogs : public ScriptDialogs {
public:
    explicit DialogScriptDialogs(Tskyledgerkonvert& window) : m_window(window) {}
    ControlList controls(int kind) override { return m_window.scriptControls(kind, m_binding); }
    std::optional<long> askAnswer(int kind) override { return m_window.askScriptAnswer(kind); }

private:
    Tskyledgerkonvert& m_window;
    std::unique_ptr<ControlBinding> m_binding;
};

} // namespace

ControlList Tskyledgerkonvert::scriptControls(int kind, std::unique_ptr<ControlBinding>& binding)
{
    return dialogControls(kind, binding);
}

std::optional<long> Tskyledgerkonvert::askScriptAnswer(int)
{
    const auto choice =
        AskWhich(this, tr("Select depending on Reentry"), tr("Only Reentred Payloads"), tr("Only Payloads in Orbit"));
    if (!choice)
        return std::nullopt;
    return *choice;
}

void Tskyledgerkonvert::LoadScriptClick()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Load and Execute Script"), FromPath(CurrentOutputFolders().script),
                                     QStringLiteral("Scripts (*.script)"));
    if (file.isEmpty())
        return;
    m_script.resetSteps();
    DialogScriptDialogs dialogs(*this);
    MessageBoxSink sink(this);
    try {
        WaitCursor wait;
        ReplayScript(ToPath(file), m_session, m_commands, dialogs, sink);
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
    }
    FillTable(m_session.currentSelection());
}

} // namespace skyledger
