#pragma once
// Small text helpers shared by the report writers.

#include <string>
#include <string_view>

namespace skyledger {

// Record texts in HTML: "&", "<", ">" and '"' become entities, so a name can never end a tag or
// an attribute early.
std::string htmlEscape(std::string_view text);
void appendHtmlEscaped(std::string& out, std::string_view text);

// One number by a printf pattern with a single floating-point conversion ("%4.2f", "%.1f"),
// with the run's decimal separator.
std::string formatFloat(const char* pattern, double value);

// The shortest general form: up to 15 significant digits, "." as decimal point, an exponent
// ("1E-5", "1.5E20") only for very small or large values.
std::string generalFloatText(double value);

// Date and time in the user's format: the short date, then " hh:mm:ss" unless it is midnight.
std::string dateTimeText(double dayNumber);

} // namespace skyledger
