/*
 * Turns the step options of the command line into parameter structures and applies them, one after
 * another, to a Session. The parsers in the anonymous namespace split each value at colons, check
 * every piece and throw UsageError, naming the option, on malformed input. isStepOption and
 * stepTakesValue tell whether an argument is a step and whether it consumes a value. runSteps then
 * takes the (option, value) pairs in the order given and sends each one to a single shared
 * SelectionCommands object or straight to the Session, so every step works on the selection the
 * previous one left.
 */
#include "cli/cliargs.h"

#include "base/codes.h"

#include "base/cp1252.h"
#include "base/dates.h"
#include "session/steps.h"

#include <ostream>

namespace skyledger::cli {

// Help text for the steps. An option added to runSteps also needs an entry in isStepOption and, if
// it takes no value, in stepTakesValue.
const char* const kStepUsage = R"(
Steps (applied in the order given, before the command; the same as the desktop program's
selection and sorting commands):
  --select-field ID:HOW:TEXT   field ID matched against TEXT; HOW is start, end, contains,
                               word, wildcard or regex, optionally followed by +or, +and,
                               +not (default: a new selection), +nocase, +exclude-multiple,
                               +with-a-satcat; e.g. --select-field 13:start:Soyuz
  --select-date FROM:TO[:reentry][:or|:and|:not][:exclude-multiple]
                               launches from FROM to TO (YYYY-MM-DD, both days included;
                               earlier dates than 1957-10-04 count as 1957-10-04); :reentry
                               tests the re-entry date instead; :or appends the range's
                               records of the full table to the selection, :and keeps those
                               of the selection in the range, :not those outside it (default:
                               a new selection from the full table); :exclude-multiple never
                               takes secondary payloads
  --day YYYY-MM-DD[:exclude]   the launches of that day and month in any year; :exclude
                               leaves out secondary payloads
  --only-successes | --only-failures | --only-satellites | --only-capsules
  --only-known-orbits | --only-reentered | --only-in-orbit | --exclude-secondary
  --first N | --last N         the first or last N entries (a negative N changes nothing)
  --sort ID                    sort by field ID
  --orbit-select CHOICE:LOW:HIGH
                               the records with a known orbit whose orbital parameter lies
                               from LOW to HIGH (whole numbers, negative ones too); CHOICE:
                               0 perigee, 1 apogee, 2 semi-major axis, 3 inclination,
                               4 orbit period, 5 days in orbit (-1 while in orbit),
                               6 apogee - perigee, 7 perigee from LOW and apogee up to HIGH
  --orbit-sort CHOICE[:up]     sort by 0 perigee, 1 apogee, 2 semi-major axis,
                               3 inclination, 4 orbit period, 5 days in orbit, 6 launch
                               date, 7 re-entry date or 8 orbit status; descending unless :up
  --first-per FIELD[:GROUP[:MIN]] | --last-per FIELD[:GROUP[:MIN]]
                               of the current selection, the first (last) entry of each
                               value of FIELD, in date order; GROUP is first-word (default),
                               two-words, chars:N or none; values with fewer than MIN
                               entries are left out
  --script FILE                replay a script file recorded by the desktop program
  --store                      keep the current selection as the stored selection
                               ("Store Selektion"), e.g. for chart-compare
  --restore-table              the current selection becomes the full table again
)";

