#pragma once
// Summary rows by calendar period: year, month, day of month, day of year, weekday.
// Day, month and year come from the day number, never from the date text, whose layout is a user
// setting.

#include "record/fields.h"
#include "record/launchrecord.h"
#include "summary/summaryrow.h"

#include <cstdint>
#include <string_view>

namespace skyledger {

struct DateSummary {
    SummaryRows rows;
    std::int32_t successes = 0; // successful records of the whole input
};

// Sorts `records` ascending by date (keySort on field 2), then one row per year in date order;
// with `includeEmptyYears` every year between two filled years gets a row of zeros. No records
// give no rows.
DateSummary yearRows(LaunchTable& records, bool includeEmptyYears);

// The average of rows 0 to `lastRow`: the mean payloads of the trailing `window` rows (fewer at the
// start). A window below 1 counts as 1.
void multiYearAverage(SummaryRows& rows, long lastRow, int window);

// 12 rows "January".."December" in the output language.
DateSummary monthRows(const LaunchTable& records, Language language);
// 31 rows "1".."31".
DateSummary dayInMonthRows(const LaunchTable& records);
// 365 rows, one per day and month of a year without 29 February (not counted), labelled with
// the day and month of the short date format ("01.01" with the default format).
DateSummary dayInYearRows(const LaunchTable& records);

// Local weekday of a launch: its UTC moment (date plus the time of the time text) minus `hoursToGmt`
// hours, where the difference is positive west of Greenwich (local = GMT - difference). A record
// without a readable time keeps its date's weekday, since its moment in the day is unknown.
int localWeekday(const LaunchRecord& record, double hoursToGmt); // 0 = Sunday .. 6 = Saturday
// 7 rows "Sunday".."Saturday" in the output language, counted by localWeekday.
DateSummary dayInWeekRows(const LaunchTable& records, double hoursToGmt, Language language);

// Period names as CP1252 bytes; month 1..12, weekday 0 (Sunday)..6.
std::string_view monthName(int month, Language language);
std::string_view weekdayName(int weekday, Language language);

// The short date format without its year part and the separator beside it ("dd.mm.yyyy" gives
// "dd.mm", "yyyy-mm-dd" gives "mm-dd").
std::string dayMonthPattern(std::string_view shortDateFormat);

} // namespace skyledger
