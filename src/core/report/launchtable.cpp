/*
 * Turns launch records into HTML table rows and pages. joinLaunchRecords folds a launch and its
 * secondary payloads into one JoinedRecord, and countLaunches counts the same runs. buildCells
 * decides each row's cells in heading order through a CellSpec callback, which launchCells and
 * coloredLaunchCells render. writeLaunchTable runs the htmlpage sequence: page open, table start,
 * heading row, rows, summary, page close, and then an optional re-read for the clipboard.
 * writeGroupedTables sorts by a field, cuts runs of equal keys and appends one writeLaunchTable
 * per run to the same file.
 */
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

bool isChosen(const ColumnFlags& columns, FieldId id)
{
    return columns[id];
}

// A secondary payload of the launch `row` stands for: same date, same time.
bool sameLaunch(const LaunchRecord& row, const LaunchRecord& next)
{
    // Each record the join absorbs has the first record's date and time. So countLaunches, which
    // compares with the previous record, finds the same runs as joinLaunchRecords, which compares
    // with the first.
    return next.launch.empty() && next.dayNumber == row.dayNumber && trimmed(next.time) == trimmed(row.time);
}

std::string orbitCells(const LaunchRecord& r, std::string_view open)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%d</td>", r.perigee);
    std::string text(open);
    text += buffer;
    std::snprintf(buffer, sizeof buffer, "%d</td>", r.apogee);
    // The first cell keeps `open` whole; the next two take it from its '<' on, dropping the
    // indentation. Example: open "      <td>", perigee 200, apogee 400 and inclination 51.64 give
    // "      <td>200</td><td>400</td><td>51.6</td>".
    text += open.substr(open.find('<'));
    text += buffer;
    text += open.substr(open.find('<'));
    text += formatFloat("%.1f", r.inclination);
    text += "</td>";
    return text;
}

// Whole years and the remaining days from launch to re-entry; empty without both dates.
std::string timeInOrbitText(const LaunchRecord& r, Language language)
{
    if (!isValidDate(r.dayNumber) || !isValidDate(r.reentry))
        return {};
    // Example: 800 days give span 2.190, so 2 years, and 0.190 × 365 ≈ 69 days: "  2 years  69
    // days".
    const double span = (r.reentry - r.dayNumber) / 365.25;
    const double years = std::trunc(span);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, language == Language::German ? "%3d Jahre " : "%3d years ",
                  static_cast<int>(years));
    return buffer + formatFloat(language == Language::German ? "%3.0f Tage" : "%3.0f days", (span - years) * 365.0);
}

std::string successPercent(const RowPosition& position)
{
    // With no rows yet there is no rate to give.
    if (position.rows <= 0)
        return "-";
    // Example: 3 successes in 4 rows give "75.00".
    return formatFloat("%4.2f", static_cast<double>(position.successes) * 100.0 / static_cast<double>(position.rows));
}

// launchCells right-aligns only Right cells, while coloredLaunchCells right-aligns every cell but
// Left ones. So RightWhenColored cells are right-aligned only in coloured rows.
enum class Align {
    Left,
    Right,
    RightWhenColored, // Date, Time and the plain orbit text
};

// One cell for the writers. The value is written as is unless escape is set, and orbit makes the
// writer expand the cell into orbitCells, ignoring value.
struct CellSpec {
    int colorIndex = 0; // column colour of columnStyleLine
    Align align = Align::Left;
    std::string value;
    bool escape = false; // a record text
    bool orbit = false;  // the three orbit cells of orbit table mode
};

// Calls `cell` for each cell of the row in the heading order.
template <typename Cell>
void buildCells(const ColumnFlags& columns, const JoinedRecord& row, const RowPosition& position,
                const ReportContext& context, bool orbitMode, bool colored, Cell cell)
{
    const LaunchRecord& r = row.record;
    if (context.numberedTable)
        cell(CellSpec{0, Align::Right, std::to_string(position.number)});
    // Only chosen columns give a cell, and each record text is marked for escaping.
    const auto text = [&](FieldId id, int k, Align align, std::string_view value) {
        if (isChosen(columns, id))
            cell(CellSpec{k, align, std::string(value), true});
    };
    // Coloured rows trim the launch name; plain rows keep it as stored.
    text(FieldId::Launch, 0, Align::Left, colored ? trimmed(r.launch) : r.launch.view());
    text(FieldId::Date, 1, Align::RightWhenColored, trimmed(r.date));
    text(FieldId::Time, 2, Align::RightWhenColored, trimmed(r.time));
    text(FieldId::Cospar, 3, Align::Left, trimmed(r.cospar));
    text(FieldId::Payload, 4, Align::Left, trimmed(row.payload));
    text(FieldId::AlternateName, 5, Align::Left, trimmed(row.alternateName));
    // Satcat to Spaceport come from the stored field texts, with colour i - 1 as in
    // columnStyleLine.
    for (int i = fieldIndex(FieldId::Satcat); i <= fieldIndex(FieldId::Spaceport); ++i)
        text(fieldAt(i), i - 1, Align::Left, trimmed(storedFieldText(fieldAt(i), r)));
    text(FieldId::OrbitStatus, 16, Align::Left, trimmed(r.orbitStatus));
    if (isChosen(columns, FieldId::Orbit)) {
        if (orbitMode)
            cell(CellSpec{16, Align::Right, {}, false, true});
        else
            text(FieldId::Orbit, 16, Align::RightWhenColored, trimmed(r.orbit));
    }
    text(FieldId::Period, 17, Align::Left, trimmed(r.period));
    text(FieldId::Reentry, 18, Align::Left, reentryText(r));
    // In orbit mode this cell is written whether or not Reentry is chosen; it is empty unless both
    // dates are valid.
    if (orbitMode)
        cell(CellSpec{19, Align::Right, timeInOrbitText(r, context.language)});
    if (isChosen(columns, FieldId::Success))
        cell(CellSpec{20, Align::Left, r.success ? "&#8730;" : "&#9472;"});
    if (isChosen(columns, FieldId::SuccessRate))
        cell(CellSpec{20, Align::Right, successPercent(position)});
}

