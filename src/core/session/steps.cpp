#include "session/steps.h"

#include "base/errors.h"

namespace skyledger {

SelectionCommands::SelectionCommands(Session& session) : m_session(session) {}

void SelectionCommands::set(Satzarray selection, int kind)
{
    m_session.setCurrentSelection(std::move(selection));
    m_lastedit = kind;
}

void SelectionCommands::selectByField(const Selectrecord& select)
{
    set(SelectByField(m_session.fullTable(), m_session.currentSelection(), select), StepSelectByField);
}

void SelectionCommands::selectByDate(const DateSelectParams& params)
{
    set(SelectByDate(m_session.fullTable(), m_session.currentSelection(), params), StepDateSelect);
}

void SelectionCommands::selectSpecificDay(const DayParams& params)
{
    set(SelectSpecificDay(m_session.fullTable(), params), StepSpecificDay);
}

void SelectionCommands::excludeSecondaryPayloads()
{
    set(ExcludeSecondaryPayloads(m_session.currentSelection()), StepExcludeSecondary);
}

void SelectionCommands::sortByField(const SortingParams& params)
{
    set(SortByField(m_session.currentSelection(), m_session.fullTable(), params), StepSortByField);
}

void SelectionCommands::onlyFirst(long count)
{
    m_lastselectednum = count;
    set(OnlyFirstEntries(m_session.currentSelection(), m_session.fullTable(), count), StepOnlyFirst);
}

void SelectionCommands::onlyLast(long count)
{
    m_lastselectednum = count;
    set(OnlyLastEntries(m_session.currentSelection(), m_session.fullTable(), count), StepOnlyLast);
}

void SelectionCommands::onlyKnownOrbits()
{
    set(OnlyKnownOrbits(m_session.currentSelection()), StepKnownOrbits);
}

void SelectionCommands::onlyReentered(ReentryChoice choice)
{
    m_lastAnswer = static_cast<long>(choice);
    set(OnlyReenteredOrInOrbit(m_session.currentSelection(), choice), StepReentered);
}

void SelectionCommands::sortByOrbit(const SortOrbitParams& params)
{
    Satzarray sorted = m_session.currentSelection();
    SortByOrbitParameters(sorted, params);
    set(std::move(sorted), StepSortOrbital);
}

void SelectionCommands::selectByOrbitParameters(const OrbitParameterParams& params)
{
    set(SelectByOrbitParameters(m_session.currentSelection(), params), StepOrbitalParameters);
}

void SelectionCommands::onlySatellites(MissionChoice choice)
{
    set(OnlySatellitesOrCapsules(m_session.currentSelection(), choice), StepNothing);
}

void SelectionCommands::onlySuccesses(SuccessChoice choice)
{
    m_lastAnswer = static_cast<long>(choice);
    set(OnlySuccessesOrFailures(m_session.currentSelection(), choice), StepSuccessesFailures);
}

StoredScriptDialogs::StoredScriptDialogs(const fs::path& settingsFile)
{
    const struct {
        int kind;
        std::vector<ControlSpec> specs;
        std::string_view section;
    } dialogs[] = {
        {StepSelectByField, SelectionFormControls(), kSelectionFormSection},
        {StepDateSelect, DateSelectionFormControls(), kDateSelectionFormSection},
        {StepSpecificDay, DateeditControls(), {}},
        {StepSortByField, SortingFormControls(), kSortingFormSection},
        {StepSortOrbital, SortOrbitFormControls(), {}},
        {StepOrbitalParameters, OrbitParameterSelectionControls(), kOrbitParameterSelectionSection},
    };
    for (const auto& d : dialogs) {
        m_values[d.kind] = MakeControlValues(d.specs);
        if (!d.section.empty())
            RestoreControlStates(ControlPointers(m_values[d.kind]), settingsFile, d.section);
    }
    // The date dialog keeps its two dates under their own keys as well.
    const IniFile ini(settingsFile);
    for (ControlValue& value : m_values[StepDateSelect]) {
        if (value.name() == "startdate")
            value.setNumber(ini.readFloat("Einstellungen", "Startdate", value.number()));
        else if (value.name() == "enddate")
            value.setNumber(ini.readFloat("Einstellungen", "Enddate", value.number()));
    }
}

ControlList StoredScriptDialogs::controls(int kind)
{
    if (kind < 0 || kind > 10 || !StepHasDialog(kind))
        return {};
    return ControlPointers(m_values[kind]);
}

void ReplayScript(const fs::path& script, Session& session, SelectionCommands& commands, ScriptDialogs& dialogs,
                  MessageSink& sink)
{
    std::error_code ec;
    if (!fs::exists(script, ec))
        throw Error("The script file " + script.string() + " does not exist.");
    (void)ReadFileBytes(script); // an unreadable file is reported, not replayed as empty

    session.restoreTable();
    const IniFile file(script);
    for (const ScriptStep& step : ReadScriptSteps(file)) {
        try {
            if (StepHasDialog(step.kind)) {
                const ControlList controls = dialogs.controls(step.kind);
                RestoreControlStates(controls, script, StepSection(step.number));
                switch (step.kind) {
                case StepSelectByField: commands.selectByField(SelectionFromControls(controls)); break;
                case StepDateSelect: commands.selectByDate(DateSelectionFromControls(controls)); break;
                case StepSpecificDay: commands.selectSpecificDay(DateeditFromControls(controls)); break;
                case StepSortByField: commands.sortByField(SortingFromControls(controls)); break;
                case StepSortOrbital: commands.sortByOrbit(SortOrbitFromControls(controls)); break;
                default: commands.selectByOrbitParameters(OrbitParameterFromControls(controls)); break;
                }
                continue;
            }
            const IniFile ini(script); // a dialog step may have restored the file from its backup
            switch (step.kind) {
            case StepOnlyFirst: commands.onlyFirst(ReadStepCount(ini, step.number, commands.lastselectednum())); break;
            case StepOnlyLast: commands.onlyLast(ReadStepCount(ini, step.number, commands.lastselectednum())); break;
            case StepExcludeSecondary: commands.excludeSecondaryPayloads(); break;
            case StepKnownOrbits: commands.onlyKnownOrbits(); break;
            case StepReentered: {
                std::optional<long> answer;
                if (ini.hasKey(StepSection(step.number), "Number" + std::to_string(step.number)))
                    answer = ReadStepCount(ini, step.number, 0);
                else
                    answer = dialogs.askAnswer(step.kind);
                if (answer)
                    commands.onlyReentered(*answer == 1 ? ReentryChoice::InOrbit : ReentryChoice::Reentered);
                break;
            }
            case StepSuccessesFailures:
                commands.onlySuccesses(ReadStepCount(ini, step.number, 0) == 1 ? SuccessChoice::Failures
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
