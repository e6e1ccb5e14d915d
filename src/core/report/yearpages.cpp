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

constexpr int kFirstYear = 1957;
constexpr int kLastIndexYear = 2100;

struct Summationsrecord {
    std::string Bezeichnung;
    long Anzahl = 0;
    long Erfolgreich = 0;
};

// Records counted by the field key, keys compared without regard to case, in order of appearance.
std::vector<Summationsrecord> CountByKey(const Satzarray& records, int fieldId)
{
    std::vector<Summationsrecord> entries;
    std::unordered_map<std::string, std::size_t> index;
    for (const Satztyp& r : records) {
        std::string key = FieldKey(fieldId, r);
        const auto [it, added] = index.try_emplace(UpperAscii(key), entries.size());
        if (added)
            entries.push_back({std::move(key), 0, 0});
        Summationsrecord& entry = entries[it->second];
        ++entry.Anzahl;
        if (r.Erfolg)
            ++entry.Erfolgreich;
    }
    return entries;
}

void WriteCountTable(ReportFile& page, const Satzarray& launches, int fieldId, const ReportContext& context)
{
    const bool stats = context.includeSuccessStats;
    page.line("  <table cellpadding=\"5\">");
    page.line("    <tr " + BgColor(context.colors->header));
    page.line("      <th>" + std::string(FieldHeading(fieldId, context.language)) + "</th>");
    page.line("      <th>" + std::string(ReportLabel(Label::AllItems, context.language)) + "</th>");
    // The column holds the count of successful launches, so it is headed "Success".
    if (stats)
        page.line("      <th>" + std::string(ReportLabel(Label::Success, context.language)) + "</th>");
    page.line("    </tr>");
    for (const Summationsrecord& entry : CountByKey(launches, fieldId)) {
        page.line("    <tr>");
        page.line("      <td>" + HtmlEscape(entry.Bezeichnung) + "</td>");
        page.line("      <td>" + std::to_string(entry.Anzahl) + "</td>");
        if (stats)
            page.line("      <td>" + std::to_string(entry.Erfolgreich) + "</td>");
        page.line("    </tr>");
    }
    page.line("  </table>");
    page.line("  <p></p>");
}

// A link target without quotes, as the pages have it, unless the name holds a character that
// would end an unquoted attribute.
std::string HrefValue(const std::string& name)
{
    if (name.find_first_of(" \t\r\n\"'=<>`") == std::string::npos && !name.empty())
        return name;
    std::string quoted(1, '"');
    AppendHtmlEscaped(quoted, name);
    quoted += '"';
    return quoted;
}

bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

void WriteYearPage(const Satzarray& table, std::size_t& p, const std::string& year, int y, const fs::path& indexFile,
                   const YearPageOptions& options, const ReportContext& context, const YearChartHooks& hooks)
{
    const fs::path folder = indexFile.parent_path();
    const std::string ext = indexFile.extension().string();
    const fs::path pageFile = folder / (year + ext);
    const fs::path tempFile = folder / (year + ".tmp");
    const ColumnFlags& columns = context.columns;
    TableColors& colors = *context.colors;

    ReportFile page = OpenPage(tempFile, true, context);
    WriteTableStart(page, columns, context);
    page.line(LaunchHeaderRow(columns, context));
    page.line("    </tr>");
    page.line("<p></p>");

    const Color step = ColorStep(colors.second, colors.first, static_cast<long>(table.size()), colors);
    const bool columnMode = colors.mode == ColumnColors;
    Satzarray launches;
    RowPosition position;
    do {
        launches.push_back(table[p]);
        const Satztyp2 row = JoinLaunchRecords(table, p);
        ++position.rows;
        position.number = position.rows;
        const Color color = RowColor(colors, *context.rowState, step, position.rows, row.orig.Launchdate.view());
        if (row.orig.Erfolg)
            ++position.successes;
        page.line("    <tr " + BgColor(color));
        page.line(columnMode ? ColoredLaunchCells(columns, row, position, context)
                             : LaunchCells(columns, row, position, context));
        page.line("    </tr>");
    } while (p < table.size() && table[p].Launchdate == year);

    page.line("  </table>");
    WriteSummaryTable(page, position.successes, position.rows, context.includeSuccessStats, colors.header, std::nullopt,
                      context);
    page.line("<p></p>");
    if (hooks.resetCounter)
        hooks.resetCounter();

    const std::pair<bool, int> charts[] = {{options.nationChart, FeldNation},
                                           {options.familyChart, FeldFamilie},
                                           {options.modelChart, FeldSubmodell},
                                           {options.spaceportChart, FeldHafen}};
    for (const auto& [chosen, fieldId] : charts) {
        if (!chosen)
            continue;
        WriteCountTable(page, launches, fieldId, context);
        page.line("<p></p>");
        if (!hooks.fieldChart)
            continue;
        if (const std::optional<fs::path> picture = hooks.fieldChart(launches, fieldId, pageFile, context)) {
            page.line("<p></p>");
            ChartLink(page, *picture, "Summarychart over Fields", context);
        }
    }

    const Language language = context.language;
    page.line("<table width=\"100%\">");
    page.line("<tr>");
    if (y > kFirstYear)
        page.line("<td><a href=" + HrefValue(std::to_string(y - 1) + ext) + "> " +
                  std::string(ReportLabel(Label::PreviousYear, language)) + "</a></td>");
    page.line("<td><a href=" + HrefValue(indexFile.filename().string()) + ">  " +
              std::string(ReportLabel(Label::YearIndex, language)) + "</a></td>");
    const std::string next = std::to_string(y + 1) + ext;
    if (Exists(folder / next))
        page.line("<td><a href=" + HrefValue(next) + ">" + std::string(ReportLabel(Label::FollowYear, language)) +
                  "</a></td>");
    page.line("</tr>");
    page.line("</table>");
    ClosePage(page, context.page.footer, context);
    SplicePage(pageFile, tempFile);
}

