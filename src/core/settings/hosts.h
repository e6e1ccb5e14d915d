#pragma once
// The hosts the program talks to are settings of section "Einstellungen", empty by default: the
// data publisher's server and the help web site; and a file of certificates that the downloads
// trust instead of the system's (for a network behind its own certificate authority).

#include "settings/inifile.h"

#include <string>

namespace skyledger {

inline constexpr SettingKey kDataServerKey{"Einstellungen", "DataServer"};
inline constexpr SettingKey kHelpSiteKey{"Einstellungen", "HelpSite"};
inline constexpr SettingKey kCaFileKey{"Einstellungen", "CaFile"};

// The setting without trailing "/", so that paths beginning with "/" can be appended.
std::string hostSetting(const IniFile& ini, SettingKey key);

} // namespace skyledger
