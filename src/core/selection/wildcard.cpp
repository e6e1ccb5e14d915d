#include "selection/wildcard.h"

#include "base/errors.h"

#include <string>

namespace skyledger {

namespace {

constexpr std::size_t kMaxStars = 8;

// Whether `pattern` matches all of `text`. On a mismatch only the most recent "*" takes one more
// character: whatever an earlier "*" could still take, the later one can take as well, so going
// back further never finds a match this misses. Time is at most text length × pattern length.
bool matchesWhole(std::string_view pattern, std::string_view text)
{
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t p = 0, t = 0;
    std::size_t starPattern = kNone, starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starText = t;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starPattern != kNone) {
            p = starPattern + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool compareWildString(std::string_view pattern, std::string_view text)
{
    std::size_t stars = 0;
    std::size_t ninth = std::string_view::npos;
    for (std::size_t i = 0; i < pattern.size() && ninth == std::string_view::npos; ++i)
        if (pattern[i] == '*' && ++stars > kMaxStars)
            ninth = i;
    if (ninth == std::string_view::npos)
        return matchesWhole(pattern, text);
    // The ninth "*" counts once a match gets as far as it: when the pattern before it matches a
    // beginning of the text (the "*" taking the rest).
    if (matchesWhole(pattern.substr(0, ninth + 1), text))
        throw Error("CompareWildString(" + std::string(pattern) + ", " + std::string(text) +
                    ")\r\ntoo many levels of '*'");
    return false;
}

} // namespace skyledger
