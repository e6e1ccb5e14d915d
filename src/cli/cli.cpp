#include "cli/cli.h"

#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "base/dates.h"
#include "base/strings.h"
#include "io/extendedexport.h"
#include "session/runsettings.h"
#include "session/session.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

namespace skyledger {

using namespace cli;

namespace {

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

Commands:
  import LOG [--satcat FILE] [--force]
                       read a launch-log text file with the satellite catalogue
                       (default: satcat.txt in the common folder); writes errors.txt,
                       orbitmode.txt and launch.ldbf in the common folder. A file
                       without the launch log's header ("Wrong File Format!") is
                       refused and nothing changes; --force reads it with the
                       column positions found
  export-extended OUT  write the full table as an extended launch-log text file
  status               print the status line of the current selection
  list [--fields 0,1,...] [--header]
                       print the current selection, one record a line, fields
                       separated by tabs (default fields 0 to 20)
  save-data OUT        write the full table as a record file (extension .ldbf)
)";

class StreamSink : public MessageSink {
public:
    StreamSink(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}
    void error(const std::string& text) override { m_err << cp1252ToUtf8(text) << '\n'; }
    void info(const std::string& text) override { m_out << cp1252ToUtf8(text) << '\n'; }

private:
    std::ostream& m_out;
    std::ostream& m_err;
};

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
            o.steps.emplace_back(a, stepTakesValue(a) ? value(a) : std::string());
        } else if (a == "--help" || a == "-h") {
            o.command = "help";
            return o;
        } else if (startsWith(a, "--")) {
            throw UsageError("Unknown option " + a);
        } else {
            o.command = a;
            o.args.assign(args.begin() + static_cast<long>(i) + 1, args.end());
            return o;
        }
    }
    return o;
}

int runCommand(const Options& o, std::ostream& out, std::ostream& err)
{
    Session session(determineFolders(o.home));
    StreamSink sink(out, err);

    if (o.command == "import") {
        const CommandArgs a(o.args, {"--satcat"}, {"--force"});
        const fs::path log = a.one("the launch-log file: import LOG [--satcat FILE] [--force]");
        const auto satcat = a.named.find("--satcat");
        const fs::path catalogue =
            satcat != a.named.end() ? fs::path(satcat->second) : session.folders().catalogueFile();
        try {
            out << session.importLaunchLog(log, catalogue, sink,
                                           a.has("--force") ? WrongFormat::ReadAnyway : WrongFormat::Refuse)
                << '\n';
        } catch (const WrongFormatError& e) {
            throw Error(std::string(e.what()) + " (import --force reads it with the column positions found)");
        }
        return 0;
    }

    session.loadStartupData(sink, o.data);
    ReportSettings report;
    loadRunSettings(session.folders(), session, report);
    if (o.language)
        session.setLanguage(*o.language);
    runSteps(o.steps, session, sink);
    CliContext context{session, report, sink, out, offscreenPngSink};
    if (runOutputCommand(o.command, o.args, context) || runSummaryCommand(o.command, o.args, context) ||
        runChartCommand(o.command, o.args, context))
        return 0;
    if (o.command == "export-extended") {
        const CommandArgs a(o.args, {}, {});
        writeExtendedFile(a.one("the output file: export-extended OUT"), session.fullTable());
    } else if (o.command == "status") {
        const CommandArgs a(o.args, {}, {});
        if (!a.positional.empty())
            throw UsageError("status takes no arguments");
        out << statusLine(session.currentSelection()) << '\n';
    } else if (o.command == "list") {
        const CommandArgs a(o.args, {"--fields"}, {"--header"});
        if (!a.positional.empty())
            throw UsageError("list takes no positional arguments");
        std::vector<FieldId> fields;
        if (const auto f = a.named.find("--fields"); f != a.named.end())
            fields = parseFieldList(f->second);
        else
            for (int id = 0; id < kTableColumns; ++id)
                fields.push_back(fieldAt(id));
        auto printRow = [&](const std::function<std::string(FieldId)>& cell) {
            for (std::size_t k = 0; k < fields.size(); ++k)
                out << (k ? "\t" : "") << cell(fields[k]);
            out << '\n';
        };
        if (a.has("--header"))
            printRow([&](FieldId id) { return cp1252ToUtf8(fieldHeading(id, session.language())); });
        for (const LaunchRecord& r : session.currentSelection())
            printRow([&](FieldId id) { return fieldText(id, r); });
    } else if (o.command == "save-data") {
        const CommandArgs a(o.args, {}, {});
        const fs::path written = session.saveData(a.one("the output file: save-data OUT"));
        out << "Saved " << session.fullTable().size() << " records to " << written.string() << '\n';
    } else {
        throw UsageError("Unknown command " + o.command + " (see --help)");
    }
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    struct EndCharts {
        ~EndCharts() { endOffscreenCharts(); }
    } endCharts;
    try {
        const Options o = parseOptions(args);
        if (o.command == "help") {
            out << kUsage << kStepUsage << kOutputUsage << kSummaryUsage << kChartUsage;
            return 0;
        }
        if (o.command.empty())
            throw UsageError("No command given");
        if (o.now) {
            const double now = *o.now;
            setClock([now] { return now; });
        }
        return runCommand(o, out, err);
    } catch (const UsageError& e) {
        err << "skyledger-cli: " << e.what() << "\n(skyledger-cli --help lists the commands)\n";
        return 2;
    } catch (const Error& e) {
        err << cp1252ToUtf8(e.what()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "Unexpected error: " << e.what() << '\n';
        return 1;
    }
}

} // namespace skyledger
