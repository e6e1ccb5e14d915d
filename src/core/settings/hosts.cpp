#include "settings/hosts.h"

namespace skyledger {

std::string hostSetting(const IniFile& ini, SettingKey key)
{
    std::string host = ini.readString(key.section, key.key, "");
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

} // namespace skyledger
