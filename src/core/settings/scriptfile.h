#pragma once
// Script files: recorded selection and sorting steps in an INI file. Section "Steps" holds the
// step count ("Schrittzahl") and each step's kind ("Number" + i); section "Schritt" + i holds the
// step's dialog state (written by the control-state store) or its count ("Number" + i).

#include "settings/controlstates.h"
#include "settings/inifile.h"

#include <string>
#include <vector>

namespace skyledger {

// Kinds of steps, as the step memory of the session records them.
enum class StepKind : int {
    SelectByField = 0,
    DateSelect = 1,
    SpecificDay = 2,
    ExcludeSecondary = 3,
    SortByField = 4,
    OnlyFirst = 5,
    OnlyLast = 6,
    KnownOrbits = 7,
    Reentered = 8, // its answer is stored, so a replay need not ask again
    SortOrbital = 9,
    OrbitalParameters = 10,
    Nothing = 11,
    SuccessesFailures = 12, // with its answer stored
    OrbitXY = 13,
    Missing = -1, // a step whose kind is missing or no number
};

// Whether a kind records its dialog's control states.
bool stepHasDialog(StepKind kind);
// Whether a kind records a number (the count of 5 and 6, the answer of 8 and 12).
bool stepHasNumber(StepKind kind);

std::string stepSection(int step); // "Schritt" + step

struct ScriptStep {
    int number = 0;
    StepKind kind = StepKind::Missing;
};

// A script's backup copy: its full name + ".bak" ("name.script.bak"), so that no script, wherever
// it lies, can take the place of the settings file's backup "skyledger.bak".
fs::path scriptBackupFile(const fs::path& script);
// Before a replay of `script` (read as `ini`): a script with the "Check" marker refreshes its
// backup copy. One without it is replayed as it stands and never replaced by a backup, which may
// be older than the user's own text; the returned note (empty when there is none) says that a
// backup was left unused.
std::string prepareScriptReplay(const fs::path& script, const IniFile& ini);

// The steps a replay runs: 1 .. "Schrittzahl" (0 when the section or key is missing).
std::vector<ScriptStep> readScriptSteps(const IniFile& script);
// The number of a step (see stepHasNumber); `fallback` when missing.
long readStepCount(const IniFile& script, int step, long fallback);

// Recording into the working file. Each call reads and writes the file, so a crash loses nothing
// already recorded.
inline constexpr std::string_view kWorkingScriptName = "skyledgerscript.script";

class ScriptRecorder {
public:
    explicit ScriptRecorder(fs::path workingFile) : m_file(std::move(workingFile)) {}

    const fs::path& workingFile() const { return m_file; }
    int steps() const { return m_steps; }
    void resetSteps() { m_steps = 0; }

    // "New Script": deletes the working file and starts again at step 0.
    void newScript();
    // "Add last Selection to Script": records `kind`; dialog kinds store `dialog`'s states,
    // number kinds store `count`. Returns the step number. Throws Error when the file cannot be
    // written.
    int addStep(StepKind kind, const ControlList& dialog, long count);
    // "Save Script": writes the step count and copies the working file to `target`.
    void save(const fs::path& target);

private:
    fs::path m_file;
    int m_steps = 0;
};

} // namespace skyledger
