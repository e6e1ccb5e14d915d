#include "selection/find.h"

#include "base/cp1252.h"

#include <string_view>

namespace skyledger {

namespace {

// Whether the cell of `field` shows `cp` (CP1252) or, in the success column whose mark is UTF-8
// only, `utf8`.
bool CellContains(const Satztyp& r, int field, std::string_view cp, std::string_view utf8)
{
    if (field == FeldErfolg)
        return FieldText(FeldErfolg, r).find(utf8) != std::string::npos;
    if (field == FeldWiedereintritt)
        return ReentryText(r).find(cp) != std::string::npos;
    return StoredFieldText(field, r).find(cp) != std::string_view::npos;
}

} // namespace

void StartSearch(SearchState& state, std::string text, const std::array<bool, kFieldCount>& columns)
{
    state.Suchen = columns;
    state.Startpos = 0;
    state.Suchtext = std::move(text);
}

std::optional<long> FindNext(SearchState& state, const Satzarray& shown)
{
    const long lastRow = shown.empty() ? 1 : static_cast<long>(shown.size());
    const std::string_view cp = state.Suchtext;
    const std::string utf8 = Cp1252ToUtf8(cp);
    while (true) {
        ++state.Startpos;
        if (state.Startpos > lastRow) {
            state.Startpos = lastRow + 1;
            return std::nullopt;
        }
        if (cp.empty())
            continue; // an empty text is never found
        for (int field = 0; field < kTableColumns; ++field) {
            if (!state.Suchen[static_cast<std::size_t>(field)])
                continue;
            const bool found = shown.empty()
                                   ? std::string_view("N/A").find(cp) != std::string_view::npos
                                   : CellContains(shown[static_cast<std::size_t>(state.Startpos - 1)], field, cp, utf8);
            if (found)
                return state.Startpos;
        }
    }
}

std::string NotFoundMessage(const SearchState& state)
{
    return "No further Occurrences of " + state.Suchtext + " found!";
}

} // namespace skyledger
