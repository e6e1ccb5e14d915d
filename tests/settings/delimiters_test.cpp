/*
 * Tests the text form of delimiter settings. Decoding turns "^" control letters and "#" decimal or
 * "#$" hex codes into characters. Encoding writes the codes back, a rule text can be applied to a
 * single delimiter character, and delimiter pairs that could not be read back are refused.
 */
#include "settings/delimiters.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(Delimiters, decode)
{
    struct Case {
        std::string_view text;
        std::string decoded;
    };
    // The "^" pass runs first. Each letter from "@" to "_", upper or lower case, becomes that
    // letter's code less 64, so "^I" gives a tab and "^@" gives a NUL. The "#" pass follows. It
    // accepts leading zeros, drops a code above 255, and does not decode again a "#" it inserted
    // itself.
    const Case cases[] = {
        {"#59", ";"},      {"^I", "\t"},   {"^i", "\t"},  {"^@x", std::string("\0x", 2)},
        {"^^", "\x1E"},    {"^_", "\x1F"}, {"^`a", "a"},              // "`" is outside the range and goes with the "^"
        {"a^", "a"},                                                  // a "^" at the end is removed
        {"#9", "\t"},      {"#$09", "\t"}, {"#$3b", ";"}, {"#$", ""}, // no hex digits: nothing inserted
        {"#", ""},         {"#x", "x"},                               // no digits: nothing inserted
        {"#256", ""},                                                 // no single character
        {"#0000059", ";"}, {"#35", "#"},                              // an inserted "#" is not decoded again
        {"#59#44", ";,"},  {"^#59", "59"},                            // "^" pass first: "#" goes, "59" stays
        {"#94I", "^I"},                                               // "^" pass is over when "#94" inserts a "^"
        {"ab", "ab"},      {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeDelimiterText(c.text), c.decoded) << c.text;
}

TEST(Delimiters, EncodeReadsBack)
{
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Control characters become two-digit "#" codes. A digit right after a code is encoded too,
    // because "#092" would be read as one number. A "#" in the text stays bare.
    const Case cases[] = {
        {"\t", "#09"},     {";", ";"},        {std::string("\0", 1), "#00"},
        {"\x1F#", "#31#"}, {"\t2", "#09#50"}, // a bare "2" would be read as part of the code
        {"\"", "\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeDelimiterText(c.text), c.encoded);
        // A bare "#" would be taken as a code on decoding, so these cases skip the round trip.
        if (c.text.find('#') == std::string::npos) {
            EXPECT_EQ(decodeDelimiterText(c.encoded), c.text) << c.encoded;
        }
    }
    // A tab read from caret form is written back as "#09", not as "^I".
    EXPECT_EQ(encodeDelimiterText(decodeDelimiterText("^I")), "#09");
}

TEST(Delimiters, applyRuleValue)
{
    struct Case {
        std::string_view text;
        char delimiter;
    };
    // The delimiter takes the first character of the decoded text, so "ab" gives 'a'. When
    // decoding yields nothing, as for "^", "#" or "#$", the old '!' stays.
    const Case cases[] = {
        {"#59", ';'}, {"^I", '\t'}, {"ab", 'a'}, {" ", ' '},  {"#$09", '\t'},
        {"^", '!'},   {"#", '!'},   {"", '!'},   {"#$", '!'},
    };
    for (const auto& c : cases) {
        char delimiter = '!';
        applyDelimiterText(c.text, delimiter);
        EXPECT_EQ(delimiter, c.delimiter) << c.text;
    }
}

TEST(Delimiters, pairsThatCannotBeReadBackAreRefused)
{
    struct Case {
        char stringDelimiter;
        char fieldSeparator;
        bool refused;
    };
    // A pair is refused when both characters are the same, or either one is NUL, a line end or a
    // blank.
    const Case cases[] = {
        {'"', ';', false}, {'\'', '\t', false}, {'"', '"', true}, {'\0', ';', true},
        {'"', '\r', true}, {'\n', ';', true},   {'"', ' ', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(delimiterProblem(c.stringDelimiter, c.fieldSeparator).has_value(), c.refused)
            << int(c.stringDelimiter) << " " << int(c.fieldSeparator);
}
