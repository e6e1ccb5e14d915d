#pragma once
// The control-state store: every input control of a window saved to and restored from an INI
// file, keyed by the control's name. Windows hand in their controls through the Control
// interface (the GUI wraps widgets; core and the command line use ControlValue).

#include "settings/inifile.h"

#include <memory>
#include <string>
#include <vector>

namespace skyledger {

enum class ControlKind {
    ValidateEdit,   // numeric edit: value as float
    Edit,           // single-line edit: text
    LabeledEdit,    // labelled edit: text (its key is written twice)
    PathEdit,       // folder edit: path
    ComboBox,       // text, and item index under name + "I"
    CheckBox,       // checked
    RadioGroup,     // item index
    ListBox,        // item index
    CheckListBox,   // item count, then name + i per item
    MenuItem,       // check mark
    DateTimePicker, // date and time as float
    TrackBar,       // position
    Memo,           // never written; restored as an edit (keeps its text)
};

// One control as the store sees it. Texts are CP1252.
class Control {
public:
    virtual ~Control() = default;
    virtual std::string name() const = 0;
    virtual ControlKind kind() const = 0;

    virtual std::string text() const { return {}; }
    virtual void setText(const std::string&) {}
    virtual long index() const { return -1; } // combo box, radio group, list box; track bar position
    virtual void setIndex(long) {}
    virtual bool checked() const { return false; } // check box, menu item
    virtual void setChecked(bool) {}
    virtual double number() const { return 0; } // validated edit, date-time picker
    virtual void setNumber(double) {}
    virtual int itemCount() const { return 0; } // check list box
    virtual bool itemChecked(int) const { return false; }
    virtual void setItemChecked(int, bool) {}
};

// A control without a widget: holds its values. Used by tests and by script replay without a GUI.
class ControlValue : public Control {
public:
    ControlValue(std::string name, ControlKind kind) : m_name(std::move(name)), m_kind(kind) {}
    std::string name() const override { return m_name; }
    ControlKind kind() const override { return m_kind; }
    std::string text() const override { return m_text; }
    void setText(const std::string& text) override { m_text = text; }
    long index() const override { return m_index; }
    void setIndex(long index) override { m_index = index; }
    bool checked() const override { return m_checked; }
    void setChecked(bool checked) override { m_checked = checked; }
    double number() const override { return m_number; }
    void setNumber(double number) override { m_number = number; }
    int itemCount() const override { return static_cast<int>(m_items.size()); }
    bool itemChecked(int i) const override { return m_items.at(static_cast<std::size_t>(i)); }
    void setItemChecked(int i, bool checked) override { m_items.at(static_cast<std::size_t>(i)) = checked; }
    void setItemCount(int count) { m_items.assign(static_cast<std::size_t>(count), false); }

private:
    std::string m_name;
    ControlKind m_kind;
    std::string m_text;
    long m_index = -1;
    bool m_checked = false;
    double m_number = 0;
    std::vector<bool> m_items;
};

// Controls in their creation order.
using ControlList = std::vector<Control*>;

// The text of `name` before its first "_" (all of it when there is none).
std::string controlSection(std::string_view name);

// Writes "SektionVorhanden", the "Check"/"WroteSuccesful" marker and every control's entries.
// Returns false (and writes nothing) when the file cannot be written.
bool saveControlStates(const ControlList& controls, const fs::path& file, std::string_view name);
// Settings files: refreshes or recovers the ".bak" copy (the extension replaced: "skyledger.bak"),
// then reads every control back (missing keys and unconvertible values keep the control's current
// value). Returns whether the section existed.
bool restoreControlStates(const ControlList& controls, const fs::path& file, std::string_view name);
// Reads every control back from `ini` as above, without touching any file.
bool restoreControlStates(const ControlList& controls, const IniFile& ini, std::string_view name);

// Whether `ini` carries the "Check"/"WroteSuccesful" marker that saveControlStates writes.
bool hasWriteMarker(const IniFile& ini);
// Copies `from` over `to` through a temporary file unless `to` already holds the same bytes.
// Failures are ignored: a backup copy is a convenience, not the data.
void refreshBackupCopy(const fs::path& from, const fs::path& to);

} // namespace skyledger
