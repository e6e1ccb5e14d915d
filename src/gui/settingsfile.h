#pragma once
// The dialogs' own entries of the settings file.

namespace skyledger {

class IniFile;
// Like the control states, a settings file that cannot be written keeps its old values without a
// message.
void saveSettingsQuietly(const IniFile& ini);

} // namespace skyledger
