#include "summary/fieldgroup.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(GroupKey, ByMode)
{
    struct Case {
        const char* text;
        int wahl;
        const char* example;
        const char* key;
    };
    const Case cases[] = {
        {"Atlas V 401 ", FirstWord, "", "Atlas"},
        {"Atlas V 401 ", FirstTwoWords, "", "Atlas V"},
        {"R-7 ", FirstTwoWords, "", "R-7"},
        {"Soyuz-2-1a ", FirstTwoWords, "", "Soyuz-2"},
        {"Chang Zheng 2C ", ByExample, "5", "Chang"},
        {"CZ ", ByExample, "xxxxx", "CZ   "},
        {"Delta 7920 ", NoGrouping, "", "Delta 7920 "},
        {"", FirstTwoWords, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupKey(c.text, c.wahl, c.example), c.key) << c.text << " " << c.wahl;
}
