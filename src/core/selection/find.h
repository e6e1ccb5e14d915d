#pragma once
// "Find ..." and "Find next": a case-sensitive search of the table view's cells, row by row.

#include "record/fields.h"
#include "record/launchrecord.h"

#include <array>
#include <optional>
#include <string>

namespace skyledger {

// The main window's search state. Rows are those of the table view: row 0 is the heading row,
// row i + 1 shows record i (an empty array shows one row of "N/A" cells).
struct SearchState {
    std::string text; // CP1252
    long startRow = 0;
    ByField<bool> columns{}; // columns searched, by field id
};

// "Find ...": a new search from the top.
void startSearch(SearchState& state, std::string text, const ByField<bool>& columns);

// "Find next": the next row below `startRow` with a searched cell that contains `text`;
// nothing when the rows are used up (`startRow` then stays beyond the last row). An empty
// search text is never found.
std::optional<long> findNext(SearchState& state, const LaunchTable& shown);

// "No further Occurrences of %s found!"
std::string notFoundMessage(const SearchState& state);

} // namespace skyledger