namespace {

// Wraps parseIsoDate so that a malformed date surfaces as a UsageError naming the option, instead
// of parseIsoDate's own Error. The result is the double that parseIsoDate returns.
double dateOption(const std::string& text, const std::string& option)
{
    try {
        return parseIsoDate(text);
    } catch (const Error&) {
        throw UsageError(option + " takes dates as YYYY-MM-DD");
    }
}

// A whole number, negative ones too.
long wholeNumber(const std::string& text, const std::string& option)
{
    // parseInt gives an empty optional for text that is not a number, and values beyond plus or
    // minus one billion are refused as well. This keeps the cast to long in range even where long
    // has 32 bits: "-3" gives -3, while "2000000000" is a usage error.
    const auto n = parseInt(text);
    if (!n || *n < -1000000000 || *n > 1000000000)
        throw UsageError(option + " takes a whole number");
    return static_cast<long>(*n);
}

// FROM:TO[:reentry][:or|:and|:not][:exclude-multiple]
DateSelectParams dateStep(const std::string& value)
{
    // One message serves every failure below, whether it comes from the dates or from a flag.
    const char* const usage = "--select-date takes FROM:TO[:reentry][:or|:and|:not][:exclude-multiple]";
    std::vector<std::string> parts;
    // Splits at every colon and keeps empty pieces, so "1961-01-01:1961-12-31:or" gives three
    // parts and "a::b" gives an empty middle one. On the last piece colon is npos, and substr
    // takes the rest of the string.
    for (std::size_t start = 0;;) {
        const std::size_t colon = value.find(':', start);
        parts.push_back(value.substr(start, colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() < 2)
        throw UsageError(usage);
    DateSelectParams params;
    params.startDate = dateOption(parts[0], "--select-date");
    // Adding 0.99999 lifts TO to just short of the next whole date value, so records on the TO day
    // itself fall inside the range.
    params.endDate = dateOption(parts[1], "--select-date") + 0.99999;
    // Flags may come in any order, but each only once, and only one of or, and, not. In
    // "...:or:and" the second mode matches nothing because modeGiven is already set, so known
    // stays false and the value is refused. A repeated reentry or exclude-multiple fails the same
    // way, because its field is already true.
    bool modeGiven = false;
    for (std::size_t k = 2; k < parts.size(); ++k) {
        const std::string& flag = parts[k];
        const std::pair<const char*, SelectionMode> modes[] = {
            {"or", SelectionMode::Or}, {"and", SelectionMode::And}, {"not", SelectionMode::NotIn}};
        bool known = false;
        for (const auto& [name, mode] : modes)
            if (flag == name && !modeGiven) {
                params.mode = mode;
                modeGiven = known = true;
            }
        if (flag == "reentry" && !params.byReentryDate)
            params.byReentryDate = known = true;
        else if (flag == "exclude-multiple" && !params.exclude)
            params.exclude = known = true;
        if (!known)
            throw UsageError(usage);
    }
    return params;
}

// Parses ID:HOW:TEXT into a FieldCriterion; the +flags ride on the HOW part.
FieldCriterion fieldStep(const std::string& value)
{
    const std::vector<std::string> parts = splitColon(value, 3);
    if (parts.size() != 3)
        throw UsageError("--select-field takes ID:HOW:TEXT");
    FieldCriterion s;
    s.field = parseFieldId(parts[0], "--select-field");
    // TEXT arrives as UTF-8 and is converted to CP1252 before it is stored for matching.
    s.text = utf8ToCp1252(parts[2]);
    std::string how = parts[1];
    std::vector<std::string> flags;
    // Peels the +flags off the end of HOW, last one first: "contains+nocase+or" leaves how =
    // "contains" and flags = {"or", "nocase"}. Because the list comes out reversed, the mode flag
    // written first wins: "start+or+and" applies and, then or, and ends with Or. Repeated flags
    // are accepted.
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
    // HOW is matched only after the flags are gone, so "contains+nocase" is accepted but an
    // unknown HOW such as "begin" is refused.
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
    // The pieces are rejoined so that GROUP "chars:N" stays one piece: "13:chars:3:2" becomes
    // {"13", "chars:3", "2"}. Without chars, a fourth piece is glued back onto MIN, so
    // "13:none:2:x" hands "2:x" to countOption.
    std::vector<std::string> parts = splitColon(value, 4);
    if (parts.size() >= 3 && parts[1] == "chars") {
        parts[1] += ":" + parts[2];
        parts.erase(parts.begin() + 2);
    } else if (parts.size() == 4) {
        parts[2] += ":" + parts[3];
        parts.pop_back();
    }
    // field, grouping and minRows are always reset below, so only the other members carry over
    // from the stored choice; example does too unless chars:N is given.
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

// Linear search of a fixed list; these are exactly the options that runSteps dispatches.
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

// Only meaningful for an option that isStepOption accepts. Every --only- option,
// --exclude-secondary, --store and --restore-table stand alone; all the others consume a value,
// --first and --last included.
bool stepTakesValue(const std::string& option)
{
    return !startsWith(option, "--only-") && option != "--exclude-secondary" && option != "--store" &&
           option != "--restore-table";
}

// Each pair is parsed only when its turn comes, so a malformed value in a later step throws
// UsageError after earlier steps have already changed the session. An option that matches none of
// the branches is passed over.
void runSteps(const std::vector<std::pair<std::string, std::string>>& steps, Session& session, MessageSink& sink)
{
    // One commands object serves all steps, including those that a replayed script runs.
    SelectionCommands commands(session);
    for (const auto& [option, value] : steps) {
        if (option == "--select-field") {
            commands.selectByField(fieldStep(value));
        } else if (option == "--select-date") {
            commands.selectByDate(dateStep(value));
        } else if (option == "--day") {
            // "1961-04-12:exclude" sets the second member to true, "1961-04-12" leaves it false,
            // and any other suffix is refused.
            const std::vector<std::string> parts = splitColon(value, 2);
            if (parts.size() == 2 && parts[1] != "exclude")
                throw UsageError("--day takes YYYY-MM-DD[:exclude]");
            commands.selectSpecificDay({dateOption(parts[0], option), parts.size() == 2});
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
            // N may be negative; wholeNumber only bounds it to plus or minus one billion.
            commands.onlyFirst(wholeNumber(value, option));
        } else if (option == "--last") {
            commands.onlyLast(wholeNumber(value, option));
        } else if (option == "--sort") {
            commands.sortByField(SortingParams{parseFieldId(value, option)});
        } else if (option == "--orbit-select") {
            const std::vector<std::string> parts = splitColon(value, 3);
            if (parts.size() != 3)
                throw UsageError("--orbit-select takes CHOICE:LOW:HIGH");
            OrbitParameterParams params;
            // Only the upper bound 7 is checked here. The number comes from countOption before
            // fromCode maps it onto OrbitQuantity.
            const long choice = countOption(parts[0], option);
            if (choice > 7)
                throw UsageError("--orbit-select takes a CHOICE of 0 to 7");
            params.choice = fromCode<OrbitQuantity>(choice);
            params.low = wholeNumber(parts[1], option);
            params.high = wholeNumber(parts[2], option);
            commands.selectByOrbitParameters(params);
        } else if (option == "--orbit-sort") {
            commands.sortByOrbit(parseOrbitSort(value, option));
        } else if (option == "--first-per" || option == "--last-per") {
            // The last argument is true for --last-per. This step works through
            // firstOrLastPerValue on the session, not through commands.
            firstOrLastPerValue(session, perValueStep(value, option, session), option == "--last-per");
        } else if (option == "--store") {
            // --store and --restore-table act on the session directly, outside the commands
            // object.
            session.storeSelection();
        } else if (option == "--restore-table") {
            session.restoreTable();
        } else if (option == "--script") {
            // The dialogs object is built from the settings file path and handed to replayScript
            // together with the shared commands and the message sink.
            StoredScriptDialogs dialogs(session.folders().settingsFile());
            replayScript(value, session, commands, dialogs, sink);
        }
    }
}

} // namespace skyledger::cli
