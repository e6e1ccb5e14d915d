#pragma once
// Wildcard patterns of the field selection: "*" any run of characters, "?" one character.

#include <string_view>

namespace skyledger {

// Whether `pattern` matches the whole of `text` (exact byte comparison). Throws Error
// "CompareWildString(<pattern>, <text>)\r\ntoo many levels of '*'" when a ninth "*" would have
// to be remembered.
bool compareWildString(std::string_view pattern, std::string_view text);

} // namespace skyledger
