#include "cli/cliargs.h"

#include "base/codes.h"

#include "base/cp1252.h"
#include "base/dates.h"
#include "session/steps.h"

#include <ostream>

namespace skyledger::cli {

const char* const kStepUsage = R"(
Steps (applied in the order given, before the command; the same as the desktop program's
selection and sorting commands):
  --select-field ID:HOW:TEXT   field ID matched against TEXT; HOW is start, end, contains,
                               word, wildcard or regex, optionally followed by +or, +and,
                               +not (default: a new selection), +nocase, +exclude-multiple,
                               +with-a-satcat; e.g. --select-field 13:start:Soyuz
  --select-date FROM:TO        launches from FROM to TO (YYYY-MM-DD); add :reentry to test
                               the re-entry date instead
  --day YYYY-MM-DD             the launches of one day in any year
  --only-successes | --only-failures | --only-satellites | --only-capsules
  --only-known-orbits | --only-reentered | --only-in-orbit | --exclude-secondary
  --first N | --last N         the first or last N entries
  --sort ID                    sort by field ID
  --orbit-select CHOICE:LOW:HIGH
                               orbital parameter CHOICE (0 perigee, 1 apogee, 2 inclination,
                               ...) between LOW and HIGH
  --orbit-sort CHOICE[:up]     sort by an orbital parameter
  --first-per FIELD[:GROUP[:MIN]] | --last-per FIELD[:GROUP[:MIN]]
                               the first (last) entry of each value of FIELD; GROUP is
                               first-word (default), two-words, chars:N or none; values
                               with fewer than MIN entries are left out
  --script FILE                replay a script file recorded by the desktop program
  --store                      keep the current selection as the stored selection
                               ("Store Selektion"), e.g. for chart-compare
  --restore-table              the current selection becomes the full table again
)";

namespace {

FieldCriterion fieldStep(const std::string& value)
{
    const std::vector<std::string> parts = splitColon(value, 3);
    if (parts.size() != 3)
        throw UsageError("--select-field takes ID:HOW:TEXT");
    FieldCriterion s;
    s.field = parseFieldId(parts[0], "--select-field");
    s.text = utf8ToCp1252(parts[2]);
    std::string how = parts[1];
    std::vector<std::string> flags;
    for (std::size_t plus; (plus = how.rfind('+')) != std::string::npos; how.resize(plus))
        flags.push_back(how.substr(plus + 1));
    const std::pair<const char*, SearchMode> options[] = {
        {"start", SearchMode::StartsWith}, {"end", SearchMode::EndsWith},      {"contains", SearchMode::Contains},
        {"word", SearchMode::Word},        {"wildcard", SearchMode::Wildcard}, {"regex", SearchMode::Regex}};
    bool known = false;
    for (const auto& [name, option] : options)
        if (how == name) {
            s.searchMode = option;
            known = true;
        }
    if (!known)
        throw UsageError("--select-field: HOW is start, end, contains, word, wildcard or regex");
    for (const std::string& flag : flags) {
        if (flag == "or")
            s.mode = SelectionMode::Or;
        else if (flag == "and")
            s.mode = SelectionMode::And;
        else if (flag == "not")
            s.mode = SelectionMode::NotIn;
        else if (flag == "nocase")
            s.ignoreCase = true;
        else if (flag == "exclude-multiple")
            s.excludeMultiple = true;
        else if (flag == "with-a-satcat")
            s.excludeASatcat = false;
        else
            throw UsageError("--select-field: unknown +" + flag);
    }
    return s;
}

// FIELD[:GROUP[:MIN]], GROUP first-word, two-words, chars:N or none.
SummaryChoice perValueStep(const std::string& value, const std::string& option, Session& session)
{
    std::vector<std::string> parts = splitColon(value, 4);
    if (parts.size() >= 3 && parts[1] == "chars") {
        parts[1] += ":" + parts[2];
        parts.erase(parts.begin() + 2);
    } else if (parts.size() == 4) {
        parts[2] += ":" + parts[3];
        parts.pop_back();
    }
    SummaryChoice choice = session.settings().summaryChoice;
    choice.field = parseFieldId(parts[0], option);
    choice.grouping = GroupMode::FirstWord;
    choice.minRows = -1;
    if (parts.size() > 1) {
        const std::string& g = parts[1];
        if (g == "first-word")
            choice.grouping = GroupMode::FirstWord;
        else if (g == "two-words")
            choice.grouping = GroupMode::FirstTwoWords;
        else if (g == "none")
            choice.grouping = GroupMode::None;
        else if (startsWith(g, "chars:") && parseInt(g.substr(6))) {
            choice.grouping = GroupMode::ByExample;
            choice.example = g.substr(6);
        } else
            throw UsageError(option + " takes FIELD[:GROUP[:MIN]] with GROUP first-word, two-words, chars:N or none");
    }
    if (parts.size() > 2)
        choice.minRows = static_cast<int>(countOption(parts[2], option));
    return choice;
}

} // namespace

