#pragma once
// Sorting a record array by the upper-cased key of one field.

#include "record/satztyp.h"

namespace skyledger {

// A quicksort whose order of records with equal keys is part of the output: middle pivot,
// Hoare partition. Each record's key is computed once.
void KeySort(Satzarray& records, int fieldId, bool ascending);

} // namespace skyledger
