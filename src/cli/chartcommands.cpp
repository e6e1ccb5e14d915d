#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/chartcommands.h"
#include "render/qtchartsink.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <ostream>

namespace skyledger::cli {

const char* const kChartUsage = R"(
Charts as PNG pictures (the current selection, or the full table when it is empty):
  chart-year --png OUT [--kind K]          successes and failures per year, with the
                                           multi-year average (K: 0 area, 1 bar, 2 line)
  chart-payloads-year --png OUT [--kind K] payloads per launch by year (K 0..2)
  chart-month --png OUT [--kind K]         per month (K 0..3, 3 = pie)
  chart-dayinmonth --png OUT [--kind K]    per day of the month (K 0..3)
  chart-dayinyear --png OUT [--kind K]     per day of the year (K 0..3)
  chart-weekday --png OUT [--kind K] [--gmt H]
                                           per day of the week (K 0..3)
  --title TEXT sets the chart title (default: the stored "Title for Date Summary").
  Size, colours and fonts are the chart settings stored by the desktop program.
)";

namespace {

// Qt must be gone before the program's static objects are: runCli ends it.
std::unique_ptr<QApplication> g_app;
std::unique_ptr<QtChartSink> g_sink;

// The platform's start-up notes (runtime folder, missing plugins) are no news on a terminal.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

ChartSink& offscreenPngSink()
{
    // Charts are drawn with Qt; the command line needs no display for that.
    static int argc = 1;
    static char name[] = "skyledger-cli";
    static char* argv[] = {name, nullptr};
    if (!g_app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("SKYLEDGER_QT_MESSAGES"))
            qInstallMessageHandler(quietMessages);
        g_app = std::make_unique<QApplication>(argc, argv);
        g_sink = std::make_unique<QtChartSink>();
    }
    return *g_sink;
}

void endOffscreenCharts()
{
    g_sink.reset();
    g_app.reset();
}

namespace {

struct DateChartCommand {
    std::string_view name;
    DateChart chart;
};

constexpr DateChartCommand kDateCharts[] = {
    {"chart-year", DateChart::Year},           {"chart-payloads-year", DateChart::PayloadsByYear},
    {"chart-month", DateChart::Month},         {"chart-dayinmonth", DateChart::DayInMonth},
    {"chart-dayinyear", DateChart::DayInYear}, {"chart-weekday", DateChart::DayInWeek},
};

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
        options.kind = static_cast<int>(numberOption(a, "--kind"));
    if (const auto gmt = a.named.find("--gmt"); gmt != a.named.end()) {
        const auto value = parseFloat(gmt->second);
        if (!value)
            throw UsageError("--gmt takes a number of hours");
        options.hoursToGmt = *value;
    }
    if (const auto t = a.named.find("--title"); t != a.named.end())
        options.title = utf8ToCp1252(t->second);
    options.picture = fs::path(png->second);
    dateChart(c.session, options, c.services);
    c.out << "Written " << png->second << '\n';
}

} // namespace

const std::vector<CliCommand>& chartCommands()
{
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
