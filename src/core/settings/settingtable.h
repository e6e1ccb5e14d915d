#pragma once
// Settings that are read outside the dialog that writes them, declared once: the section and key
// as the settings file spells them, the kind of value, and the member the value goes to. Readers
// walk these tables; the dialogs take their object names from the same keys.

#include "settings/inifile.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace skyledger {

enum class SettingKind {
    Flag,   // "1" / "0"
    Whole,  // a number edit's value, stored as a float text
    Number, // an integer: colours, list indexes
    Real,   // a number edit with decimals, stored as a float text
    Text,
};

template <typename Target> struct SettingEntry {
    SettingKey key;
    SettingKind kind;
    // Sets the value of `ini` into the target; a missing or unreadable value keeps the target's.
    std::function<void(const IniFile& ini, Target& target)> read;
};

template <typename Target> using SettingTable = std::vector<SettingEntry<Target>>;

template <typename Target> void readSettings(const IniFile& ini, const SettingTable<Target>& table, Target& target)
{
    for (const SettingEntry<Target>& entry : table)
        entry.read(ini, target);
}

// A whole number stored as a float text; values beyond the 32-bit range, infinities and NaN keep
// `def` (a cast of such a double to an integer would be undefined).
std::int32_t readWholeSetting(const IniFile& ini, SettingKey key, std::int32_t def);
// A 32-bit integer; anything else keeps `def`.
std::int32_t readNumberSetting(const IniFile& ini, SettingKey key, std::int32_t def);

template <typename Target> SettingEntry<Target> flagSetting(SettingKey key, bool Target::*member)
{
    return {key, SettingKind::Flag, [key, member](const IniFile& ini, Target& t) {
                t.*member = ini.readBool(key.section, key.key, t.*member);
            }};
}

template <typename Target> SettingEntry<Target> textSetting(SettingKey key, std::string Target::*member)
{
    return {key, SettingKind::Text, [key, member](const IniFile& ini, Target& t) {
                t.*member = ini.readString(key.section, key.key, t.*member);
            }};
}

template <typename Target, typename Int> SettingEntry<Target> wholeSetting(SettingKey key, Int Target::*member)
{
    return {key, SettingKind::Whole, [key, member](const IniFile& ini, Target& t) {
                t.*member = static_cast<Int>(readWholeSetting(ini, key, static_cast<std::int32_t>(t.*member)));
            }};
}

// A real number stored as a float text; infinities and NaN keep the target's value.
template <typename Target> SettingEntry<Target> realSetting(SettingKey key, double Target::*member)
{
    return {key, SettingKind::Real, [key, member](const IniFile& ini, Target& t) {
                const double value = ini.readFloat(key.section, key.key, t.*member);
                if (std::isfinite(value))
                    t.*member = value;
            }};
}

template <typename Target, typename Int> SettingEntry<Target> numberSetting(SettingKey key, Int Target::*member)
{
    return {key, SettingKind::Number, [key, member](const IniFile& ini, Target& t) {
                t.*member = static_cast<Int>(readNumberSetting(ini, key, static_cast<std::int32_t>(t.*member)));
            }};
}

// The entries of a part (`part` of every Outer) as entries of the whole.
template <typename Outer, typename Inner>
void appendPart(SettingTable<Outer>& table, Inner Outer::*part, const SettingTable<Inner>& entries)
{
    for (const SettingEntry<Inner>& e : entries)
        table.push_back({e.key, e.kind, [read = e.read, part](const IniFile& ini, Outer& o) { read(ini, o.*part); }});
}

} // namespace skyledger
