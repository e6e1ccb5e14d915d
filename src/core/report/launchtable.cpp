#include "report/launchtable.h"

#include "base/dates.h"
#include "base/errors.h"
#include "base/strings.h"
#include "record/fields.h"
#include "report/htmlpage.h"
#include "report/reportlabels.h"
#include "report/reporttext.h"
#include "selection/keysort.h"

#include <cmath>
#include <cstdio>

namespace skyledger {

namespace {

bool Chosen(const ColumnFlags& columns, int id)
{
    return columns[static_cast<std::size_t>(id)];
}

// A secondary payload of the launch `row` stands for: same date, same time.
bool SameLaunch(const Satztyp& row, const Satztyp& next)
{
    return next.Launch.empty() && next.DecodeDate == row.DecodeDate && Trim(next.Uhrzeit) == Trim(row.Uhrzeit);
}

std::string OrbitCells(const Satztyp& r, std::string_view open)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%d</td>", r.peri);
    std::string text(open);
    text += buffer;
    std::snprintf(buffer, sizeof buffer, "%d</td>", r.apo);
    text += open.substr(open.find('<'));
    text += buffer;
    text += open.substr(open.find('<'));
    text += FormatFloat("%.1f", r.inkl);
    text += "</td>";
    return text;
}

// Whole years and the remaining days from launch to re-entry; empty without both dates.
std::string TimeInOrbitText(const Satztyp& r, Language language)
{
    if (!IsValidDate(r.DecodeDate) || !IsValidDate(r.wiedereintritt))
        return {};
    const double span = (r.wiedereintritt - r.DecodeDate) / 365.25;
    const double years = std::trunc(span);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, language == Language::German ? "%3d Jahre " : "%3d years ",
                  static_cast<int>(years));
    return buffer + FormatFloat(language == Language::German ? "%3.0f Tage" : "%3.0f days", (span - years) * 365.0);
}

std::string SuccessPercent(const RowPosition& position)
{
    if (position.rows <= 0)
        return "-";
    return FormatFloat("%4.2f", static_cast<double>(position.successes) * 100.0 / static_cast<double>(position.rows));
}

enum class Align {
    Left,
    Right,
    RightWhenColored, // Date, Time and the plain orbit text
};

struct CellSpec {
    int colorIndex = 0; // column colour of ColumnStyleLine
    Align align = Align::Left;
    std::string value;
    bool escape = false; // a record text
    bool orbit = false;  // the three orbit cells of orbit table mode
};

// Calls `cell` for each cell of the row in the heading order.
template <typename Cell>
void BuildCells(const ColumnFlags& columns, const Satztyp2& row, const RowPosition& position,
                const ReportContext& context, bool orbitMode, bool colored, Cell cell)
{
    const Satztyp& r = row.orig;
    if (context.numberedTable)
        cell(CellSpec{0, Align::Right, std::to_string(position.number)});
    const auto text = [&](int id, int k, Align align, std::string_view value) {
        if (Chosen(columns, id))
            cell(CellSpec{k, align, std::string(value), true});
    };
    text(FeldLaunch, 0, Align::Left, colored ? Trim(r.Launch) : r.Launch.view());
    text(FeldDatum, 1, Align::RightWhenColored, Trim(r.Datum));
    text(FeldUhrzeit, 2, Align::RightWhenColored, Trim(r.Uhrzeit));
    text(FeldCospar, 3, Align::Left, Trim(r.Cospar));
    text(FeldPayload, 4, Align::Left, Trim(row.Payload));
    text(FeldOrginal, 5, Align::Left, Trim(row.Orginal));
    for (int id = FeldSatcat; id <= FeldHafen; ++id)
        text(id, id - 1, Align::Left, Trim(StoredFieldText(id, r)));
    text(FeldOrbitstatus, 16, Align::Left, Trim(r.Orbitstatus));
    if (Chosen(columns, FeldOrbit)) {
        if (orbitMode)
            cell(CellSpec{16, Align::Right, {}, false, true});
        else
            text(FeldOrbit, 16, Align::RightWhenColored, Trim(r.Orbit));
    }
    text(FeldUmlaufszeit, 17, Align::Left, Trim(r.umlaufszeit));
    text(FeldWiedereintritt, 18, Align::Left, ReentryText(r));
    if (orbitMode)
        cell(CellSpec{19, Align::Right, TimeInOrbitText(r, context.language)});
    if (Chosen(columns, FeldErfolg))
        cell(CellSpec{20, Align::Left, r.Erfolg ? "&#8730;" : "&#9472;"});
    if (Chosen(columns, FeldErfolgsquote))
        cell(CellSpec{20, Align::Right, SuccessPercent(position)});
}

