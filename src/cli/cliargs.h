#pragma once
// Shared by the command groups of skyledger-cli.

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "chart/chartframework.h"
#include "chart/datecharts.h"
#include "report/datesummarypages.h"
#include "report/reportcontext.h"
#include "session/services.h"
#include "selection/orbitselection.h"
#include "session/session.h"
#include "summary/fieldgroup.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyledger::cli {

// A wrong command line: exit code 2 and a hint to --help.
struct UsageError : Error {
    using Error::Error;
};

// Splits a command's arguments into positional ones and "--name value" pairs.
struct CommandArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> named;
    std::vector<std::string> flags;

    CommandArgs(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                const std::vector<std::string>& switches)
    {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (!startsWith(a, "--")) {
                positional.push_back(a);
            } else if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
                if (i + 1 >= args.size())
                    throw UsageError(a + " needs a value");
                named[a] = args[++i];
            } else if (std::find(switches.begin(), switches.end(), a) != switches.end()) {
                flags.push_back(a);
            } else {
                throw UsageError("Unknown option " + a);
            }
        }
    }
    const std::string& one(const std::string& what) const
    {
        if (positional.size() != 1)
            throw UsageError("Expected " + what);
        return positional.front();
    }
    bool has(const std::string& flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }
};

inline std::vector<FieldId> parseFieldList(const std::string& text, const char* option = "--fields")
{
    std::vector<FieldId> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto id = parseInt(trimmed(std::string_view(text).substr(start, comma - start)));
        const std::optional<FieldId> field = id ? fieldFromIndex(static_cast<long>(*id)) : std::nullopt;
        if (!field)
            throw UsageError(std::string(option) + " takes field ids 0 to 21 separated by commas");
        fields.push_back(*field);
        start = comma + 1;
    }
    return fields;
}

// "A:B:C" split at the first `parts` - 1 colons.
inline std::vector<std::string> splitColon(const std::string& text, std::size_t parts)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (out.size() + 1 < parts) {
        const std::size_t colon = text.find(':', start);
        if (colon == std::string::npos)
            break;
        out.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

inline FieldId parseFieldId(const std::string& text, const std::string& option)
{
    const auto id = parseInt(text);
    const std::optional<FieldId> field = id ? fieldFromIndex(static_cast<long>(*id)) : std::nullopt;
    if (!field)
        throw UsageError(option + " takes a field id 0 to 21");
    return *field;
}

// A count: a number of zero or more.
inline long countOption(const std::string& text, const std::string& option)
{
    const auto n = parseInt(text);
    if (!n || *n < 0)
        throw UsageError(option + " takes a count");
    return static_cast<long>(*n);
}

// "CHOICE[:up]" of the orbit sort: nothing sorts by an unknown choice.
inline SortOrbitParams parseOrbitSort(const std::string& text, const std::string& option)
{
    const std::vector<std::string> parts = splitColon(text, 2);
    SortOrbitParams params;
    params.choice = static_cast<OrbitSortChoice>(countOption(parts[0], option));
    params.ascending = parts.size() == 2 && parts[1] == "up";
    return params;
}

// "--gmt H": a number of hours (local time = UTC - H) or one of the place names of the
// weekday dialog.
inline double gmtOption(const std::string& text)
{
    for (const GmtChoice& choice : gmtDifferenceChoices())
        if (text == choice.name)
            return choice.hours;
    std::string number(trimmed(text));
    std::replace(number.begin(), number.end(), ',', '.');
    const std::optional<double> hours = parseFloat(number);
    if (!hours || !std::isfinite(*hours))
        throw UsageError("--gmt takes a number of hours or a place name (see --help)");
    return *hours;
}

// The kind of a date chart: 0 area, 1 bars, 2 lines, and 3 pie except for the year charts.
inline int chartKindOption(const CommandArgs& a, const std::string& name, DateChart chart)
{
    const auto it = a.named.find(name);
    const int last = chart == DateChart::Year || chart == DateChart::PayloadsByYear ? LineChart : PieChart;
    const auto kind = it == a.named.end() ? std::nullopt : parseInt(it->second);
    if (!kind || *kind < AreaChart || *kind > last)
        throw UsageError(name + " takes a chart kind 0 to " + std::to_string(last) + " here");
    return static_cast<int>(*kind);
}

// A single field id given as "--field N" and the like.
inline FieldId parseFieldOption(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    if (it == a.named.end())
        throw UsageError("Missing " + name);
    const auto id = parseInt(it->second);
    const std::optional<FieldId> field = id ? fieldFromIndex(static_cast<long>(*id)) : std::nullopt;
    if (!field)
        throw UsageError(name + " takes a field id 0 to 21");
    return *field;
}

// "--group first-word|two-words|chars:N|none" into `choice`; nothing when not given.
inline void applyGroupOption(const CommandArgs& a, SummaryChoice& choice)
{
    const auto it = a.named.find("--group");
    if (it == a.named.end())
        return;
    const std::string& g = it->second;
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
        throw UsageError("--group takes first-word, two-words, chars:N or none");
}

// What a command works with: the session with its settings as stored, the services of the
// command line (pictures saved offscreen, messages to the terminal, no clipboard, no desktop).
struct CliContext {
    Session& session;
    OutputServices& services;
    std::ostream& out;
};

// One command of the command line: its name, its lines in the help text and what it runs.
struct CliCommand {
    std::string_view name;
    std::function<void(const std::vector<std::string>& args, CliContext& context)> run;
};

// The commands of each group, and the help text of the group.
const std::vector<CliCommand>& fileCommands();
extern const char* const kFileUsage;
const std::vector<CliCommand>& tableCommands();
extern const char* const kTableUsage;
const std::vector<CliCommand>& summaryCommands();
extern const char* const kSummaryUsage;
const std::vector<CliCommand>& chartCommands();
extern const char* const kChartUsage;
const std::vector<CliCommand>& fieldCommands();
extern const char* const kFieldUsage;
const std::vector<CliCommand>& statisticChartCommands();
extern const char* const kStatisticChartUsage;
const std::vector<CliCommand>& statisticsCommands();
extern const char* const kStatisticsUsage;
const std::vector<CliCommand>& exportCommands();
extern const char* const kExportUsage;
const std::vector<CliCommand>& netCommands();
extern const char* const kNetUsage;
const std::vector<CliCommand>& familyCommands();
extern const char* const kFamilyUsage;

// Selection and sorting steps given before the command.
bool isStepOption(const std::string& option);
bool stepTakesValue(const std::string& option);
void runSteps(const std::vector<std::pair<std::string, std::string>>& steps, Session& session, MessageSink& sink);
extern const char* const kStepUsage;

// Saves chart pictures without a display; Qt starts on the first picture.
ChartSink& offscreenPngSink();
void endOffscreenCharts();

// A page's pictures go beside the page unless the settings file names a chart folder: the command
// line writes nothing into the documents folder unasked.
void picturesBesidePage(CliContext& context, const fs::path& page);

// "--name value" as a number; UsageError when missing or no number.
long numberOption(const CommandArgs& a, const std::string& name);
// The one output file of a command.
fs::path outputFile(const CommandArgs& a, std::string_view command);

} // namespace skyledger::cli
