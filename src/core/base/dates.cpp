/*
 * Converts between calendar dates and day numbers counted from 1899-12-30, with the time of day as
 * fraction, formats them with short patterns, and parses launch-log and ISO date texts. Encoding
 * adds kEpochOffset to daysFromCivil and splitting subtracts it before civilFromDays, so both meet
 * at 1970-01-01. The clock and the format settings live in function-local statics that setClock
 * and setFormatSettings replace; now() and isValidDate read the clock at each call. encodeDate,
 * parseLogDate and parseIsoDate throw Error on impossible dates, while tryEncodeDate reports them
 * by its return value.
 */
#include "base/dates.h"

#include "base/errors.h"
#include "base/strings.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace skyledger {

namespace {

// Days from 1970-01-01 (Howard Hinnant's civil-day algorithms).
long daysFromCivil(long y, unsigned m, unsigned d)
{
    // January and February count as months of the previous year so the leap day ends the shifted
    // year; era counts whole 400-year cycles, with negative years rounded down.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// Inverse of daysFromCivil; the month comes out in the March-based year, and y + (m <= 2) moves
// January and February back into the calendar year.
DateParts civilFromDays(long z)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr long kEpochOffset = 25569; // 1970-01-01 as a day number

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Constructed on first use; an empty function means the system clock.
std::function<double()>& clockFunction()
{
    static std::function<double()> clock;
    return clock;
}

FormatSettings& formatSettings()
{
    static FormatSettings settings;
    return settings;
}

constexpr std::array<std::string_view, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};

} // namespace

bool tryEncodeDate(int year, int month, int day, double& result)
{
    // Fails without touching result for years outside 1..9999 or days past the month's end;
    // 1900-02-29 fails because 1900 is no leap year, 2000-02-29 passes.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int last = kDays[month - 1] + ((month == 2 && isLeap(year)) ? 1 : 0);
    if (day > last)
        return false;
    result = static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                                 kEpochOffset);
    return true;
}

double encodeDate(int year, int month, int day)
{
    double result = 0;
    if (!tryEncodeDate(year, month, day, result)) {
        char text[96];
        std::snprintf(text, sizeof text, "Invalid date: year %d, month %d, day %d", year, month, day);
        throw Error(text);
    }
    return result;
}

// The fraction is floored away, so 25569.75 splits to 1970-01-01.
DateParts splitDate(double dayNumber)
{
    return civilFromDays(static_cast<long>(std::floor(dayNumber)) - kEpochOffset);
}

double systemNow()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // system_clock counts from 1970-01-01 UTC, so milliseconds over 86400000 plus kEpochOffset
    // give a UTC day number with time as fraction.
    return static_cast<double>(ms) / 86400000.0 + kEpochOffset;
}

double now()
{
    const auto& clock = clockFunction();
    return clock ? clock() : systemNow();
}

void setClock(std::function<double()> clock)
{
    clockFunction() = std::move(clock);
}

const FormatSettings& getFormatSettings()
{
    return formatSettings();
}
void setFormatSettings(const FormatSettings& settings)
{
    formatSettings() = settings;
}

namespace {

// `width` digits at least, zero-padded; the digits of a negative value after its sign.
void appendNumber(std::string& out, int value, int width)
{
    // The width includes the sign: -5 at width 2 gives "-5", 7 gives "07"; longer numbers are
    // never cut.
    if (value < 0) {
        out += '-';
        value = -value;
        --width;
    }
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (; n < width; --width)
        out += '0';
    while (n > 0)
        out += digits[--n];
}

} // namespace

std::string formatDate(double dayNumber, std::string_view pattern)
{
    const DateParts p = splitDate(dayNumber);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // The 0x20 bit lowercases ASCII letters so "DD" or "YYYY" act like lowercase; only runs of
        // d, m or y merge. One d or m is unpadded, two or more give two digits; one or two y give
        // the year modulo 100 in two digits, more give four. "dd.mm.yyyy" for 1957-10-04 gives
        // "04.10.1957".
        const char c = static_cast<char>(pattern[i] | 0x20);
        std::size_t run = 1;
        while (i + run < pattern.size() && static_cast<char>(pattern[i + run] | 0x20) == c &&
               (c == 'd' || c == 'm' || c == 'y'))
            ++run;
        if (c == 'd' || c == 'm')
            appendNumber(out, c == 'd' ? p.day : p.month, run >= 2 ? 2 : 1);
        else if (c == 'y')
            appendNumber(out, run <= 2 ? p.year % 100 : p.year, run <= 2 ? 2 : 4);
        else
            out.append(pattern.substr(i, run));
        i += run;
    }
    return out;
}

std::string formatShortDate(double dayNumber)
{
    return formatDate(dayNumber, formatSettings().shortDateFormat);
}

double firstValidDate()
{
    return encodeDate(1957, 10, 3);
}

bool isValidDate(double dayNumber)
{
    // The upper limit follows the replaceable clock.
    return dayNumber >= firstValidDate() && dayNumber <= now();
}

double parseLogDate(std::string_view text)
{
    const std::string_view t = trimmed(text);
    // b and e are the first and last blank, so extra blanks before the day are allowed: "1957 Oct
    // 4" gives b=4, e=9, month "Oct " trimmed and lowered to "oct", day "4".
    const std::size_t b = t.find(' ');
    const std::size_t e = t.rfind(' ');
    if (b == std::string_view::npos || e == 0 || e == b)
        return now();
    const std::string_view yearText = t.substr(0, b);
    std::string monthText(trimmed(lowerAscii(t.substr(b + 1, e - b - 1))));
    const std::string_view dayText = t.substr(e + 1);
    // A known month name becomes its number before parsing.
    for (std::size_t i = 0; i < kMonthNames.size(); ++i)
        if (monthText == kMonthNames[i])
            monthText = std::to_string(i + 1);
    // Each part that parseInt rejects falls back to 1957, 10 or 4 instead of throwing.
    const auto y = parseInt(yearText).value_or(1957);
    const auto m = parseInt(monthText).value_or(10);
    const auto d = parseInt(dayText).value_or(4);
    double result = 0;
    // The range checks come before the casts to int, so large values cannot wrap into a valid
    // date.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31 ||
        !tryEncodeDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), result))
        throw Error("\"" + std::string(t) + "\" is not a calendar date");
    return result;
}

std::string logYear(std::string_view text, bool* ok)
{
    const std::string_view t = trimmed(text);
    const std::size_t b = t.find(' ');
    const std::size_t e = t.rfind(' ');
    const bool found = b != std::string_view::npos && e != 0 && e != b;
    if (ok)
        *ok = found;
    // Uses the blank rule of parseLogDate, so ok is false exactly when that would return now().
    return found ? std::string(t.substr(0, b)) : std::string(12, ' ');
}

double parseIsoDate(std::string_view text)
{
    int y = 0, m = 0, d = 0;
    char tail = 0;
    const std::string s(text);
    double result = 0;
    // sscanf returns 3 only when nothing follows the day, and the length of 10 rejects short
    // fields such as "2024-1-05".
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || s.size() != 10 ||
        !tryEncodeDate(y, m, d, result))
        throw Error("Not a date of the form YYYY-MM-DD: " + s);
    return result;
}

} // namespace skyledger
