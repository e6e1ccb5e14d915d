#pragma once
// Summary rows by the value of one field: launches, success runs and usage period per value,
// payloads and launches per value, and the records per value and year. The computations sort
// copies of the records' order and leave the records themselves as they are.

#include "record/fields.h"
#include "record/launchrecord.h"
#include "summary/fieldgroup.h"
#include "summary/summaryrow.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// The sort orders of the summary choice ("Sort" of the summary field dialog).
enum class FieldRowOrder : int { Name = 0, Launches = 1, SuccessRun = 2, Failures = 3, SuccessPercent = 4 };

// The year of a record as the summaries count it: that of its day number (0 when the day
// number is no date at all).
int recordYear(const LaunchRecord& record);

struct FieldSummary {
    // label: the group key; firstDate, lastDate: first and last launch year ("1957"); payloads:
    // records counted; launches: records with a launch tag; successes: successful launches;
    // successRun: longest run of successful launches; currentSuccessRun: the run at the end;
    // failureRun: failed launches that did not end a run of successes; average: successes * 100
    // / launches (0 without launches).
    SummaryRows rows;
    std::int32_t successes = 0; // successful records of the whole input
};

// The summary by field. The records are walked in date order (newest first with
// choice.countFromNewest); each group key opens a row where it first appears. With minRows >= 0
// groups with fewer records are left out; with maxRows > 0 a row counts at most that many
// records. Secondary payloads (no launch tag) add to `payloads` only. The rows are then sorted
// ascending by choice.sortOrder with a quicksort, so equal rows may change places.
FieldSummary fieldRows(const LaunchTable& records, const SummaryChoice& choice);

// Payloads and launches per group key: the records in the order of keySort by the field, one row
// per key in order of first appearance. Rows are then left out when minRows > 0 and they have
// fewer launches, or when maxRows >= 1 and they have more. `average` as for fieldRows.
SummaryRows payloadFieldRows(const LaunchTable& records, const SummaryChoice& choice);

// Records per group key and year, for the years 1957 to 2057.
inline constexpr int kFirstSummaryYear = 1957;
inline constexpr int kLastSummaryYear = 2057;
inline constexpr int kSummaryYears = kLastSummaryYear - kFirstSummaryYear + 1;
using YearCounts = std::array<std::int32_t, kSummaryYears>;

struct YearFieldRow {
    std::string label;   // the group key, or the label of the merged small groups
    bool merged = false; // the row of the merged small groups, labelled by the user's text
    YearCounts payloads{};
    YearCounts successes{}; // successful records
    std::int32_t payloadSum = 0;
    std::int32_t successSum = 0;
    std::array<double, kSummaryYears> percent{}; // share of the row in the year's records, 0..100

    std::int32_t payloadsIn(int year) const { return payloads[static_cast<std::size_t>(year - kFirstSummaryYear)]; }
    std::int32_t successesIn(int year) const { return successes[static_cast<std::size_t>(year - kFirstSummaryYear)]; }
    double percentIn(int year) const { return percent[static_cast<std::size_t>(year - kFirstSummaryYear)]; }
};

struct YearFieldSummary {
    std::vector<YearFieldRow> rows;
    // The years with records; none (firstYear > lastYear) when no record has a year 1957 to 2057.
    int firstYear = kLastSummaryYear + 1;
    int lastYear = kFirstSummaryYear - 1;
    std::int32_t successes = 0; // successful records of the whole input

    bool hasYears() const { return firstYear <= lastYear; }
};

// How the small groups of the summary by year and field are merged: every row with at most
// `minimumEntries` records joins the first such row, which takes `label`.
struct MergeRule {
    int minimumEntries = 10;
    std::string label;
};

// The label of the merged groups: "All Launches" when `minimumEntries` is above 1000, else the
// user's "Label for Others:" when it is not empty, else "Other Launchers"; at most 20 characters.
std::string othersLabel(int minimumEntries, std::string_view userLabel, Language language);

// The summary by year and field: the records in the order of keySort by the field, one row per
// group key in order of first appearance; each record counts in the year of recordYear (no
// column outside 1957 to 2057). The sums cover the years with records; small rows are merged
// (the rows keep their order); `percent` is each row's share of the year's records.
YearFieldSummary yearFieldRows(const LaunchTable& records, const SummaryChoice& choice, const MergeRule& merge);

} // namespace skyledger
