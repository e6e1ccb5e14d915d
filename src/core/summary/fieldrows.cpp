/*
 * Builds the field, payload and year-by-field summaries over a sorted array of record pointers,
 * leaving the table itself untouched. Each summary first computes one group key per reference with
 * groupKeys. RowIndex then hands out row positions in order of first appearance, so keys line up
 * with refs by index. fieldRows counts the groups first to apply minRows and then fills the rows.
 * payloadFieldRows filters afterwards by launch count. yearFieldRows fills per-year counters, sums
 * them, merges the small rows and computes per-year shares.
 */
#include "summary/fieldrows.h"

#include "base/dates.h"
#include "selection/keytext.h"
#include "selection/quicksort.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace skyledger {

namespace {

constexpr std::size_t kMergeLabelLength = 20;

// The year is zero-padded to four digits so that comparing the texts as strings orders years 0 to
// 9999 like numbers, which takeYear relies on.
std::string yearText(int year)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", year);
    return buffer;
}

// The group key of each record of `refs`.
std::vector<std::string> groupKeys(const RecordRefs& refs, const SummaryChoice& choice)
{
    std::vector<std::string> keys;
    keys.reserve(refs.size());
    std::string buffer;
    for (const LaunchRecord* r : refs)
        keys.push_back(choice.field ? groupKey(keyText(*choice.field, *r, buffer), choice.grouping, choice.example)
                                    : std::string());
    return keys;
}

// Row positions by key, in order of first appearance.
class RowIndex {
public:
    // The row of `key`, and whether it was added now.
    std::pair<std::size_t, bool> find(const std::string& key)
    {
        // try_emplace stores the current map size only for a new key, so new keys get 0, 1, 2 and
        // so on. A repeated key returns its existing position.
        const auto [it, added] = m_rows.try_emplace(key, m_rows.size());
        return {it->second, added};
    }

private:
    std::unordered_map<std::string, std::size_t> m_rows;
};

// The usage period of a row follows the smallest and largest year counted.
void takeYear(SummaryRow& row, int year)
{
    // Years 1965, 1960 and 1970, in that order, leave firstDate "1960" and lastDate "1970".
    const std::string text = yearText(year);
    if (row.firstDate.empty() || text < row.firstDate)
        row.firstDate = text;
    if (row.lastDate.empty() || text > row.lastDate)
        row.lastDate = text;
}

void setAverage(SummaryRow& row)
{
    // A row without launches keeps its average unchanged.
    if (row.launches > 0)
        row.average = static_cast<double>(row.successes) * 100.0 / static_cast<double>(row.launches);
}

void sortRows(SummaryRows& rows, int sortOrder)
{
    // quickSortOrder yields the permutation that sorts the extracted keys ascending, and permuted
    // applies it to the rows. Name, and any value outside the enum, sorts by label.
    std::vector<std::size_t> order;
    const auto by = static_cast<FieldRowOrder>(sortOrder);
    switch (by) {
    case FieldRowOrder::Launches:
    case FieldRowOrder::SuccessRun:
    case FieldRowOrder::Failures: {
        std::vector<long> keys;
        keys.reserve(rows.size());
        for (const SummaryRow& r : rows)
            keys.push_back(by == FieldRowOrder::Launches     ? r.launches
                           : by == FieldRowOrder::SuccessRun ? r.successRun
                                                             : static_cast<long>(r.launches) - r.successes);
        order = quickSortOrder(std::move(keys), [](long a, long b) { return a < b; });
        break;
    }
    case FieldRowOrder::SuccessPercent: {
        std::vector<double> keys;
        keys.reserve(rows.size());
        for (const SummaryRow& r : rows)
            keys.push_back(r.average);
        order = quickSortOrder(std::move(keys), [](double a, double b) { return a < b; });
        break;
    }
    default: {
        std::vector<std::string_view> keys;
        keys.reserve(rows.size());
        for (const SummaryRow& r : rows)
            keys.push_back(r.label);
        order = quickSortOrder(std::move(keys), [](std::string_view a, std::string_view b) { return a < b; });
        break;
    }
    }
    rows = permuted(rows, order);
}

