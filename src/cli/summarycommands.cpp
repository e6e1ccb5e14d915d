/*
 * Offers the date-summary commands: six HTML pages and four CSV files, each command name tied to a
 * DateChart kind by one of two tables. summaryCommands turns every table entry into a CliCommand
 * whose callback passes its own name to page or csv. Those two look the kind up again, read the
 * output file and options, and call dateSummaryInHtml or dateSummaryInCsv on the context's
 * session.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/chartcommands.h"

#include <ostream>

namespace skyledger::cli {

const char* const kSummaryUsage = R"(
Summaries by date (the current selection, or the full table when it is empty):
  summary-year-html OUT            launches, successes and averages per year
  payloads-year-html OUT           payloads and launches per year
  summary-month-html OUT           per month
  summary-day-html OUT             per day of the month
  summary-dayinyear-html OUT       per day of the year
  summary-weekday-html OUT [--gmt H]
                                   per day of the week in local time = UTC - H hours
                                   (default 0); H is a number or a place name: "French
                                   Guyana", "USA - CCAF", "USA-VAFB", "USA-Hawaii", "Japan,
                                   Woomera, Korea", "China", "Russia", "India", "Iran"
  summary-year-csv OUT [--cumulated]
  summary-month-csv OUT | summary-day-csv OUT | summary-dayinyear-csv OUT
  Options of the HTML summaries:
    --title TEXT       the heading <h2> above the table and the title of its chart
                       (default: the stored "Title for Date Summary")
    --page-title TEXT  the page's <title> and <h1> (default: the stored page title)
    --charts           draw the chart picture beside the page and link it
    --chart-kind K     its kind: 0 area, 1 bars, 2 lines, 3 pie (not on the year pages);
                       default area, bars on the day-of-year page
    --new-page         write the page head (else an existing page is appended to)
    --footer           write the page end
    --success-stats    success statistics
)";

namespace {

// Ties a command name to the chart kind its summary is computed for.
struct DateCommand {
    std::string_view name;
    DateChart kind;
};

// The weekday and payloads pages have no CSV counterpart in kCsvs.
constexpr DateCommand kPages[] = {
    {"summary-year-html", DateChart::Year},           {"payloads-year-html", DateChart::PayloadsByYear},
    {"summary-month-html", DateChart::Month},         {"summary-day-html", DateChart::DayInMonth},
    {"summary-dayinyear-html", DateChart::DayInYear}, {"summary-weekday-html", DateChart::DayInWeek},
};

constexpr DateCommand kCsvs[] = {
    {"summary-year-csv", DateChart::Year},
    {"summary-month-csv", DateChart::Month},
    {"summary-day-csv", DateChart::DayInMonth},
    {"summary-dayinyear-csv", DateChart::DayInYear},
};

// Linear lookup by name; the throw is reached only for a name missing from the table passed in.
template <std::size_t N> DateChart kindOf(const DateCommand (&commands)[N], std::string_view name)
{
    for (const DateCommand& c : commands)
        if (c.name == name)
            return c.kind;
    throw UsageError("Unknown command " + std::string(name));
}

void page(std::string_view name, const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--gmt", "--title", "--page-title", "--chart-kind"},
                        {"--charts", "--new-page", "--footer", "--success-stats"});
    DateSummaryOptions options;
    options.file = outputFile(a, name);
    options.page = kindOf(kPages, name);
    RunSettings& s = c.session.settings();
    // These switches only ever set settings to true, so a true value from the settings stays on;
    // the ORs with header and footer below work the same way.
    if (a.has("--success-stats"))
        s.flags.includeSuccessStats = true;
    // Titles are converted from UTF-8 to CP1252 before they replace the stored ones.
    if (const auto title = a.named.find("--title"); title != a.named.end())
        s.titles.dateTitle = utf8ToCp1252(title->second);
    if (const auto title = a.named.find("--page-title"); title != a.named.end())
        s.page.title = utf8ToCp1252(title->second);
    s.page.header = s.page.header || a.has("--new-page");
    s.page.footer = s.page.footer || a.has("--footer");
    options.saveCharts = a.has("--charts");
    if (a.has("--charts"))
        picturesBesidePage(c, options.file);
    // --chart-kind is read only together with --charts and is otherwise ignored. chartKindOption
    // also receives the page kind.
    if (a.has("--charts") && a.named.count("--chart-kind"))
        options.chartKind = chartKindOption(a, "--chart-kind", options.page);
    if (const auto gmt = a.named.find("--gmt"); gmt != a.named.end())
        options.hoursToGmt = gmtOption(gmt->second);
    dateSummaryInHtml(c.session, options, c.services);
}

void csv(std::string_view name, const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {}, {"--cumulated"});
    const DateSummaryCsvOptions options{outputFile(a, name), kindOf(kCsvs, name), a.has("--cumulated")};
    // Every file that dateSummaryInCsv reports as written is listed on the output stream, one line
    // each.
    for (const fs::path& written : dateSummaryInCsv(c.session, options, c.services).written)
        c.out << "Written " << written.string() << '\n';
}

} // namespace

const std::vector<CliCommand>& summaryCommands()
{
    // Built once, on the first call. Each lambda captures the string_view name, which points at a
    // string literal in the constexpr tables and so stays valid for the life of the program.
    static const std::vector<CliCommand> commands = [] {
        std::vector<CliCommand> list;
        for (const DateCommand& p : kPages)
            list.push_back({p.name, [name = p.name](const std::vector<std::string>& args, CliContext& c) {
                                page(name, args, c);
                            }});
        for (const DateCommand& f : kCsvs)
            list.push_back(
                {f.name, [name = f.name](const std::vector<std::string>& args, CliContext& c) { csv(name, args, c); }});
        return list;
    }();
    return commands;
}

} // namespace skyledger::cli
