#pragma once
// A launch log for the date summaries: 1960 to 1963 without 1962, a failure, a launch with two
// payloads, a launch on 29 February, times that change the local weekday.

#include "reportfixture.h"

namespace skyledger::test {

inline LaunchTable dateLog()
{
    const RecordSpec specs[] = {
        {"1963 ALP", 1963, 3, 1, "23:30", "Kosmos 13", "", "S00010", "Vostok 8K72K", "USSR", true},
        {"", 1963, 3, 1, "23:30", "Kosmos 13 sub", "", "S00011", "Vostok 8K72K", "USSR", true},
        {"1960-F01", 1960, 2, 29, "12:00", "Discoverer", "", "F00001", "Thor Agena A", "USA", false},
        {"1961 MU1", 1961, 4, 12, "06:07", "Vostok 1", "", "S00103", "Vostok 8K72K", "USSR", true},
        {"1963 BET", 1963, 6, 16, "09:29", "Vostok 6", "", "S00595", "Vostok 8K72K", "USSR", true},
        {"1963-F01", 1963, 12, 18, "02:00", "Midas", "", "F00002", "Atlas Agena B", "USA", false},
        {"1961 ALP", 1961, 1, 31, "16:55", "Mercury MR-2", "", "S00068", "Redstone", "USA", true},
    };
    LaunchTable table;
    for (const RecordSpec& s : specs)
        table.push_back(makeRecord(s));
    return table;
}

} // namespace skyledger::test
