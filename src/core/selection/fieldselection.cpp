#include "selection/fieldselection.h"

#include "record/fields.h"
#include "selection/keytext.h"
#include "selection/quicksort.h"

#include <vector>

namespace skyledger {

Satzarray SelectByField(const Satzarray& full, const Satzarray& current, const Selectrecord& select)
{
    const int mode = select.Createid;
    if (mode < SelectNew || mode > SelectNotIn)
        return current;
    const Satzarray& source = (mode == SelectNew || mode == SelectOr) ? full : current;
    RecordRefs result;
    if (mode == SelectOr)
        result = Refs(current);
    result.reserve(result.size() + source.size());

    CriterionMatcher matcher(select.Kriterium, select.Searchat, select.Ignorgrossklein);
    const int field = select.Feldid == FeldErfolgsquote ? -1 : select.Feldid;
    const bool takeMatches = mode != SelectNotIn;
    std::string buffer;
    for (const Satztyp& r : source) {
        if (select.A_Satcat && r.Satcat.view().starts_with('A'))
            continue;
        const std::string_view text = field < 0 ? std::string_view{} : KeyText(field, r, buffer);
        if (matcher.matches(text) != takeMatches)
            continue;
        if (select.Exklude && r.isSecondaryPayload())
            continue;
        result.push_back(&r);
    }
    NormaliseRefs(result);
    return Materialise(result);
}

void NormaliseSelection(Satzarray& selection)
{
    RecordRefs refs = Refs(selection);
    NormaliseRefs(refs);
    // In place: the removed records are moved behind the kept ones and cut off.
    const std::size_t kept = refs.size();
    std::vector<bool> keeps(selection.size(), false);
    for (const Satztyp* r : refs)
        keeps[static_cast<std::size_t>(r - selection.data())] = true;
    for (std::size_t i = 0; i < selection.size(); ++i)
        if (!keeps[i])
            refs.push_back(&selection[i]);
    Rearrange(selection, refs);
    selection.resize(kept);
}

} // namespace skyledger
