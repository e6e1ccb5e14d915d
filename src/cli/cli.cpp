/*
 * Runs one skyledger-cli call. runCli parses the words before the command into Options, answers
 * --help, and fixes the clock for --now. runCommand then looks the command up across all command
 * groups and builds a Session with a terminal message sink and a picture sink that starts drawing
 * only on the first picture. It loads the launch table and stored settings unless the command
 * needs none, runs the selection steps, then the command. The exit code is 2 for a wrong command
 * line, and 1 for a thrown error or for any error message counted after loading.
 */
#include "cli/cli.h"

#include "cli/cliargs.h"
#include "cli/commandhelp.h"

#include "base/cp1252.h"
#include "base/dates.h"
#include "base/strings.h"
#include "settings/inifile.h"

#include <optional>
#include <ostream>

namespace skyledger {

using namespace cli;

namespace {

// This is the head of the whole help text, and fullUsage appends each group's text after it.
// commandHelp finds a command's part by layout: headings start without indent and entries are
// indented by two, so new lines must keep that layout.
constexpr const char* kUsage = R"(Usage: skyledger-cli [OPTIONS] [STEP ...] COMMAND [ARGS]

Reads the launch table from launch.ldbf in the common folder (or --data), makes the
current selection a copy of it, then runs one command.

Options:
  --home DIR           common folder (default: $SKYLEDGER_HOME, else
                       $XDG_DATA_HOME/Tarnwerk/skyledger)
  --data FILE.ldbf     read the launch table from this record file
  --now YYYY-MM-DD     the date taken as today (re-entry dates after it are not valid)
  --lang en|de         output language of headings and reports
  --help               this text
)";

// Messages arrive in CP1252 and are converted to UTF-8 for the terminal.
class StreamSink : public MessageSink {
public:
    StreamSink(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}
    void error(const std::string& text) override
    {
        m_err << cp1252ToUtf8(text) << '\n';
        // runCommand compares this count before and after the steps and the command to decide the
        // exit code.
        ++m_errors;
    }
    void info(const std::string& text) override { m_out << cp1252ToUtf8(text) << '\n'; }
    int errors() const { return m_errors; }

private:
    int m_errors = 0;
    std::ostream& m_out;
    std::ostream& m_err;
};

// Draws nothing until the first picture, so that commands without pictures never start Qt.
class LazyPngSink : public ChartSink {
public:
    void show(const ChartDescription& chart) override { offscreenPngSink().show(chart); }
    void save(const ChartDescription& chart, const fs::path& png) override { offscreenPngSink().save(chart, png); }
};

// data stays empty when --data is not given, and each step without a value is stored with an empty
// string. args holds every word after the command, options included.
struct Options {
    std::optional<fs::path> home;
    fs::path data;
    std::optional<double> now;
    std::optional<Language> language;
    std::vector<std::pair<std::string, std::string>> steps;
    std::string command;
    std::vector<std::string> args;
};

Options parseOptions(const std::vector<std::string>& args)
{
    Options o;
    std::size_t i = 0;
    // Advances the shared index past the value, so the loop's ++i skips it. For ["--now",
    // "2020-01-01", "list"], i goes from 0 to 1 here and then to 2 in the loop, which reaches
    // "list".
    auto value = [&](const std::string& name) -> std::string {
        if (i + 1 >= args.size())
            throw UsageError(name + " needs a value");
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--home")
            o.home = fs::path(value(a));
        else if (a == "--data")
            o.data = value(a);
        else if (a == "--now")
            o.now = parseIsoDate(value(a));
        else if (a == "--lang") {
            const std::string lang = value(a);
            if (lang != "en" && lang != "de")
                throw UsageError("--lang takes en or de");
            o.language = lang == "de" ? Language::German : Language::English;
        } else if (isStepOption(a)) {
            // Steps are kept in command-line order, and runSteps applies them in that order after
            // the table is loaded.
            o.steps.emplace_back(a, stepTakesValue(a) ? value(a) : std::string());
        } else if (a == "--help" || a == "-h") {
            // --help ends parsing at once, so anything after it is ignored and runCli prints the
            // full help.
            o.command = "help";
            return o;
        } else if (startsWith(a, "--")) {
            throw UsageError("Unknown option " + a);
        } else {
            // The first word not starting with "--" is the command. Every later word goes to the
            // command unparsed: ["--lang", "de", "export-xlsx", "a.xlsx", "--fields", "1"] gives
            // the command export-xlsx with the args [a.xlsx, --fields, 1].
            o.command = a;
            o.args.assign(args.begin() + static_cast<long>(i) + 1, args.end());
            return o;
        }
    }
    // When no command word was seen, command stays empty and runCli reports "No command given".
    return o;
}

const CliCommand* findCommand(std::string_view name)
{
    // The groups are searched in this order and the first match is returned.
    for (const auto* group :
         {&fileCommands(), &tableCommands(), &summaryCommands(), &chartCommands(), &fieldCommands(),
          &statisticChartCommands(), &exportCommands(), &netCommands(), &statisticsCommands(), &familyCommands()})
        for (const CliCommand& c : *group)
            if (c.name == name)
                return &c;
    return nullptr;
}

std::string fullUsage()
{
    // The order here is the order of the help text, and commandHelp searches it from top to
    // bottom.
    return std::string(kUsage) + kFileUsage + kStepUsage + kTableUsage + kSummaryUsage + kChartUsage + kFieldUsage +
           kStatisticChartUsage + kExportUsage + kNetUsage + kStatisticsUsage + kFamilyUsage;
}

bool asksForHelp(const std::vector<std::string>& args)
{
    // Only the command's own args are searched, so "export-sql --help" shows that command's part
    // of the help instead of running it.
    return std::find(args.begin(), args.end(), "--help") != args.end() ||
           std::find(args.begin(), args.end(), "-h") != args.end();
}

int runCommand(const Options& o, std::ostream& out, std::ostream& err)
{
    const CliCommand* command = findCommand(o.command);
    if (!command)
        throw UsageError("Unknown command " + o.command + " (see --help)");
    // The help check comes after the lookup, so an unknown command is still a usage error even
    // with --help.
    if (asksForHelp(o.args)) {
        out << commandHelp(fullUsage(), o.command);
        return 0;
    }
    // The session and its folders are set up only after help, so asking for help touches no
    // folders.
    Session session(determineFolders(o.home));
    StreamSink sink(out, err);
    LazyPngSink pictures;
    OutputServices services{pictures, sink, {}, {}};
    CliContext context{session, services, out};
    // The import and the network commands make or fetch what the others read; they need no table.
    const bool readsTable = o.command != "import" && o.command != "download" && o.command != "version-check";
    if (readsTable) {
        // The loader's messages go to the same sink, which is why errorsBefore is taken only after
        // loading.
        session.loadStartupData(sink, o.data);
        session.settings() = loadRunSettings(session.folders());
        if (o.language)
            session.setLanguage(*o.language);
    }
    // The loader's notes on the record file are no failure; from here on an error message means
    // that a step or the command did not do what it was asked. The messages of the import and the
    // download (which reads what it fetched as the import does) are notes on lines of their input.
    const int errorsBefore = sink.errors();
    if (readsTable)
        runSteps(o.steps, session, sink);
    command->run(o.args, context);
    const bool errorsAreNotes = o.command == "import" || o.command == "download";
    // An import that reports 3 bad input lines still returns 0. A table command whose step or run
    // sent one error returns 1.
    return !errorsAreNotes && sink.errors() > errorsBefore ? 1 : 0;
}

} // namespace

