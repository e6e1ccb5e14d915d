#pragma once
// The Script menu: recording the last selection step with its dialog's state, saving the script,
// and replaying a script through the dialogs.

#include "commandhost.h"
#include "settings/controlstates.h"
#include "settings/scriptfile.h"

#include <QObject>

#include <memory>

namespace skyledger {

class ControlBinding;

class ScriptMenu : public QObject {
    Q_OBJECT

public:
    explicit ScriptMenu(CommandHost& host);

    // The controls of the dialog of a step kind (nothing for the steps without one); `binding`
    // keeps them alive.
    ControlList dialogControls(StepKind kind, std::unique_ptr<ControlBinding>& binding);

private:
    void newScript();
    void addLastSelection();
    void saveScript();
    void loadScript();

    CommandHost& m_host;
};

} // namespace skyledger
