/*
 * Groups launch records into labelled summary rows by year, month, day of month, day of year and
 * weekday. Each of these counts payloads and successes per row, and successes overall, through the
 * shared Count helper. yearRows also counts launches and may add empty gap years, and
 * multiYearAverage then fills a trailing average over the year rows. Day-of-year labels come from
 * the short date format with its year removed by dayMonthPattern.
 */
#include "summary/daterows.h"

#include "base/dates.h"
#include "selection/keysort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace skyledger {

namespace {

constexpr std::array<std::string_view, 12> kMonthsEn = {"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthsDe = {"Januar",    "Februar", "M\xE4rz",  "April",
                                                        "Mai",       "Juni",    "Juli",     "August",
                                                        "September", "Oktober", "November", "Dezember"};
constexpr std::array<std::string_view, 7> kWeekdaysEn = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kWeekdaysDe = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                         "Donnerstag", "Freitag", "Samstag"};

// Days before the first of each month in a year without 29 February.
constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

std::string yearDigits(int year)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", year);
    return buf;
}

SummaryRow yearRow(int year)
{
    SummaryRow row;
    row.label = yearDigits(year);
    return row;
}

void Count(SummaryRow& row, const LaunchRecord& record, DateSummary& summary)
{
    // Every record counts as a payload; a success goes both to the row and to the summary's total.
    ++row.payloads;
    if (record.success) {
        ++row.successes;
        ++summary.successes;
    }
}

