/*
 * Connects the Script menu commands and lets script steps reach the controls of the shared
 * selection dialogs. dialogControls maps a step kind to its dialog and wraps that dialog in a
 * ControlBinding. The binding's controls are handed to the core both when recording a step and
 * when replaying a script. DialogScriptDialogs adapts this to the ScriptDialogs interface that
 * replayScript calls. It asks the reentry question with the same two-button dialog as the menus.
 */
#include "menus/scriptmenu.h"

#include "binding/controlbinding.h"
#include "dialogs/dateselectiondialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/orbitselectiondialog.h"
#include "dialogs/orbitsortdialog.h"
#include "dialogs/sortdialog.h"
#include "dialogs/specificdaydialog.h"
#include "guihelpers.h"
#include "menus/choicedialog.h"
#include "render/qtext.h"
#include "session/steps.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

namespace skyledger {

namespace {

// The file dialog filter shared by saving and loading.
const QString kScriptFilter = QStringLiteral("Scripts (*.script)");

// Replay through the real dialogs, so they show the last replayed values afterwards.
class DialogScriptDialogs : public ScriptDialogs {
public:
    DialogScriptDialogs(ScriptMenu& menu, QWidget* window) : m_menu(menu), m_window(window) {}
    // Each call replaces m_binding, so the controls from an earlier call stay valid only until the
    // next one.
    ControlList controls(StepKind kind) override { return m_menu.dialogControls(kind, m_binding); }
    // The step kind is ignored: the only question asked is the reentry choice. It returns the
    // answer index, or nothing on cancel.
    std::optional<long> askAnswer(StepKind) override
    {
        const auto choice = askWhich(m_window, QObject::tr("Select depending on Reentry"),
                                     QObject::tr("Only Reentred Payloads"), QObject::tr("Only Payloads in Orbit"));
        if (!choice)
            return std::nullopt;
        return *choice;
    }

private:
    ScriptMenu& m_menu;
    QWidget* m_window;
    std::unique_ptr<ControlBinding> m_binding;
};

} // namespace

ScriptMenu::ScriptMenu(CommandHost& host) : m_host(host)
{
    connect(host.command("NewScript"), &QAction::triggered, this, &ScriptMenu::newScript);
    connect(host.command("AddlastSelectiontoScript"), &QAction::triggered, this, &ScriptMenu::addLastSelection);
    connect(host.command("SaveScript"), &QAction::triggered, this, &ScriptMenu::saveScript);
    connect(host.command("LoadandExecuteScript"), &QAction::triggered, this, &ScriptMenu::loadScript);
}

ControlList ScriptMenu::dialogControls(StepKind kind, std::unique_ptr<ControlBinding>& binding)
{
    const Dialogs& d = m_host.dialogs();
    QObject* dialog = nullptr;
    switch (kind) {
    case StepKind::SelectByField: dialog = d.fieldSelection; break;
    case StepKind::DateSelect: dialog = d.dateSelection; break;
    case StepKind::SpecificDay: dialog = d.specificDay; break;
    case StepKind::SortByField: dialog = d.sort; break;
    case StepKind::SortOrbital: dialog = d.orbitSort; break;
    case StepKind::OrbitalParameters: dialog = d.orbitSelection; break;
    // Steps without a dialog get an empty list and leave binding untouched.
    default: return {};
    }
    // The binding must outlive the returned controls, so it is handed back through the caller's
    // pointer rather than kept here.
    binding = std::make_unique<ControlBinding>(dialog);
    return binding->controls();
}

void ScriptMenu::newScript()
{
    skyledger::newScript(m_host.session());
    m_host.showSelection();
}

void ScriptMenu::addLastSelection()
{
    std::unique_ptr<ControlBinding> binding;
    // Takes the controls of the most recent selection step's dialog, with their current values, to
    // store with that step. binding lives to the end of this function, past the run.
    const ControlList controls = dialogControls(m_host.session().steps().lastStepKind, binding);
    m_host.run([&] { skyledger::addLastSelection(m_host.session(), controls); });
}

void ScriptMenu::saveScript()
{
    // Proposes a fixed file name in the configured script folder.
    const QString file = QFileDialog::getSaveFileName(
        m_host.window(), tr("Save Script"), fromPath(m_host.session().settings().folders.script / "skyledger.script"),
        kScriptFilter);
    if (!file.isEmpty())
        m_host.run([&] { skyledger::saveScript(m_host.session(), toPath(file)); });
}

void ScriptMenu::loadScript()
{
    const QString file =
        QFileDialog::getOpenFileName(m_host.window(), tr("Load and Execute Script"),
                                     fromPath(m_host.session().settings().folders.script), kScriptFilter);
    if (file.isEmpty())
        return;
    Session& session = m_host.session();
    session.script().resetSteps();
    DialogScriptDialogs dialogs(*this, m_host.window());
    SelectionCommands commands(session);
    m_host.run([&] { replayScript(toPath(file), session, commands, dialogs, m_host.services().messages); });
    // The view is refilled even when the replay fails part way.
    m_host.showSelection();
}

} // namespace skyledger
