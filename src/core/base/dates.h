#pragma once
// Day numbers with fraction, day 0 = 1899-12-30, and the launch log's date texts.

#include <functional>
#include <string>
#include <string_view>

namespace skyledger {

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Throws Error when year, month and day form no calendar date (years 1 to 9999).
double encodeDate(int year, int month, int day);
bool tryEncodeDate(int year, int month, int day, double& result);
DateParts splitDate(double dayNumber);

// "Today" and "now" come from one replaceable clock so that runs can be repeated.
double now();
void setClock(std::function<double()> clock); // empty function restores the system clock
double systemNow();

// The number format settings of the user; set once at start (GUI: system locale).
struct FormatSettings {
    std::string shortDateFormat = "dd.mm.yyyy";
    char decimalSeparator = '.';
};
const FormatSettings& getFormatSettings();
void setFormatSettings(const FormatSettings& settings);

// Delphi-style patterns: d, dd, m, mm, yy, yyyy; every other character is copied.
std::string formatDate(double dayNumber, std::string_view pattern);
std::string formatShortDate(double dayNumber);

inline constexpr double kNoReentry = 20821.0; // 1957-01-01
double firstValidDate();                      // 1957-10-03
// Between 1957-10-03 and the present moment, both included.
bool isValidDate(double dayNumber);

// Parses "1957 Oct  4" (year, month name or number, day); see the reader's rules.
// A text without two separate blanks gives Now(); a text that is no calendar date throws.
double parseLogDate(std::string_view text);
// Year of a launch-log date text: the text before the first blank, or twelve blanks when the
// text does not hold two separate blanks. `ok` tells which.
std::string logYear(std::string_view text, bool* ok = nullptr);

// "YYYY-MM-DD"; throws Error on anything else.
double parseIsoDate(std::string_view text);

} // namespace skyledger
