/*
 * Builds the default series palette, fills the series colours of a chart run, and describes how
 * chart settings are read from and written to the ini file. chartSettingEntries builds its table
 * on the first call and returns that same table after: the basic sizes, fonts and flags, two chart
 * flags, one numeric entry for each role colour, and the three font-name keys. readChartSettings
 * runs the table over an IniFile; writeChartColors writes back only the role colours and the three
 * font names.
 */
#include "chart/chartsettings.h"

#include <cmath>
#include <limits>

namespace skyledger {

namespace {

constexpr SeriesPalette makeDefaultPalette()
{
    // Written in #RRGGBB notation; rgbHex below puts each entry into Color's layout, red in the
    // low byte.
    constexpr std::uint32_t rgb[142] = {
        0x808000, 0x800080, 0x008000, 0x000080, 0x008080, 0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFFFF00, 0xFFFFFF,
        0xFFA500, 0xFFC0CB, 0xF0F8FF, 0xFAEBD7, 0x32CD32, 0x7FFFD4, 0xA52A2A, 0xF0FFFF, 0xF5F5DC, 0xFFE4C4, 0x000000,
        0xFFEBCD, 0x8A2BE2, 0xDEB887, 0x5F9EA0, 0x7FFF00, 0xD2691E, 0xFF7F50, 0x6495ED, 0xFFF8DC, 0xDC143C, 0x00008B,
        0x008B8B, 0xB8860B, 0x006400, 0xA9A9A9, 0xBDB76B, 0x8B008B, 0x556B2F, 0xFF8C00, 0x9932CC, 0x8B0000, 0xE9967A,
        0x8FBC8F, 0x483D8B, 0x2F4F4F, 0x00CED1, 0x9400D3, 0xFF1493, 0x00BFFF, 0x696969, 0x1E90FF, 0xB22222, 0xFFFAF0,
        0x228B22, 0xDCDCDC, 0xF8F8FF, 0xFFD700, 0xDAA520, 0xADFF2F, 0xF0FFF0, 0xFF69B4, 0xCD5C5C, 0x4B0082, 0xFFFFF0,
        0xF0E68C, 0xE6E6FA, 0xFFF0F5, 0x7CFC00, 0xFFFACD, 0xADD8E6, 0xF08080, 0xE0FFFF, 0xFAFAD2, 0x90EE90, 0xD3D3D3,
        0xFFB6C1, 0xFFA07A, 0x20B2AA, 0x87CEFA, 0x778899, 0xB0C4DE, 0xFFFFE0, 0xA0A0A4, 0x808080, 0xC0DCC0, 0xA6CAF0,
        0xFFFBF0, 0xFAF0E6, 0xFF00FF, 0x800000, 0x66CDAA, 0x0000CD, 0xBA55D3, 0x9370DB, 0x3CB371, 0x7B68EE, 0x00FA9A,
        0x48D1CC, 0xC71585, 0x191970, 0xF5FFFA, 0xFFE4E1, 0xFFE4B5, 0xFFDEAD, 0xFDF5E6, 0x6B8E23, 0xFF4500, 0xDA70D6,
        0xEEE8AA, 0x98FB98, 0xAFEEEE, 0xDB7093, 0xFFEFD5, 0xFFDAB9, 0xCD853F, 0xDDA0DD, 0xB0E0E6, 0xBC8F8F, 0x4169E1,
        0x8B4513, 0xFA8072, 0xF4A460, 0x2E8B57, 0xFFF5EE, 0xA0522D, 0xC0C0C0, 0x87CEEB, 0x6A5ACD, 0x708090, 0xFFFAFA,
        0x00FF7F, 0x4682B4, 0xD2B48C, 0xD8BFD8, 0xFF6347, 0x40E0D0, 0xEE82EE, 0xF5DEB3, 0xF5F5F5, 0x9ACD32};
    SeriesPalette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = rgbHex(rgb[i]);
    return palette;
}

} // namespace

// Built once during static initialisation; setSeriesColors copies it whole when grey levels are
// off.
const SeriesPalette kDefaultSeriesPalette = makeDefaultPalette();

void setSeriesColors(SeriesPalette& seriesColors, const ChartBasicSettings& settings, int n)
{
    // A negative index leaves the palette unchanged.
    if (n < 0)
        return;
    // Entries 0 to n, at most the palette's size: n = 4 touches five entries.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(n) + 1, seriesColors.size());
    for (std::size_t k = 0; k < count; ++k)
        seriesColors[k] = -1;
    if (!settings.grayLevels) {
        // Grey levels off: the whole default palette is copied, every entry of the palette
        // included.
        seriesColors = kDefaultSeriesPalette;
        return;
    }
    // The 256 levels are split into n + 1 steps: n = 2 gives step 85 and levels 85, 170 and 255
    // for entries 0 to 2.
    const int step = 256 / (n + 1);
    for (std::size_t k = 0; k < count; ++k) {
        const int level = (step * static_cast<int>(k + 1)) % 256;
        // Multiplying by 65793 puts the level into each of the three colour bytes: level 128 gives
        // 0x808080.
        seriesColors[k] = level * 65793;
    }
    // With n = 1 the step is 128, and the levels are 128 and then 256 % 256 = 0; 128 is a multiple
    // of 16, so entry 0 becomes kWhite.
    if (step % 16 == 0)
        seriesColors[0] = kWhite;
}

std::string roleColorKey(int role)
{
    // Role 3 gives the key "Farbe3"; writeChartColors uses the same keys, so what it writes reads
    // back under them.
    return "Farbe" + std::to_string(role);
}

const SettingTable<ChartSettings>& chartSettingEntries()
{
    // The lambda runs only on the first call, and the language makes that initialisation
    // thread-safe; later calls return the same table.
    static const SettingTable<ChartSettings> table = [] {
        SettingTable<ChartSettings> basic;
        SettingTable<ChartBasicSettings> b = {
            wholeSetting(kChartWidthKey, &ChartBasicSettings::width),
            wholeSetting(kChartHeightKey, &ChartBasicSettings::height),
            wholeSetting(kTitleSizeKey, &ChartBasicSettings::titleFontSize),
            wholeSetting(kLabelSizeKey, &ChartBasicSettings::labelFontSize),
            wholeSetting(kLegendSizeKey, &ChartBasicSettings::legendFontSize),
            textSetting(kTitleFontListKey, &ChartBasicSettings::titleFont),
            textSetting(kLabelFontListKey, &ChartBasicSettings::labelFont),
            textSetting(kLegendFontListKey, &ChartBasicSettings::legendFont),
            flagSetting(kLegendVisibleKey, &ChartBasicSettings::legendVisible),
            flagSetting(kGrayLevelsKey, &ChartBasicSettings::grayLevels),
            flagSetting(kResizeImagesKey, &ChartBasicSettings::resizeImages),
        };
        // appendPart adds the basic entries so that they act on the `settings` member of
        // ChartSettings.
        appendPart(basic, &ChartSettings::settings, b);
        basic.push_back(flagSetting(kPatternsKey, &ChartSettings::patterns));
        basic.push_back(flagSetting(kTransparentKey, &ChartSettings::transparent));
        // Static storage keeps these key strings alive for the rest of the process, as long as the
        // table built from them.
        static std::vector<std::string> keys;
        for (int i = 0; i < static_cast<int>(kDefaultChartColorTable.size()); ++i)
            keys.push_back(roleColorKey(i));
        for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
            const SettingKey key{kChartColorsSection, keys[static_cast<std::size_t>(i)]};
            // The key and the index are captured by value, so each entry reads its own role
            // colour, with the colour's present value passed to readNumberSetting.
            basic.push_back({key, SettingKind::Number, [key, i](const IniFile& ini, ChartSettings& c) {
                                 Color& color = c.roleColors[static_cast<std::size_t>(i)];
                                 color = readNumberSetting(ini, key, color);
                             }});
        }
        // A second set of entries for the same three font members, placed at the end of the table
        // after the colour entries.
        SettingTable<ChartBasicSettings> names = {
            textSetting(kTitleFontKey, &ChartBasicSettings::titleFont),
            textSetting(kLabelFontKey, &ChartBasicSettings::labelFont),
            textSetting(kLegendFontKey, &ChartBasicSettings::legendFont),
        };
        appendPart(basic, &ChartSettings::settings, names);
        return basic;
    }();
    return table;
}

void readChartSettings(const IniFile& ini, ChartSettings& chart)
{
    // Applies every entry of the shared table to `chart`, one after another in table order.
    readSettings(ini, chartSettingEntries(), chart);
}

void writeChartColors(IniFile& ini, const ChartSettings& chart)
{
    for (int i = 0; i < static_cast<int>(chart.roleColors.size()); ++i)
        ini.writeInteger(kChartColorsSection, roleColorKey(i), chart.roleColors[static_cast<std::size_t>(i)]);
    // The font names go under the same keys as the last three table entries, not under the
    // font-list keys.
    ini.writeString(kTitleFontKey.section, kTitleFontKey.key, chart.settings.titleFont);
    ini.writeString(kLabelFontKey.section, kLabelFontKey.key, chart.settings.labelFont);
    ini.writeString(kLegendFontKey.section, kLegendFontKey.key, chart.settings.legendFont);
}

} // namespace skyledger