// Adds the counts year by year, and the sums. percent is left for the final pass in yearFieldRows.
void addTo(YearFieldRow& into, const YearFieldRow& row)
{
    for (std::size_t y = 0; y < kSummaryYears; ++y) {
        into.payloads[y] += row.payloads[y];
        into.successes[y] += row.successes[y];
    }
    into.payloadSum += row.payloadSum;
    into.successSum += row.successSum;
}

} // namespace

int recordYear(const LaunchRecord& record)
{
    // Far outside every launch date, and safe to convert.
    if (!std::isfinite(record.dayNumber) || std::abs(record.dayNumber) > 1e7)
        return 0;
    return splitDate(record.dayNumber).year;
}

FieldSummary fieldRows(const LaunchTable& records, const SummaryChoice& choice)
{
    RecordRefs refs = refsOf(records);
    // Sorts in date order, newest first when countFromNewest is set.
    keySortRefs(refs, FieldId::Date, !choice.countFromNewest);
    const std::vector<std::string> keys = groupKeys(refs, choice);

    // Groups in order of first appearance, with their record counts.
    RowIndex groups;
    std::vector<std::size_t> groupOf;
    groupOf.reserve(keys.size());
    std::vector<long> counts;
    std::vector<const std::string*> names;
    for (const std::string& key : keys) {
        const auto [group, added] = groups.find(key);
        if (added) {
            counts.push_back(0);
            // Points into `keys`, which stays unchanged for the rest of the function, so the
            // pointer remains valid.
            names.push_back(&key);
        }
        ++counts[group];
        groupOf.push_back(group);
    }

    FieldSummary summary;
    std::vector<long> rowOfGroup(counts.size(), -1);
    for (std::size_t g = 0; g < counts.size(); ++g) {
        // A group under minRows gets no row and keeps -1 in rowOfGroup. The check counts every
        // record of the group, before maxRows caps anything.
        if (choice.minRows >= 0 && counts[g] < choice.minRows)
            continue;
        rowOfGroup[g] = static_cast<long>(summary.rows.size());
        SummaryRow& row = summary.rows.emplace_back();
        row.label = *names[g];
    }

    for (std::size_t i = 0; i < refs.size(); ++i) {
        const LaunchRecord& r = *refs[i];
        // Counted before any filtering, so summary.successes covers the whole input.
        if (r.success)
            ++summary.successes;
        const long position = rowOfGroup[groupOf[i]];
        if (position < 0)
            continue;
        SummaryRow& row = summary.rows[static_cast<std::size_t>(position)];
        // maxRows caps the records a row takes, and later records of the group are skipped. In
        // date order this keeps the oldest records, or the newest with countFromNewest.
        if (choice.maxRows > 0 && row.payloads >= choice.maxRows)
            continue;
        ++row.payloads;
        // Secondary payloads ride on their launch: they count as payloads only.
        if (!r.isSecondaryPayload()) {
            ++row.launches;
            if (r.success) {
                ++row.successes;
                ++row.currentSuccessRun;
                row.successRun = std::max(row.successRun, row.currentSuccessRun);
            } else if (row.currentSuccessRun != 0) {
                row.currentSuccessRun = 0;
            } else {
                ++row.failureRun;
            }
        }
        // Recomputed after each record, so the average always matches the current counts.
        setAverage(row);
        takeYear(row, recordYear(r));
    }
    sortRows(summary.rows, choice.sortOrder);
    return summary;
}

