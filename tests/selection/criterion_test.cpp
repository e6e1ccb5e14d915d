/*
 * Tests CriterionMatcher, built from a criterion, a search mode and a case flag, against a table
 * of texts with expected results, and checks the error raised for a bad regular expression. The
 * cases pin down the edge rules: a trailing stored blank, empty criteria and texts, word
 * boundaries, trimming before wildcard matching, and an unknown mode code that matches nothing.
 */
#include "base/codes.h"
#include "base/errors.h"
#include "selection/criterion.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(CriterionMatcher, SearchOptions)
{
    struct Case {
        SearchMode option;
        bool ignoreCase;
        const char* criterion;
        const char* text;
        bool expected;
    };
    // EndsWith compares against the text minus its last character, so "Explorer 1" and "ab" fail.
    // An empty criterion matches with StartsWith, EndsWith on an empty text and Regex, but never
    // with Contains or Word. With Wildcard it matches only a text that is empty after trimming.
    const Case cases[] = {
        {SearchMode::StartsWith, true, "thor", "Thor-Delta ", true},
        {SearchMode::StartsWith, false, "thor", "Thor-Delta ", false},
        {SearchMode::StartsWith, false, "", "", true},
        {SearchMode::EndsWith, false, "1", "Explorer 1 ", true}, // the stored blank is left out
        {SearchMode::EndsWith, false, "1", "Explorer 1", false},
        {SearchMode::EndsWith, false, "1 ", "Explorer 1 ", false},
        {SearchMode::EndsWith, false, "ab", "ab", false},
        {SearchMode::EndsWith, false, "", "", true},
        {SearchMode::Contains, false, "plor", "Explorer 1 ", true},
        {SearchMode::Contains, false, "", "Explorer 1 ", false},
        {SearchMode::Word, false, "Soyuz", "Soyuz-U ", true},
        {SearchMode::Word, false, "Soyuz", "Soyuzkin ", false},
        {SearchMode::Word, false, "Soyuz", "Soyuzkin Soyuz ", false}, // only the first occurrence counts
        {SearchMode::Word, false, "U", "Soyuz-U", true},              // the end of the text is a boundary
        {SearchMode::Word, false, " Soyuz", "Soyuz-U", true},         // found in the added blank
        {SearchMode::Word, false, "", "Soyuz", false},
        {SearchMode::Wildcard, false, "S0000?", "S00002 ", true}, // trimmed first
        {SearchMode::Wildcard, true, "s0000?", "S00002 ", true},
        {SearchMode::Wildcard, false, "", "   ", true},
        {SearchMode::Wildcard, false, "", "x", false},
        {SearchMode::Regex, false, "^S0+2 $", "S00002 ", true},
        {SearchMode::Regex, false, "^s0", "S00002 ", false},
        {SearchMode::Regex, true, "^EXPL", "Explorer 1 ", true},
        {SearchMode::Regex, true, "\\D", "123", false}, // escapes keep their meaning when case is ignored
        {SearchMode::Regex, false, "", "x", true},
        {fromCode<SearchMode>(99), false, "x", "x", false},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh matcher, so no state carries over between cases.
        CriterionMatcher matcher(c.criterion, c.option, c.ignoreCase);
        EXPECT_EQ(matcher.matches(c.text), c.expected)
            << "option " << toCode(c.option) << " '" << c.criterion << "' in '" << c.text << "'";
    }
}

TEST(CriterionMatcher, BadExpressionGivesTheEngineMessage)
{
    try {
        // The bad expression fails when the matcher is built, not when it matches, and the Error
        // text is the regex engine's message unchanged.
        CriterionMatcher matcher("Soyuz(", SearchMode::Regex, false);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "missing closing parenthesis at offset 6");
    }
}
