#pragma once
// "S&elect by Field...": one field of every record compared with a criterion, and the tidying
// of the current selection that every selection ends with.

#include "record/satztyp.h"
#include "selection/criterion.h"

#include <string>

namespace skyledger {

// How a selection combines with the current one (the dialogs' "SelectionMode").
enum SelectionMode : int {
    SelectNew = 0,   // "New Selection"
    SelectOr = 1,    // "Append to Exist (OR)"
    SelectAnd = 2,   // "From Exist (AND)"
    SelectNotIn = 3, // "NOT in List"
};

struct Selectrecord {
    std::string Kriterium;           // CP1252
    int Feldid = -1;                 // -1: no field chosen
    int Createid = SelectNew;        // SelectionMode
    bool Exklude = false;            // "Exclude Multiple PL": secondary payloads are never taken
    int Searchat = SearchStartsWith; // SearchOption
    bool Ignorgrossklein = false;
    bool A_Satcat = true;   // "Exclude \"A\" Satcat"
    bool Onlyfirst = false; // hidden check boxes without effect
    bool Onlylast = false;
};

// The new current selection, normalised. Throws Error (a bad expression, too many "*") and then
// the caller keeps its current selection. An unknown mode leaves the selection as it is.
Satzarray SelectByField(const Satzarray& full, const Satzarray& current, const Selectrecord& select);

// Sorted by SATCAT, records whose stored SATCAT text equals that of the one before removed,
// then sorted by date.
void NormaliseSelection(Satzarray& selection);

} // namespace skyledger
