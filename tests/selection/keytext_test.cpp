/*
 * Checks that keyText, which writes a field's sort key into a caller's buffer, gives the same text
 * as fieldKey for every field. It also checks that TextKey orders as plain string_view comparison
 * does.
 */
#include "record/fields.h"
#include "selection/keytext.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

TEST(KeyText, EqualsFieldKeyForEveryField)
{
    LaunchRecord secondary = asSecondary(rec("Rider", "S104", 1961, 4, 12));
    LaunchRecord orbiting = rec("Explorer 1", "S4", 1958, 2, 1);
    orbiting.orbit = "358 x 2550 x 33.2";
    orbiting.reentry = encodeDate(1970, 3, 31);
    LaunchRecord shortPerigee = rec("Tiny", "S5", 1958, 3, 17);
    shortPerigee.orbit = "1x261 x 28.5";
    std::string buffer;
    // The ids -1 and kFieldCount are tried as well as every id between them. A default record is
    // included, and one buffer is reused across all calls.
    for (const LaunchRecord& r : {secondary, orbiting, shortPerigee, LaunchRecord{}})
        for (int id = -1; id <= kFieldCount; ++id)
            EXPECT_EQ(keyText(fieldAt(id), r, buffer), fieldKey(fieldAt(id), r)) << "field " << id;
}

TEST(TextKey, OrdersAsTheCharacterCodes)
{
    // The texts include prefixes, texts on both sides of eight characters, a byte below blank, a
    // byte above 127 and a leading blank.
    const char* texts[] = {"", "A", "AB", "AB\x01", "ABCDEFGH", "ABCDEFGHI", "ABCDEFGI", "B", "\xE4", " 96.2"};
    for (const char* a : texts)
        for (const char* b : texts)
            EXPECT_EQ(TextKey(a) < TextKey(b), std::string_view(a) < std::string_view(b)) << a << " / " << b;
}
