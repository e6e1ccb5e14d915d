/*
 * Escapes text for HTML, formats floating-point numbers with the run's decimal separator or in a
 * compact general form, and writes a date with its time of day unless the time is midnight.
 */
#include "report/reporttext.h"

#include "base/dates.h"

#include <cmath>
#include <cstdio>

namespace skyledger {

void appendHtmlEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        // Apostrophes and all other characters pass through unchanged.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

std::string htmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendHtmlEscaped(out, text);
    return out;
}

std::string formatFloat(const char* pattern, double value)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, value);
    // snprintf returns the untruncated length, so the length is clamped to what fits in the
    // buffer; a negative result gives an empty text.
    std::string text(buffer, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
    const char separator = getFormatSettings().decimalSeparator;
    // Only the point is replaced: "%4.2f" with 3.14159 gives "3.14", which becomes "3,14" when the
    // separator is a comma.
    if (separator != '.')
        for (char& c : text)
            if (c == '.')
                c = separator;
    return text;
}

std::string generalFloatText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    const std::size_t e = text.find('E');
    if (e == std::string::npos)
        return text;
    // "1E-05" -> "1E-5", "1.5E+20" -> "1.5E20".
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-')
            sign = "-";
        exponent.erase(0, 1);
    }
    const std::size_t digits = exponent.find_first_not_of('0');
    // Leading zeros are removed and an all-zero exponent becomes "0". For example, "1E-05" gives
    // the sign "-" and the exponent "5".
    exponent = digits == std::string::npos ? "0" : exponent.substr(digits);
    return mantissa + "E" + sign + exponent;
}

std::string dateTimeText(double dayNumber)
{
    std::string text = formatShortDate(dayNumber);
    const double fraction = dayNumber - std::floor(dayNumber);
    // The time is rounded to the second: a fraction of 0.5 gives 43200 seconds, which is 12:00:00.
    // A fraction that rounds up to 86400 shows no time.
    long seconds = std::lround(fraction * 86400.0);
    if (seconds == 0 || seconds >= 86400)
        return text;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " %02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text + buffer;
}

} // namespace skyledger