SummaryRows payloadFieldRows(const LaunchTable& records, const SummaryChoice& choice)
{
    RecordRefs refs = refsOf(records);
    // Without a field the table order is kept and every key is empty, so a single row gathers
    // everything.
    if (choice.field)
        keySortRefs(refs, *choice.field, true);
    const std::vector<std::string> keys = groupKeys(refs, choice);

    // A key seen before adds to its row, also when keys differing only in case lie between.
    RowIndex index;
    SummaryRows rows;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const LaunchRecord& r = *refs[i];
        const auto [position, added] = index.find(keys[i]);
        if (added)
            rows.emplace_back().label = keys[i];
        SummaryRow& row = rows[position];
        ++row.payloads;
        if (!r.isSecondaryPayload()) {
            ++row.launches;
            if (r.success)
                ++row.successes;
        }
        setAverage(row);
        takeYear(row, recordYear(r));
    }
    // Filters by launches, not payloads. With minRows 3 and maxRows 10, rows with 0 to 2 launches
    // or 11 and more are removed.
    std::erase_if(rows, [&](const SummaryRow& row) {
        return (choice.minRows > 0 && row.launches < choice.minRows) ||
               (choice.maxRows >= 1 && row.launches > choice.maxRows);
    });
    return rows;
}

std::string othersLabel(int minimumEntries, std::string_view userLabel, Language language)
{
    const bool german = language == Language::German;
    std::string label;
    // A threshold above 1000 overrides the user's label.
    if (minimumEntries > 1000)
        label = german ? "Alle Starts" : "All Launches";
    else if (!userLabel.empty())
        label = userLabel;
    else
        label = german ? "Andere Tr\xE4ger" : "Other Launchers";
    // resize counts bytes.
    if (label.size() > kMergeLabelLength)
        label.resize(kMergeLabelLength);
    return label;
}

YearFieldSummary yearFieldRows(const LaunchTable& records, const SummaryChoice& choice, const MergeRule& merge)
{
    RecordRefs refs = refsOf(records);
    if (choice.field)
        keySortRefs(refs, *choice.field, true);
    const std::vector<std::string> keys = groupKeys(refs, choice);

    YearFieldSummary summary;
    std::vector<YearFieldRow>& rows = summary.rows;
    RowIndex index;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const LaunchRecord& r = *refs[i];
        if (r.success)
            ++summary.successes;
        const auto [position, added] = index.find(keys[i]);
        // The row is created before the year check, so a group whose records all fall outside 1957
        // to 2057 still gets a row, with zero sums.
        if (added)
            rows.emplace_back().label = keys[i];
        const int year = recordYear(r);
        if (year < kFirstSummaryYear || year > kLastSummaryYear)
            continue;
        YearFieldRow& row = rows[position];
        // Column index: 1957 is 0 and 2057 is 100.
        const auto y = static_cast<std::size_t>(year - kFirstSummaryYear);
        ++row.payloads[y];
        if (r.success)
            ++row.successes[y];
        summary.firstYear = std::min(summary.firstYear, year);
        summary.lastYear = std::max(summary.lastYear, year);
    }

    // No year outside the reported ones holds records, so the sums are over all years.
    for (YearFieldRow& row : rows)
        for (std::size_t y = 0; y < kSummaryYears; ++y) {
            row.payloadSum += row.payloads[y];
            row.successSum += row.successes[y];
        }

    std::vector<YearFieldRow> kept;
    kept.reserve(rows.size());
    std::optional<std::size_t> mergeRow;
    for (YearFieldRow& row : rows) {
        // With minimumEntries 10, rows A 50, B 3, C 40, D 7 become A, then the merged row in B's
        // place holding B+D with 10 records, then C.
        if (row.payloadSum > merge.minimumEntries) {
            kept.push_back(std::move(row));
        } else if (!mergeRow) {
            mergeRow = kept.size();
            row.label = merge.label;
            row.merged = true;
            kept.push_back(std::move(row));
        } else {
            // Later small rows add their counts into the first small row, which already carries
            // the merge label.
            addTo(kept[*mergeRow], row);
        }
    }
    rows = std::move(kept);

    // Per-year shares are taken over the rows after merging. A year with no records leaves every
    // percent at 0; otherwise the shares of the year add up to 100.
    for (std::size_t y = 0; y < kSummaryYears; ++y) {
        long total = 0;
        for (const YearFieldRow& row : rows)
            total += row.payloads[y];
        if (total > 0)
            for (YearFieldRow& row : rows)
                row.percent[y] = static_cast<double>(row.payloads[y]) * 100.0 / static_cast<double>(total);
    }
    return summary;
}

} // namespace skyledger
