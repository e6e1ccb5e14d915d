#pragma once
// Shared by the command groups of skyledger-cli.

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "chart/chartframework.h"
#include "report/reportcontext.h"
#include "session/runsettings.h"
#include "session/session.h"

#include <algorithm>
#include <functional>
#include <iosfwd>
#include <map>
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

// What a command works with.
struct CliContext {
    Session& session;
    ReportSettings& report;
    MessageSink& sink;
    std::ostream& out;
    // The sink that saves chart pictures; made on first use (it needs a graphics context).
    std::function<ChartSink&()> pngSink;
};

// Commands that write HTML and CSV files; false when `name` is none of them.
bool runOutputCommand(const std::string& name, const std::vector<std::string>& args, CliContext& context);
extern const char* const kOutputUsage;
// Summaries by date in HTML and CSV.
bool runSummaryCommand(const std::string& name, const std::vector<std::string>& args, CliContext& context);
extern const char* const kSummaryUsage;
// Date charts as PNG files.
bool runChartCommand(const std::string& name, const std::vector<std::string>& args, CliContext& context);
extern const char* const kChartUsage;
// Selection and sorting steps given before the command.
bool isStepOption(const std::string& option);
bool stepTakesValue(const std::string& option);
void runSteps(const std::vector<std::pair<std::string, std::string>>& steps, Session& session, MessageSink& sink);
extern const char* const kStepUsage;

// Saves chart pictures without a display; made on first use.
ChartSink& offscreenPngSink();
void endOffscreenCharts();

} // namespace skyledger::cli
