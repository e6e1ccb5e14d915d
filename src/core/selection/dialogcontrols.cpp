/*
 * Describes each dialog's controls with their designed values, and reads control states back into
 * the commands' parameter structs. The *Controls functions list specs in creation order.
 * makeControlValues turns those specs into ControlValue objects, and controlPointers lists their
 * addresses as a ControlList. The *FromControls functions look each control up by name with find,
 * through read helpers that overwrite a field only when its control is present, so every absent
 * control leaves that field at its default.
 */
#include "selection/dialogcontrols.h"

#include "base/codes.h"

#include "base/dates.h"

#include <cmath>

namespace skyledger {

namespace {

// Shared by both selection dialogs; the items follow the SelectionMode codes 0 to 3, so a radio
// index converts with fromCode.
const std::vector<std::string> kSelectionModes = {"New Selection", "Append to Exist (OR)", "From Exist (AND)",
                                                  "NOT in List"};

// Base of the other spec builders: it fills name, kind and caption, and everything else keeps
// ControlSpec's defaults (index -1, unchecked, number 0, empty text).
ControlSpec specNamed(std::string_view name, ControlKind kind, std::string caption = {})
{
    ControlSpec s;
    s.name = std::string(name);
    s.kind = kind;
    s.caption = std::move(caption);
    return s;
}

ControlSpec checkSpec(std::string_view name, std::string caption, bool checked = false)
{
    ControlSpec s = specNamed(name, ControlKind::CheckBox, std::move(caption));
    s.checked = checked;
    return s;
}

// `index` is the preselected button; callers pass the code of the first choice.
ControlSpec radioSpec(std::string_view name, std::vector<std::string> items, long index, std::string caption = {})
{
    ControlSpec s = specNamed(name, ControlKind::RadioGroup, std::move(caption));
    s.items = std::move(items);
    s.index = index;
    return s;
}

// The date goes into `number`, as a day number with the time as fraction.
ControlSpec dateSpec(std::string_view name, std::string caption, double value)
{
    ControlSpec s = specNamed(name, ControlKind::DateTimePicker, std::move(caption));
    s.number = value;
    return s;
}

// Linear scan that skips null entries and returns the first control with the name. If one list
// held two controls of the same name, only the earlier would ever be read.
const Control* find(const ControlList& controls, std::string_view name)
{
    for (const Control* c : controls)
        if (c && c->name() == name)
            return c;
    return nullptr;
}

// The readers leave `value` as it is when the control is missing.
template <typename E> void readIndex(const ControlList& controls, std::string_view name, E& value)
{
    if (const Control* c = find(controls, name))
        value = fromCode<E>(c->index());
}

// A list of field headings: no field when nothing (or nothing known) is marked.
void readField(const ControlList& controls, std::string_view name, std::optional<FieldId>& value)
{
    if (const Control* c = find(controls, name))
        value = fieldFromIndex(c->index());
}

void readChecked(const ControlList& controls, std::string_view name, bool& value)
{
    if (const Control* c = find(controls, name))
        value = c->checked();
}

void readNumber(const ControlList& controls, std::string_view name, double& value)
{
    if (const Control* c = find(controls, name))
        value = c->number();
}

// Day numbers outside the years 1 to 9999 (or no number at all) keep the designed date.
void readDate(const ControlList& controls, std::string_view name, double& value)
{
    // Starting from the current value lets a missing control leave it unchanged, just as an
    // out-of-range number does.
    double number = value;
    readNumber(controls, name, number);
    if (number >= -693593.0 && number < 2958466.0)
        value = number;
}

// Whole-number edits; a value beyond the integer range is cut to it.
void readWholeNumber(const ControlList& controls, std::string_view name, std::int64_t& value)
{
    // Starting from the current value keeps it when the control is missing.
    double number = static_cast<double>(value);
    readNumber(controls, name, number);
    // Needed because fmin and fmax return the other argument for NaN, so without this return a NaN
    // would come out as 9e18.
    if (std::isnan(number))
        return;
    // Clamping below the int64 limit (about 9.22e18) keeps the cast defined: 1e19 becomes 9e18,
    // and -3.7 truncates to -3.
    constexpr double limit = 9.0e18;
    value = static_cast<std::int64_t>(std::trunc(std::fmax(-limit, std::fmin(limit, number))));
}

} // namespace

// "Exclude A Satcat" starts checked, matching FieldCriterion's default. The four launcher lists
// and the orbit status list are created here, but selectionFromControls does not read them.
std::vector<ControlSpec> selectionFormControls()
{
    return {
        specNamed(kFieldListControl, ControlKind::ListBox),
        specNamed(kCriterionControl, ControlKind::ComboBox),
        radioSpec(kSelectionModeControl, kSelectionModes, toCode(SelectionMode::New)),
        radioSpec(kSearchModeControl,
                  {"start with", "ends with", "contains", "contains this word", "Wildcard", "Regular Expression"},
                  toCode(SearchMode::StartsWith)),
        checkSpec(kExcludeControl, "Exclude Multiple PL"),
        checkSpec(kIgnoreCaseControl, "Ignore Case"),
        checkSpec(kExcludeASatcatControl, "Exclude \"A\" Satcat", true),
        checkSpec(kFirstEntryControl, "Only First Entry"),
        checkSpec(kLastEntryControl, "Only last Entry"),
        specNamed(kFamiliesControl, ControlKind::ListBox, "Launcher Family:"),
        specNamed(kModelsControl, ControlKind::ListBox, "Launcher Modell:"),
        specNamed(kNationsControl, ControlKind::ListBox, "Nation:"),
        specNamed(kSpaceportsControl, ControlKind::ListBox, "Spaceport:"),
        specNamed(kOrbitStatusControl, ControlKind::ListBox, "Orbit Status"),
    };
}

std::vector<ControlSpec> dateSelectionFormControls()
{
    // Read once so that both pickers start at the same moment.
    const double today = now();
    return {
        dateSpec(kStartDateControl, "Startdate", today),
        dateSpec(kEndDateControl, "Enddate", today),
        radioSpec(kSelectionModeControl, kSelectionModes, toCode(SelectionMode::New)),
        checkSpec(kExcludeControl, "Exclude Multiple PL"),
        checkSpec(kByReentryDateControl, "Reentry Date"),
    };
}

std::vector<ControlSpec> specificDayControls()
{
    // floor drops the time of day, so the picker starts at midnight today.
    return {
        dateSpec(kSelectedDateControl, {}, std::floor(now())),
        checkSpec(kExcludeControl, "Exclude Secondary Payloads"),
    };
}

std::vector<ControlSpec> sortingFormControls()
{
    return {specNamed(kFieldListControl, ControlKind::ListBox)};
}

std::vector<ControlSpec> sortOrbitFormControls()
{
    ControlSpec list = specNamed(kOrbitSortChoiceControl, ControlKind::ListBox, "Sort after ....");
    list.items = {"Perigee",       "Apogee",      "Semi-major axis", "Inclination", "Orbit period",
                  "days in Orbit", "Launch Date", "Reentry Date",    "Orbit Status"};
    return {list, checkSpec(kAscendingControl, "Upwards")};
}

std::vector<ControlSpec> orbitParameterSelectionControls()
{
    return {
        specNamed(kLowBoundControl, ControlKind::ValidateEdit, "Orbitparameter from"),
        specNamed(kHighBoundControl, ControlKind::ValidateEdit, "Orbitparameter to:"),
        radioSpec(kOrbitQuantityControl,
                  {"Perigee", "Apogee", "Semi-Major Axis", "Inclination", "Orbit Period", "Days in Orbit",
                   "Apogee - Perigee", ">Perigree and <Apogee"},
                  toCode(OrbitQuantity::Perigee), "Selection"),
    };
}

// Each value takes index, checked state, number and text from its spec, whatever its kind;
// captions and items are not carried over.
std::vector<ControlValue> makeControlValues(const std::vector<ControlSpec>& specs)
{
    std::vector<ControlValue> values;
    values.reserve(specs.size());
    for (const ControlSpec& s : specs) {
        ControlValue& v = values.emplace_back(s.name, s.kind);
        v.setIndex(s.index);
        v.setChecked(s.checked);
        v.setNumber(s.number);
        v.setText(s.text);
    }
    return values;
}

ControlList controlPointers(std::vector<ControlValue>& values)
{
    ControlList list;
    list.reserve(values.size());
    for (ControlValue& v : values)
        list.push_back(&v);
    return list;
}

FieldCriterion selectionFromControls(const ControlList& controls)
{
    FieldCriterion s;
    // Read directly because no helper reads text; a missing combo box leaves the criterion empty.
    if (const Control* c = find(controls, kCriterionControl))
        s.text = c->text();
    // "selection" also names the orbit quantity radio group, but that group is in a different
    // dialog's list.
    readField(controls, kFieldListControl, s.field);
    readIndex(controls, kSelectionModeControl, s.mode);
    readIndex(controls, kSearchModeControl, s.searchMode);
    readChecked(controls, kExcludeControl, s.excludeMultiple);
    readChecked(controls, kIgnoreCaseControl, s.ignoreCase);
    readChecked(controls, kExcludeASatcatControl, s.excludeASatcat);
    readChecked(controls, kFirstEntryControl, s.onlyFirst);
    readChecked(controls, kLastEntryControl, s.onlyLast);
    return s;
}

DateSelectParams dateSelectionFromControls(const ControlList& controls)
{
    DateSelectParams p;
    // The current date and time is the fallback, so a missing or out-of-range picker yields now.
    p.startDate = p.endDate = now();
    readDate(controls, kStartDateControl, p.startDate);
    readDate(controls, kEndDateControl, p.endDate);
    readIndex(controls, kSelectionModeControl, p.mode);
    readChecked(controls, kExcludeControl, p.exclude);
    readChecked(controls, kByReentryDateControl, p.byReentryDate);
    return p;
}

DayParams specificDayFromControls(const ControlList& controls)
{
    DayParams p;
    // Midnight today is the fallback for a missing or out-of-range picker.
    p.date = std::floor(now());
    readDate(controls, kSelectedDateControl, p.date);
    readChecked(controls, kExcludeControl, p.exclude);
    return p;
}

SortingParams sortingFromControls(const ControlList& controls)
{
    SortingParams p;
    readField(controls, kFieldListControl, p.field);
    return p;
}

SortOrbitParams sortOrbitFromControls(const ControlList& controls)
{
    SortOrbitParams p;
    if (const Control* c = find(controls, kOrbitSortChoiceControl)) {
        const long index = c->index();
        // An index outside 0 to the code of Status, such as -1 when nothing is marked, gives no
        // choice. A missing list leaves the default choice.
        p.choice = index >= 0 && index <= toCode(OrbitSortChoice::Status)
                       ? std::optional(fromCode<OrbitSortChoice>(index))
                       : std::nullopt;
    }
    readChecked(controls, kAscendingControl, p.ascending);
    return p;
}

OrbitParameterParams orbitParameterFromControls(const ControlList& controls)
{
    OrbitParameterParams p;
    // When an edit is missing or holds no number, the bounds keep OrbitParameterParams' defaults.
    readWholeNumber(controls, kLowBoundControl, p.low);
    readWholeNumber(controls, kHighBoundControl, p.high);
    readIndex(controls, kOrbitQuantityControl, p.choice);
    return p;
}

} // namespace skyledger
