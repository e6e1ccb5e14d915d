#pragma once
// "Find ..." and "Find next": a case-sensitive search of the table view's cells, row by row.

#include "record/fields.h"
#include "record/satztyp.h"

#include <array>
#include <optional>
#include <string>

namespace skyledger {

// The main window's search state. Rows are those of the table view: row 0 is the heading row,
// row i + 1 shows record i (an empty array shows one row of "N/A" cells).
struct SearchState {
    std::string Suchtext; // CP1252
    long Startpos = 0;
    std::array<bool, kFieldCount> Suchen{}; // columns searched, by field id
};

// "Find ...": a new search from the top.
void StartSearch(SearchState& state, std::string text, const std::array<bool, kFieldCount>& columns);

// "Find next": the next row below `Startpos` with a searched cell that contains `Suchtext`;
// nothing when the rows are used up (`Startpos` then stays beyond the last row). An empty
// search text is never found.
std::optional<long> FindNext(SearchState& state, const Satzarray& shown);

// "No further Occurrences of %s found!"
std::string NotFoundMessage(const SearchState& state);

} // namespace skyledger
