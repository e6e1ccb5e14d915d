#pragma once
// The comparison of the current selection with the stored one: yearly rows of both over one
// common run of consecutive years, and what the comparison dialog holds.

#include "record/launchrecord.h"
#include "settings/settingtable.h"
#include "summary/summaryrow.h"

#include <string>
#include <string_view>

namespace skyledger {

// Row y of both belongs to the same year (label "%04d"); a year without entries in one selection
// has 0 entries and 0 successes there.
struct ComparisonRows {
    SummaryRows current;
    SummaryRows stored;
};

// The years run from the earlier first year to the later last year of the two selections, or with
// `onlyCommonYears` from the later first year to the earlier last year (no rows when the two do
// not overlap or one is empty). Years come from the day numbers.
ComparisonRows comparisonRows(const LaunchTable& current, const LaunchTable& stored, bool onlyCommonYears);

// "CompareCharts Settings": section "comparechartsettings", created for each use, stored when it
// closes.
struct ComparisonChoice {
    std::string name1; // "Name Datseries 1": the current selection
    std::string name2; // "Name Dataseries 2": the stored selection
    bool onlyCommonYears = false;
};

inline constexpr std::string_view kComparisonSection = "comparechartsettings";
inline constexpr SettingKey kComparisonName1Key{kComparisonSection, "titel1"};
inline constexpr SettingKey kComparisonName2Key{kComparisonSection, "titel2"};
inline constexpr SettingKey kOnlyCommonYearsKey{kComparisonSection, "onlycommonyears"};
const SettingTable<ComparisonChoice>& comparisonEntries();

} // namespace skyledger
