#pragma once
// The selection and sorting commands that scripts record, on a session, and script replay.

#include "selection/dateselection.h"
#include "selection/dialogcontrols.h"
#include "selection/fieldselection.h"
#include "selection/fieldsort.h"
#include "selection/orbitselection.h"
#include "session/session.h"
#include "settings/scriptfile.h"

#include <map>
#include <optional>

namespace skyledger {

// Each command replaces the current selection and records its step kind in the session's step
// memory, which "Add last Selection to Script" reads.
class SelectionCommands {
public:
    explicit SelectionCommands(Session& session);

    StepKind lastStepKind() const { return m_session.steps().lastStepKind; }
    long lastCount() const { return m_session.steps().lastCount; }
    long lastAnswer() const { return m_session.steps().lastAnswer; }

    void selectByField(const FieldCriterion& select);
    void selectByDate(const DateSelectParams& params);
    void selectSpecificDay(const DayParams& params);
    void excludeSecondaryPayloads(); // throws Error("No Records selected!") on an empty selection
    void sortByField(const SortingParams& params);
    void onlyFirst(long count);
    void onlyLast(long count);
    void onlyKnownOrbits();
    void onlyReentered(ReentryChoice choice);
    void sortByOrbit(const SortOrbitParams& params);
    void selectByOrbitParameters(const OrbitParameterParams& params);
    void onlySatellites(MissionChoice choice);
    void onlySuccesses(SuccessChoice choice);

private:
    void set(LaunchTable selection, StepKind kind);

    Session& m_session;
};

// "Only the first Entry of a column" / "Only the last entries of a column": one record per group
// of the choice's field (its grouping and "Min... Entries / Row:"), in date order. Without a field
// nothing changes. Scripts do not record it.
void firstOrLastPerValue(Session& session, const SummaryChoice& choice, bool last);

// "New Script": the full table again and an empty working script.
void newScript(Session& session);
// "Add last Selection to Script": the last step with the controls of its dialog (nothing for the
// steps without one) and its number.
void addLastSelection(Session& session, const ControlList& dialog);
// "Save Script": a file name without extension gets ".script"; returns the file written.
fs::path saveScript(Session& session, const fs::path& file);
inline constexpr std::string_view kScriptExtension = ".script";

// Where a replay finds the dialogs whose states a step restores: the desktop program's real
// dialogs, or (command line) controls holding the designed values and the stored settings.
class ScriptDialogs {
public:
    virtual ~ScriptDialogs() = default;
    // The controls of the dialog of a dialog step kind (0, 1, 2, 4, 9, 10).
    virtual ControlList controls(StepKind kind) = 0;
    // The reentered filter of an old script that stored no answer asks again; nothing = skip.
    virtual std::optional<long> askAnswer(StepKind kind)
    {
        (void)kind;
        return std::nullopt;
    }
};

class StoredScriptDialogs : public ScriptDialogs {
public:
    // Values as the dialogs would show them after a start with this settings file.
    explicit StoredScriptDialogs(const fs::path& settingsFile);
    ControlList controls(StepKind kind) override;

private:
    std::map<StepKind, std::vector<ControlValue>> m_values;
};

// "Load and Execute Script": restores the table, then runs the file's steps in order. A step
// whose command fails reports its message to `sink` and the replay goes on. Throws Error only
// when the file cannot be read.
void replayScript(const fs::path& script, Session& session, SelectionCommands& commands, ScriptDialogs& dialogs,
                  MessageSink& sink);

} // namespace skyledger
