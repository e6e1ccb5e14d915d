/*
 * Searches the shown rows for a text, cell by cell, resuming below the last hit. startSearch
 * resets the state to row 0. Each findNext call advances startRow, checks the ticked columns in
 * table order through fieldAt, and returns the first row with a hit. Cells are compared as CP1252,
 * except the success column, which is compared with a UTF-8 copy of the text.
 */
#include "selection/find.h"

#include "base/cp1252.h"

#include <string_view>

namespace skyledger {

namespace {

// Whether the cell of `field` shows `cp` (CP1252) or, in the success column whose mark is UTF-8
// only, `utf8`.
bool cellContains(const LaunchRecord& r, FieldId field, std::string_view cp, std::string_view utf8)
{
    if (field == FieldId::Success)
        return fieldText(FieldId::Success, r).find(utf8) != std::string::npos;
    if (field == FieldId::Reentry)
        return reentryText(r).find(cp) != std::string::npos;
    return storedFieldText(field, r).find(cp) != std::string_view::npos;
}

} // namespace

void startSearch(SearchState& state, std::string text, const ByField<bool>& columns)
{
    state.columns = columns;
    state.startRow = 0;
    state.text = std::move(text);
}

std::optional<long> findNext(SearchState& state, const LaunchTable& shown)
{
    // An empty table still shows one row of "N/A" cells.
    const long lastRow = shown.empty() ? 1 : static_cast<long>(shown.size());
    const std::string_view cp = state.text;
    const std::string utf8 = cp1252ToUtf8(cp);
    while (true) {
        // Incrementing first means a fresh search starts at row 1, and each later call starts
        // below the previous hit.
        ++state.startRow;
        if (state.startRow > lastRow) {
            // Pinned at lastRow + 1, so later calls end at once instead of counting on.
            state.startRow = lastRow + 1;
            return std::nullopt;
        }
        if (cp.empty())
            continue; // an empty text is never found
        for (int column = 0; column < kTableColumns; ++column) {
            const FieldId field = fieldAt(column);
            if (!state.columns[field])
                continue;
            const bool found = shown.empty()
                                   ? std::string_view("N/A").find(cp) != std::string_view::npos
                                   : cellContains(shown[static_cast<std::size_t>(state.startRow - 1)], field, cp, utf8);
            if (found)
                return state.startRow;
        }
    }
}

std::string notFoundMessage(const SearchState& state)
{
    return "No further Occurrences of " + state.text + " found!";
}

} // namespace skyledger
