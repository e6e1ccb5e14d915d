/*
 * Builds a new selection by comparing one field's key text with a criterion, and tidies selections
 * in place. Both functions work on RecordRefs, which are pointers into a table, and both pass them
 * through normaliseRefs. selectByField then copies the kept records out with materialise, while
 * normaliseSelection reorders the table it was given.
 */
#include "selection/fieldselection.h"

#include "record/fields.h"
#include "selection/keytext.h"
#include "selection/quicksort.h"

#include <vector>

namespace skyledger {

LaunchTable selectByField(const LaunchTable& full, const LaunchTable& current, const FieldCriterion& select)
{
    const SelectionMode mode = select.mode;
    // Codes outside 0 to 3 return a copy of the current table unchanged.
    if (mode < SelectionMode::New || mode > SelectionMode::NotIn)
        return current;
    // New and Or search the full table; And and NotIn search only the current selection. Or starts
    // from the current records, so its matches are added to them, and normaliseRefs removes the
    // repeats.
    const LaunchTable& source = (mode == SelectionMode::New || mode == SelectionMode::Or) ? full : current;
    RecordRefs result;
    if (mode == SelectionMode::Or)
        result = refsOf(current);
    result.reserve(result.size() + source.size());

    CriterionMatcher matcher(select.text, select.searchMode, select.ignoreCase);
    // SuccessRate counts as no field, so every record is tested against an empty text.
    const std::optional<FieldId> field = select.field == FieldId::SuccessRate ? std::nullopt : select.field;
    // NotIn keeps the records whose text does not match.
    const bool takeMatches = mode != SelectionMode::NotIn;
    std::string buffer;
    for (const LaunchRecord& r : source) {
        // The "A" SATCAT and secondary-payload checks apply in every mode, NotIn included.
        if (select.excludeASatcat && r.satcat.view().starts_with('A'))
            continue;
        const std::string_view text = !field ? std::string_view{} : keyText(*field, r, buffer);
        if (matcher.matches(text) != takeMatches)
            continue;
        if (select.excludeMultiple && r.isSecondaryPayload())
            continue;
        result.push_back(&r);
    }
    normaliseRefs(result);
    return materialise(result);
}

void normaliseSelection(LaunchTable& selection)
{
    RecordRefs refs = refsOf(selection);
    normaliseRefs(refs);
    // In place: the removed records are moved behind the kept ones and cut off.
    const std::size_t kept = refs.size();
    // Marks are indexed by each kept pointer's offset into `selection`, so refs must point into
    // this table.
    std::vector<bool> keeps(selection.size(), false);
    for (const LaunchRecord* r : refs)
        keeps[static_cast<std::size_t>(r - selection.data())] = true;
    // Appending the dropped records hands rearrange every record once. With 5 records and 3 kept,
    // refs grows to 5 and resize(3) cuts off the 2 dropped ones.
    for (std::size_t i = 0; i < selection.size(); ++i)
        if (!keeps[i])
            refs.push_back(&selection[i]);
    rearrange(selection, refs);
    selection.resize(kept);
}

} // namespace skyledger
