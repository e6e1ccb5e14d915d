#pragma once
// Wildcard patterns of the field selection: "*" any run of characters, "?" one character.

#include <string_view>

namespace skyledger {

// Whether `pattern` matches the whole of `text` (exact byte comparison), in time linear in text
// length × pattern length. Throws Error "CompareWildString(<pattern>, <text>)\r\ntoo many levels
// of '*'" when a match gets as far as a ninth "*" (the pattern before it matches a beginning of
// the text).
bool compareWildString(std::string_view pattern, std::string_view text);

} // namespace skyledger
