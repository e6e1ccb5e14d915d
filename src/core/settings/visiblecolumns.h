#pragma once
// Which columns the table view shows: one check per field, kept in section "Spalten" as
// "Sichtbar0".."Sichtbar21" (stored spellings), shown when missing.

#include <string>
#include <string_view>

namespace skyledger {

inline constexpr std::string_view kVisibleColumnsSection = "Spalten";

inline std::string visibleColumnKey(int fieldIndex)
{
    return "Sichtbar" + std::to_string(fieldIndex);
}

// The dialog's names; it keeps no control states of its own, only the section above.
inline constexpr std::string_view kVisibleColumnsDialogName = "SpaltenselectFormular";
inline constexpr std::string_view kVisibleColumnListName = "Liste";

} // namespace skyledger
