#include "base/errors.h"
#include "selection/criterion.h"
#include "selection/wildcard.h"

#include <gtest/gtest.h>

using namespace skyledger;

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
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareWildString(c.pattern, c.text), c.expected) << c.pattern << " / " << c.text;
}

TEST(CompareWildString, NinthPendingStarStops)
{
    try {
        CompareWildString("*********x", "abcdefghi");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "CompareWildString(*********x, abcdefghi)\r\ntoo many levels of '*'");
    }
}

TEST(CriterionMatcher, SearchOptions)
{
    struct Case {
        int option;
        bool ignoreCase;
        const char* criterion;
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {SearchStartsWith, true, "thor", "Thor-Delta ", true},
        {SearchStartsWith, false, "thor", "Thor-Delta ", false},
        {SearchStartsWith, false, "", "", true},
        {SearchEndsWith, false, "1", "Explorer 1 ", true}, // the stored blank is left out
        {SearchEndsWith, false, "1", "Explorer 1", false},
        {SearchEndsWith, false, "1 ", "Explorer 1 ", false},
        {SearchEndsWith, false, "ab", "ab", false},
        {SearchEndsWith, false, "", "", true},
        {SearchContains, false, "plor", "Explorer 1 ", true},
        {SearchContains, false, "", "Explorer 1 ", false},
        {SearchWord, false, "Soyuz", "Soyuz-U ", true},
        {SearchWord, false, "Soyuz", "Soyuzkin ", false},
        {SearchWord, false, "Soyuz", "Soyuzkin Soyuz ", false}, // only the first occurrence counts
        {SearchWord, false, "U", "Soyuz-U", true},              // the end of the text is a boundary
        {SearchWord, false, " Soyuz", "Soyuz-U", true},         // found in the added blank
        {SearchWord, false, "", "Soyuz", false},
        {SearchWildcard, false, "S0000?", "S00002 ", true}, // trimmed first
        {SearchWildcard, true, "s0000?", "S00002 ", true},
        {SearchWildcard, false, "", "   ", true},
        {SearchWildcard, false, "", "x", false},
        {SearchRegex, false, "^S0+2 $", "S00002 ", true},
        {SearchRegex, false, "^s0", "S00002 ", false},
        {SearchRegex, true, "^EXPL", "Explorer 1 ", true},
        {SearchRegex, true, "\\D", "123", false}, // escapes keep their meaning when case is ignored
        {SearchRegex, false, "", "x", true},
        {99, false, "x", "x", false},
    };
    for (const Case& c : cases) {
        CriterionMatcher matcher(c.criterion, c.option, c.ignoreCase);
        EXPECT_EQ(matcher.matches(c.text), c.expected)
            << "option " << c.option << " '" << c.criterion << "' in '" << c.text << "'";
    }
}

TEST(CriterionMatcher, BadExpressionGivesTheEngineMessage)
{
    try {
        CriterionMatcher matcher("Soyuz(", SearchRegex, false);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "missing closing parenthesis at offset 6");
    }
}