namespace cli {

long numberOption(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    if (it == a.named.end())
        throw UsageError("Missing " + name);
    // The parsed integer is narrowed to long without a range check.
    const auto value = parseInt(it->second);
    if (!value)
        throw UsageError(name + " takes a number");
    return static_cast<long>(*value);
}

void picturesBesidePage(CliContext& context, const fs::path& page)
{
    const IniFile ini(context.session.folders().settingsFile());
    // An empty stored value counts the same as a missing key. Only the session's run settings
    // change here.
    if (ini.readString(kChartFolderKey.section, kChartFolderKey.key, "").empty())
        context.session.settings().folders.chart = fs::absolute(page).parent_path();
}

fs::path outputFile(const CommandArgs& a, std::string_view command)
{
    // one throws UsageError unless there is exactly one positional argument, with a message such
    // as "Expected the output file: export-sql OUT".
    return a.one("the output file: " + std::string(command) + " OUT");
}

} // namespace cli

bool cliKnows(std::string_view name)
{
    // Of the options, only --data and the step options count as known; --home, --now, --lang and
    // --help give false.
    if (startsWith(name, "--"))
        return name == "--data" || isStepOption(std::string(name));
    return findCommand(name) != nullptr;
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // The destructor runs on every way out of runCli, thrown errors included, so the offscreen
    // charts are always ended.
    struct EndCharts {
        ~EndCharts() { endOffscreenCharts(); }
    } endCharts;
    try {
        const Options o = parseOptions(args);
        if (o.command == "help") {
            out << fullUsage();
            return 0;
        }
        if (o.command.empty())
            throw UsageError("No command given");
        if (o.now) {
            const double now = *o.now;
            // From here on the clock returns the given date on every call, which also decides
            // which re-entry dates are valid.
            setClock([now] { return now; });
        }
        return runCommand(o, out, err);
    } catch (const UsageError& e) {
        err << "skyledger-cli: " << e.what() << "\n(skyledger-cli --help lists the commands)\n";
        return 2;
    } catch (const Error& e) {
        // Messages of Error are in CP1252, like the sink's messages.
        err << cp1252ToUtf8(e.what()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "Unexpected error: " << e.what() << '\n';
        return 1;
    }
}

} // namespace skyledger
