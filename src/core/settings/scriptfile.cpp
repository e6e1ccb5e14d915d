/*
 * Records selection and sorting steps into a working INI script and reads them back for a replay.
 * ScriptRecorder appends one step per addStep, and each call opens, writes and saves the file. The
 * step count is written only by save. readScriptSteps and readStepCount read back the kinds and
 * numbers those calls wrote, and prepareScriptReplay runs before a replay to refresh or report the
 * script's backup copy.
 */
#include "settings/scriptfile.h"

#include "base/codes.h"
#include "base/errors.h"

namespace skyledger {

namespace {
constexpr const char* kSteps = "Steps";
std::string numberKey(int step)
{
    return "Number" + std::to_string(step);
}
} // namespace

bool stepHasDialog(StepKind kind)
{
    switch (kind) {
    case StepKind::SelectByField:
    case StepKind::DateSelect:
    case StepKind::SpecificDay:
    case StepKind::SortByField:
    case StepKind::SortOrbital:
    case StepKind::OrbitalParameters: return true;
    default: return false;
    }
}

bool stepHasNumber(StepKind kind)
{
    return kind == StepKind::OnlyFirst || kind == StepKind::OnlyLast || kind == StepKind::Reentered ||
           kind == StepKind::SuccessesFailures;
}

std::string stepSection(int step)
{
    return "Schritt" + std::to_string(step);
}

fs::path scriptBackupFile(const fs::path& script)
{
    fs::path backup = script;
    backup += ".bak";
    return backup;
}

std::string prepareScriptReplay(const fs::path& script, const IniFile& ini)
{
    const fs::path backup = scriptBackupFile(script);
    if (hasWriteMarker(ini)) {
        refreshBackupCopy(script, backup);
        return {};
    }
    std::error_code ec;
    // An error while checking counts as no backup, so no note is returned.
    if (!fs::exists(backup, ec))
        return {};
    return "The script " + script.string() +
           " carries no \"Check\" marker; it is replayed as it stands, and its backup " + backup.string() +
           " was left unused.";
}

std::vector<ScriptStep> readScriptSteps(const IniFile& script)
{
    std::vector<ScriptStep> steps;
    const long count = script.readInteger(kSteps, "Schrittzahl", 0);
    // A damaged count must not make the replay loop for ever.
    for (long i = 1; i <= count && i <= 100000; ++i) {
        const int step = static_cast<int>(i);
        // A missing kind key reads -1, the code of Missing.
        steps.push_back({step, fromCode<StepKind>(script.readInteger(kSteps, numberKey(step), -1))});
    }
    return steps;
}

long readStepCount(const IniFile& script, int step, long fallback)
{
    return script.readInteger(stepSection(step), numberKey(step), fallback);
}

void ScriptRecorder::newScript()
{
    std::error_code ec;
    // The error code swallows a failed removal, such as a file that does not exist yet.
    fs::remove(m_file, ec);
    m_steps = 0;
}

int ScriptRecorder::addStep(StepKind kind, const ControlList& dialog, long count)
{
    const int step = m_steps + 1;
    // Dialog states go to section "Schritt" + step first, and a failure throws before anything
    // else is written for this step.
    if (stepHasDialog(kind) && !saveControlStates(dialog, m_file, stepSection(step)))
        throw Error("Cannot write the script file " + m_file.string());
    IniFile ini(m_file);
    if (stepHasNumber(kind))
        ini.writeInteger(stepSection(step), numberKey(step), count);
    ini.writeInteger(kSteps, numberKey(step), toCode(kind));
    ini.save();
    // m_steps advances only after a successful save, so a throw leaves the count unchanged and the
    // next call uses the same step number again.
    m_steps = step;
    return step;
}

void ScriptRecorder::save(const fs::path& target)
{
    IniFile ini(m_file);
    ini.writeInteger(kSteps, "Schrittzahl", m_steps);
    ini.save();
    // Paths are compared as absolute but not canonical, so saving onto the working file itself
    // skips the copy.
    if (fs::absolute(target) != fs::absolute(m_file))
        writeFileAtomic(target, readFileBytes(m_file));
}

} // namespace skyledger
