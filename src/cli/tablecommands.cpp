/*
 * Offers the table commands, which write the current selection, or a selection they make
 * themselves, as HTML or CSV. Every handler first runs tableArgs, which parses one shared set of
 * options and writes them into the session's run settings. It then calls its writer in the session
 * layer with an options structure. The orbit tables first replace the selection through
 * selectOrbitTable, and year-pages reads its stored page settings from the settings file before
 * the options override them.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/tablecommands.h"

#include <ostream>

namespace skyledger::cli {

const char* const kTableUsage = R"(
Tables (HTML and CSV; the current selection, or the full table when it is empty):
  table-html OUT                   the selection as one HTML table
  table-selected-html OUT --from I --to J
                                   rows I to J (1-based, as the table view numbers them)
  table-grouped-html OUT --field N [--group first-word|two-words|chars:N|none]
                                   one table per value of field N
  payloads-launcher-html OUT       one table per launch vehicle, one row per launch
  year-pages OUT --from YEAR --to YEAR [--chart-fields 15,13,14,16] [--charts]
                                   one page per year of the full table, and the index page OUT;
                                   a count table per chosen field (nation, family, model,
                                   spaceport; default as stored), with --charts each followed by
                                   its chart picture (all four when none is chosen); each
                                   page takes its year as its title
  orbit-table-html OUT [--orbit-sort CHOICE[:up]]
                                   the payloads still in orbit with their orbits
  reentered-table-html OUT [--in-orbit] [--orbit-sort CHOICE[:up]]
                                   the payloads that have reentered (or, with --in-orbit,
                                   every other one) with their orbits
  table-csv OUT                    the selection as CSV (export columns, delimiters)
  Options of these commands (default: as the desktop program stored them):
    --columns 0,1,...  export columns
    --title TEXT       the page's <title> and <h1> (default: the stored page title)
    --new-page         write the page head (else an existing page is appended to)
    --footer           write the page end  --numbered     numbered rows
    --one-entry        one row per launch  --success-stats  success statistics
)";

namespace {

// All table commands share these lists, so each accepts every option here even where it ignores
// it, such as --field on table-html.
const std::vector<std::string> kValueOptions = {"--columns", "--title",      "--from",         "--to",
                                                "--field",   "--orbit-sort", "--chart-fields", "--group"};
const std::vector<std::string> kSwitches = {"--new-page",      "--footer",   "--numbered", "--one-entry",
                                            "--success-stats", "--in-orbit", "--charts"};

// The options override what the settings file says, for this run.
CommandArgs tableArgs(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, kValueOptions, kSwitches);
    RunSettings& s = c.session.settings();
    OutputFlags& f = s.flags;
    // Switches are ORed into the stored flags, so they can turn a setting on for this run but
    // never off.
    f.numberedTable = f.numberedTable || a.has("--numbered");
    f.oneEntryPerLaunch = f.oneEntryPerLaunch || a.has("--one-entry");
    f.includeSuccessStats = f.includeSuccessStats || a.has("--success-stats");
    if (const auto columns = a.named.find("--columns"); columns != a.named.end()) {
        // A given list replaces the stored columns entirely: "--columns 0,13" leaves exactly
        // fields 0 and 13 on.
        s.columns.fill(false);
        for (FieldId id : parseFieldList(columns->second, "--columns"))
            s.columns[id] = true;
    }
    if (const auto title = a.named.find("--title"); title != a.named.end())
        s.page.title = utf8ToCp1252(title->second);
    s.page.header = s.page.header || a.has("--new-page");
    s.page.footer = s.page.footer || a.has("--footer");
    return a;
}

// Starts from the stored summary choice, replaces its field, and lets applyGroupOption apply any
// --group.
SummaryChoice groupingOption(const CommandArgs& a, FieldId field, CliContext& c)
{
    SummaryChoice choice = c.session.settings().summaryChoice;
    choice.field = field;
    applyGroupOption(a, choice);
    return choice;
}

void tableHtml(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a = tableArgs(args, c);
    TableHtmlOptions options;
    options.file = outputFile(a, "table-html");
    tableInHtml(c.session, options, c.services);
}

void selectedHtml(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a = tableArgs(args, c);
    const fs::path out = outputFile(a, "table-selected-html");
    const long from = numberOption(a, "--from");
    const long to = numberOption(a, "--to");
    // Rows are 1-based on the command line and 0-based in the options: --from 1 --to 10 becomes
    // first 0 and last 9. A from of 0, or a to below from, is refused; this check does not compare
    // to with the row count.
    if (from < 1 || to < from)
        throw UsageError("--from and --to take row numbers with 1 <= from <= to");
    TableHtmlOptions options;
    options.file = out;
    options.first = from - 1;
    options.last = to - 1;
    tableInHtml(c.session, options, c.services);
}

void groupedHtml(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a = tableArgs(args, c);
    const fs::path out = outputFile(a, "table-grouped-html");
    // The field comes from --field, and the grouping from --group laid over the stored choice.
    tableGroupedInHtml(c.session, {out, groupingOption(a, parseFieldOption(a, "--field"), c)}, c.services);
}

void payloadsHtml(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a = tableArgs(args, c);
    payloadsPerLauncher(c.session, outputFile(a, "payloads-launcher-html"), c.services);
}

// "--chart-fields" picks the count tables of the year pages from the nation (15), family (13),
// model (14) and spaceport (16) fields.
void chartFieldsOption(const CommandArgs& a, YearPageOptions& pages)
{
    const auto it = a.named.find("--chart-fields");
    if (it == a.named.end())
        return;
    // Giving the option clears all four first, so only the listed fields stay on; any id other
    // than 13 to 16 is a usage error.
    pages.nationChart = pages.familyChart = pages.modelChart = pages.spaceportChart = false;
    for (const FieldId id : parseFieldList(it->second, "--chart-fields")) {
        switch (id) {
        case FieldId::Nation: pages.nationChart = true; break;
        case FieldId::Family: pages.familyChart = true; break;
        case FieldId::Model: pages.modelChart = true; break;
        case FieldId::Spaceport: pages.spaceportChart = true; break;
        default: throw UsageError("--chart-fields takes the field ids 13, 14, 15 and 16");
        }
    }
}

void yearPages(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a = tableArgs(args, c);
    // The output path becomes the index file. The page settings are then filled from the settings
    // file before --from, --to and --chart-fields override them.
    YearPagesCommandOptions options{outputFile(a, "year-pages"), {}};
    // The years and count tables as "Complete Year Settings" stored them, unless given.
    readSettings(IniFile(c.session.folders().settingsFile()), yearPageSettingEntries(), options.pages);
    if (a.named.count("--from"))
        options.pages.startYear = static_cast<int>(numberOption(a, "--from"));
    if (a.named.count("--to"))
        options.pages.endYear = static_cast<int>(numberOption(a, "--to"));
    chartFieldsOption(a, options.pages);
    YearPageOptions& p = options.pages;
    options.pictures = a.has("--charts");
    if (options.pictures)
        picturesBesidePage(c, options.indexFile);
    // With --charts but no count table chosen, either stored or given, all four are switched on.
    if (options.pictures && !p.nationChart && !p.familyChart && !p.modelChart && !p.spaceportChart)
        p.nationChart = p.familyChart = p.modelChart = p.spaceportChart = true;
    // Notes from the writer are passed on as info messages.
    for (const std::string& note : tableInHtmlPerYear(c.session, options, c.services).notes)
        c.services.messages.info(note);
}

SortOrbitParams orbitSortOption(const CommandArgs& a)
{
    SortOrbitParams sort;
    if (const auto it = a.named.find("--orbit-sort"); it != a.named.end())
        sort = parseOrbitSort(it->second, "--orbit-sort");
    return sort;
}

// An empty reentered asks selectOrbitTable for the in-orbit table. Either way the session's
// selection is replaced before the table is written with orbitMode set.
void orbitTable(const std::vector<std::string>& args, CliContext& c, std::optional<ReentryChoice> reentered)
{
    const CommandArgs a = tableArgs(args, c);
    const fs::path out = outputFile(a, reentered ? "reentered-table-html" : "orbit-table-html");
    selectOrbitTable(c.session, reentered, orbitSortOption(a));
    TableHtmlOptions options;
    options.file = out;
    options.orbitMode = true;
    tableInHtml(c.session, options, c.services);
}

void inOrbitTable(const std::vector<std::string>& args, CliContext& c)
{
    orbitTable(args, c, std::nullopt);
}

void reenteredTable(const std::vector<std::string>& args, CliContext& c)
{
    // --in-orbit is looked up in the raw arguments, before tableArgs parses them, to pick the
    // reentry choice.
    const bool inOrbit = std::find(args.begin(), args.end(), "--in-orbit") != args.end();
    orbitTable(args, c, inOrbit ? ReentryChoice::InOrbit : ReentryChoice::Reentered);
}

void tableCsv(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a = tableArgs(args, c);
    tableInCsv(c.session, outputFile(a, "table-csv"), c.services);
}

} // namespace

const std::vector<CliCommand>& tableCommands()
{
    // orbit-table-html and reentered-table-html share orbitTable and differ only in the reentry
    // choice they pass.
    static const std::vector<CliCommand> commands = {
        {"table-html", tableHtml},
        {"table-selected-html", selectedHtml},
        {"table-grouped-html", groupedHtml},
        {"payloads-launcher-html", payloadsHtml},
        {"year-pages", yearPages},
        {"orbit-table-html", inOrbitTable},
        {"reentered-table-html", reenteredTable},
        {"table-csv", tableCsv},
    };
    return commands;
}

} // namespace skyledger::cli
