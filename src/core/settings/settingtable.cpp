/*
 * Reads 32-bit integer settings, keeping the default for any value outside that range.
 */
#include "settings/settingtable.h"

#include <cmath>
#include <limits>

namespace skyledger {

std::int32_t readWholeSetting(const IniFile& ini, SettingKey key, std::int32_t def)
{
    const double v = ini.readFloat(key.section, key.key, def);
    if (!std::isfinite(v) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return def;
    // Rounds to nearest with halves away from zero: "2.5" gives 3, "-2.5" gives -3.
    return static_cast<std::int32_t>(std::lround(v));
}

std::int32_t readNumberSetting(const IniFile& ini, SettingKey key, std::int32_t def)
{
    const long v = ini.readInteger(key.section, key.key, def);
    // The long may be wider than 32 bits, hence this range check.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return def;
    return static_cast<std::int32_t>(v);
}

} // namespace skyledger
