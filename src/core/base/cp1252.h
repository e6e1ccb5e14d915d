#pragma once
// Core keeps text as CP1252 bytes; these convert at the edges (files with a byte-order mark,
// terminal output, the GUI).

#include <string>
#include <string_view>

namespace skyledger {

// Characters CP1252 cannot hold become '?'.
std::string utf8ToCp1252(std::string_view utf8);
std::string cp1252ToUtf8(std::string_view cp1252);
// UTF-16 code units in little- or big-endian byte order.
std::string utf16ToCp1252(std::string_view bytes, bool bigEndian);

// Bytes of a text file: a UTF-8 or UTF-16 byte-order mark selects that encoding (converted to
// CP1252); otherwise the bytes already are CP1252.
std::string decodeTextFileBytes(std::string bytes);
// Whether decodeTextFileBytes would change these bytes (they begin with a byte-order mark).
bool needsDecoding(std::string_view bytes);

} // namespace skyledger
