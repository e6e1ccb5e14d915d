#pragma once
// The controls of the dialogs whose states scripts record, and the conversion of their states
// into the commands' parameters. The GUI builds its widgets with these names and kinds; the
// command line restores ControlValues made from them; both convert with the same FromControls.

#include "selection/dateselection.h"
#include "selection/fieldselection.h"
#include "selection/fieldsort.h"
#include "selection/orbitselection.h"
#include "settings/controlstates.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// One control in creation order, with its designed value. Texts are CP1252.
struct ControlSpec {
    std::string name;
    ControlKind kind = ControlKind::Edit;
    std::string caption;            // label or check box text; empty where the dialog shows none
    std::vector<std::string> items; // radio buttons and fixed list entries
    long index = -1;                // list box, radio group, combo box
    bool checked = false;
    double number = 0; // number edit, date picker
    std::string text;  // edit, combo box
};

// Sections of the settings file; the two dialogs without one keep no state between runs.
inline constexpr std::string_view kSelectionFormSection = "SelectionForm";
inline constexpr std::string_view kDateSelectionFormSection = "DateSelectionForm";
inline constexpr std::string_view kSortingFormSection = "SortingForm";
inline constexpr std::string_view kOrbitParameterSelectionSection = "orbitparameterselection";

// `liste` of FieldSelectionDialog and SortDialog holds the field headings (output language); the
// field id is the item index.
std::vector<ControlSpec> selectionFormControls();           // FieldSelectionDialog
std::vector<ControlSpec> dateSelectionFormControls();       // DateSelectionDialog; dates: now
std::vector<ControlSpec> specificDayControls();             // SpecificDayDialog; date: today
std::vector<ControlSpec> sortingFormControls();             // SortDialog
std::vector<ControlSpec> sortOrbitFormControls();           // OrbitSortDialog
std::vector<ControlSpec> orbitParameterSelectionControls(); // OrbitSelectionDialog

// Controls holding the designed values; controlPointers lists them for the control-state store
// (the pointers live as long as the vector is not changed).
std::vector<ControlValue> makeControlValues(const std::vector<ControlSpec>& specs);
ControlList controlPointers(std::vector<ControlValue>& values);

// Controls are found by name; unknown ones are ignored, missing ones leave the designed value.
FieldCriterion selectionFromControls(const ControlList& controls);
DateSelectParams dateSelectionFromControls(const ControlList& controls);
DayParams specificDayFromControls(const ControlList& controls);
SortingParams sortingFromControls(const ControlList& controls);
SortOrbitParams sortOrbitFromControls(const ControlList& controls);
OrbitParameterParams orbitParameterFromControls(const ControlList& controls);

} // namespace skyledger
