#pragma once
// A launch log for the summaries by field: launches with secondary payloads, a value of
// secondary payloads only, a key with markup characters, and two spellings of one name.

#include "reportfixture.h"

namespace skyledger::test {

inline LaunchTable fieldLog()
{
    const RecordSpec specs[] = {
        {"1957 ALP", 1957, 10, 4, "19:28", "1-y ISZ", "", "S00002", "Sputnik 8K71PS", "USSR", true},
        {"", 1957, 10, 4, "19:28", "Blok A", "", "S00001", "Sputnik 8K71PS", "USSR", true},
        {"1957-F01", 1957, 12, 6, "16:44", "Vanguard", "", "F00002", "Vanguard", "USA", false},
        {"1958 ALP", 1958, 2, 1, "03:47", "Explorer 1", "", "S00004", "Jupiter C", "USA", true},
        {"1958 DEL", 1958, 5, 15, "07:12", "X", "", "S00008", "Sputnik 8A91", "USSR", true},
        {"", 1958, 5, 15, "07:12", "Y", "", "S00009", "Sputnik 8A91", "USSR", true},
        {"", 1958, 5, 15, "07:12", "Z", "", "S00010", "Sputnik 8A91", "USSR", true},
        {"1959 ALP", 1959, 2, 17, "15:55", "Vanguard 2", "", "S00011", "Vanguard", "USA", true},
        {"", 1959, 3, 1, "10:00", "Rider", "", "S00012", "Piggy Back", "USA", false},
        {"1960-F01", 1960, 6, 1, "12:00", "Test 1", "", "F00003", "R&D <X>", "USA", false},
        {"1961 ALP", 1961, 4, 12, "06:07", "Vostok 1", "", "S00103", "Vostok 8K72K", "USSR", true},
        {"1961 BET", 1961, 7, 1, "12:00", "Test 2", "", "S00104", "R&D <X>", "USA", true},
        {"1962-F01", 1962, 3, 1, "08:00", "Mars 1962A", "", "F00004", "SPUTNIK 8K78", "USSR", false},
    };
    LaunchTable table;
    for (const RecordSpec& s : specs)
        table.push_back(makeRecord(s));
    return table;
}

} // namespace skyledger::test
