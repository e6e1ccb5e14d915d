#include "selection/wildcard.h"

#include "base/errors.h"

#include <array>
#include <string>

namespace skyledger {

bool compareWildString(std::string_view pattern, std::string_view text)
{
    // Each remembered "*": its place in the pattern and how far into the text it reaches.
    struct Star {
        std::size_t pattern;
        std::size_t text;
    };
    constexpr std::size_t kMaxStars = 8;
    std::array<Star, kMaxStars> stars{};
    std::size_t depth = 0;
    std::size_t p = 0, t = 0;
    for (;;) {
        if (p < pattern.size() && pattern[p] == '*') {
            if (depth == kMaxStars)
                throw Error("CompareWildString(" + std::string(pattern) + ", " + std::string(text) +
                            ")\r\ntoo many levels of '*'");
            stars[depth++] = {p, t};
            ++p;
            continue;
        }
        if (p == pattern.size() && t == text.size())
            return true;
        if (p < pattern.size() && t < text.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
            continue;
        }
        // Mismatch: the latest "*" that can still take a character takes one more.
        while (depth > 0 && stars[depth - 1].text >= text.size())
            --depth;
        if (depth == 0)
            return false;
        Star& star = stars[depth - 1];
        ++star.text;
        p = star.pattern + 1;
        t = star.text;
    }
}

} // namespace skyledger
