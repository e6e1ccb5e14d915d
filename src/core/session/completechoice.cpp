/*
 * Reads the complete report's two check lists from the settings file into a CompleteChoice,
 * through a static table built once with one entry per list.
 */
#include "session/completechoice.h"

namespace skyledger {

const SettingTable<CompleteChoice>& completeChoiceEntries()
{
    // A check list stores its item count, then one flag per item under name + index.
    const auto list = [](SettingKey key, auto member) {
        return SettingEntry<CompleteChoice>{
            key, SettingKind::Number, [key, member](const IniFile& ini, CompleteChoice& c) {
                auto& flags = c.*member;
                const long stored = ini.readInteger(key.section, key.key, 0);
                // Reads no more flags than both the stored count and the array allow, so a count
                // of 3 changes only Liste0 to Liste2; unread items keep their current value.
                for (std::size_t i = 0; i < flags.size() && static_cast<long>(i) < stored; ++i)
                    flags[i] = ini.readBool(key.section, std::string(key.key) + std::to_string(i), flags[i]);
            }};
    };
    static const SettingTable<CompleteChoice> table = {
        list(kCompleteSectionsKey, &CompleteChoice::sections),
        list(kCompletePicturesKey, &CompleteChoice::pictures),
    };
    return table;
}

} // namespace skyledger
