/*
 * Builds year-by-year payload and success counts for two launch tables over one shared run of
 * years, so that row y of each names the same year. countByYear tallies each table into a
 * year-ordered map, comparisonRows picks the run from the maps' first and last keys, and rowOf
 * fills one labelled row per year, with zeros where a table has none.
 */
#include "summary/comparisonrows.h"

#include "base/dates.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

namespace skyledger {

namespace {

struct YearCount {
    std::int32_t payloads = 0;
    std::int32_t successes = 0;
};

std::map<int, YearCount> countByYear(const LaunchTable& records)
{
    std::map<int, YearCount> years;
    for (const LaunchRecord& r : records) {
        // The map keeps years sorted, so begin and rbegin give the first and last year.
        YearCount& c = years[splitDate(r.dayNumber).year];
        ++c.payloads;
        c.successes += r.success ? 1 : 0;
    }
    return years;
}

SummaryRow rowOf(int year, const std::map<int, YearCount>& counts)
{
    char label[16];
    std::snprintf(label, sizeof label, "%04d", year);
    SummaryRow row;
    row.label = label;
    if (const auto it = counts.find(year); it != counts.end()) {
        row.payloads = it->second.payloads;
        row.successes = it->second.successes;
    }
    return row;
}

} // namespace

ComparisonRows comparisonRows(const LaunchTable& current, const LaunchTable& stored, bool onlyCommonYears)
{
    const std::map<int, YearCount> a = countByYear(current);
    const std::map<int, YearCount> b = countByYear(stored);
    std::optional<std::pair<int, int>> run;
    if (!a.empty() && !b.empty()) {
        const int firstA = a.begin()->first;
        const int lastA = a.rbegin()->first;
        const int firstB = b.begin()->first;
        const int lastB = b.rbegin()->first;
        // Current 1990-1995 and stored 1993-2000 give 1993-1995 (3 rows) with onlyCommonYears,
        // else 1990-2000 (11 rows); without overlap the common run ends before it starts and the
        // loop adds nothing.
        if (onlyCommonYears)
            run = std::pair{std::max(firstA, firstB), std::min(lastA, lastB)};
        else
            run = std::pair{std::min(firstA, firstB), std::max(lastA, lastB)};
    } else if (!onlyCommonYears && (!a.empty() || !b.empty())) {
        // With one table empty, only the other's years are used, and only when onlyCommonYears is
        // off.
        const auto& only = a.empty() ? b : a;
        run = std::pair{only.begin()->first, only.rbegin()->first};
    }
    ComparisonRows rows;
    if (!run)
        return rows;
    for (int year = run->first; year <= run->second; ++year) {
        rows.current.push_back(rowOf(year, a));
        rows.stored.push_back(rowOf(year, b));
    }
    return rows;
}

const SettingTable<ComparisonChoice>& comparisonEntries()
{
    static const SettingTable<ComparisonChoice> table = {
        textSetting(kComparisonName1Key, &ComparisonChoice::name1),
        textSetting(kComparisonName2Key, &ComparisonChoice::name2),
        flagSetting(kOnlyCommonYearsKey, &ComparisonChoice::onlyCommonYears),
    };
    return table;
}

} // namespace skyledger
