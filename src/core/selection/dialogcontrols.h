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

// Sections of the settings file (stored spellings); the two dialogs without one keep no state
// between runs, their names are kept for the look of the program.
inline constexpr std::string_view kSelectionFormSection = "SelectionForm";
inline constexpr std::string_view kDateSelectionFormSection = "DateSelectionForm";
inline constexpr std::string_view kSortingFormSection = "SortingForm";
inline constexpr std::string_view kOrbitParameterSelectionSection = "orbitparameterselection";
inline constexpr std::string_view kSpecificDayDialogName = "Dateedit";
inline constexpr std::string_view kSortOrbitDialogName = "SortOrbitForm";

// Control names: keys in the dialogs' sections and in the script steps (stored spellings). Some
// dialogs share one: "liste" is the field list of SelectionForm and SortingForm, "exclude" a check
// box of three dialogs, "selection" the criterion of SelectionForm and the quantity of
// orbitparameterselection, "SelectionMode" the mode of both selections.
inline constexpr std::string_view kFieldListControl = "liste";
inline constexpr std::string_view kCriterionControl = "selection";
inline constexpr std::string_view kSelectionModeControl = "SelectionMode";
inline constexpr std::string_view kSearchModeControl = "searchmode";
inline constexpr std::string_view kExcludeControl = "exclude";
inline constexpr std::string_view kIgnoreCaseControl = "ignorecase";
inline constexpr std::string_view kExcludeASatcatControl = "asatcat";
inline constexpr std::string_view kFirstEntryControl = "firstentry";
inline constexpr std::string_view kLastEntryControl = "lastentry";
inline constexpr std::string_view kFamiliesControl = "lvfamilie";
inline constexpr std::string_view kModelsControl = "lvmodells";
inline constexpr std::string_view kNationsControl = "lvnations";
inline constexpr std::string_view kSpaceportsControl = "spaceports";
inline constexpr std::string_view kOrbitStatusControl = "orbit";
inline constexpr std::string_view kStartDateControl = "startdate";
inline constexpr std::string_view kEndDateControl = "enddate";
inline constexpr std::string_view kByReentryDateControl = "isreentrydate";
inline constexpr std::string_view kSelectedDateControl = "SelectedDate";
inline constexpr std::string_view kOrbitSortChoiceControl = "ListBox1";
inline constexpr std::string_view kAscendingControl = "upawards";
inline constexpr std::string_view kLowBoundControl = "lowparam";
inline constexpr std::string_view kHighBoundControl = "highparam";
inline constexpr std::string_view kOrbitQuantityControl = "selection";

// The date selection dialog also keeps its two dates in "Einstellungen" (read back over the
// restored pickers).
inline constexpr SettingKey kSelectionStartDateKey{kGeneralSection, "Startdate"};
inline constexpr SettingKey kSelectionEndDateKey{kGeneralSection, "Enddate"};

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
