#pragma once
// The counts of the values of one field for each value of another: the table behind the
// two-dimensional chart and summary.

#include "record/fields.h"
#include "record/launchrecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skyledger {

struct TwoDimensionalTable {
    std::vector<std::string> rowValues;            // field keys of the row field, in order of appearance
    std::vector<std::string> columnValues;         // the same of the column field
    std::vector<std::vector<std::int32_t>> counts; // counts[row][column]
};

// Values are field keys; two keys are one value when they are equal without regard to letter
// case, and a value keeps the text of its first occurrence.
TwoDimensionalTable twoDimensionalCount(const LaunchTable& records, FieldId rowField, FieldId columnField);

} // namespace skyledger
