/*
 * Control states are stored in an INI file, each named control under a section taken from the
 * window name's part before "_". A save writes a presence key, a write marker and each control's
 * entries, then saves the file. A restore reads each entry back with the control's current value
 * as default. The file-based restore first uses the write marker to choose between refreshing the
 * ".bak" copy from the file and recovering the file from that copy.
 */
#include "settings/controlstates.h"

#include <algorithm>

namespace skyledger {

namespace {

// Written as true by every save; a restore without it returns false and changes no control.
constexpr std::string_view kPresentKey = "SektionVorhanden";
constexpr std::string_view kCheckSection = "Check";
// Written as 1 by every save; hasWriteMarker treats any nonzero value as present.
constexpr std::string_view kCheckKey = "WroteSuccesful";

void saveControl(IniFile& ini, const std::string& section, const Control& c)
{
    const std::string name = c.name();
    switch (c.kind()) {
    case ControlKind::ValidateEdit: ini.writeFloat(section, name, c.number()); break;
    case ControlKind::Edit: ini.writeString(section, name, c.text()); break;
    case ControlKind::LabeledEdit:
        // Both as an edit and as a labelled edit.
        ini.writeString(section, name, c.text());
        ini.writeString(section, name, c.text());
        break;
    case ControlKind::PathEdit: ini.writeString(section, name, c.text()); break;
    case ControlKind::ComboBox:
        ini.writeString(section, name, c.text());
        // The index is stored under a second key, e.g. "Combo" and "ComboI".
        ini.writeInteger(section, name + "I", c.index());
        break;
    case ControlKind::CheckBox: ini.writeBool(section, name, c.checked()); break;
    case ControlKind::RadioGroup:
    case ControlKind::ListBox:
    case ControlKind::TrackBar: ini.writeInteger(section, name, c.index()); break;
    case ControlKind::CheckListBox: {
        // The count comes first, then one key per item: "List0", "List1" and so on.
        const int count = c.itemCount();
        ini.writeInteger(section, name, count);
        for (int i = 0; i < count; ++i)
            ini.writeBool(section, name + std::to_string(i), c.itemChecked(i));
        break;
    }
    case ControlKind::MenuItem: ini.writeBool(section, name, c.checked()); break;
    case ControlKind::DateTimePicker: ini.writeFloat(section, name, c.number()); break;
    // Memos are never written; their restore below still reads a text, so a key written elsewhere
    // would apply.
    case ControlKind::Memo: break;
    }
}

void restoreControl(const IniFile& ini, const std::string& section, Control& c)
{
    const std::string name = c.name();
    switch (c.kind()) {
    case ControlKind::ComboBox:
        // Index first, then text: an edited text that matches no item wins.
        c.setIndex(ini.readInteger(section, name + "I", c.index()));
        c.setText(ini.readString(section, name, c.text()));
        break;
    case ControlKind::LabeledEdit:
        c.setText(ini.readString(section, name, c.text()));
        c.setText(ini.readString(section, name, c.text()));
        break;
    case ControlKind::PathEdit:
    case ControlKind::Edit:
    case ControlKind::Memo: c.setText(ini.readString(section, name, c.text())); break;
    case ControlKind::ValidateEdit:
    case ControlKind::DateTimePicker: c.setNumber(ini.readFloat(section, name, c.number())); break;
    case ControlKind::CheckBox:
    case ControlKind::MenuItem: c.setChecked(ini.readBool(section, name, c.checked())); break;
    case ControlKind::RadioGroup:
    case ControlKind::ListBox:
    case ControlKind::TrackBar: c.setIndex(ini.readInteger(section, name, c.index())); break;
    case ControlKind::CheckListBox: {
        // The stored count defaults to the control's own count, and the smaller one wins: stored 5
        // with 3 items reads items 0 to 2; stored 2 with 4 items leaves items 2 and 3 as they are.
        const long stored = ini.readInteger(section, name, c.itemCount());
        const long count = std::min<long>(stored, c.itemCount());
        for (int i = 0; i < count; ++i)
            c.setItemChecked(i, ini.readBool(section, name + std::to_string(i), c.itemChecked(i)));
        break;
    }
    }
}

} // namespace

std::string controlSection(std::string_view name)
{
    // "Main_Options" gives "Main"; a name without "_" is kept whole, because find returns npos and
    // substr takes everything.
    return std::string(name.substr(0, name.find('_')));
}

bool saveControlStates(const ControlList& controls, const fs::path& file, std::string_view name)
{
    try {
        IniFile ini(file);
        const std::string section = controlSection(name);
        // Any exception from opening, writing or saving the file makes the result false.
        ini.writeBool(section, kPresentKey, true);
        ini.writeInteger(kCheckSection, kCheckKey, 1);
        // Null entries and unnamed controls are skipped.
        for (const Control* c : controls)
            if (c && !c->name().empty()) // a control without a name has no key
                saveControl(ini, section, *c);
        ini.save();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Copies through a temporary file, so a failed copy never leaves half a settings file; an
// unchanged target is left alone, as every dialog's restore at start refreshes the same copy.
void refreshBackupCopy(const fs::path& from, const fs::path& to)
{
    try {
        std::error_code ec;
        // A missing source leaves the target alone.
        if (!fs::exists(from, ec))
            return;
        const std::string bytes = readFileBytes(from);
        // Equal bytes skip the write.
        if (fs::exists(to, ec) && readFileBytes(to) == bytes)
            return;
        // Errors from reading or writing are swallowed by the catch below.
        writeFileAtomic(to, bytes);
    } catch (const std::exception&) {
    }
}

bool hasWriteMarker(const IniFile& ini)
{
    return ini.readInteger(kCheckSection, kCheckKey, 0) != 0;
}

bool restoreControlStates(const ControlList& controls, const fs::path& file, std::string_view name)
{
    // The extension is replaced: "skyledger.ini" gives "skyledger.bak".
    const fs::path backup = changeFileExt(file, ".bak");
    IniFile ini(file);
    if (ini.readFailed())
        return false; // present but unreadable: no reason to replace it by the backup
    if (hasWriteMarker(ini)) {
        // With the marker the file is taken as complete and copied to the backup.
        refreshBackupCopy(file, backup);
    } else {
        // No marker: the file is missing or was written only in part.
        refreshBackupCopy(backup, file);
        // Reopened, because the file may just have been replaced by the backup.
        ini = IniFile(file);
    }
    return restoreControlStates(controls, ini, name);
}

bool restoreControlStates(const ControlList& controls, const IniFile& ini, std::string_view name)
{
    const std::string section = controlSection(name);
    // Without the presence key no control is touched and the result is false.
    if (!ini.readBool(section, kPresentKey, false))
        return false;
    for (Control* c : controls)
        if (c && !c->name().empty())
            restoreControl(ini, section, *c);
    return true;
}

} // namespace skyledger
