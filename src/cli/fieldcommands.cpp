/*
 * Provides three kinds of commands for summaries by field: HTML pages, CSV files and PNG charts.
 * Each kind has a constant table mapping command names to an enum, and fieldCommands turns each
 * entry into a command. Every handler parses its arguments with the shared value and row options,
 * and builds the SummaryChoice with choiceOption. Its option overrides go into the session's run
 * settings. It then calls fieldSummaryInHtml, fieldSummaryInCsv or fieldChart, and the CSV and
 * chart commands print each file written.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/fieldcommands.h"

#include <ostream>

namespace skyledger::cli {

const char* const kFieldUsage = R"(
Summaries by field (the current selection, or the full table when it is empty; N is a field id):
  summary-field-html OUT --field N       launches, success runs and usage period per value
  payloads-field-html OUT --field N      payloads, launches and payloads per launch per value
  summary-year-field-html OUT --field N  payloads (and successes) per value and year
  summary-field-csv OUT --field N        the summary by field as CSV
  summary-year-field-csv OUT --field N   the summary by year and field as CSV
  Values and rows: --group first-word|two-words|chars:N|none (default first-word),
  --sort name|launches|series|failures|percent (default name), --newest (count from the
  newest), --max N and --min N (entries per row; default no limit). By year and field:
  --no-success-row, --minimum N (values with at most N entries are merged), --others TEXT
  (their label). The pages take --success-stats, --new-page, --footer and --charts (draw
  and link the pictures) as the date summaries do; the summary by field and the payloads
  page are always whole pages. --title TEXT sets the heading <h2> above the table (default:
  the stored "Title for Field Summary", by year and field "Title for Field + Date
  Summary"), --page-title TEXT the page's <title> and <h1>.
Field charts as PNG pictures (with the same value and row options):
  chart-field --png OUT --field N [--kind pie|bars] [--success-stats]
                                         launches per value (bars: successes and failures
                                         with --success-stats or the stored setting)
  chart-field-date --png OUT --field N --kind K
                                         values over the years; K: 0 area, 1 area percentage,
                                         2 bars, 3 stacked bars, 4 bars percentage, 5 lines,
                                         6 stacked lines
  chart-payloads-field --png OUT --field N
                                         payloads per launch per value
  chart-success-fields --png OUT --field N
                                         success share of the launches per value
  chart-two-dim --png OUT --row-field N --column-field M [--kind line|bars]
                                         the values of field M counted per value of field N
  --title TEXT sets the chart title (default: the stored title of the chart's kind).
)";

namespace {

// Every command of this file accepts these, even where an option has no effect for that command.
const std::vector<std::string> kRowValueOptions = {"--field", "--group",   "--sort",   "--max",
                                                   "--min",   "--minimum", "--others", "--title"};
const std::vector<std::string> kPageValueOptions = {"--page-title"};
const std::vector<std::string> kRowSwitches = {"--newest", "--no-success-row", "--success-stats"};

// a is taken by value so the shared option lists stay unchanged.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Returns -1 when the option is absent, meaning no limit; 0 is accepted as a count.
long limitOption(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    return it == a.named.end() ? -1 : countOption(it->second, name);
}

int sortOption(const CommandArgs& a)
{
    const auto it = a.named.find("--sort");
    if (it == a.named.end())
        return 0;
    // The position in this list is the sort code: "failures" gives 3, and a missing --sort gives
    // 0, by name.
    const std::string_view names[] = {"name", "launches", "series", "failures", "percent"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (it->second == names[i])
            return static_cast<int>(i);
    throw UsageError("--sort takes name, launches, series, failures or percent");
}

// The summary choice of the command line: the field, and the value and row options over the
// defaults (first word, by name, no limits).
SummaryChoice choiceOption(const CommandArgs& a, const std::string& fieldOption = "--field")
{
    SummaryChoice choice;
    // parseFieldOption throws when the option is missing, so every command here needs --field, or
    // --row-field for the two-dimensional chart.
    choice.field = parseFieldOption(a, fieldOption);
    applyGroupOption(a, choice);
    choice.sortOrder = sortOption(a);
    choice.countFromNewest = a.has("--newest");
    choice.noSuccessRow = a.has("--no-success-row");
    choice.maxRows = static_cast<int>(limitOption(a, "--max"));
    choice.minRows = static_cast<int>(limitOption(a, "--min"));
    return choice;
}

// The options that change the run's settings for this command.
void applySettings(const CommandArgs& a, CliContext& c)
{
    RunSettings& s = c.session.settings();
    // These switches only turn settings on. A setting stored as on stays on without the switch.
    if (a.has("--success-stats"))
        s.flags.includeSuccessStats = true;
    if (a.named.count("--minimum"))
        s.titles.minimumEntries = static_cast<int>(countOption(a.named.at("--minimum"), "--minimum"));
    if (const auto others = a.named.find("--others"); others != a.named.end())
        s.titles.othersLabel = utf8ToCp1252(others->second);
    // The same holds here: a stored header or footer stays, and the switch can only add it.
    s.page.header = s.page.header || a.has("--new-page");
    s.page.footer = s.page.footer || a.has("--footer");
}

struct PageCommand {
    std::string_view name;
    FieldPage page;
};
// These arrays live for the whole program, so the references that fieldCommands captures into the
// lambdas stay valid.
constexpr PageCommand kPages[] = {
    {"summary-field-html", FieldPage::Summary},
    {"payloads-field-html", FieldPage::PayloadsPerField},
    {"summary-year-field-html", FieldPage::YearAndField},
};

void page(const PageCommand& command, const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, joined(kRowValueOptions, kPageValueOptions),
                        joined(kRowSwitches, {"--new-page", "--footer", "--charts"}));
    FieldSummaryOptions options;
    options.file = outputFile(a, command.name);
    options.page = command.page;
    options.choice = choiceOption(a);
    applySettings(a, c);
    if (const auto title = a.named.find("--title"); title != a.named.end()) {
        // The by-year-and-field page takes its heading from fieldDateTitle, and the other two
        // pages take it from fieldTitle.
        std::string& target = command.page == FieldPage::YearAndField ? c.session.settings().titles.fieldDateTitle
                                                                      : c.session.settings().titles.fieldTitle;
        target = utf8ToCp1252(title->second);
    }
    if (const auto title = a.named.find("--page-title"); title != a.named.end())
        c.session.settings().page.title = utf8ToCp1252(title->second);
    // Pictures are made only with --charts. picturesBesidePage then puts them beside the page
    // unless the settings file names a chart folder.
    options.saveCharts = a.has("--charts");
    if (options.saveCharts)
        picturesBesidePage(c, options.file);
    fieldSummaryInHtml(c.session, options, c.services);
}

struct CsvCommand {
    std::string_view name;
    FieldCsv kind;
};
constexpr CsvCommand kCsvs[] = {
    {"summary-field-csv", FieldCsv::Summary},
    {"summary-year-field-csv", FieldCsv::YearAndField},
};

void csv(const CsvCommand& command, const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, kRowValueOptions, kRowSwitches);
    // The braces fill the fields in order: the output file, then the CSV kind, then the choice.
    const FieldSummaryCsvOptions options{outputFile(a, command.name), command.kind, choiceOption(a)};
    applySettings(a, c);
    for (const fs::path& written : fieldSummaryInCsv(c.session, options, c.services).written)
        c.out << "Written " << written.string() << '\n';
}

struct ChartCommand {
    std::string_view name;
    FieldChart chart;
};
constexpr ChartCommand kCharts[] = {
    {"chart-field", FieldChart::ByField},
    {"chart-field-date", FieldChart::ByFieldAndDate},
    {"chart-payloads-field", FieldChart::PayloadsPerField},
    {"chart-success-fields", FieldChart::SuccessOverFields},
    {"chart-two-dim", FieldChart::TwoDimensional},
};

// "--kind" as a name of `names` (its index) or as a number.
int kindOption(const CommandArgs& a, std::initializer_list<std::string_view> names, int def, int last)
{
    // Names are checked first and their position is returned; otherwise a number from 0 to last is
    // accepted. For chart-field, "pie" gives 0 and "bars" or "1" gives 1, and a missing --kind
    // gives 1. "2" throws "--kind takes pie, bars, 0 to 1".
    const auto it = a.named.find("--kind");
    if (it == a.named.end())
        return def;
    int index = 0;
    for (const std::string_view n : names) {
        if (it->second == n)
            return index;
        ++index;
    }
    const auto number = parseInt(it->second);
    if (!number || *number < 0 || *number > last) {
        std::string expected;
        for (const std::string_view n : names)
            expected += std::string(n) + ", ";
        throw UsageError("--kind takes " + expected + "0 to " + std::to_string(last));
    }
    return static_cast<int>(*number);
}

void chart(const ChartCommand& command, const std::vector<std::string>& args, CliContext& c)
{
    const std::string name(command.name);
    const CommandArgs a(args, joined(kRowValueOptions, {"--png", "--kind", "--row-field", "--column-field"}),
                        kRowSwitches);
    // Chart commands take no positional argument; the picture path comes only from --png.
    if (!a.positional.empty())
        throw UsageError(name + " takes --png OUT");
    const auto png = a.named.find("--png");
    if (png == a.named.end())
        throw UsageError(name + " needs --png OUT");
    FieldChartOptions options;
    options.chart = command.chart;
    switch (command.chart) {
    case FieldChart::ByField: options.kind = kindOption(a, {"pie", "bars"}, 1, 1); break;
    case FieldChart::ByFieldAndDate:
        // --kind is required here, and with no names only the numbers 0 to 6 are accepted.
        if (!a.named.count("--kind"))
            throw UsageError(name + " needs --kind 0..6");
        options.kind = kindOption(a, {}, 0, 6);
        break;
    case FieldChart::TwoDimensional: options.kind = kindOption(a, {"line", "bars"}, 0, 1); break;
    // The other charts accept --kind in their arguments but never read it.
    default: break;
    }
    if (command.chart == FieldChart::TwoDimensional) {
        // The two-dimensional chart takes its rows from --row-field, so it needs no --field.
        options.choice = choiceOption(a, "--row-field");
        options.columnField = parseFieldOption(a, "--column-field");
    } else {
        options.choice = choiceOption(a);
    }
    applySettings(a, c);
    if (const auto t = a.named.find("--title"); t != a.named.end())
        options.title = utf8ToCp1252(t->second);
    options.picture = fs::path(png->second);
    for (const fs::path& written : fieldChart(c.session, options, c.services).written)
        c.out << "Written " << written.string() << '\n';
}

} // namespace

const std::vector<CliCommand>& fieldCommands()
{
    static const std::vector<CliCommand> commands = [] {
        std::vector<CliCommand> list;
        for (const PageCommand& p : kPages)
            list.push_back({p.name, [&p](const std::vector<std::string>& args, CliContext& c) { page(p, args, c); }});
        for (const CsvCommand& f : kCsvs)
            list.push_back({f.name, [&f](const std::vector<std::string>& args, CliContext& c) { csv(f, args, c); }});
        for (const ChartCommand& k : kCharts)
            list.push_back({k.name, [&k](const std::vector<std::string>& args, CliContext& c) { chart(k, args, c); }});
        return list;
    }();
    return commands;
}

} // namespace skyledger::cli