void WriteIndexPage(const fs::path& indexFile, const ReportContext& context)
{
    const fs::path folder = indexFile.parent_path();
    const std::string ext = indexFile.extension().string();
    const fs::path tempFile = ChangeFileExt(indexFile, ".tmp");
    ReportFile page = OpenPage(tempFile, true, context);
    page.line("<table cellpadding=\"5\" width=\"100%\">");
    int cells = 0;
    for (int year = kFirstYear; year <= kLastIndexYear; ++year) {
        const std::string name = std::to_string(year) + ext;
        if (!Exists(folder / name))
            continue;
        if (cells % 7 == 0)
            page.line("<tr>");
        page.line("<td><a href=\"" + HtmlEscape(name) + "\" target=\"_blank\">" + std::to_string(year) + "</a></td>");
        if (cells % 7 == 6)
            page.line("</tr>");
        ++cells;
    }
    page.line("</table>");
    ClosePage(page, context.page.footer, context);
    SplicePage(indexFile, tempFile);
}

// Index of the first line below the first one that equals `marker` (case ignored), from `from`.
std::optional<std::size_t> FindMarker(const std::vector<std::string>& lines, std::string_view marker, std::size_t from)
{
    for (std::size_t i = std::max<std::size_t>(from, 1); i < lines.size(); ++i)
        if (SameTextAscii(lines[i], marker))
            return i;
    return std::nullopt;
}

struct Markers {
    std::size_t start = 0;
    std::size_t end = 0;
};

std::optional<Markers> FindMarkers(const std::vector<std::string>& lines)
{
    const auto start = FindMarker(lines, kStartMarker, 1);
    if (!start)
        return std::nullopt;
    const auto end = FindMarker(lines, kEndMarker, *start + 1);
    if (!end)
        return std::nullopt;
    return Markers{*start, *end};
}

} // namespace

void WriteYearPages(const Satzarray& fullTable, const fs::path& indexFile, const YearPageOptions& options,
                    const ReportContext& context, const YearChartHooks& hooks)
{
    // The page title and the field title become the year on each page; the caller's stay as they are.
    ReportContext yearContext = context;
    std::size_t p = 0;
    while (p < fullTable.size()) {
        const std::string year(fullTable[p].Launchdate.view());
        const std::optional<std::int64_t> y = ParseInt(Trim(year));
        if (!y || *y < options.startYear || *y > options.endYear) {
            ++p;
            continue;
        }
        if (hooks.onYear)
            hooks.onYear(year);
        yearContext.page.title = year;
        yearContext.titles.fieldtitle = year;
        WriteYearPage(fullTable, p, year, static_cast<int>(*y), indexFile, options, yearContext, hooks);
    }
    ReportContext indexContext = context;
    indexContext.page.title = ReportLabel(Label::Payloads, context.language);
    WriteIndexPage(indexFile, indexContext);
}

std::string YearPagesMessage(const YearPageOptions& options)
{
    return "Skyledger files from " + std::to_string(options.startYear) + " to " + std::to_string(options.endYear) +
           " created!";
}

void SplicePage(const fs::path& target, const fs::path& newFile)
{
    try {
        if (Exists(target)) {
            const std::vector<std::string> old = ReadTextLines(target);
            const std::vector<std::string> fresh = ReadTextLines(newFile);
            const auto oldMarkers = FindMarkers(old);
            const auto newMarkers = FindMarkers(fresh);
            if (oldMarkers && newMarkers) {
                std::vector<std::string> lines(old.begin(),
                                               old.begin() + static_cast<std::ptrdiff_t>(oldMarkers->start + 1));
                lines.insert(lines.end(), fresh.begin() + static_cast<std::ptrdiff_t>(newMarkers->start + 1),
                             fresh.begin() + static_cast<std::ptrdiff_t>(newMarkers->end));
                lines.insert(lines.end(), old.begin() + static_cast<std::ptrdiff_t>(oldMarkers->end), old.end());
                WriteTextLines(target, lines);
                fs::remove(newFile);
                return;
            }
        }
        std::error_code ec;
        fs::rename(newFile, target, ec);
        if (ec) {
            fs::copy_file(newFile, target, fs::copy_options::overwrite_existing);
            fs::remove(newFile);
        }
    } catch (const fs::filesystem_error& e) {
        throw Error(CantWriteMessage(target, e.code().message()));
    } catch (const Error& e) {
        throw Error(CantWriteMessage(target, e.what()));
    }
}

} // namespace skyledger