// Minutes since midnight of an "hh:mm" time, nullopt for anything else (blank times included).
std::optional<int> timeOfDayMinutes(std::string_view t)
{
    auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    if (t.size() != 5 || t[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
        return std::nullopt;
    const int h = (t[0] - '0') * 10 + (t[1] - '0');
    const int m = (t[3] - '0') * 10 + (t[4] - '0');
    if (h > 23 || m > 59)
        return std::nullopt;
    return h * 60 + m;
}

bool isDatePart(char c)
{
    // Setting bit 0x20 lowercases ASCII letters, so 'D', 'M' and 'Y' match as well.
    c = static_cast<char>(c | 0x20);
    return c == 'd' || c == 'm' || c == 'y';
}

} // namespace

std::string_view monthName(int month, Language language)
{
    const auto& names = language == Language::German ? kMonthsDe : kMonthsEn;
    // at throws std::out_of_range for a month outside 1 to 12.
    return names.at(static_cast<std::size_t>(month - 1));
}

std::string_view weekdayName(int weekday, Language language)
{
    const auto& names = language == Language::German ? kWeekdaysDe : kWeekdaysEn;
    // Weekday 0 is Sunday.
    return names.at(static_cast<std::size_t>(weekday));
}

DateSummary yearRows(LaunchTable& records, bool includeEmptyYears)
{
    // The records are sorted by date in place, so each year forms one run and a new year starts a
    // new row.
    keySort(records, FieldId::Date, true);
    DateSummary summary;
    if (records.empty())
        return summary;
    int current = splitDate(records.front().dayNumber).year;
    summary.rows.push_back(yearRow(current));
    for (const LaunchRecord& r : records) {
        const int year = splitDate(r.dayNumber).year;
        if (year != current) {
            // Years 1990 and 1993 give rows 1990, 1991, 1992 and 1993 with empty years, else only
            // 1990 and 1993.
            if (includeEmptyYears)
                for (int y = current + 1; y < year; ++y)
                    summary.rows.push_back(yearRow(y));
            summary.rows.push_back(yearRow(year));
            current = year;
        }
        SummaryRow& row = summary.rows.back();
        // Launches count only records with a launch entry, while payloads count every record.
        if (!r.launch.empty())
            ++row.launches;
        Count(row, r, summary);
    }
    return summary;
}

void multiYearAverage(SummaryRows& rows, long lastRow, int window)
{
    // A window below 1 acts as 1, and lastRow is held to the last row; empty rows leave nothing to
    // do.
    const long w = std::max(window, 1);
    const long last = std::min<long>(lastRow, static_cast<long>(rows.size()) - 1);
    for (long i = 0; i <= last; ++i) {
        // Near the start the window shrinks: window 3 over payloads 2, 4, 6, 8 gives averages 2,
        // 3, 4, 6.
        const long first = i < w - 1 ? 0 : i - w + 1;
        double sum = 0;
        for (long k = first; k <= i; ++k)
            sum += rows[static_cast<std::size_t>(k)].payloads;
        rows[static_cast<std::size_t>(i)].average = sum / static_cast<double>(i - first + 1);
    }
}

DateSummary monthRows(const LaunchTable& records, Language language)
{
    DateSummary summary;
    summary.rows.resize(12);
    for (int m = 1; m <= 12; ++m)
        summary.rows[static_cast<std::size_t>(m - 1)].label = monthName(m, language);
    for (const LaunchRecord& r : records)
        Count(summary.rows[static_cast<std::size_t>(splitDate(r.dayNumber).month - 1)], r, summary);
    return summary;
}

DateSummary dayInMonthRows(const LaunchTable& records)
{
    DateSummary summary;
    summary.rows.resize(31);
    for (int d = 1; d <= 31; ++d)
        summary.rows[static_cast<std::size_t>(d - 1)].label = std::to_string(d);
    for (const LaunchRecord& r : records)
        Count(summary.rows[static_cast<std::size_t>(splitDate(r.dayNumber).day - 1)], r, summary);
    return summary;
}

DateSummary dayInYearRows(const LaunchTable& records)
{
    DateSummary summary;
    summary.rows.resize(365);
    const std::string pattern = dayMonthPattern(getFormatSettings().shortDateFormat);
    // Labels run through the 365 days of 1900 and show day and month only.
    const double first = encodeDate(1900, 1, 1); // 1900 has no 29 February
    for (int i = 0; i < 365; ++i)
        summary.rows[static_cast<std::size_t>(i)].label = formatDate(first + i, pattern);
    for (const LaunchRecord& r : records) {
        const DateParts p = splitDate(r.dayNumber);
        // 29 February has no row and adds to no payload count.
        if (p.month == 2 && p.day == 29) {
            if (r.success)
                ++summary.successes; // still a successful record of the input
            continue;
        }
        // 1 March gives 59 + 1 - 1 = 59 in any year, since 29 February takes no row.
        const int row = kDaysBeforeMonth[static_cast<std::size_t>(p.month - 1)] + p.day - 1;
        Count(summary.rows[static_cast<std::size_t>(row)], r, summary);
    }
    return summary;
}

int localWeekday(const LaunchRecord& record, double hoursToGmt)
{
    double moment = std::floor(record.dayNumber);
    // A valid time moves the moment by the time of day less hoursToGmt; without one, midnight is
    // used with no shift.
    if (const auto minutes = timeOfDayMinutes(record.time.view()))
        moment += *minutes / 1440.0 - hoursToGmt / 24.0;
    // Day 0 (1899-12-30) was a Saturday.
    const long day = static_cast<long>(std::floor(moment));
    // Adding 7 after the first remainder keeps negative days in range: day -1 gives 5, a Friday.
    return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

DateSummary dayInWeekRows(const LaunchTable& records, double hoursToGmt, Language language)
{
    DateSummary summary;
    summary.rows.resize(7);
    for (int d = 0; d < 7; ++d)
        summary.rows[static_cast<std::size_t>(d)].label = weekdayName(d, language);
    for (const LaunchRecord& r : records)
        Count(summary.rows[static_cast<std::size_t>(localWeekday(r, hoursToGmt))], r, summary);
    return summary;
}

std::string dayMonthPattern(std::string_view format)
{
    // Removes the run of y's and one separator next to it: "dd.mm.yyyy" gives "dd.mm",
    // "yyyy-mm-dd" gives "mm-dd", and a format without a year comes back unchanged.
    std::size_t start = 0;
    while (start < format.size() && (format[start] | 0x20) != 'y')
        ++start;
    if (start == format.size())
        return std::string(format);
    std::size_t end = start;
    while (end < format.size() && (format[end] | 0x20) == 'y')
        ++end;
    if (end < format.size() && !isDatePart(format[end]))
        ++end; // year first: drop the separator after it
    else if (start > 0 && !isDatePart(format[start - 1]))
        --start; // year last: drop the separator before it
    return std::string(format.substr(0, start)) + std::string(format.substr(end));
}

} // namespace skyledger
