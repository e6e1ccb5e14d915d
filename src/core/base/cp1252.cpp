/*
 * Converts text between the CP1252 bytes the core keeps and UTF-8 or UTF-16. toUnicode and
 * fromUnicode map single characters through the table for bytes 0x80 to 0x9F; every other byte
 * equals its code point. The UTF-8 and UTF-16 readers decode one code point at a time and turn
 * malformed input or characters outside CP1252 into '?', so no conversion fails.
 * decodeTextFileBytes picks the reader from a leading byte-order mark, and needsDecoding tells in
 * advance whether it would change anything.
 */
#include "base/cp1252.h"

#include <array>
#include <cstdint>

namespace skyledger {

namespace {

// 0x80..0x9F; 0 marks the five undefined bytes (passed through as their C1 code points).
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t toUnicode(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0)
        return kHigh[c - 0x80];
    return c;
}

// Code points below 0x80 and 0xA0..0xFF are the byte itself; the rest are searched in the table,
// where a zero entry matches its own C1 code point. A C1 code point whose byte the table gives to
// another character, such as U+0080, becomes '?'.
char fromUnicode(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
            return static_cast<char>(0x80 + i);
    return '?';
}

void appendUtf8(std::string& out, char32_t u)
{
    // One byte below 0x80, two below 0x800, three below 0x10000, four above; e.g. U+00E9 gives C3
    // A9.
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

} // namespace

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // The lead byte sets the count of continuation bytes and the payload bits; an invalid lead
        // byte or stray continuation byte becomes one '?' and the scan moves on by one byte.
        const auto c = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t u = 0;
        if (c < 0x80) {
            u = c;
        } else if ((c & 0xE0) == 0xC0) {
            u = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            u = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            u = c & 0x07;
            extra = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // The last continuation byte sits at i + extra, so it must be below the size; a truncated
        // final character ends the output with one '?'.
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) { // cut off inside a character
            out += '?';
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            u = (u << 6) | (cc & 0x3F);
        }
        // Only the lead byte is replaced; the following bytes are read again as new characters, so
        // "\xC3A" gives "?A".
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += fromUnicode(u);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252)
        appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf16ToCp1252(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    // Reads whole two-byte units; an odd final byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        const char16_t unit = bigEndian ? char16_t(b0 << 8 | b1) : char16_t(b1 << 8 | b0);
        // A high surrogate with another unit after it consumes that unit as well, so a pair yields
        // one '?'; a lone surrogate also gives '?'.
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate pair stands for a character beyond CP1252 either way.
            if (unit < 0xDC00 && i + 3 < bytes.size())
                i += 2;
            out += '?';
            continue;
        }
        out += fromUnicode(unit);
    }
    return out;
}

namespace {

// The byte-order marks that select a file's encoding.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

} // namespace

bool needsDecoding(std::string_view bytes)
{
    return bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LittleEndianMark) ||
           bytes.starts_with(kUtf16BigEndianMark);
}

// The mark is stripped before conversion; bytes without a mark come back unchanged, moved out of
// the argument.
std::string decodeTextFileBytes(std::string text)
{
    const std::string_view bytes = text;
    if (bytes.starts_with(kUtf8Mark))
        return utf8ToCp1252(bytes.substr(kUtf8Mark.size()));
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return utf16ToCp1252(bytes.substr(kUtf16LittleEndianMark.size()), false);
    if (bytes.starts_with(kUtf16BigEndianMark))
        return utf16ToCp1252(bytes.substr(kUtf16BigEndianMark.size()), true);
    return text;
}

} // namespace skyledger
