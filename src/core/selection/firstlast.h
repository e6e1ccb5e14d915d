#pragma once
// "Only the first Entry of a column" / "Only the last entries of a column": one record per
// group of a field's values, the groups being those of the summaries by field.

#include "record/fields.h"

#include <optional>

#include <functional>
#include <string>
#include <string_view>

namespace skyledger {

// The group key of a field key, with the summary field dialog's grouping choice applied.
using GroupKeyFunction = std::function<std::string(std::string_view fieldKey)>;

struct FirstLastParams {
    std::optional<FieldId> field;
    bool last = false;    // the last record of each group instead of the first
    long minEntries = -1; // "Min... Entries / Row:"; groups with fewer records are dropped when >= 0
};

// The records taken, in date order. A field id below 0 leaves the selection as it is.
LaunchTable firstOrLastPerGroup(const LaunchTable& current, const FirstLastParams& params,
                                const GroupKeyFunction& groupKey);

} // namespace skyledger
