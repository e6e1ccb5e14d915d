#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "report/datesummarypages.h"
#include "report/summarycsv.h"
#include "session/charthooks.h"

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
                                   per day of the week; H = hours to add to GMT
                                   for local time (default 0)
  summary-year-csv OUT [--cumulated]
  summary-month-csv OUT | summary-day-csv OUT | summary-dayinyear-csv OUT
  Options of the HTML summaries: --charts (draw the chart pictures into the chart
  folder and link them; --chart-kind K picks the chart type, default 1 = bars),
  --title TEXT, --new-page, --footer, --success-stats as for the tables.
)";

namespace {

struct PageCommand {
    const char* name;
    bool year;
    bool payloads;
    DatePeriod period;
    DateChart chart;
};

constexpr PageCommand kPages[] = {
    {"summary-year-html", true, false, DatePeriod::Month, DateChart::Year},
    {"payloads-year-html", true, true, DatePeriod::Month, DateChart::PayloadsByYear},
    {"summary-month-html", false, false, DatePeriod::Month, DateChart::Month},
    {"summary-day-html", false, false, DatePeriod::DayInMonth, DateChart::DayInMonth},
    {"summary-dayinyear-html", false, false, DatePeriod::DayInYear, DateChart::DayInYear},
    {"summary-weekday-html", false, false, DatePeriod::DayInWeek, DateChart::DayInWeek},
};

struct CsvCommand {
    const char* name;
    bool year;
    DatePeriod period;
};

constexpr CsvCommand kCsvs[] = {
    {"summary-year-csv", true, DatePeriod::Month},
    {"summary-month-csv", false, DatePeriod::Month},
    {"summary-day-csv", false, DatePeriod::DayInMonth},
    {"summary-dayinyear-csv", false, DatePeriod::DayInYear},
};

} // namespace

bool runSummaryCommand(const std::string& name, const std::vector<std::string>& args, CliContext& c)
{
    for (const PageCommand& page : kPages) {
        if (name != page.name)
            continue;
        const CommandArgs a(args, {"--gmt", "--title", "--chart-kind"},
                            {"--charts", "--new-page", "--footer", "--success-stats"});
        const fs::path out = a.one(std::string("the output file: ") + page.name + " OUT");
        if (a.has("--success-stats"))
            c.session.flags().includeSuccessStats = true;
        if (const auto title = a.named.find("--title"); title != a.named.end())
            c.report.titles.dateTitle = utf8ToCp1252(title->second);
        c.report.page.header = c.report.page.header || a.has("--new-page");
        c.report.page.footer = c.report.page.footer || a.has("--footer");
        ReportContext context = makeReportContext(c.session, c.report);
        context.copyToClipboard = false;
        DatePageOptions options = datePageOptionsOf(context);

        ChartRun& run = currentChartRun();
        run.fileCounter = 0;
        run.chartsToFile = a.has("--charts");
        DateChartHook hook;
        if (run.chartsToFile) {
            hook = makeDateChartHook(c.pngSink(), c.sink);
            if (const auto kind = a.named.find("--chart-kind"); kind != a.named.end()) {
                const auto k = parseInt(kind->second);
                if (!k)
                    throw UsageError("--chart-kind takes a number");
                hook = [inner = hook, k = static_cast<int>(*k)](const LaunchTable& r, const fs::path& f,
                                                                DateChartRequest request, const ReportContext& ctx) {
                    request.kind = k;
                    return inner(r, f, request, ctx);
                };
            }
        }
        double hours = 0;
        if (const auto gmt = a.named.find("--gmt"); gmt != a.named.end())
            hours = gmtDifferenceFromText(gmt->second);

        LaunchTable records = c.session.outputSelection();
        if (page.year && page.payloads)
            payloadsPerYearPage(records, out, options, context, hook);
        else if (page.year)
            yearSummaryPage(records, out, options, context, hook);
        else
            periodSummaryPage(records, out, options, page.period, context, hook, hours);
        return true;
    }
    for (const CsvCommand& csv : kCsvs) {
        if (name != csv.name)
            continue;
        const CommandArgs a(args, {}, {"--cumulated"});
        const fs::path out = a.one(std::string("the output file: ") + csv.name + " OUT");
        const ReportContext context = makeReportContext(c.session, c.report);
        LaunchTable records = c.session.outputSelection();
        const fs::path written = csv.year ? yearSummaryCsvFile(records, out, a.has("--cumulated"), context)
                                          : periodSummaryCsvFile(records, out, csv.period, context);
        c.out << "Written " << written.string() << '\n';
        return true;
    }
    return false;
}

} // namespace skyledger::cli
