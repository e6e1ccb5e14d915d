#pragma once
// The hosts the program talks to are settings of section "Einstellungen", empty by default: the
// data publisher's server and the help web site; and a file of certificates that the downloads
// trust instead of the system's (for a network behind its own certificate authority).

#include "settings/inifile.h"
#include "settings/settingtable.h"

#include <string>

namespace skyledger {

inline constexpr SettingKey kDataServerKey{kGeneralSection, "DataServer"};
inline constexpr SettingKey kHelpSiteKey{kGeneralSection, "HelpSite"};
inline constexpr SettingKey kCaFileKey{kGeneralSection, "CaFile"};

// The setting without trailing "/", so that paths beginning with "/" can be appended.
std::string hostSetting(const IniFile& ini, SettingKey key);

// The network settings; the download and the version check read them from the settings file
// when they run.
struct NetSettings {
    std::string dataServer; // without trailing "/"
    std::string helpSite;   // without trailing "/"
    fs::path caFile;        // empty: the system's certificates
};
const SettingTable<NetSettings>& netSettingEntries();

} // namespace skyledger
