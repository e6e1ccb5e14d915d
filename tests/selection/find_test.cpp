#include "record/fields.h"
#include "selection/find.h"
#include "selection/records.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

std::array<bool, kFieldCount> Columns(std::initializer_list<int> ids)
{
    std::array<bool, kFieldCount> columns{};
    for (int id : ids)
        columns[static_cast<std::size_t>(id)] = true;
    return columns;
}

} // namespace

TEST(FindNext, WalksDownTheRowsAndStopsBeyondTheLast)
{
    Satzarray t = {Rec("Vostok 1", "S103"), Rec("Explorer 1", "S4"), Rec("Vostok 2", "S105")};
    t[1].Erfolg = false;
    SearchState s;
    StartSearch(s, "Vostok", Columns({FeldPayload}));
    EXPECT_EQ(FindNext(s, t), 1);
    EXPECT_EQ(FindNext(s, t), 3);
    EXPECT_EQ(FindNext(s, t), std::nullopt);
    EXPECT_EQ(s.Startpos, 4);
    EXPECT_EQ(FindNext(s, t), std::nullopt);
    EXPECT_EQ(NotFoundMessage(s), "No further Occurrences of Vostok found!");

    StartSearch(s, "vostok", Columns({FeldPayload})); // case counts
    EXPECT_EQ(FindNext(s, t), std::nullopt);
    StartSearch(s, "Vostok", Columns({}));
    EXPECT_EQ(FindNext(s, t), std::nullopt);
    StartSearch(s, "", Columns({FeldPayload}));
    EXPECT_EQ(FindNext(s, t), std::nullopt);
    StartSearch(s, "-", Columns({FeldErfolg, FeldPayload}));
    EXPECT_EQ(FindNext(s, t), 2);
}

TEST(FindNext, EmptyTableShowsOneRowOfNotAvailable)
{
    SearchState s;
    StartSearch(s, "N/A", Columns({FeldSatcat}));
    EXPECT_EQ(FindNext(s, {}), 1);
    EXPECT_EQ(FindNext(s, {}), std::nullopt);
}
