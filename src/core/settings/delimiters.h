#pragma once
// CSV string delimiter and field separator, as typed in their dialog and as stored.

#include "settings/settingtable.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

struct CsvDelimiters {
    char stringDelimiter = '"';
    char fieldSeparator = ';';
    bool includeYearsWithoutLaunches = true;
};

// "Einstellungen": the texts as typed in the delimiter dialog.
inline constexpr SettingKey kStringDelimiterKey{"Einstellungen", "DelimiterSting"};
inline constexpr SettingKey kFieldSeparatorKey{"Einstellungen", "DelimiterField"};
const SettingTable<CsvDelimiters>& delimiterSettings();

// "^I" -> tab, "#9" / "#$09" -> tab; see the delimiter dialog.
std::string decodeDelimiterText(std::string_view text);
// Characters below 32 become "#" and two decimal digits.
std::string encodeDelimiterText(std::string_view text);
// Why a pair of delimiters would make CSV files that cannot be read back (the same character for
// both, a NUL, a line end or a blank); nothing when they are fine.
std::optional<std::string> delimiterProblem(char stringDelimiter, char fieldSeparator);
// Decodes `text` with one blank appended; a result longer than one character sets `delimiter`
// to its first character, otherwise it stays.
void applyDelimiterText(std::string_view text, char& delimiter);

} // namespace skyledger
