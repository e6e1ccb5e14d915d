#pragma once
// The hosts the program talks to are settings of section "Einstellungen", empty by default: the
// data publisher's server and the help web site.

#include "settings/inifile.h"

#include <string>

namespace skyledger {

inline constexpr SettingKey kDataServerKey{kGeneralSection, "DataServer"};
inline constexpr SettingKey kHelpSiteKey{kGeneralSection, "HelpSite"};

// The setting without trailing "/", so that paths beginning with "/" can be appended.
std::string hostSetting(const IniFile& ini, SettingKey key);

} // namespace skyledger
