#pragma once
// Sorting a record array by the upper-cased key of one field.

#include "record/fields.h"

namespace skyledger {

// A quicksort whose order of records with equal keys is part of the output: middle pivot,
// Hoare partition. Each record's key is computed once.
void keySort(LaunchTable& records, FieldId fieldId, bool ascending);

} // namespace skyledger