bool isStepOption(const std::string& option)
{
    static const std::vector<std::string> kSteps = {"--select-field",
                                                    "--select-date",
                                                    "--day",
                                                    "--only-successes",
                                                    "--only-failures",
                                                    "--only-satellites",
                                                    "--only-capsules",
                                                    "--only-known-orbits",
                                                    "--only-reentered",
                                                    "--only-in-orbit",
                                                    "--exclude-secondary",
                                                    "--first",
                                                    "--last",
                                                    "--sort",
                                                    "--orbit-select",
                                                    "--orbit-sort",
                                                    "--first-per",
                                                    "--last-per",
                                                    "--script",
                                                    "--store",
                                                    "--restore-table"};
    return std::find(kSteps.begin(), kSteps.end(), option) != kSteps.end();
}

bool stepTakesValue(const std::string& option)
{
    return !startsWith(option, "--only-") && option != "--exclude-secondary" && option != "--store" &&
           option != "--restore-table";
}

void runSteps(const std::vector<std::pair<std::string, std::string>>& steps, Session& session, MessageSink& sink)
{
    SelectionCommands commands(session);
    for (const auto& [option, value] : steps) {
        if (option == "--select-field") {
            commands.selectByField(fieldStep(value));
        } else if (option == "--select-date") {
            const std::vector<std::string> parts = splitColon(value, 3);
            if (parts.size() < 2 || (parts.size() == 3 && parts[2] != "reentry"))
                throw UsageError("--select-date takes FROM:TO[:reentry]");
            DateSelectParams params;
            params.startDate = parseIsoDate(parts[0]);
            params.endDate = parseIsoDate(parts[1]) + 0.99999;
            params.byReentryDate = parts.size() == 3;
            commands.selectByDate(params);
        } else if (option == "--day") {
            commands.selectSpecificDay({parseIsoDate(value), false});
        } else if (option == "--only-successes" || option == "--only-failures") {
            commands.onlySuccesses(option == "--only-failures" ? SuccessChoice::Failures : SuccessChoice::Successes);
        } else if (option == "--only-satellites" || option == "--only-capsules") {
            commands.onlySatellites(option == "--only-capsules" ? MissionChoice::ReturnCapsules
                                                                : MissionChoice::Satellites);
        } else if (option == "--only-known-orbits") {
            commands.onlyKnownOrbits();
        } else if (option == "--only-reentered" || option == "--only-in-orbit") {
            commands.onlyReentered(option == "--only-in-orbit" ? ReentryChoice::InOrbit : ReentryChoice::Reentered);
        } else if (option == "--exclude-secondary") {
            commands.excludeSecondaryPayloads();
        } else if (option == "--first") {
            commands.onlyFirst(countOption(value, option));
        } else if (option == "--last") {
            commands.onlyLast(countOption(value, option));
        } else if (option == "--sort") {
            commands.sortByField(SortingParams{parseFieldId(value, option)});
        } else if (option == "--orbit-select") {
            const std::vector<std::string> parts = splitColon(value, 3);
            if (parts.size() != 3)
                throw UsageError("--orbit-select takes CHOICE:LOW:HIGH");
            OrbitParameterParams params;
            params.choice = fromCode<OrbitQuantity>(countOption(parts[0], option));
            params.low = countOption(parts[1], option);
            params.high = countOption(parts[2], option);
            commands.selectByOrbitParameters(params);
        } else if (option == "--orbit-sort") {
            commands.sortByOrbit(parseOrbitSort(value, option));
        } else if (option == "--first-per" || option == "--last-per") {
            firstOrLastPerValue(session, perValueStep(value, option, session), option == "--last-per");
        } else if (option == "--store") {
            session.storeSelection();
        } else if (option == "--restore-table") {
            session.restoreTable();
        } else if (option == "--script") {
            StoredScriptDialogs dialogs(session.folders().settingsFile());
            replayScript(value, session, commands, dialogs, sink);
        }
    }
}

} // namespace skyledger::cli
