#pragma once
// The run's folders and settings file, fixed at start before any window exists.

#include "settings/folders.h"

namespace skyledger {

void SetRunFolders(const Folders& folders);
const Folders& RunFolders();
fs::path SettingsFilePath();

} // namespace skyledger
