/*
 * Checks groupKey. It can take the first word, or up to two words with a hyphen also splitting
 * words ("Soyuz-2-1a" gives "Soyuz-2"). It can take a width from the example, read as a number
 * ("5") or as its length ("xxxxx"), padding short text with spaces. Otherwise it leaves the whole
 * text unchanged.
 */
#include "base/codes.h"
#include "summary/fieldgroup.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(GroupKey, ByMode)
{
    struct Case {
        const char* text;
        GroupMode grouping;
        const char* example;
        const char* key;
    };
    const Case cases[] = {
        {"Atlas V 401 ", GroupMode::FirstWord, "", "Atlas"},
        {"Atlas V 401 ", GroupMode::FirstTwoWords, "", "Atlas V"},
        {"R-7 ", GroupMode::FirstTwoWords, "", "R-7"},
        {"Soyuz-2-1a ", GroupMode::FirstTwoWords, "", "Soyuz-2"},
        {"Chang Zheng 2C ", GroupMode::ByExample, "5", "Chang"},
        {"CZ ", GroupMode::ByExample, "xxxxx", "CZ   "},
        {"Delta 7920 ", GroupMode::None, "", "Delta 7920 "},
        {"", GroupMode::FirstTwoWords, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupKey(c.text, c.grouping, c.example), c.key) << c.text << " " << toCode(c.grouping);
}
