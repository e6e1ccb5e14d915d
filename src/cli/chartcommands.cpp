/*
 * Registers the date-chart commands of the command line and loads the PNG renderer they draw with.
 * Each command in kDateCharts turns its --png, --kind, --gmt and --title options into
 * DateChartOptions and prints every file that dateChart wrote. The renderer is a shared module
 * opened with dlopen on the first call to offscreenPngSink and kept in g_module for the rest of
 * the process. endOffscreenCharts calls the module's end function, so it belongs after the last
 * picture.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "cli/chartpngmodule.h"
#include "session/chartcommands.h"

#include <dlfcn.h>

#include <cstdlib>
#include <ostream>

namespace skyledger::cli {

const char* const kChartUsage = R"(
Charts as PNG pictures (the current selection, or the full table when it is empty):
  chart-year --png OUT [--kind K]          successes and failures per year, with the
                                           multi-year average (K: 0 area, 1 bars, 2 lines)
  chart-payloads-year --png OUT [--kind K] payloads per launch by year (K 0..2)
  chart-month --png OUT [--kind K]         per month (K 0..3, 3 = pie)
  chart-dayinmonth --png OUT [--kind K]    per day of the month (K 0..3)
  chart-dayinyear --png OUT [--kind K]     per day of the year (K 0..3)
  chart-weekday --png OUT [--kind K] [--gmt H]
                                           per day of the week (K 0..3) in local time =
                                           UTC - H hours; H as for summary-weekday-html
  The kind is bars (1) unless --kind is given.
  --title TEXT sets the chart title (default: the stored "Title for Date Summary").
  Size, colours and fonts are the chart settings stored by the desktop program.
)";

namespace {

// The renderer lives in a module beside the program (or where SKYLEDGER_CHART_MODULE says), loaded
// on the first picture; a missing module fails that command only.
struct PngModule {
    // handle stays null until a module has loaded and exported both entry points; sink and end are
    // those two symbols.
    void* handle = nullptr;
    ChartSink* (*sink)() = nullptr;
    void (*end)() = nullptr;
};
PngModule g_module;

// A non-empty SKYLEDGER_CHART_MODULE is the only candidate. Otherwise the candidates are the
// folder of the running executable, read from /proc/self/exe, and then the build-time module
// folder when one is defined. A link that cannot be read just drops its candidate.
std::vector<fs::path> moduleCandidates()
{
    std::vector<fs::path> candidates;
    if (const char* given = std::getenv("SKYLEDGER_CHART_MODULE"); given && *given)
        return {fs::path(given)};
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        candidates.push_back(self.parent_path() / kChartPngModuleName);
#ifdef SKYLEDGER_CHART_MODULE_DIR
    candidates.push_back(fs::path(SKYLEDGER_CHART_MODULE_DIR) / kChartPngModuleName);
#endif
    return candidates;
}

} // namespace

// Tries the candidates in order and keeps the first that loads and exports both skyledgerPngSink
// and skyledgerEndPngSink. The thrown Error carries the reason of the last candidate that failed,
// or "not found" when no candidate existed. Once a module is held, later calls skip the search and
// ask it for the sink again.
ChartSink& offscreenPngSink()
{
    if (!g_module.handle) {
        std::string why = std::string("the chart module ") + kChartPngModuleName + " was not found";
        for (const fs::path& candidate : moduleCandidates()) {
            std::error_code ec;
            if (!fs::exists(candidate, ec))
                continue;
            // RTLD_NOW resolves every symbol at load, so a module with unresolved references fails
            // here rather than while drawing; RTLD_LOCAL keeps its symbols out of the global
            // scope.
            void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                const char* error = ::dlerror();
                // dlerror may return null, in which case a reason is built from the path.
                why = error ? error : candidate.string() + " cannot be loaded";
                continue;
            }
            auto sink = reinterpret_cast<ChartSink* (*)()>(::dlsym(handle, "skyledgerPngSink"));
            auto end = reinterpret_cast<void (*)()>(::dlsym(handle, "skyledgerEndPngSink"));
            // A library that lacks either entry point is closed, and the search moves to the next
            // candidate.
            if (!sink || !end) {
                ::dlclose(handle);
                why = candidate.string() + " is no chart module";
                continue;
            }
            g_module = {handle, sink, end};
            break;
        }
        if (!g_module.handle)
            throw Error("Cannot draw charts: " + why);
    }
    return *g_module.sink();
}

// Does nothing when no module was loaded, since end is still null then.
void endOffscreenCharts()
{
    // Qt ends here; the module stays mapped until the process ends, as Qt's own plugins do.
    if (g_module.end)
        g_module.end();
}

namespace {

struct DateChartCommand {
    std::string_view name;
    DateChart chart;
};

// One command per entry, each named for the chart it draws.
constexpr DateChartCommand kDateCharts[] = {
    {"chart-year", DateChart::Year},           {"chart-payloads-year", DateChart::PayloadsByYear},
    {"chart-month", DateChart::Month},         {"chart-dayinmonth", DateChart::DayInMonth},
    {"chart-dayinyear", DateChart::DayInYear}, {"chart-weekday", DateChart::DayInWeek},
};

// Positional arguments are refused and --png is required. --kind and --gmt are converted only when
// given, so DateChartOptions keeps its defaults otherwise; --kind is read with the command's
// chart. The title is converted from UTF-8 to CP1252.
void dateChartCommand(const DateChartCommand& command, const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--png", "--kind", "--gmt", "--title"}, {});
    const std::string name(command.name);
    if (!a.positional.empty())
        throw UsageError(name + " takes --png OUT");
    const auto png = a.named.find("--png");
    if (png == a.named.end())
        throw UsageError(name + " needs --png OUT");
    DateChartOptions options;
    options.chart = command.chart;
    if (a.named.count("--kind"))
        options.kind = chartKindOption(a, "--kind", command.chart);
    if (const auto gmt = a.named.find("--gmt"); gmt != a.named.end())
        options.hoursToGmt = gmtOption(gmt->second);
    if (const auto t = a.named.find("--title"); t != a.named.end())
        options.title = utf8ToCp1252(t->second);
    options.picture = fs::path(png->second);
    for (const fs::path& written : dateChart(c.session, options, c.services).written)
        c.out << "Written " << written.string() << '\n';
}

} // namespace

const std::vector<CliCommand>& chartCommands()
{
    // Each lambda captures its kDateCharts entry by reference. This holds because the array is a
    // namespace-scope object that lives as long as the program.
    static const std::vector<CliCommand> commands = [] {
        std::vector<CliCommand> list;
        for (const DateChartCommand& d : kDateCharts)
            list.push_back(
                {d.name, [&d](const std::vector<std::string>& args, CliContext& c) { dateChartCommand(d, args, c); }});
        return list;
    }();
    return commands;
}

} // namespace skyledger::cli