void appendValue(std::string& text, const CellSpec& spec)
{
    if (spec.escape)
        appendHtmlEscaped(text, spec.value);
    else
        text += spec.value;
    text += "</td>";
}

} // namespace

JoinedRecord singleLaunchRow(const LaunchRecord& record)
{
    return {record, std::string(trimmed(record.payload)), std::string(trimmed(record.alternateName))};
}

JoinedRecord joinLaunchRecords(const LaunchTable& records, std::size_t& position)
{
    // Needs position < records.size(); the first record is taken whatever its launch field holds.
    JoinedRecord row = singleLaunchRow(records[position]);
    ++position;
    // Example: "L1" at day d and 10:00 with payload P1, then a record with an empty launch at the
    // same day and time with payload P2, give payload "P1 + P2", and position moves on by 2.
    while (position < records.size() && sameLaunch(row.record, records[position])) {
        const LaunchRecord& next = records[position];
        row.payload += " + ";
        row.payload += trimmed(next.payload);
        row.alternateName += " + ";
        row.alternateName += trimmed(next.alternateName);
        ++position;
    }
    return row;
}

long countLaunches(const LaunchTable& records)
{
    long count = 0;
    std::size_t p = 0;
    while (p < records.size()) {
        ++p;
        // Each pass consumes one launch and the secondary payloads right after it.
        while (p < records.size() && sameLaunch(records[p - 1], records[p]))
            ++p;
        ++count;
    }
    return count;
}

std::string launchCells(const ColumnFlags& columns, const JoinedRecord& row, const RowPosition& position,
                        const ReportContext& context, bool orbitMode)
{
    std::string text;
    text.reserve(512);
    buildCells(columns, row, position, context, orbitMode, false, [&](const CellSpec& spec) {
        const std::string_view open = spec.align == Align::Right ? "      <td align=\"Right\">" : "      <td>";
        if (spec.orbit)
            text += orbitCells(row.record, open);
        else {
            text += open;
            appendValue(text, spec);
        }
    });
    return text;
}

std::string coloredLaunchCells(const ColumnFlags& columns, const JoinedRecord& row, const RowPosition& position,
                               const ReportContext& context, bool orbitMode)
{
    const auto& colors = context.colors->columns;
    std::string text;
    text.reserve(1024);
    buildCells(columns, row, position, context, orbitMode, true, [&](const CellSpec& spec) {
        // In coloured rows every cell carries its own bgcolor, taken from the column colour of its
        // spec.
        const std::string open = std::string(spec.align == Align::Left ? "      <td " : "      <td align=\"Right\" ") +
                                 bgColor(colors[static_cast<std::size_t>(spec.colorIndex)]);
        if (spec.orbit)
            text += orbitCells(row.record, open);
        else {
            text += open;
            appendValue(text, spec);
        }
    });
    return text;
}

LaunchTableOptions tableOptions(const ReportContext& context, long first, long last, bool orbitMode)
{
    // The values follow the member order of LaunchTableOptions: title, header, footer,
    // oneEntryPerLaunch, first, last, orbitMode.
    return {context.titles.tableTitle,
            context.page.header,
            context.page.footer,
            context.oneEntryPerLaunch,
            first,
            last,
            orbitMode};
}

