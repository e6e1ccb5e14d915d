/*
 * Implements the commands that write statistics pages as HTML. Each handler parses its options and
 * first applies the page switches to the session's run settings through applyPageOptions. It then
 * fills an options struct, using helpers for the output file, the field and the grouping, and
 * calls the matching session function; report prints each file that was written. Some handlers
 * write into the session's stored settings before the call, such as the columns, the minimum
 * entries and the others label, so the page function sees those values. statisticsCommands maps
 * the command names to the handlers.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/statisticscommands.h"

#include <cmath>
#include <ostream>

namespace skyledger::cli {

const char* const kStatisticsUsage = R"(
Statistics pages (the current selection, or the full table when it is empty; --new-page,
--footer as for the tables, otherwise the stored page settings):
  date-stats-html OUT [--title T] key figures by date (default title: the launch tables' title);
                                  leaves the selection sorted by date
  complete-html OUT --field N [--group first-word|two-words|chars:N|none]
          [--sections year,month,day,dayinyear,weekday,year-field,field,payloads-year,payloads-field]
          [--pictures success,trend,days,xy] [--columns 0,1,...]
                                  the grouped tables, then the chosen summaries and pictures in
                                  one page (defaults: the stored "Options for HTML Complete");
                                  the pictures go beside the page without a chart folder
  minmax-html OUT --field N [--group G] [--sort name|max|average|sum] [--minimum N] [--others T]
                                  smallest, largest, summed and average yearly count per value
  two-dim-html OUT --row-field N --column-field M [--group G] [--charts]
                                  records per row value and column value, with the row sums
  orbit-classes-html OUT [--parameter P] [--classes N] [--min X --max Y] [--charts]
                                  records with a known orbit per class (parameters as for
                                  chart-orbit-classes)
  sections-html OUT --sections K [--charts]
                                  successes and failures in K sections of equal length
  failures-html OUT [--charts]    days and records between failures (selection sorted by date)
  --charts draws the page's chart picture beside the page (OUT with ".png" for the last two).
)";

namespace {

void report(const CommandResult& result, CliContext& c)
{
    // Prints one line per written file; nothing is printed when the list is empty.
    for (const fs::path& file : result.written)
        c.out << "Written " << file.string() << '\n';
}

// Switches only turn settings on; a stored header, footer or success-statistics flag stays on. The
// changes go into the session's settings, not into a copy.
void applyPageOptions(const CommandArgs& a, CliContext& c)
{
    RunSettings& s = c.session.settings();
    s.page.header = s.page.header || a.has("--new-page");
    s.page.footer = s.page.footer || a.has("--footer");
    if (a.has("--success-stats"))
        s.flags.includeSuccessStats = true;
}

// a is taken by value and b is appended to it, so a shared list such as kPageSwitches stays
// unchanged.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Switches accepted by every page command; the commands that draw charts add --charts through
// with.
const std::vector<std::string> kPageSwitches = {"--new-page", "--footer", "--success-stats"};

std::optional<int> positive(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    if (it == a.named.end())
        return std::nullopt;
    const auto value = parseInt(it->second);
    // The accepted range is 1 to 1000000; "0" and "-2" are refused with the same message as values
    // that do not parse.
    if (!value || *value < 1 || *value > 1000000)
        throw UsageError(name + " takes a whole number of 1 or more");
    return static_cast<int>(*value);
}

std::optional<double> real(const CommandArgs& a, const std::string& name)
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

// "a,b,c" of `names` into flags by position; UsageError for anything else.
template <std::size_t N>
std::array<bool, N> listOption(const std::string& text, const std::array<std::string_view, N>& names,
                               const std::string& option)
{
    // Empty text sets no flag, so an empty list turns every item off.
    std::array<bool, N> flags{};
    std::size_t start = 0;
    // The loop runs while start <= size, so a trailing comma gives one last empty item. Empty
    // items are skipped: "year,,day" sets only year and day.
    while (start <= text.size()) {
        // Without a further comma, find yields npos and min clamps it to the end. start then
        // passes the size, and the loop ends after this item.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = std::string_view(text).substr(start, comma - start);
        const auto it = std::find(names.begin(), names.end(), item);
        if (it == names.end() && !item.empty()) {
            std::string all;
            // The error message lists every accepted name, comma-separated.
            for (const std::string_view n : names)
                all += (all.empty() ? "" : ",") + std::string(n);
            throw UsageError(option + " takes items of " + all);
        }
        if (it != names.end())
            flags[static_cast<std::size_t>(it - names.begin())] = true;
        start = comma + 1;
    }
    return flags;
}

// The position of each name is the index of its flag in the array that listOption returns.
constexpr std::array<std::string_view, kCompleteSectionCount> kSectionNames = {
    "year", "month", "day", "dayinyear", "weekday", "year-field", "field", "payloads-year", "payloads-field"};
constexpr std::array<std::string_view, kCompletePictureCount> kPictureNames = {"success", "trend", "days", "xy"};

void dateStats(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--title"}, kPageSwitches);
    applyPageOptions(a, c);
    DateStatisticsOptions options;
    options.file = outputFile(a, "date-stats-html");
    if (const auto t = a.named.find("--title"); t != a.named.end())
        options.title = utf8ToCp1252(t->second);
    report(dateStatisticsInHtml(c.session, options, c.services), c);
}

void complete(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--field", "--group", "--sections", "--pictures", "--columns"}, kPageSwitches);
    applyPageOptions(a, c);
    // --columns replaces the stored column choice in the session settings: all columns are
    // cleared, then only the listed ones are set.
    if (const auto columns = a.named.find("--columns"); columns != a.named.end()) {
        RunSettings& s = c.session.settings();
        s.columns.fill(false);
        for (const FieldId id : parseFieldList(columns->second, "--columns"))
            s.columns[id] = true;
    }
    CompleteReportOptions options;
    options.file = outputFile(a, "complete-html");
    options.choice.field = parseFieldOption(a, "--field");
    applyGroupOption(a, options.choice);
    // Starts from the stored complete-page settings. --sections and --pictures each replace their
    // whole set, so "--sections year" turns every other section off.
    options.sections = c.session.settings().complete;
    if (const auto s = a.named.find("--sections"); s != a.named.end())
        options.sections.sections = listOption(s->second, kSectionNames, "--sections");
    if (const auto p = a.named.find("--pictures"); p != a.named.end())
        options.sections.pictures = listOption(p->second, kPictureNames, "--pictures");
    // complete always places the pictures beside the page, without the --charts switch that the
    // other pages need.
    picturesBesidePage(c, options.file);
    report(completeInHtml(c.session, options, c.services), c);
}

void minMax(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--field", "--group", "--sort", "--minimum", "--others"}, kPageSwitches);
    applyPageOptions(a, c);
    MinMaxOptions options;
    options.file = outputFile(a, "minmax-html");
    options.choice.field = parseFieldOption(a, "--field");
    applyGroupOption(a, options.choice);
    if (const auto s = a.named.find("--sort"); s != a.named.end()) {
        const std::array<std::string_view, 4> names = {"name", "max", "average", "sum"};
        const auto it = std::find(names.begin(), names.end(), s->second);
        if (it == names.end())
            throw UsageError("--sort takes name, max, average or sum");
        // sortOrder is the word's position: name 0, max 1, average 2, sum 3.
        options.choice.sortOrder = static_cast<int>(it - names.begin());
    }
    RunSettings& settings = c.session.settings();
    // --minimum and --others change the session's stored title settings rather than the options
    // struct, so the change stays in the settings after the command.
    if (a.named.count("--minimum"))
        settings.titles.minimumEntries = static_cast<int>(countOption(a.named.at("--minimum"), "--minimum"));
    if (const auto others = a.named.find("--others"); others != a.named.end())
        settings.titles.othersLabel = utf8ToCp1252(others->second);
    report(minMaxInHtml(c.session, options, c.services), c);
}

void twoDim(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--row-field", "--column-field", "--group"}, with(kPageSwitches, {"--charts"}));
    applyPageOptions(a, c);
    TwoDimensionalOptions options;
    options.file = outputFile(a, "two-dim-html");
    options.rows.field = parseFieldOption(a, "--row-field");
    applyGroupOption(a, options.rows);
    options.columnField = parseFieldOption(a, "--column-field");
    options.saveCharts = a.has("--charts");
    // saveCharts is always set just above, so dereferencing it here reads the --charts switch;
    // pictures go beside the page only when it is given.
    if (*options.saveCharts)
        picturesBesidePage(c, options.file);
    report(twoDimensionalInHtml(c.session, options, c.services), c);
}

void orbitClasses(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--parameter", "--classes", "--min", "--max"}, with(kPageSwitches, {"--charts"}));
    applyPageOptions(a, c);
    const OrbitChartChoice& stored = c.session.settings().orbitCharts;
    OrbitClassesPageOptions options;
    options.file = outputFile(a, "orbit-classes-html");
    // The stored parameter is the default. A given --parameter must parse and be accepted by
    // orbitParameterFromIndex, otherwise the command fails.
    options.parameter = stored.parameter;
    if (const auto p = a.named.find("--parameter"); p != a.named.end()) {
        const auto index = parseInt(p->second);
        const std::optional<OrbitParameter> parameter = index ? orbitParameterFromIndex(*index) : std::nullopt;
        if (!parameter)
            throw UsageError("--parameter takes an orbital parameter 0 to 7");
        options.parameter = *parameter;
    }
    // Each value falls back to its stored value on its own, so --max alone combines with the
    // stored minimum.
    options.classCount = positive(a, "--classes").value_or(stored.classCount);
    options.minimum = real(a, "--min").value_or(stored.minimum);
    options.maximum = real(a, "--max").value_or(stored.maximum);
    options.saveCharts = a.has("--charts");
    if (*options.saveCharts)
        picturesBesidePage(c, options.file);
    report(orbitClassesInHtml(c.session, options, c.services), c);
}

ChartAfterPage chartOption(const CommandArgs& a)
{
    // The command line has no chart window: without --charts no chart at all.
    return a.has("--charts") ? ChartAfterPage::Save : ChartAfterPage::None;
}

void sections(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--sections"}, with(kPageSwitches, {"--charts"}));
    applyPageOptions(a, c);
    const std::optional<int> count = positive(a, "--sections");
    // --sections has no stored fallback, so it is required.
    if (!count)
        throw UsageError("sections-html needs --sections K");
    // The braces fill the output file, the section count and the chart choice, in that order.
    report(sectionStatistics(c.session, {outputFile(a, "sections-html"), *count, chartOption(a)}, c.services), c);
}

void failures(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {}, with(kPageSwitches, {"--charts"}));
    applyPageOptions(a, c);
    // The braces fill the output file and the chart choice, in that order.
    report(timeBetweenFailures(c.session, {outputFile(a, "failures-html"), chartOption(a)}, c.services), c);
}

} // namespace

const std::vector<CliCommand>& statisticsCommands()
{
    // The table is static, so it is built once and the returned reference stays valid.
    static const std::vector<CliCommand> commands = {
        {"date-stats-html", dateStats}, {"complete-html", complete},          {"minmax-html", minMax},
        {"two-dim-html", twoDim},       {"orbit-classes-html", orbitClasses}, {"sections-html", sections},
        {"failures-html", failures},
    };
    return commands;
}

} // namespace skyledger::cli
