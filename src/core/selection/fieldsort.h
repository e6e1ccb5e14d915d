#pragma once
// "&Sort by Field...": a merge sort by the upper-cased key of one field, ascending.

#include "record/fields.h"

#include <optional>

namespace skyledger {

// The merge whose order of records with equal keys is part of the output: the right half is
// merged from its far end and wins ties, so equal keys do not keep their previous order.
void mergeSortByField(LaunchTable& records, FieldId fieldId);

// What `SortDialog` collects.
struct SortingParams {
    std::optional<FieldId> field; // nothing when no field is chosen
};

// The command after its dialog's "OK": an empty selection becomes a copy of the full table, which
// is then sorted when a field is chosen.
LaunchTable sortByField(const LaunchTable& current, const LaunchTable& full, const SortingParams& params);

} // namespace skyledger
