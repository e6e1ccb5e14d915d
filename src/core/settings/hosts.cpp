/*
 * Reads the network settings from the general section into NetSettings through a setting table,
 * with the trailing slashes taken off both host names.
 */
#include "settings/hosts.h"

namespace skyledger {

std::string hostSetting(const IniFile& ini, SettingKey key)
{
    std::string host = ini.readString(key.section, key.key, "");
    // Every trailing slash goes, so "a/b//" becomes "a/b" and a value of slashes only becomes
    // empty.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

const SettingTable<NetSettings>& netSettingEntries()
{
    static const SettingTable<NetSettings> table = {
        {kDataServerKey, SettingKind::Text,
         [](const IniFile& ini, NetSettings& s) { s.dataServer = hostSetting(ini, kDataServerKey); }},
        {kHelpSiteKey, SettingKind::Text,
         [](const IniFile& ini, NetSettings& s) { s.helpSite = hostSetting(ini, kHelpSiteKey); }},
        {kCaFileKey, SettingKind::Text,
         [](const IniFile& ini, NetSettings& s) {
             // The field's current value is the default, so a missing key keeps it.
             s.caFile = ini.readString(kCaFileKey.section, kCaFileKey.key, s.caFile.string());
         }},
    };
    return table;
}

} // namespace skyledger