void AppendValue(std::string& text, const CellSpec& spec)
{
    if (spec.escape)
        AppendHtmlEscaped(text, spec.value);
    else
        text += spec.value;
    text += "</td>";
}

} // namespace

Satztyp2 SingleLaunchRow(const Satztyp& record)
{
    return {record, std::string(Trim(record.Payload)), std::string(Trim(record.Orginal))};
}

Satztyp2 JoinLaunchRecords(const Satzarray& records, std::size_t& position)
{
    Satztyp2 row = SingleLaunchRow(records[position]);
    ++position;
    while (position < records.size() && SameLaunch(row.orig, records[position])) {
        const Satztyp& next = records[position];
        row.Payload += " + ";
        row.Payload += Trim(next.Payload);
        row.Orginal += " + ";
        row.Orginal += Trim(next.Orginal);
        ++position;
    }
    return row;
}

long CountLaunches(const Satzarray& records)
{
    long count = 0;
    std::size_t p = 0;
    while (p < records.size()) {
        ++p;
        while (p < records.size() && SameLaunch(records[p - 1], records[p]))
            ++p;
        ++count;
    }
    return count;
}

std::string LaunchCells(const ColumnFlags& columns, const Satztyp2& row, const RowPosition& position,
                        const ReportContext& context, bool orbitMode)
{
    std::string text;
    text.reserve(512);
    BuildCells(columns, row, position, context, orbitMode, false, [&](const CellSpec& spec) {
        const std::string_view open = spec.align == Align::Right ? "      <td align=\"Right\">" : "      <td>";
        if (spec.orbit)
            text += OrbitCells(row.orig, open);
        else {
            text += open;
            AppendValue(text, spec);
        }
    });
    return text;
}

std::string ColoredLaunchCells(const ColumnFlags& columns, const Satztyp2& row, const RowPosition& position,
                               const ReportContext& context, bool orbitMode)
{
    const auto& colors = context.colors->columns;
    std::string text;
    text.reserve(1024);
    BuildCells(columns, row, position, context, orbitMode, true, [&](const CellSpec& spec) {
        const std::string open = std::string(spec.align == Align::Left ? "      <td " : "      <td align=\"Right\" ") +
                                 BgColor(colors[static_cast<std::size_t>(spec.colorIndex)]);
        if (spec.orbit)
            text += OrbitCells(row.orig, open);
        else {
            text += open;
            AppendValue(text, spec);
        }
    });
    return text;
}

LaunchTableOptions TableOptions(const ReportContext& context, long first, long last, bool orbitMode)
{
    return {context.titles.Title,
            context.page.header,
            context.page.footer,
            context.oneEntryPerLaunch,
            first,
            last,
            orbitMode};
}

