/*
 * Saves a settings file, dropping any exception its save throws.
 */
#include "settingsfile.h"

#include "settings/inifile.h"

namespace skyledger {

void saveSettingsQuietly(const IniFile& ini)
{
    try {
        ini.save();
    } catch (const std::exception&) {
    }
}

} // namespace skyledger
