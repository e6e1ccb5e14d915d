/*
 * Runs the HTML and CSV table commands. Instead of a name-to-handler table, runOutputCommand is
 * called with the command name and returns false for names it does not handle. contextFor folds
 * the command-line switches into the session flags and the context's report settings, then builds
 * the ReportContext that every writer receives. The chosen branch writes the output selection,
 * except year-pages, which writes the full table.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "report/csvwriter.h"
#include "report/launchtable.h"
#include "report/yearpages.h"
#include "summary/fieldgroup.h"

#include <ostream>

namespace skyledger::cli {

const char* const kOutputUsage = R"(
Tables (HTML and CSV; the current selection, or the full table when it is empty):
  table-html OUT                   the selection as one HTML table
  table-selected-html OUT --from I --to J
                                   rows I to J (1-based, as the table view numbers them)
  table-grouped-html OUT --field N [--group first-word|two-words|chars:N|none]
                                   one table per value of field N
  year-pages OUT --from YEAR --to YEAR
                                   one page per year of the full table, and the index page OUT
  table-csv OUT                    the selection as CSV (export columns, delimiters)
  Options of these commands (default: as the desktop program stored them):
    --columns 0,1,...  export columns      --title TEXT   page title
    --new-page         write the page head (else an existing page is appended to)
    --footer           write the page end  --numbered     numbered rows
    --one-entry        one row per launch  --success-stats  success statistics
)";

namespace {

// One option list is shared by all five commands, so each accepts every option listed here, even
// options it does not read, such as --group on table-csv.
const std::vector<std::string> kValueOptions = {"--columns", "--title", "--from", "--to", "--field", "--group"};
const std::vector<std::string> kSwitches = {"--new-page", "--footer", "--numbered", "--one-entry", "--success-stats"};

ReportContext contextFor(const CommandArgs& a, CliContext& c)
{
    OutputFlags& f = c.session.flags();
    // Switches can only turn a flag on; a flag already set stays set. The change is made in the
    // session's flags and the context's report settings, not in a copy.
    f.numberedTable = f.numberedTable || a.has("--numbered");
    f.oneEntryPerLaunch = f.oneEntryPerLaunch || a.has("--one-entry");
    f.includeSuccessStats = f.includeSuccessStats || a.has("--success-stats");
    ReportSettings& r = c.report;
    if (const auto columns = a.named.find("--columns"); columns != a.named.end()) {
        // --columns replaces the stored column choice completely: all columns are cleared, then
        // only the listed ones are set, so "--columns 0,2" leaves exactly columns 0 and 2.
        r.columns.fill(false);
        for (FieldId id : parseFieldList(columns->second, "--columns"))
            r.columns[id] = true;
    }
    if (const auto title = a.named.find("--title"); title != a.named.end())
        r.page.title = utf8ToCp1252(title->second);
    r.page.header = r.page.header || a.has("--new-page");
    r.page.footer = r.page.footer || a.has("--footer");
    ReportContext context = makeReportContext(c.session, r);
    context.copyToClipboard = false; // no clipboard on the command line
    return context;
}

// A missing option and a value that does not parse both give a usage error; the parsed value is
// returned as long.
long numberOption(const CommandArgs& a, const std::string& name)
{
    const auto it = a.named.find(name);
    if (it == a.named.end())
        throw UsageError("Missing " + name);
    const auto value = parseInt(it->second);
    if (!value)
        throw UsageError(name + " takes a number");
    return static_cast<long>(*value);
}

SummaryChoice groupingOption(const CommandArgs& a, FieldId field)
{
    // Starts from the stored summation choice, so without --group the stored grouping and example
    // stay in force.
    SummaryChoice choice = currentSummationChoice();
    choice.field = field;
    const auto it = a.named.find("--group");
    if (it == a.named.end())
        return choice;
    const std::string& g = it->second;
    if (g == "first-word")
        choice.grouping = GroupMode::FirstWord;
    else if (g == "two-words")
        choice.grouping = GroupMode::FirstTwoWords;
    else if (g == "none")
        choice.grouping = GroupMode::None;
    else if (startsWith(g, "chars:") && parseInt(g.substr(6))) {
        choice.grouping = GroupMode::ByExample;
        choice.example = g.substr(6);
    } else
        throw UsageError("--group takes first-word, two-words, chars:N or none");
    return choice;
}

} // namespace

bool runOutputCommand(const std::string& name, const std::vector<std::string>& args, CliContext& c)
{
    static const std::vector<std::string> kNames = {"table-html", "table-selected-html", "table-grouped-html",
                                                    "year-pages", "table-csv"};
    // Returns false for any other name.
    if (std::find(kNames.begin(), kNames.end(), name) == kNames.end())
        return false;
    const CommandArgs a(args, kValueOptions, kSwitches);
    const fs::path out = a.one("the output file: " + name + " OUT");
    const ReportContext context = contextFor(a, c);
    const LaunchTable& selection = c.session.outputSelection();

    if (name == "table-html") {
        writeLaunchTable(selection, out, tableOptions(context), context);
    } else if (name == "table-selected-html") {
        const long from = numberOption(a, "--from");
        const long to = numberOption(a, "--to");
        // Rows are 1-based on the command line and passed 0-based: --from 3 --to 5 becomes 2 and
        // 4. Only the lower bound and the order are checked here.
        if (from < 1 || to < from)
            throw UsageError("--from and --to take row numbers with 1 <= from <= to");
        writeLaunchTable(selection, out, tableOptions(context, from - 1, to - 1), context);
    } else if (name == "table-grouped-html") {
        const FieldId field = parseFieldOption(a, "--field");
        const SummaryChoice choice = groupingOption(a, field);
        writeGroupedTables(
            selection, out, field,
            [choice](std::string_view key) { return groupKey(key, choice.grouping, choice.example); }, context);
    } else if (name == "year-pages") {
        YearPageOptions options;
        options.startYear = static_cast<int>(numberOption(a, "--from"));
        options.endYear = static_cast<int>(numberOption(a, "--to"));
        // year-pages reads the full table, whatever the selection is.
        writeYearPages(c.session.fullTable(), out, options, context);
        c.sink.info(yearPagesMessage(options));
    } else {
        // oneEntryPerLaunch comes from the context, which already includes --one-entry from
        // contextFor.
        writeTableCsv(selection, out, context.oneEntryPerLaunch, context);
    }
    return true;
}

} // namespace skyledger::cli
