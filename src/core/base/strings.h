#pragma once
// Byte-string helpers with the semantics the launch-log rules are written in (1-based cuts,
// ASCII-only case folding, blank trimming).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// Characters from 1-based position `from` up to `to` (exclusive), clamped to the text.
std::string_view Cut(std::string_view text, long from, long to);
// `count` characters from 1-based position `from`, clamped to the text.
std::string_view Mid(std::string_view text, long from, long count);

std::string_view Trim(std::string_view text);
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool Contains(std::string_view text, std::string_view part);
std::string RemoveChar(std::string_view text, char c);
int CompareTextAscii(std::string_view a, std::string_view b); // case-insensitive, <0, 0, >0
bool SameTextAscii(std::string_view a, std::string_view b);

// Decimal integer with an optional sign, the whole text; nullopt otherwise.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseFloat(std::string_view text); // "." as decimal separator

// Sorted without regard to case, each entry once (case ignored); the first spelling stays.
class CaseInsensitiveNameList {
public:
    void add(std::string_view name);
    const std::vector<std::string>& sorted() const { return m_sorted; }
    void clear();

private:
    std::vector<std::string> m_sorted; // kept sorted without regard to case
};

std::vector<std::string> SortedUniqueIgnoringCase(const std::vector<std::string>& items);

} // namespace skyledger
