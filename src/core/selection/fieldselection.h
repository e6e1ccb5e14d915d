#pragma once
// "S&elect by Field...": one field of every record compared with a criterion, and the tidying
// of the current selection that every selection ends with.

#include "record/fields.h"
#include "selection/criterion.h"

#include <optional>
#include <string>

namespace skyledger {

// How a selection combines with the current one (the dialogs' "SelectionMode").
enum class SelectionMode : int {
    New = 0,   // "New Selection"
    Or = 1,    // "Append to Exist (OR)"
    And = 2,   // "From Exist (AND)"
    NotIn = 3, // "NOT in List"
};

struct FieldCriterion {
    std::string text;             // CP1252
    std::optional<FieldId> field; // nothing when no field is chosen
    SelectionMode mode = SelectionMode::New;
    bool excludeMultiple = false; // "Exclude Multiple PL": secondary payloads are never taken
    SearchMode searchMode = SearchMode::StartsWith;
    bool ignoreCase = false;
    bool excludeASatcat = true; // "Exclude \"A\" Satcat"
    bool onlyFirst = false;     // hidden check boxes without effect
    bool onlyLast = false;
};

// The new current selection, normalised. Throws Error (a bad expression, too many "*") and then
// the caller keeps its current selection. An unknown mode leaves the selection as it is.
LaunchTable selectByField(const LaunchTable& full, const LaunchTable& current, const FieldCriterion& select);

// Sorted by SATCAT, records whose stored SATCAT text equals that of the one before removed,
// then sorted by date.
void normaliseSelection(LaunchTable& selection);

} // namespace skyledger
