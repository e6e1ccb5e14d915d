#pragma once
// Byte-string helpers with the semantics the launch-log rules are written in (1-based cuts,
// ASCII-only case folding, blank trimming).

#include <cstdint>
#include <optional>
#include <string>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace skyledger {

// Characters from 1-based position `from` up to `to` (exclusive), clamped to the text.
std::string_view cutText(std::string_view text, long from, long to);
// `count` characters from 1-based position `from`, clamped to the text.
std::string_view midText(std::string_view text, long from, long count);

std::string_view trimmed(std::string_view text);
std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);
bool startsWith(std::string_view text, std::string_view prefix);
bool containsText(std::string_view text, std::string_view part);
std::string removeChar(std::string_view text, char c);
int compareTextAscii(std::string_view a, std::string_view b); // case-insensitive, <0, 0, >0
bool sameTextAscii(std::string_view a, std::string_view b);

// Decimal integer with an optional sign, the whole text; nullopt otherwise.
std::optional<std::int64_t> parseInt(std::string_view text);
std::optional<double> parseFloat(std::string_view text); // "." as decimal separator

// Sorted without regard to case, each entry once (case ignored); the first spelling stays.
class CaseInsensitiveNameList {
public:
    void add(std::string_view name);
    // Sorts what was added since the last call; the list is collected first and sorted once.
    const std::vector<std::string>& sorted() const;
    void clear();

private:
    // Looked up by view, so that a name seen before (most are) costs no string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> m_seen; // each exact spelling once
    mutable std::vector<std::string> m_names;                      // first spellings in the order added, then sorted
    mutable bool m_isSorted = true;
};

std::vector<std::string> sortedUniqueIgnoringCase(const std::vector<std::string>& items);

} // namespace skyledger