std::optional<std::string> writeLaunchTable(const LaunchTable& records, const fs::path& file,
                                            const LaunchTableOptions& options, const ReportContext& context)
{
    // options.header is passed as newPage: true starts a fresh page with a head, and false appends
    // to the file if it exists.
    ReportFile page = openPage(file, options.header, context);
    // An empty table writes no table and no summary, and returns no clipboard text even when
    // copyToClipboard is set.
    if (records.empty()) {
        closePage(page, options.footer, context);
        return std::nullopt;
    }
    const ColumnFlags& columns = context.columns;
    TableColors& colors = *context.colors;
    page.line("<h2>" + options.title + "</h2>");
    writeTableStart(page, columns, context, options.orbitMode);
    page.line(launchHeaderRow(columns, context, options.orbitMode));
    page.line("    </tr>");

    const long count = static_cast<long>(records.size());
    const long first = options.first < 0 ? 0 : options.first;
    // Example: 10 records with first -1 and last 15 give rows 0 to 9.
    const long last = options.last < 0 || options.last >= count ? count - 1 : options.last;
    // The span over which colorStep spreads the row colours: the number of launches when rows are
    // joined, else count - 1.
    const long sweep = options.oneEntryPerLaunch ? countLaunches(records) : count - 1;
    const Color step = colorStep(colors.second, colors.first, sweep, colors);
    const bool columnMode = colors.mode == ColoringMode::ColumnColors;

    const auto writeRow = [&](const JoinedRecord& row, const RowPosition& position, Color color) {
        // In column-colour mode the row gets no bgcolor, because the col elements from
        // writeTableStart colour the cells.
        page.line(columnMode ? std::string("    <tr >") : "    <tr " + bgColor(color));
        page.line(launchCells(columns, row, position, context, options.orbitMode));
        page.line("    </tr>");
    };

    RowPosition position;
    if (options.oneEntryPerLaunch) {
        std::size_t p = static_cast<std::size_t>(first);
        // joinLaunchRecords moves p past each launch, so a launch whose secondary payloads run
        // past `last` is still written whole.
        while (static_cast<long>(p) <= last) {
            const JoinedRecord row = joinLaunchRecords(records, p);
            ++position.rows;
            // Joined rows are numbered by their running count.
            position.number = position.rows;
            Color color = rowColor(colors, *context.rowState, step, position.rows, row.record.year.view());
            if (row.record.success)
                ++position.successes;
            else
                color = colors.error;
            writeRow(row, position, color);
        }
    } else {
        for (long k = first; k <= last; ++k) {
            const LaunchRecord& record = records[static_cast<std::size_t>(k)];
            const Color color = rowColor(colors, *context.rowState, step, k, record.year.view());
            if (record.success)
                ++position.successes;
            ++position.rows;
            // Unjoined rows keep their place in the whole table: a part starting at record 5
            // begins with number 6.
            position.number = k + 1;
            writeRow(singleLaunchRow(record), position, color);
        }
    }

    page.line("  </table>");
    // The percentage column appears only when Success % is among the shown columns.
    writeSummaryTable(page, position.successes, position.rows, isChosen(columns, FieldId::SuccessRate), colors.header,
                      std::nullopt, context);
    closePage(page, options.footer, context);
    if (context.copyToClipboard)
        return copyTablesToClipboard(file);
    return std::nullopt;
}

std::optional<std::string> writeGroupedTables(LaunchTable records, const fs::path& file, FieldId fieldId,
                                              const GroupKeyFunction& groupKey, const ReportContext& context,
                                              bool endPage)
{
    // Only field ids 1 to kFieldCount - 1 pass; anything else is rejected before the file is
    // touched.
    if (fieldIndex(fieldId) <= 0 || fieldIndex(fieldId) >= kFieldCount)
        throw Error("Please Select a Field to aggregate!");
    const std::string_view prefix = context.language == Language::German ? "Start von " : "Launches of ";
    // With no records the page gets only its head, and its end only when endPage is set.
    if (records.empty()) {
        LaunchTableOptions options;
        options.header = true;
        options.footer = endPage;
        return writeLaunchTable(records, file, options, context);
    }
    // The records were taken by value, so they can be sorted here; each key is worked out once per
    // record.
    keySort(records, fieldId, true);
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const LaunchRecord& r : records)
        keys.push_back(groupKey ? groupKey(fieldKey(fieldId, r)) : fieldKey(fieldId, r));

    std::optional<std::string> clipboard;
    std::size_t i = 0;
    while (i < records.size()) {
        std::size_t j = i + 1;
        // Groups are runs of equal keys in sorted order: if equal cut keys are not next to each
        // other, they give separate tables.
        while (j < records.size() && keys[j] == keys[i])
            ++j;
        LaunchTable group(records.begin() + static_cast<std::ptrdiff_t>(i),
                          records.begin() + static_cast<std::ptrdiff_t>(j));
        // Inside a group the rows are put in date order.
        if (group.size() > 1)
            keySort(group, FieldId::Date, true);
        LaunchTableOptions options;
        // The cut key names what the whole group shares.
        options.title = std::string(prefix) + htmlEscape(keys[i]);
        // Only the first group starts a new page, and each later group appends to it; only the
        // last group ends the page, and only when endPage is set.
        options.header = i == 0;
        options.footer = endPage && j == records.size();
        options.oneEntryPerLaunch = context.oneEntryPerLaunch;
        // Each call overwrites this, so the last group's clipboard text is kept, which covers the
        // whole page.
        clipboard = writeLaunchTable(group, file, options, context);
        i = j;
    }
    return clipboard;
}

std::optional<std::string> writePayloadsPerLauncher(const LaunchTable& records, const fs::path& file,
                                                    const ReportContext& context)
{
    // A copy of the context, so the caller's setting stays unchanged.
    ReportContext launchRows = context;
    launchRows.oneEntryPerLaunch = true;
    return writeGroupedTables(records, file, FieldId::Vehicle, {}, launchRows);
}

} // namespace skyledger
