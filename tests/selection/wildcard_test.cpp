#include "base/errors.h"
#include "selection/wildcard.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>

using namespace skyledger;

namespace {

// The backtracking matcher the linear one replaced, kept as the reference for its results: it
// remembers every "*" it passes and, on a mismatch, lets the most recent one that can take one
// more character do so. Exponential in the number of "*"; nullopt where it stops at a ninth "*".
std::optional<bool> referenceMatch(std::string_view pattern, std::string_view text)
{
    struct Star {
        std::size_t pattern;
        std::size_t text;
    };
    std::array<Star, 8> stars{};
    std::size_t depth = 0;
    std::size_t p = 0, t = 0;
    for (;;) {
        if (p < pattern.size() && pattern[p] == '*') {
            if (depth == stars.size())
                return std::nullopt;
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

std::optional<bool> linearMatch(std::string_view pattern, std::string_view text)
{
    try {
        return compareWildString(pattern, text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Every word of up to `length` characters of `alphabet`.
std::vector<std::string> allWords(std::string_view alphabet, std::size_t length)
{
    std::vector<std::string> words{""};
    for (std::size_t begin = 0, n = 0; n < length; ++n) {
        const std::size_t end = words.size();
        for (std::size_t i = begin; i < end; ++i)
            for (char c : alphabet)
                words.push_back(words[i] + c);
        begin = end;
    }
    return words;
}

} // namespace

TEST(CompareWildString, MatchesTheWholeText)
{
    struct Case {
        const char* pattern;
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"S0000?", "S00002", true},
        {"S0000?", "S000021", false},
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"a*c", "abc", true},
        {"a*c", "abcd", false},
        {"a*b", "aba", false},
        {"a?c", "ac", false},
        {"*b*", "abc", true},
        {"a*b*c", "aXbYbZc", true},
        {"********x", "abcdefghx", true}, // eight pending "*" are allowed
        {"A*", "a", false},               // exact byte comparison
        {"a*", "*", false},               // a "*" in the text is a character like any other
        {"*?", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareWildString(c.pattern, c.text), c.expected) << c.pattern << " / " << c.text;
}

TEST(CompareWildString, NinthPendingStarStops)
{
    try {
        compareWildString("*********x", "abcdefghi");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "CompareWildString(*********x, abcdefghi)\r\ntoo many levels of '*'");
    }
    // A match that fails before the ninth "*" is a plain mismatch.
    EXPECT_FALSE(compareWildString("b*********", "abc"));
    EXPECT_FALSE(compareWildString("*a*a*a*a*a*a*a*a*", "bbbbbbb"));
}

TEST(CompareWildString, LongTextsWithEightStarsTakeNoTime)
{
    const std::string text(5000, 'a');
    EXPECT_FALSE(compareWildString("********#", text));
    EXPECT_FALSE(compareWildString("*a*a*a*a*a*a*a*b", text));
    EXPECT_TRUE(compareWildString("*a*a*a*a*a*a*a*a", text));
}

TEST(CompareWildString, SameResultsAsTheBacktrackingMatcher)
{
    // Every short pattern against every short text...
    const std::vector<std::string> patterns = allWords("ab*?", 6);
    const std::vector<std::string> texts = allWords("ab*", 5);
    long compared = 0;
    long stopped = 0;
    for (const std::string& pattern : patterns)
        for (const std::string& text : texts) {
            ASSERT_EQ(linearMatch(pattern, text), referenceMatch(pattern, text)) << pattern << " / " << text;
            ++compared;
        }
    // ...and longer ones with many "*", up to eleven of them, on both sides of the ninth.
    std::mt19937 random(20200215);
    const char patternChars[] = {'*', '*', '*', 'a', 'b', '?'};
    const char textChars[] = {'a', 'a', 'b', '?'};
    for (int i = 0; i < 20000; ++i) {
        std::string pattern, text;
        for (auto n = random() % 16; n > 0; --n)
            pattern += patternChars[random() % std::size(patternChars)];
        for (auto n = random() % 12; n > 0; --n)
            text += textChars[random() % std::size(textChars)];
        const std::optional<bool> expected = referenceMatch(pattern, text);
        ASSERT_EQ(linearMatch(pattern, text), expected) << pattern << " / " << text;
        ++compared;
        stopped += expected ? 0 : 1;
    }
    EXPECT_GT(compared, 100000);
    EXPECT_GT(stopped, 200);
}
