#include "selection/dialogcontrols.h"

#include "base/dates.h"

#include <cmath>

namespace skyledger {

namespace {

const std::vector<std::string> kSelectionModes = {"New Selection", "Append to Exist (OR)", "From Exist (AND)",
                                                  "NOT in List"};

ControlSpec Spec(std::string name, ControlKind kind, std::string caption = {})
{
    ControlSpec s;
    s.name = std::move(name);
    s.kind = kind;
    s.caption = std::move(caption);
    return s;
}

ControlSpec Check(std::string name, std::string caption, bool checked = false)
{
    ControlSpec s = Spec(std::move(name), ControlKind::CheckBox, std::move(caption));
    s.checked = checked;
    return s;
}

ControlSpec Radio(std::string name, std::vector<std::string> items, long index, std::string caption = {})
{
    ControlSpec s = Spec(std::move(name), ControlKind::RadioGroup, std::move(caption));
    s.items = std::move(items);
    s.index = index;
    return s;
}

ControlSpec Date(std::string name, std::string caption, double value)
{
    ControlSpec s = Spec(std::move(name), ControlKind::DateTimePicker, std::move(caption));
    s.number = value;
    return s;
}

const Control* Find(const ControlList& controls, std::string_view name)
{
    for (const Control* c : controls)
        if (c && c->name() == name)
            return c;
    return nullptr;
}

// The readers leave `value` as it is when the control is missing.
void ReadIndex(const ControlList& controls, std::string_view name, int& value)
{
    if (const Control* c = Find(controls, name))
        value = static_cast<int>(c->index());
}

void ReadChecked(const ControlList& controls, std::string_view name, bool& value)
{
    if (const Control* c = Find(controls, name))
        value = c->checked();
}

void ReadNumber(const ControlList& controls, std::string_view name, double& value)
{
    if (const Control* c = Find(controls, name))
        value = c->number();
}

// Day numbers outside the years 1 to 9999 (or no number at all) keep the designed date.
void ReadDate(const ControlList& controls, std::string_view name, double& value)
{
    double number = value;
    ReadNumber(controls, name, number);
    if (number >= -693593.0 && number < 2958466.0)
        value = number;
}

// Whole-number edits; a value beyond the integer range is cut to it.
void ReadWholeNumber(const ControlList& controls, std::string_view name, std::int64_t& value)
{
    double number = static_cast<double>(value);
    ReadNumber(controls, name, number);
    if (std::isnan(number))
        return;
    constexpr double limit = 9.0e18;
    value = static_cast<std::int64_t>(std::trunc(std::fmax(-limit, std::fmin(limit, number))));
}

} // namespace

std::vector<ControlSpec> SelectionFormControls()
{
    return {
        Spec("liste", ControlKind::ListBox),
        Spec("selection", ControlKind::ComboBox),
        Radio("SelectionMode", kSelectionModes, SelectNew),
        Radio("searchmode",
              {"start with", "ends with", "contains", "contains this word", "Wildcard", "Regular Expression"},
              SearchStartsWith),
        Check("exclude", "Exclude Multiple PL"),
        Check("ignorecase", "Ignore Case"),
        Check("asatcat", "Exclude \"A\" Satcat", true),
        Check("firstentry", "Only First Entry"),
        Check("lastentry", "Only last Entry"),
        Spec("lvfamilie", ControlKind::ListBox, "Launcher Family:"),
        Spec("lvmodells", ControlKind::ListBox, "Launcher Modell:"),
        Spec("lvnations", ControlKind::ListBox, "Nation:"),
        Spec("spaceports", ControlKind::ListBox, "Spaceport:"),
        Spec("orbit", ControlKind::ListBox, "Orbit Status"),
    };
}

std::vector<ControlSpec> DateSelectionFormControls()
{
    const double now = Now();
    return {
        Date("startdate", "Startdate", now),
        Date("enddate", "Enddate", now),
        Radio("SelectionMode", kSelectionModes, SelectNew),
        Check("exclude", "Exclude Multiple PL"),
        Check("isreentrydate", "Reentry Date"),
    };
}

std::vector<ControlSpec> DateeditControls()
{
    return {
        Date("SelectedDate", {}, std::floor(Now())),
        Check("exclude", "Exclude Secondary Payloads"),
    };
}

std::vector<ControlSpec> SortingFormControls()
{
    return {Spec("liste", ControlKind::ListBox)};
}

std::vector<ControlSpec> SortOrbitFormControls()
{
    ControlSpec list = Spec("ListBox1", ControlKind::ListBox, "Sort after ....");
    list.items = {"Perigee",       "Apogee",      "Semi-major axis", "Inclination", "Orbit period",
                  "days in Orbit", "Launch Date", "Reentry Date",    "Orbit Status"};
    return {list, Check("upawards", "Upwards")};
}

std::vector<ControlSpec> OrbitParameterSelectionControls()
{
    return {
        Spec("lowparam", ControlKind::ValidateEdit, "Orbitparameter from"),
        Spec("highparam", ControlKind::ValidateEdit, "Orbitparameter to:"),
        Radio("selection",
              {"Perigee", "Apogee", "Semi-Major Axis", "Inclination", "Orbit Period", "Days in Orbit",
               "Apogee - Perigee", ">Perigree and <Apogee"},
              QuantityPerigee, "Selection"),
    };
}

std::vector<ControlValue> MakeControlValues(const std::vector<ControlSpec>& specs)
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

ControlList ControlPointers(std::vector<ControlValue>& values)
{
    ControlList list;
    list.reserve(values.size());
    for (ControlValue& v : values)
        list.push_back(&v);
    return list;
}

Selectrecord SelectionFromControls(const ControlList& controls)
{
    Selectrecord s;
    if (const Control* c = Find(controls, "selection"))
        s.Kriterium = c->text();
    ReadIndex(controls, "liste", s.Feldid);
    ReadIndex(controls, "SelectionMode", s.Createid);
    ReadIndex(controls, "searchmode", s.Searchat);
    ReadChecked(controls, "exclude", s.Exklude);
    ReadChecked(controls, "ignorecase", s.Ignorgrossklein);
    ReadChecked(controls, "asatcat", s.A_Satcat);
    ReadChecked(controls, "firstentry", s.Onlyfirst);
    ReadChecked(controls, "lastentry", s.Onlylast);
    return s;
}

DateSelectParams DateSelectionFromControls(const ControlList& controls)
{
    DateSelectParams p;
    p.startdate = p.enddate = Now();
    ReadDate(controls, "startdate", p.startdate);
    ReadDate(controls, "enddate", p.enddate);
    ReadIndex(controls, "SelectionMode", p.mode);
    ReadChecked(controls, "exclude", p.exclude);
    ReadChecked(controls, "isreentrydate", p.isreentrydate);
    return p;
}

DayParams DateeditFromControls(const ControlList& controls)
{
    DayParams p;
    p.date = std::floor(Now());
    ReadDate(controls, "SelectedDate", p.date);
    ReadChecked(controls, "exclude", p.exclude);
    return p;
}

SortingParams SortingFromControls(const ControlList& controls)
{
    SortingParams p;
    ReadIndex(controls, "liste", p.fieldId);
    return p;
}

SortOrbitParams SortOrbitFromControls(const ControlList& controls)
{
    SortOrbitParams p;
    ReadIndex(controls, "ListBox1", p.choice);
    ReadChecked(controls, "upawards", p.upawards);
    return p;
}

OrbitParameterParams OrbitParameterFromControls(const ControlList& controls)
{
    OrbitParameterParams p;
    ReadWholeNumber(controls, "lowparam", p.low);
    ReadWholeNumber(controls, "highparam", p.high);
    ReadIndex(controls, "selection", p.choice);
    return p;
}

} // namespace skyledger
