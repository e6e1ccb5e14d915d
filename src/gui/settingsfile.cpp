#include "settingsfile.h"

#include "settings/inifile.h"

namespace skyledger {

namespace {
Folders& Stored()
{
    static Folders folders;
    return folders;
}
} // namespace

void SetRunFolders(const Folders& folders)
{
    Stored() = folders;
}
const Folders& RunFolders()
{
    return Stored();
}
fs::path SettingsFilePath()
{
    return Stored().settingsFile();
}

void SaveSettingsQuietly(const IniFile& ini)
{
    try {
        ini.save();
    } catch (const std::exception&) {
    }
}

} // namespace skyledger
