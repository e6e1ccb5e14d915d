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

// The delimiter dialog's section and controls (stored spellings).
inline constexpr std::string_view kDelimitersSection = "delimitersetform";
inline constexpr SettingKey kStringDelimiterEditKey{kDelimitersSection, "strdelimiter"};
inline constexpr SettingKey kFieldSeparatorEditKey{kDelimitersSection, "fielddelimiter"};
inline constexpr SettingKey kDelimiterYearsKey{kDelimitersSection, "yearsinclude"};
// The texts as typed in the dialog, encoded (encodeDelimiterText); "Sting" is the stored spelling.
inline constexpr SettingKey kStringDelimiterKey{kGeneralSection, "DelimiterSting"};
inline constexpr SettingKey kFieldSeparatorKey{kGeneralSection, "DelimiterField"};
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
