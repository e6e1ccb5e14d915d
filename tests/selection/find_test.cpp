/*
 * Tests the step-by-step row search. startSearch stores the text and the columns to look in. Each
 * findNext continues from SearchState's startRow and returns a 1-based row number, or nullopt once
 * it is past the last row.
 */
#include "record/fields.h"
#include "selection/find.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Value-initialised, so every column not listed stays false.
ByField<bool> columnFlags(std::initializer_list<FieldId> ids)
{
    ByField<bool> columns{};
    for (FieldId id : ids)
        columns[id] = true;
    return columns;
}

} // namespace

TEST(FindNext, WalksDownTheRowsAndStopsBeyondTheLast)
{
    LaunchTable t = {rec("Vostok 1", "S103"), rec("Explorer 1", "S4"), rec("Vostok 2", "S105")};
    t[1].success = false;
    SearchState s;
    startSearch(s, "Vostok", columnFlags({FieldId::Payload}));
    EXPECT_EQ(findNext(s, t), 1);
    EXPECT_EQ(findNext(s, t), 3);
    EXPECT_EQ(findNext(s, t), std::nullopt);
    // After the failed search startRow sits one past the three rows, so a further call also finds
    // nothing.
    EXPECT_EQ(s.startRow, 4);
    EXPECT_EQ(findNext(s, t), std::nullopt);
    EXPECT_EQ(notFoundMessage(s), "No further Occurrences of Vostok found!");

    startSearch(s, "vostok", columnFlags({FieldId::Payload})); // case counts
    EXPECT_EQ(findNext(s, t), std::nullopt);
    startSearch(s, "Vostok", columnFlags({}));
    EXPECT_EQ(findNext(s, t), std::nullopt);
    startSearch(s, "", columnFlags({FieldId::Payload}));
    EXPECT_EQ(findNext(s, t), std::nullopt);
    // Only row 2, whose success is false, holds "-" in one of the chosen columns, since neither
    // Vostok payload contains it.
    startSearch(s, "-", columnFlags({FieldId::Success, FieldId::Payload}));
    EXPECT_EQ(findNext(s, t), 2);
}

TEST(FindNext, EmptyTableShowsOneRowOfNotAvailable)
{
    SearchState s;
    startSearch(s, "N/A", columnFlags({FieldId::Satcat}));
    // An empty table is searched as a single row whose Satcat column reads N/A, so the first call
    // finds row 1 and the next finds nothing.
    EXPECT_EQ(findNext(s, {}), 1);
    EXPECT_EQ(findNext(s, {}), std::nullopt);
}
