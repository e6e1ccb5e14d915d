#include "settingsfile.h"

#include "settings/inifile.h"

namespace skyledger {

namespace {
Folders& storedFolders()
{
    static Folders folders;
    return folders;
}
} // namespace

void setRunFolders(const Folders& folders)
{
    storedFolders() = folders;
}
const Folders& runFolders()
{
    return storedFolders();
}
fs::path settingsFilePath()
{
    return storedFolders().settingsFile();
}

void saveSettingsQuietly(const IniFile& ini)
{
    try {
        ini.save();
    } catch (const std::exception&) {
    }
}

} // namespace skyledger
