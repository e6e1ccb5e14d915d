#include "settings/scriptfile.h"

#include "base/errors.h"

namespace skyledger {

namespace {
constexpr const char* kSteps = "Steps";
std::string NumberKey(int step)
{
    return "Number" + std::to_string(step);
}
} // namespace

bool StepHasDialog(int kind)
{
    switch (kind) {
    case StepSelectByField:
    case StepDateSelect:
    case StepSpecificDay:
    case StepSortByField:
    case StepSortOrbital:
    case StepOrbitalParameters: return true;
    default: return false;
    }
}

bool StepHasNumber(int kind)
{
    return kind == StepOnlyFirst || kind == StepOnlyLast || kind == StepReentered || kind == StepSuccessesFailures;
}

std::string StepSection(int step)
{
    return "Schritt" + std::to_string(step);
}

std::vector<ScriptStep> ReadScriptSteps(const IniFile& script)
{
    std::vector<ScriptStep> steps;
    const long count = script.readInteger(kSteps, "Schrittzahl", 0);
    // A damaged count must not make the replay loop for ever.
    for (long i = 1; i <= count && i <= 100000; ++i) {
        const int step = static_cast<int>(i);
        steps.push_back({step, static_cast<int>(script.readInteger(kSteps, NumberKey(step), -1))});
    }
    return steps;
}

long ReadStepCount(const IniFile& script, int step, long fallback)
{
    return script.readInteger(StepSection(step), NumberKey(step), fallback);
}

void ScriptRecorder::newScript()
{
    std::error_code ec;
    fs::remove(m_file, ec);
    m_steps = 0;
}

int ScriptRecorder::addStep(int kind, const ControlList& dialog, long count)
{
    const int step = m_steps + 1;
    if (StepHasDialog(kind) && !SaveControlStates(dialog, m_file, StepSection(step)))
        throw Error("Cannot write the script file " + m_file.string());
    IniFile ini(m_file);
    if (StepHasNumber(kind))
        ini.writeInteger(StepSection(step), NumberKey(step), count);
    ini.writeInteger(kSteps, NumberKey(step), kind);
    ini.save();
    m_steps = step;
    return step;
}

void ScriptRecorder::save(const fs::path& target)
{
    IniFile ini(m_file);
    ini.writeInteger(kSteps, "Schrittzahl", m_steps);
    ini.save();
    if (fs::absolute(target) != fs::absolute(m_file))
        WriteFileAtomic(target, ReadFileBytes(m_file));
}

} // namespace skyledger
