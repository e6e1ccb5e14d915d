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

// `liste` of Tselectionform and Tsortingform holds the field headings (output language); the
// field id is the item index.
std::vector<ControlSpec> SelectionFormControls();           // Tselectionform
std::vector<ControlSpec> DateSelectionFormControls();       // Tdateselectionform; dates: now
std::vector<ControlSpec> DateeditControls();                // TDateedit; date: today
std::vector<ControlSpec> SortingFormControls();             // Tsortingform
std::vector<ControlSpec> SortOrbitFormControls();           // TSortOrbitForm
std::vector<ControlSpec> OrbitParameterSelectionControls(); // Torbitparameterselection

// Controls holding the designed values; ControlPointers lists them for the control-state store
// (the pointers live as long as the vector is not changed).
std::vector<ControlValue> MakeControlValues(const std::vector<ControlSpec>& specs);
ControlList ControlPointers(std::vector<ControlValue>& values);

// Controls are found by name; unknown ones are ignored, missing ones leave the designed value.
Selectrecord SelectionFromControls(const ControlList& controls);
DateSelectParams DateSelectionFromControls(const ControlList& controls);
DayParams DateeditFromControls(const ControlList& controls);
SortingParams SortingFromControls(const ControlList& controls);
SortOrbitParams SortOrbitFromControls(const ControlList& controls);
OrbitParameterParams OrbitParameterFromControls(const ControlList& controls);

} // namespace skyledger
