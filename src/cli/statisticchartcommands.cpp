/*
 * Implements the chart commands that draw orbit, success, interval and comparison statistics as
 * PNG pictures. chartArgs adds the common --png and --title options to each command's own options,
 * refuses positional arguments, and yields the picture target and an optional title. Typed helpers
 * turn the other values into optional numbers or orbital parameters, which fall back to the stored
 * dialog choices in the session settings. Each handler fills the options of a session chart
 * function and prints every file listed in the returned CommandResult. statisticChartCommands maps
 * the names to the handlers and uses lambdas to bind the shared success and comparison handlers to
 * their chart functions.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/orbitchartcommands.h"
#include "session/successchartcommands.h"

#include <cmath>
#include <ostream>

namespace skyledger::cli {

const char* const kStatisticChartUsage = R"(
Orbit, success, interval and comparison charts as PNG pictures (the current selection, or the
full table when it is empty; defaults come from the stored dialogs):
  chart-orbit-classes --png OUT [--parameter P] [--classes N] [--min X --max Y]
                                  records with a known orbit per class of parameter P:
                                  0 perigee, 1 apogee, 2 semi-major axis, 3 inclination,
                                  4 period, 5 days in orbit, 6 apogee-perigee, 7 eccentricity;
                                  with X < Y the classes run from X to Y
  chart-orbit-xy --png OUT [--x P] [--y Q] [--series-title TEXT]
                                  parameter Q over parameter P, one cross per record
  chart-success --png OUT         success per year and summed over the years
  chart-trend --png OUT           summed launches and successes over the years
  chart-days-between --png OUT    days between launches (secondary payloads left out)
  chart-failures --png OUT        days and successes between failures
  chart-sections --png OUT --sections K
                                  successes and failures in K sections of equal length
  chart-compare --png OUT [--name1 A] [--name2 B] [--common-years | --all-years]
                                  launches per year of the current selection (A) beside the
                                  stored one (B, see --store)
  chart-compare-success --png OUT [--name1 A] [--name2 B] [--common-years | --all-years]
                                  summed success percentage of both
  --title TEXT sets the chart title (default: the stored title the desktop program uses).
  chart-failures and chart-sections write OUT with the extension ".png".
)";

namespace {

// Parsed arguments kept together with the picture target and the title. The title is empty when
// --title is absent, and it is passed on empty.
struct ChartArgs {
    CommandArgs args;
    ChartTarget target;
    std::optional<std::string> title;
};

// withValue is taken by value, so the common options can be appended without changing the caller's
// list.
ChartArgs chartArgs(std::string_view name, const std::vector<std::string>& args, std::vector<std::string> withValue,
                    const std::vector<std::string>& switches = {})
{
    withValue.push_back("--png");
    withValue.push_back("--title");
    ChartArgs c{CommandArgs(args, withValue, switches), {}, {}};
    // Every argument must be an option; even the output file is given through --png.
    if (!c.args.positional.empty())
        throw UsageError(std::string(name) + " takes --png OUT");
    const auto png = c.args.named.find("--png");
    if (png == c.args.named.end())
        throw UsageError(std::string(name) + " needs --png OUT");
    // Only the picture is set here; the other ChartTarget members keep their defaults.
    c.target.picture = fs::path(png->second);
    if (const auto t = c.args.named.find("--title"); t != c.args.named.end())
        c.title = utf8ToCp1252(t->second);
    return c;
}

std::optional<std::string> textOption(const CommandArgs& a, const std::string& name)
{
    // Returns the value in CP1252, or nullopt when the option is absent.
    if (const auto it = a.named.find(name); it != a.named.end())
        return utf8ToCp1252(it->second);
    return std::nullopt;
}

std::optional<OrbitParameter> parameterOption(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    if (it == a.named.end())
        return std::nullopt;
    const auto index = parseInt(it->second);
    // A non-number and an index that orbitParameterFromIndex does not accept both give the same
    // usage error; "--x 3" picks the parameter at index 3.
    const std::optional<OrbitParameter> parameter = index ? orbitParameterFromIndex(*index) : std::nullopt;
    if (!parameter)
        throw UsageError(name + " takes an orbital parameter 0 to 7");
    return parameter;
}

std::optional<double> realOption(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    if (it == a.named.end())
        return std::nullopt;
    const auto value = parseFloat(it->second);
    // A value that parses but is not finite is refused as well.
    if (!value || !std::isfinite(*value))
        throw UsageError(name + " takes a number");
    return value;
}

// A whole number of 1 or more; anything else is refused as a wrong command line.
std::optional<int> positiveOption(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    if (it == a.named.end())
        return std::nullopt;
    const auto value = parseInt(it->second);
    // The accepted range is 1 to 1000000. "0", "-2" and "1000001" are all refused with the same
    // message.
    if (!value || *value < 1 || *value > 1000000)
        throw UsageError(name + " takes a whole number of 1 or more");
    return static_cast<int>(*value);
}

void report(const CommandResult& result, CliContext& c)
{
    // Prints one line per written file; nothing is printed when the list is empty.
    for (const fs::path& file : result.written)
        c.out << "Written " << file.string() << '\n';
}

void orbitClasses(const std::vector<std::string>& args, CliContext& c)
{
    const ChartArgs a = chartArgs("chart-orbit-classes", args, {"--parameter", "--classes", "--min", "--max"});
    const OrbitChartChoice& stored = c.session.settings().orbitCharts;
    OrbitClassChartOptions options;
    // Each value falls back to its stored value on its own, so --min alone combines with the
    // stored maximum.
    options.parameter = parameterOption(a.args, "--parameter").value_or(stored.parameter);
    options.classCount = positiveOption(a.args, "--classes").value_or(stored.classCount);
    options.minimum = realOption(a.args, "--min").value_or(stored.minimum);
    options.maximum = realOption(a.args, "--max").value_or(stored.maximum);
    options.title = a.title;
    options.target = a.target;
    report(orbitClassChart(c.session, options, c.services), c);
}

void orbitXY(const std::vector<std::string>& args, CliContext& c)
{
    const ChartArgs a = chartArgs("chart-orbit-xy", args, {"--x", "--y", "--series-title"});
    const OrbitChartChoice& stored = c.session.settings().orbitCharts;
    std::optional<OrbitParameter> x = parameterOption(a.args, "--x");
    std::optional<OrbitParameter> y = parameterOption(a.args, "--y");
    // The stored x and y are themselves optional; when neither the command line nor the settings
    // supply one, the command fails.
    if (!x)
        x = stored.x;
    if (!y)
        y = stored.y;
    if (!x || !y)
        throw UsageError("chart-orbit-xy needs --x P and --y Q (no choice is stored)");
    OrbitXYChartOptions options;
    options.x = *x;
    options.y = *y;
    options.title = a.title;
    options.seriesTitle = textOption(a.args, "--series-title");
    options.target = a.target;
    report(orbitXYChart(c.session, options, c.services), c);
}

using SuccessCommand = CommandResult (*)(Session&, const SuccessChartOptions&, OutputServices&);

// Shared by the four charts that need only a title and a target; command selects the chart
// function and name is used in error messages.
void successChart(std::string_view name, SuccessCommand command, const std::vector<std::string>& args, CliContext& c)
{
    const ChartArgs a = chartArgs(name, args, {});
    // The braces build SuccessChartOptions from the title and the target, in that order.
    report(command(c.session, {a.title, a.target}, c.services), c);
}

void sectionsCommand(const std::vector<std::string>& args, CliContext& c)
{
    const ChartArgs a = chartArgs("chart-sections", args, {"--sections"});
    const std::optional<int> sections = positiveOption(a.args, "--sections");
    // --sections has no stored fallback, so it is required.
    if (!sections)
        throw UsageError("chart-sections needs --sections K");
    // The braces fill the section count, the title and the target, in that order.
    report(sectionsChart(c.session, {*sections, a.title, a.target}, c.services), c);
}

using CompareCommand = CommandResult (*)(Session&, const CompareChartOptions&, OutputServices&);

void compareChart(std::string_view name, CompareCommand command, const std::vector<std::string>& args, CliContext& c)
{
    const ChartArgs a = chartArgs(name, args, {"--name1", "--name2"}, {"--common-years", "--all-years"});
    // Both switches together are refused. With neither switch, onlyCommonYears keeps its stored
    // value.
    if (a.args.has("--common-years") && a.args.has("--all-years"))
        throw UsageError(std::string(name) + " takes --common-years or --all-years, not both");
    CompareChartOptions options;
    // Starts from a copy of the stored comparison choice; names given on the command line replace
    // the stored names, and the session settings stay unchanged.
    options.choice = c.session.settings().comparison;
    options.choice.name1 = textOption(a.args, "--name1").value_or(options.choice.name1);
    options.choice.name2 = textOption(a.args, "--name2").value_or(options.choice.name2);
    if (a.args.has("--common-years"))
        options.choice.onlyCommonYears = true;
    if (a.args.has("--all-years"))
        options.choice.onlyCommonYears = false;
    options.title = a.title;
    options.target = a.target;
    report(command(c.session, options, c.services), c);
}

} // namespace

const std::vector<CliCommand>& statisticChartCommands()
{
    // The table is static, so it is built once and the returned reference stays valid.
    static const std::vector<CliCommand> commands = {
        {"chart-orbit-classes", orbitClasses},
        {"chart-orbit-xy", orbitXY},
        {"chart-success",
         [](const auto& args, CliContext& c) { successChart("chart-success", summarizedSuccessChart, args, c); }},
        {"chart-trend", [](const auto& args, CliContext& c) { successChart("chart-trend", trendChart, args, c); }},
        {"chart-days-between",
         [](const auto& args, CliContext& c) {
             // Each lambda passes its own command name and chart function to the shared handler.
             successChart("chart-days-between", daysBetweenLaunchesChart, args, c);
         }},
        {"chart-failures",
         [](const auto& args, CliContext& c) { successChart("chart-failures", timeBetweenFailuresChart, args, c); }},
        {"chart-sections", sectionsCommand},
        {"chart-compare",
         [](const auto& args, CliContext& c) { compareChart("chart-compare", compareTwoSeriesChart, args, c); }},
        {"chart-compare-success",
         [](const auto& args, CliContext& c) { compareChart("chart-compare-success", compareSuccessChart, args, c); }},
    };
    return commands;
}

} // namespace skyledger::cli