std::optional<std::string> WriteLaunchTable(const Satzarray& records, const fs::path& file,
                                            const LaunchTableOptions& options, const ReportContext& context)
{
    ReportFile page = OpenPage(file, options.header, context);
    if (records.empty()) {
        ClosePage(page, options.footer, context);
        return std::nullopt;
    }
    const ColumnFlags& columns = context.columns;
    TableColors& colors = *context.colors;
    page.line("<h2>" + options.title + "</h2>");
    WriteTableStart(page, columns, context, options.orbitMode);
    page.line(LaunchHeaderRow(columns, context, options.orbitMode));
    page.line("    </tr>");

    const long count = static_cast<long>(records.size());
    const long first = options.first < 0 ? 0 : options.first;
    const long last = options.last < 0 || options.last >= count ? count - 1 : options.last;
    const long sweep = options.oneEntryPerLaunch ? CountLaunches(records) : count - 1;
    const Color step = ColorStep(colors.second, colors.first, sweep, colors);
    const bool columnMode = colors.mode == ColumnColors;

    const auto writeRow = [&](const Satztyp2& row, const RowPosition& position, Color color) {
        page.line(columnMode ? std::string("    <tr >") : "    <tr " + BgColor(color));
        page.line(LaunchCells(columns, row, position, context, options.orbitMode));
        page.line("    </tr>");
    };

    RowPosition position;
    if (options.oneEntryPerLaunch) {
        std::size_t p = static_cast<std::size_t>(first);
        while (static_cast<long>(p) <= last) {
            const Satztyp2 row = JoinLaunchRecords(records, p);
            ++position.rows;
            position.number = position.rows;
            Color color = RowColor(colors, *context.rowState, step, position.rows, row.orig.Launchdate.view());
            if (row.orig.Erfolg)
                ++position.successes;
            else
                color = colors.error;
            writeRow(row, position, color);
        }
    } else {
        for (long k = first; k <= last; ++k) {
            const Satztyp& record = records[static_cast<std::size_t>(k)];
            const Color color = RowColor(colors, *context.rowState, step, k, record.Launchdate.view());
            if (record.Erfolg)
                ++position.successes;
            ++position.rows;
            position.number = k + 1;
            writeRow(SingleLaunchRow(record), position, color);
        }
    }

    page.line("  </table>");
    WriteSummaryTable(page, position.successes, position.rows, Chosen(columns, FeldErfolgsquote), colors.header,
                      std::nullopt, context);
    ClosePage(page, options.footer, context);
    if (context.copyToClipboard)
        return CopyTablesToClipboard(file);
    return std::nullopt;
}

std::optional<std::string> WriteGroupedTables(Satzarray records, const fs::path& file, int fieldId,
                                              const GroupKeyFunction& groupKey, const ReportContext& context)
{
    if (fieldId <= 0 || fieldId >= kFieldCount)
        throw Error("Please Select a Field to aggregate!");
    const std::string_view prefix = context.language == Language::German ? "Start von " : "Launches of ";
    if (records.empty()) {
        LaunchTableOptions options;
        options.header = true;
        options.footer = true;
        return WriteLaunchTable(records, file, options, context);
    }
    KeySort(records, fieldId, true);
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const Satztyp& r : records)
        keys.push_back(groupKey ? groupKey(FieldKey(fieldId, r)) : FieldKey(fieldId, r));

    std::optional<std::string> clipboard;
    std::size_t i = 0;
    while (i < records.size()) {
        std::size_t j = i + 1;
        while (j < records.size() && keys[j] == keys[i])
            ++j;
        Satzarray group(records.begin() + static_cast<std::ptrdiff_t>(i),
                        records.begin() + static_cast<std::ptrdiff_t>(j));
        if (group.size() > 1)
            KeySort(group, FeldDatum, true);
        LaunchTableOptions options;
        // The cut key names what the whole group shares.
        options.title = std::string(prefix) + HtmlEscape(keys[i]);
        options.header = i == 0;
        options.footer = j == records.size();
        options.oneEntryPerLaunch = context.oneEntryPerLaunch;
        clipboard = WriteLaunchTable(group, file, options, context);
        i = j;
    }
    return clipboard;
}

std::optional<std::string> WritePayloadsPerLauncher(const Satzarray& records, const fs::path& file,
                                                    const ReportContext& context)
{
    ReportContext launchRows = context;
    launchRows.oneEntryPerLaunch = true;
    return WriteGroupedTables(records, file, FeldLv, {}, launchRows);
}

} // namespace skyledger
