/*
 * Tests firstOrLastPerGroup. It groups records by a field key that a caller-given function
 * reduces, keeps the earliest or latest record of each group, and can skip groups below a minimum
 * size.
 */
#include "record/fields.h"
#include "selection/firstlast.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// The leading run of letters, like the summaries' "first Word" grouping.
std::string firstWordOf(std::string_view key)
{
    std::size_t n = 0;
    // Only ASCII letters count, so "Thor-Delta C" gives "Thor" and "Atlas E" gives "Atlas".
    while (n < key.size() && ((key[n] >= 'A' && key[n] <= 'Z') || (key[n] >= 'a' && key[n] <= 'z')))
        ++n;
    return std::string(key.substr(0, n));
}

LaunchTable Models()
{
    const std::pair<const char*, const char*> rows[] = {
        {"Thor-Delta C", "p1"}, {"Atlas E", "p2"}, {"Thor-Delta A", "p3"}, {"Atlas D", "p4"}, {"Thor-Delta B", "p5"}};
    LaunchTable t;
    // Years fall from 1965 for the first row to 1961 for the last, so list order is the reverse of
    // date order.
    int year = 1965;
    for (const auto& [model, name] : rows) {
        t.push_back(rec(name, std::string("S") + name, year--));
        t.back().model = model;
    }
    return t;
}

} // namespace

TEST(FirstOrLastPerGroup, OneRecordPerGroupInDateOrder)
{
    struct Case {
        bool last;
        long minEntries;
        NameList expected;
    };
    // minEntries 3 keeps only Thor, which has three records while Atlas has two. Both -1 and 0 set
    // no limit.
    const Case cases[] = {
        {false, -1, {"p4", "p3"}}, // Atlas D (1962), Thor-Delta A (1963)
        {true, -1, {"p2", "p1"}},  // Atlas E (1964), Thor-Delta C (1965)
        {false, 3, {"p3"}},
        {false, 0, {"p4", "p3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payloadNames(firstOrLastPerGroup(Models(), {FieldId::Model, c.last, c.minEntries}, firstWordOf)),
                  c.expected)
            << c.last << " " << c.minEntries;
    // Without a field the table is returned in its own order.
    EXPECT_EQ(payloadNames(firstOrLastPerGroup(Models(), {std::nullopt, false, -1}, firstWordOf)),
              payloadNames(Models()));
}
