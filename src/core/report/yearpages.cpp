/*
 * Builds one HTML page per year and an index page that links them. writeYearPages walks the full
 * table with one shared position p. It skips records whose year is unreadable or out of range and
 * hands each run of same-year records to writeYearPage, which moves p past them. Every page is
 * first written to a TemporaryPage beside its target and then passed to splicePage. splicePage
 * either replaces only the part between the markers of an existing page or moves the new file into
 * place. Navigation links and index cells point only at year files present in the folder when they
 * are written.
 */
#include "report/yearpages.h"

#include "base/errors.h"
#include "base/strings.h"
#include "record/fields.h"
#include "report/htmlpage.h"
#include "report/launchtable.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"

#include <unordered_map>

namespace skyledger {

namespace {

// The span of years the index page scans for existing files. kFirstYear is also the lowest year
// that can get a previous-year link.
constexpr int kFirstYear = 1957;
constexpr int kLastIndexYear = 2100;

// One row of a count table: the key as first spelt, how many records had it, and how many of those
// succeeded.
struct KeyCount {
    std::string label;
    long count = 0;
    long successes = 0;
};

// Records counted by the field key, keys compared without regard to case, in order of appearance.
std::vector<KeyCount> countByKey(const LaunchTable& records, FieldId fieldId)
{
    std::vector<KeyCount> entries;
    std::unordered_map<std::string, std::size_t> index;
    for (const LaunchRecord& r : records) {
        std::string key = fieldKey(fieldId, r);
        // The upper-cased key finds the entry, so "usa" and "USA" share one row, labelled by
        // whichever came first. try_emplace stores the next free index only when the key is new.
        const auto [it, added] = index.try_emplace(upperAscii(key), entries.size());
        if (added)
            entries.push_back({std::move(key), 0, 0});
        // The reference is taken after any push_back, so vector growth cannot leave it dangling.
        KeyCount& entry = entries[it->second];
        ++entry.count;
        if (r.success)
            ++entry.successes;
    }
    return entries;
}

// Writes the heading row, then one row per key in order of first appearance. The success column
// appears only when success stats are on.
void writeCountTable(ReportFile& page, const LaunchTable& launches, FieldId fieldId, const ReportContext& context)
{
    const bool stats = context.includeSuccessStats;
    page.line("  <table cellpadding=\"5\">");
    page.line("    <tr " + bgColor(context.colors->header));
    page.line("      <th>" + std::string(fieldHeading(fieldId, context.language)) + "</th>");
    page.line("      <th>" + std::string(reportLabel(Label::AllItems, context.language)) + "</th>");
    // The column holds the count of successful launches, so it is headed "Success".
    if (stats)
        page.line("      <th>" + std::string(reportLabel(Label::Success, context.language)) + "</th>");
    page.line("    </tr>");
    for (const KeyCount& entry : countByKey(launches, fieldId)) {
        page.line("    <tr>");
        page.line("      <td>" + htmlEscape(entry.label) + "</td>");
        page.line("      <td>" + std::to_string(entry.count) + "</td>");
        if (stats)
            page.line("      <td>" + std::to_string(entry.successes) + "</td>");
        page.line("    </tr>");
    }
    page.line("  </table>");
    page.line("  <p></p>");
}

// A link target without quotes, as the pages have it, unless the name holds a character that
// would end an unquoted attribute.
std::string hrefValue(const std::string& name)
{
    // A plain name such as "1999.html" stays bare. An empty name, or one such as "my 1999.html",
    // is escaped and put in double quotes.
    if (name.find_first_of(" \t\r\n\"'=<>`") == std::string::npos && !name.empty())
        return name;
    std::string quoted(1, '"');
    appendHtmlEscaped(quoted, name);
    quoted += '"';
    return quoted;
}

bool fileExists(const fs::path& path)
{
    // An error while checking counts as absent, so a failed check drops a link or an index cell
    // instead of aborting the page.
    std::error_code ec;
    return fs::exists(path, ec);
}

// A page is written into a file of our own naming beside it (never a name a user's file could
// have), spliced or renamed over the page, and removed when anything on the way fails.
class TemporaryPage {
public:
    // The temporary file is created in the initialiser, so a failure throws before any page is
    // written. The error is rewrapped with the page's own name.
    explicit TemporaryPage(const fs::path& page) : m_path(create(page)) {}
    ~TemporaryPage()
    {
        std::error_code ec;
        // Errors are ignored because splicePage normally leaves nothing to remove, and a throw
        // from a destructor would end the program.
        fs::remove(m_path, ec);
    }
    // Not copyable, so only one object ever removes the path.
    TemporaryPage(const TemporaryPage&) = delete;
    TemporaryPage& operator=(const TemporaryPage&) = delete;
    const fs::path& path() const { return m_path; }

private:
    static fs::path create(const fs::path& page)
    {
        try {
            return createTemporaryFileFor(page);
        } catch (const Error& e) {
            throw Error(cantWriteMessage(page, e.what()));
        }
    }
    fs::path m_path;
};

// Starts at table[p], which must hold `year`, and leaves p at the first record of another year or
// at the end. `y` is the parsed year, used for the neighbour links.
void writeYearPage(const LaunchTable& table, std::size_t& p, const std::string& year, int y, const fs::path& indexFile,
                   const YearPageOptions& options, const ReportContext& context, const YearChartHooks& hooks)
{
    const fs::path folder = indexFile.parent_path();
    const std::string ext = indexFile.extension().string();
    const fs::path pageFile = folder / (year + ext);
    const ColumnFlags& columns = context.columns;
    TableColors& colors = *context.colors;

    // Created first, so the temporary file is removed whenever this function exits, including by
    // an exception.
    const TemporaryPage tempFile(pageFile);
    ReportFile page = openPage(tempFile.path(), true, context);
    writeTableStart(page, columns, context);
    page.line(launchHeaderRow(columns, context));
    page.line("    </tr>");
    page.line("<p></p>");

    const Color step = colorStep(colors.second, colors.first, static_cast<long>(table.size()), colors);
    const bool columnMode = colors.mode == ColoringMode::ColumnColors;
    LaunchTable launches;
    RowPosition position;
    // A do-while loop, because the caller only calls with p on a record of this year. p changes
    // only inside joinLaunchRecords, so the loop ends once that call has stepped past this year's
    // records.
    do {
        // Only the record at p before joining goes into `launches`, so the count tables and charts
        // get one record per table row.
        launches.push_back(table[p]);
        const JoinedRecord row = joinLaunchRecords(table, p);
        ++position.rows;
        position.number = position.rows;
        const Color color = rowColor(colors, *context.rowState, step, position.rows, row.record.year.view());
        if (row.record.success)
            ++position.successes;
        page.line("    <tr " + bgColor(color));
        page.line(columnMode ? coloredLaunchCells(columns, row, position, context)
                             : launchCells(columns, row, position, context));
        page.line("    </tr>");
    } while (p < table.size() && table[p].year == year);

    page.line("  </table>");
    writeSummaryTable(page, position.successes, position.rows, context.includeSuccessStats, colors.header, std::nullopt,
                      context);
    page.line("<p></p>");
    // Chart numbering restarts for each page before any of its charts is drawn.
    if (hooks.resetCounter)
        hooks.resetCounter();

    // The count tables appear in this order, each only when chosen in the options.
    const std::pair<bool, FieldId> charts[] = {{options.nationChart, FieldId::Nation},
                                               {options.familyChart, FieldId::Family},
                                               {options.modelChart, FieldId::Model},
                                               {options.spaceportChart, FieldId::Spaceport}};
    for (const auto& [chosen, fieldId] : charts) {
        if (!chosen)
            continue;
        writeCountTable(page, launches, fieldId, context);
        page.line("<p></p>");
        // Without a chart hook the count table is still written. A hook that returns nothing adds
        // no link.
        if (!hooks.fieldChart)
            continue;
        if (const std::optional<fs::path> picture = hooks.fieldChart(launches, fieldId, pageFile, context)) {
            page.line("<p></p>");
            chartLink(page, *picture, "Summarychart over Fields");
        }
    }

    const Language language = context.language;
    page.line("<table width=\"100%\">");
    page.line("<tr>");
    // A link only to a page that is there: the walk writes the years upwards, so the previous
    // year's page of this run exists unless that year had no launches.
    const std::string previous = std::to_string(y - 1) + ext;
    if (y > kFirstYear && fileExists(folder / previous))
        page.line("<td><a href=" + hrefValue(previous) + "> " +
                  std::string(reportLabel(Label::PreviousYear, language)) + "</a></td>");
    page.line("<td><a href=" + hrefValue(indexFile.filename().string()) + ">  " +
              std::string(reportLabel(Label::YearIndex, language)) + "</a></td>");
    // The next year's page is written after this one, so its link appears only when a file of that
    // name is already in the folder.
    const std::string next = std::to_string(y + 1) + ext;
    if (fileExists(folder / next))
        page.line("<td><a href=" + hrefValue(next) + ">" + std::string(reportLabel(Label::FollowYear, language)) +
                  "</a></td>");
    page.line("</tr>");
    page.line("</table>");
    closePage(page, context.page.footer, context);
    splicePage(pageFile, tempFile.path());
}

void writeIndexPage(const fs::path& indexFile, const ReportContext& context)
{
    const fs::path folder = indexFile.parent_path();
    const std::string ext = indexFile.extension().string();
    const TemporaryPage tempFile(indexFile);
    ReportFile page = openPage(tempFile.path(), true, context);
    page.line("<table cellpadding=\"5\" width=\"100%\">");
    int cells = 0;
    // Seven links per row: a row opens at cells 0, 7, 14 and closes at 6, 13, 20. Only years whose
    // file exists count as cells.
    for (int year = kFirstYear; year <= kLastIndexYear; ++year) {
        const std::string name = std::to_string(year) + ext;
        if (!fileExists(folder / name))
            continue;
        if (cells % 7 == 0)
            page.line("<tr>");
        // Index links are always quoted and open in a new window, unlike the navigation links.
        page.line("<td><a href=\"" + htmlEscape(name) + "\" target=\"_blank\">" + std::to_string(year) + "</a></td>");
        if (cells % 7 == 6)
            page.line("</tr>");
        ++cells;
    }
    page.line("</table>");
    closePage(page, context.page.footer, context);
    splicePage(indexFile, tempFile.path());
}

// field of the first line below the first one that equals `marker` (case ignored), from `from`.
std::optional<std::size_t> findMarker(const std::vector<std::string>& lines, std::string_view marker, std::size_t from)
{
    for (std::size_t i = std::max<std::size_t>(from, 1); i < lines.size(); ++i)
        if (sameTextAscii(lines[i], marker))
            return i;
    return std::nullopt;
}

// Line indexes of the start and end markers within one file.
struct Markers {
    std::size_t start = 0;
    std::size_t end = 0;
};

std::optional<Markers> findMarkers(const std::vector<std::string>& lines)
{
    const auto start = findMarker(lines, kStartMarker, 1);
    if (!start)
        return std::nullopt;
    // The end marker is searched for only below the start marker, so an end marker above it is
    // ignored.
    const auto end = findMarker(lines, kEndMarker, *start + 1);
    if (!end)
        return std::nullopt;
    return Markers{*start, *end};
}

} // namespace

void writeYearPages(const LaunchTable& fullTable, const fs::path& indexFile, const YearPageOptions& options,
                    const ReportContext& context, const YearChartHooks& hooks)
{
    // The page title and the field title become the year on each page; the caller's stay as they are.
    ReportContext yearContext = context;
    std::size_t p = 0;
    while (p < fullTable.size()) {
        const std::string year(fullTable[p].year.view());
        // The year text is used for file names and titles, and the parsed number only for the
        // range test and the links. A record whose year does not parse or lies outside
        // startYear..endYear is stepped over on its own.
        const std::optional<std::int64_t> y = parseInt(trimmed(year));
        if (!y || *y < options.startYear || *y > options.endYear) {
            ++p;
            continue;
        }
        if (hooks.onYear)
            hooks.onYear(year);
        yearContext.page.title = year;
        yearContext.titles.fieldTitle = year;
        // writeYearPage moves p, so the loop goes on at the first record of the next year.
        writeYearPage(fullTable, p, year, static_cast<int>(*y), indexFile, options, yearContext, hooks);
    }
    // The index page's title is built from the caller's context, not from the last year's copy.
    ReportContext indexContext = context;
    indexContext.page.title = reportLabel(Label::Payloads, context.language);
    writeIndexPage(indexFile, indexContext);
}

const SettingTable<YearPageOptions>& yearPageSettingEntries()
{
    // Built on the first call. Each entry binds a settings key to one member: whole numbers for
    // the years, flags for the charts.
    static const SettingTable<YearPageOptions> table = {
        wholeSetting(kStartYearKey, &YearPageOptions::startYear),
        wholeSetting(kEndYearKey, &YearPageOptions::endYear),
        flagSetting(kNationChartKey, &YearPageOptions::nationChart),
        flagSetting(kFamilyChartKey, &YearPageOptions::familyChart),
        flagSetting(kModelChartKey, &YearPageOptions::modelChart),
        flagSetting(kSpaceportChartKey, &YearPageOptions::spaceportChart),
    };
    return table;
}

std::string yearPagesMessage(const YearPageOptions& options)
{
    return "Skyledger files from " + std::to_string(options.startYear) + " to " + std::to_string(options.endYear) +
           " created!";
}

void splicePage(const fs::path& target, const fs::path& newFile)
{
    try {
        // The page is spliced only when the target exists and both files hold both markers;
        // otherwise the new file replaces the target whole.
        if (fileExists(target)) {
            const std::vector<std::string> old = readTextLines(target);
            const std::vector<std::string> fresh = readTextLines(newFile);
            const auto oldMarkers = findMarkers(old);
            const auto newMarkers = findMarkers(fresh);
            if (oldMarkers && newMarkers) {
                std::vector<std::string> lines(old.begin(),
                                               old.begin() + static_cast<std::ptrdiff_t>(oldMarkers->start + 1));
                lines.insert(lines.end(), fresh.begin() + static_cast<std::ptrdiff_t>(newMarkers->start + 1),
                             fresh.begin() + static_cast<std::ptrdiff_t>(newMarkers->end));
                lines.insert(lines.end(), old.begin() + static_cast<std::ptrdiff_t>(oldMarkers->end), old.end());
                writeTextLines(target, lines);
                fs::remove(newFile);
                return;
            }
        }
        std::error_code ec;
        // Rename is tried first, reporting through an error code. If it fails, the file is copied
        // over the target and the temporary is removed.
        fs::rename(newFile, target, ec);
        if (ec) {
            fs::copy_file(newFile, target, fs::copy_options::overwrite_existing);
            fs::remove(newFile);
        }
    } catch (const fs::filesystem_error& e) {
        throw Error(cantWriteMessage(target, e.code().message()));
    } catch (const Error& e) {
        throw Error(cantWriteMessage(target, e.what()));
    }
}

} // namespace skyledger
