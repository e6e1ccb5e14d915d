#pragma once
// "&Sort by Field...": a merge sort by the upper-cased key of one field, ascending.

#include "record/satztyp.h"

namespace skyledger {

// The merge whose order of records with equal keys is part of the output: the right half is
// merged from its far end and wins ties, so equal keys do not keep their previous order.
void MergeSortByField(Satzarray& records, int fieldId);

// What `Tsortingform` collects.
struct SortingParams {
    int fieldId = -1; // -1: no field chosen
};

// The command after its dialog's "OK": an empty selection becomes a copy of the full table, which
// is then sorted when a field is chosen.
Satzarray SortByField(const Satzarray& current, const Satzarray& full, const SortingParams& params);

} // namespace skyledger
