#pragma once
// The run's folders and settings file, fixed at start before any window exists.

#include "settings/folders.h"

namespace skyledger {

void setRunFolders(const Folders& folders);
const Folders& runFolders();
fs::path settingsFilePath();

class IniFile;
// Dialogs' own settings entries: like the control states, a settings file that cannot be written
// keeps its old values without a message.
void saveSettingsQuietly(const IniFile& ini);

} // namespace skyledger
