/*
 * Runs the selection and sort steps on a session and replays them from saved scripts. Each
 * SelectionCommands method computes a new table from the full table and/or the current selection,
 * installs it through set and records the step kind, plus a count or answer where the step has
 * one, in the session's StepMemory. addLastSelection reads that memory back to append the step to
 * the script being recorded. replayScript starts from the full table, walks a script's steps in
 * order, fills dialog controls from the script through a ScriptDialogs, and calls the same
 * commands.
 */
#include "session/steps.h"

#include "base/errors.h"
#include "selection/firstlast.h"

namespace skyledger {

SelectionCommands::SelectionCommands(Session& session) : m_session(session) {}

// Every command of this class goes through here, so the recorded kind matches the selection it
// last installed.
void SelectionCommands::set(LaunchTable selection, StepKind kind)
{
    m_session.setCurrentSelection(std::move(selection));
    m_session.steps().lastStepKind = kind;
}

void SelectionCommands::selectByField(const FieldCriterion& select)
{
    set(skyledger::selectByField(m_session.fullTable(), m_session.currentSelection(), select), StepKind::SelectByField);
}

void SelectionCommands::selectByDate(const DateSelectParams& params)
{
    set(skyledger::selectByDate(m_session.fullTable(), m_session.currentSelection(), params), StepKind::DateSelect);
}

// Picks from the full table only, whatever the current selection holds.
void SelectionCommands::selectSpecificDay(const DayParams& params)
{
    set(skyledger::selectSpecificDay(m_session.fullTable(), params), StepKind::SpecificDay);
}

void SelectionCommands::excludeSecondaryPayloads()
{
    set(skyledger::excludeSecondaryPayloads(m_session.currentSelection()), StepKind::ExcludeSecondary);
}

void SelectionCommands::sortByField(const SortingParams& params)
{
    set(skyledger::sortByField(m_session.currentSelection(), m_session.fullTable(), params), StepKind::SortByField);
}

void SelectionCommands::onlyFirst(long count)
{
    // The count is stored so addLastSelection can write it with the OnlyFirst kind.
    m_session.steps().lastCount = count;
    set(onlyFirstEntries(m_session.currentSelection(), m_session.fullTable(), count), StepKind::OnlyFirst);
}

void SelectionCommands::onlyLast(long count)
{
    m_session.steps().lastCount = count;
    set(onlyLastEntries(m_session.currentSelection(), m_session.fullTable(), count), StepKind::OnlyLast);
}

void SelectionCommands::onlyKnownOrbits()
{
    set(skyledger::onlyKnownOrbits(m_session.currentSelection()), StepKind::KnownOrbits);
}

void SelectionCommands::onlyReentered(ReentryChoice choice)
{
    // The choice is stored as its enum number; addLastSelection writes it for this step kind.
    m_session.steps().lastAnswer = static_cast<long>(choice);
    set(onlyReenteredOrInOrbit(m_session.currentSelection(), choice), StepKind::Reentered);
}

void SelectionCommands::sortByOrbit(const SortOrbitParams& params)
{
    LaunchTable sorted = m_session.currentSelection();
    sortByOrbitParameters(sorted, params);
    set(std::move(sorted), StepKind::SortOrbital);
}

void SelectionCommands::selectByOrbitParameters(const OrbitParameterParams& params)
{
    set(skyledger::selectByOrbitParameters(m_session.currentSelection(), params), StepKind::OrbitalParameters);
}

// Recorded as StepKind::Nothing, with no answer stored.
void SelectionCommands::onlySatellites(MissionChoice choice)
{
    set(onlySatellitesOrCapsules(m_session.currentSelection(), choice), StepKind::Nothing);
}

void SelectionCommands::onlySuccesses(SuccessChoice choice)
{
    m_session.steps().lastAnswer = static_cast<long>(choice);
    set(onlySuccessesOrFailures(m_session.currentSelection(), choice), StepKind::SuccessesFailures);
}

void firstOrLastPerValue(Session& session, const SummaryChoice& choice, bool last)
{
    // Without a field the selection and step memory stay as they are.
    if (!choice.field)
        return;
    FirstLastParams params;
    params.field = choice.field;
    params.last = last;
    params.minEntries = choice.minRows;
    // Bypasses set, so the recorded step kind stays at the previous step's.
    session.setCurrentSelection(firstOrLastPerGroup(session.currentSelection(), params, [choice](std::string_view key) {
        return groupKey(key, choice.grouping, choice.example);
    }));
}

void newScript(Session& session)
{
    // A new script starts from the full table, the same state replayScript starts from.
    session.restoreTable();
    session.script().newScript();
}

void addLastSelection(Session& session, const ControlList& dialog)
{
    const StepMemory& last = session.steps();
    // Only the first/last steps carry a count; every other kind writes lastAnswer. After
    // onlyFirst(50) the step is added with 50.
    const bool counted = last.lastStepKind == StepKind::OnlyFirst || last.lastStepKind == StepKind::OnlyLast;
    session.script().addStep(last.lastStepKind, dialog, counted ? last.lastCount : last.lastAnswer);
}

fs::path saveScript(Session& session, const fs::path& file)
{
    // An extension given by the caller is kept; only a bare name gets the script extension.
    const fs::path target = file.has_extension() ? file : changeFileExt(file, kScriptExtension);
    session.script().save(target);
    return target;
}

StoredScriptDialogs::StoredScriptDialogs(const fs::path& settingsFile)
{
    const struct {
        StepKind kind;
        std::vector<ControlSpec> specs;
        std::string_view section;
    } dialogs[] = {
        {StepKind::SelectByField, selectionFormControls(), kSelectionFormSection},
        {StepKind::DateSelect, dateSelectionFormControls(), kDateSelectionFormSection},
        {StepKind::SpecificDay, specificDayControls(), {}},
        {StepKind::SortByField, sortingFormControls(), kSortingFormSection},
        {StepKind::SortOrbital, sortOrbitFormControls(), {}},
        {StepKind::OrbitalParameters, orbitParameterSelectionControls(), kOrbitParameterSelectionSection},
    };
    for (const auto& d : dialogs) {
        std::vector<ControlValue>& values = m_values[d.kind];
        values = makeControlValues(d.specs);
        // Only kinds with a section name read their values from the settings file; SpecificDay and
        // SortOrbital keep the controls' defaults.
        if (!d.section.empty())
            restoreControlStates(controlPointers(values), settingsFile, d.section);
    }
    // The date dialog keeps its two dates under their own keys as well.
    const IniFile ini(settingsFile);
    // Each date falls back to the value already restored, so a missing key changes nothing.
    for (ControlValue& value : m_values[StepKind::DateSelect]) {
        if (value.name() == kStartDateControl)
            value.setNumber(ini.readFloat(kSelectionStartDateKey.section, kSelectionStartDateKey.key, value.number()));
        else if (value.name() == kEndDateControl)
            value.setNumber(ini.readFloat(kSelectionEndDateKey.section, kSelectionEndDateKey.key, value.number()));
    }
}

ControlList StoredScriptDialogs::controls(StepKind kind)
{
    const auto it = m_values.find(kind);
    // A kind without a stored dialog yields an empty control list.
    if (it == m_values.end())
        return {};
    return controlPointers(it->second);
}

void replayScript(const fs::path& script, Session& session, SelectionCommands& commands, ScriptDialogs& dialogs,
                  MessageSink& sink)
{
    std::error_code ec;
    if (!fs::exists(script, ec))
        throw Error("The script file " + script.string() + " does not exist.");
    (void)readFileBytes(script); // an unreadable file is reported, not replayed as empty

    // Replay always starts from the full table, so the steps apply in recorded order to the same
    // base.
    session.restoreTable();
    const IniFile ini(script);
    if (const std::string note = prepareScriptReplay(script, ini); !note.empty())
        sink.info(note);
    for (const ScriptStep& step : readScriptSteps(ini)) {
        // Each step has its own try: a failing step is reported and the later steps still run, on
        // the selection as it then stands.
        try {
            if (stepHasDialog(step.kind)) {
                const ControlList controls = dialogs.controls(step.kind);
                restoreControlStates(controls, ini, stepSection(step.number));
                switch (step.kind) {
                case StepKind::SelectByField: commands.selectByField(selectionFromControls(controls)); break;
                case StepKind::DateSelect: commands.selectByDate(dateSelectionFromControls(controls)); break;
                case StepKind::SpecificDay: commands.selectSpecificDay(specificDayFromControls(controls)); break;
                case StepKind::SortByField: commands.sortByField(sortingFromControls(controls)); break;
                case StepKind::SortOrbital: commands.sortByOrbit(sortOrbitFromControls(controls)); break;
                // Any other dialog kind reaches this branch and runs as an orbital-parameter
                // selection.
                default: commands.selectByOrbitParameters(orbitParameterFromControls(controls)); break;
                }
                continue;
            }
            switch (step.kind) {
            // A step without a stored count reuses the last count the commands hold.
            case StepKind::OnlyFirst: commands.onlyFirst(readStepCount(ini, step.number, commands.lastCount())); break;
            case StepKind::OnlyLast: commands.onlyLast(readStepCount(ini, step.number, commands.lastCount())); break;
            case StepKind::ExcludeSecondary: commands.excludeSecondaryPayloads(); break;
            case StepKind::KnownOrbits: commands.onlyKnownOrbits(); break;
            case StepKind::Reentered: {
                std::optional<long> answer;
                // The recorded answer is used when the step's section has it; otherwise the
                // dialogs are asked.
                if (ini.hasKey(stepSection(step.number), "Number" + std::to_string(step.number)))
                    answer = readStepCount(ini, step.number, 0);
                else
                    answer = dialogs.askAnswer(step.kind);
                // No answer skips the step; 1 means still in orbit, any other number means
                // reentered.
                if (answer)
                    commands.onlyReentered(*answer == 1 ? ReentryChoice::InOrbit : ReentryChoice::Reentered);
                break;
            }
            case StepKind::SuccessesFailures:
                // 1 selects failures; anything else, including a missing value read as 0, selects
                // successes.
                commands.onlySuccesses(readStepCount(ini, step.number, 0) == 1 ? SuccessChoice::Failures
                                                                               : SuccessChoice::Successes);
                break;
            default: break; // 11, 13 and kinds this program does not know: nothing to replay
            }
        } catch (const Error& e) {
            sink.error(e.what());
        }
    }
}

} // namespace skyledger
