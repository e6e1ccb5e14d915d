// The delimiter texts of the CSV settings and the criteria of the field selection.

#include "harness.h"
#include "support.h"

#include "base/errors.h"
#include "base/files.h"
#include "selection/criterion.h"
#include "selection/fieldselection.h"
#include "settings/delimiters.h"

#include <algorithm>

namespace skyledger::fuzz {

int delimiters(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = asText(data, size);
    (void)decodeDelimiterText(text);
    const std::string encoded = encodeDelimiterText(text);
    // What the dialog stores reads back as typed, unless the text holds the escape characters.
    if (text.find_first_of("#^") == std::string_view::npos)
        check(decodeDelimiterText(encoded) == text, "a delimiter text encoded decodes back");
    char delimiter = '"';
    applyDelimiterText(text, delimiter);
    applyDelimiterText(encoded, delimiter);
    return 0;
}

// Input: one byte of options (search mode in bits 0-2, ignore case in bit 3, selection mode in bits
// 4-5), one byte for the field, then the criterion and the texts it is matched against, one a line.
int selection(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto mode = static_cast<SearchMode>(data[0] & 7);
    const bool ignoreCase = (data[0] & 8) != 0;
    const auto selectionMode = static_cast<SelectionMode>((data[0] >> 4) & 3);
    const FieldId field = fieldAt(data[1] % kFieldCount);
    const std::vector<std::string_view> lines = splitLineViews(asText(data + 2, size - 2));
    const std::string_view criterion = lines.empty() ? std::string_view{} : lines.front();

    // Known fault, mended on another branch: the wildcard matcher backtracks into every "*", which
    // takes exponential time on long texts. Until the mend is merged, texts in that mode are kept
    // short so that a run finds faults rather than that one.
    const std::size_t maxText = mode == SearchMode::Wildcard ? 24 : std::string_view::npos;
    try {
        CriterionMatcher matcher(criterion, mode, ignoreCase);
        for (std::size_t i = 1; i < lines.size(); ++i)
            (void)matcher.matches(lines[i].substr(0, maxText));
    } catch (const Error&) {
        // A bad expression or too many "*": reported to the user.
    }

    const LaunchTable& table = fixtureTable();
    FieldCriterion select;
    select.text = std::string(criterion.substr(0, maxText));
    select.field = field;
    select.mode = selectionMode;
    select.searchMode = mode;
    select.ignoreCase = ignoreCase;
    select.excludeMultiple = (data[0] & 0x40) != 0;
    select.excludeASatcat = (data[0] & 0x80) != 0;
    try {
        const LaunchTable half(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(table.size() / 2));
        const LaunchTable selected = selectByField(table, half, select);
        check(selected.size() <= table.size(), "a selection holds no more than the table");
    } catch (const Error&) {
    }
    return 0;
}

} // namespace skyledger::fuzz
