#pragma once
// Script files: recorded selection and sorting steps in an INI file. Section "Steps" holds the
// step count ("Schrittzahl") and each step's kind ("Number" + i); section "Schritt" + i holds the
// step's dialog state (written by the control-state store) or its count ("Number" + i).

#include "settings/controlstates.h"
#include "settings/inifile.h"

#include <string>
#include <vector>

namespace skyledger {

// Kinds of steps, as `Lastedit` records them.
enum StepKind : int {
    StepSelectByField = 0,
    StepDateSelect = 1,
    StepSpecificDay = 2,
    StepExcludeSecondary = 3,
    StepSortByField = 4,
    StepOnlyFirst = 5,
    StepOnlyLast = 6,
    StepKnownOrbits = 7,
    StepReentered = 8, // its answer is stored, so a replay need not ask again
    StepSortOrbital = 9,
    StepOrbitalParameters = 10,
    StepNothing = 11,
    StepSuccessesFailures = 12, // with its answer stored
    StepOrbitXY = 13,
};

// Whether a kind records its dialog's control states.
bool StepHasDialog(int kind);
// Whether a kind records a number (the count of 5 and 6, the answer of 8 and 12).
bool StepHasNumber(int kind);

std::string StepSection(int step); // "Schritt" + step

struct ScriptStep {
    int number = 0;
    int kind = -1; // -1 when missing or not a number
};

// The steps a replay runs: 1 .. "Schrittzahl" (0 when the section or key is missing).
std::vector<ScriptStep> ReadScriptSteps(const IniFile& script);
// The number of a step (see StepHasNumber); `fallback` when missing.
long ReadStepCount(const IniFile& script, int step, long fallback);

// Recording into the working file. Each call reads and writes the file, so a crash loses nothing
// already recorded.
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
    int addStep(int kind, const ControlList& dialog, long count);
    // "Save Script": writes the step count and copies the working file to `target`.
    void save(const fs::path& target);

private:
    fs::path m_file;
    int m_steps = 0;
};

} // namespace skyledger
