#pragma once
// The chart settings (sizes, fonts, role colours, flags), their settings-file entries, and the
// colours and fill patterns of multi-series charts.

#include "chart/chartdescription.h"
#include "settings/inifile.h"
#include "settings/settingtable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace skyledger {

using SeriesPalette = std::array<Color, 142>;

// The font the font lists start with before a name is stored.
inline constexpr std::string_view kDefaultChartFont = "DejaVu Sans";

// What the chart settings dialog lets a user choose for picture sizes and font sizes.
inline constexpr int kSmallestChartSide = 16;
inline constexpr int kLargestChartSide = 10000;
inline constexpr int kLargestFontSize = 200;

struct ChartBasicSettings {
    std::int32_t width = 500;
    std::int32_t height = 300;
    std::int32_t labelFontSize = 12; // axis labels and marks; axis titles take 2 more
    std::int32_t legendFontSize = 12;
    std::int32_t titleFontSize = 20;
    std::string labelFont{kDefaultChartFont};
    std::string legendFont{kDefaultChartFont};
    std::string titleFont{kDefaultChartFont};
    bool grayLevels = false; // multi-series charts in gray levels
    bool legendVisible = false;
    SeriesPalette palette{}; // read by nothing; the series colours are seriesColors
    bool resizeImages = false;
};

// Indexes of roleColors.
enum ChartColorRole : int {
    ColorBackground = 0,
    ColorGradient1Start = 1,
    ColorGradient1End = 2,
    ColorGradient2Start = 3,
    ColorGradient2End = 4,
    ColorLine1 = 5,
    ColorLine2 = 6,
    ColorFailureStart = 7,
    ColorFailureEnd = 8,
};

using ChartColors = std::array<Color, 9>;

inline constexpr ChartColors kDefaultChartColorTable = {rgbHex(0xFFFFFF), rgbHex(0x808080), rgbHex(0xC0C0C0),
                                                        rgbHex(0x008000), rgbHex(0x00FF00), rgbHex(0x000080),
                                                        rgbHex(0x008080), rgbHex(0xFF0000), rgbHex(0x800000)};

// The role names the settings dialog lists, in index order.
inline constexpr std::array<std::string_view, 9> kChartColorRoleNames = {
    "Hintergrund",   "Verlauf 1 Start", "Verlauf 1 Ende",  "Verlauf 2 Start", "Verlauf 2 Ende",
    "Farbe Linie 1", "Farbe Linie 2",   "Fehlstart Start", "Fehlstart Ende"};

// Everything the settings dialog's applySettings puts in force.
struct ChartSettings {
    ChartBasicSettings settings;
    ChartColors roleColors = kDefaultChartColorTable;
    bool patterns = false;    // "muster": hatch patterns on pie slices and multi-series fills
    bool transparent = false; // "TransparentCheck": saved PNG pictures make white transparent

    Color color(int role) const { return roleColors.at(static_cast<std::size_t>(role)); }
};

extern const SeriesPalette kDefaultSeriesPalette;

// Used while the pattern setting is on: areas take entry i mod 8, bars and lines i mod 7.
inline constexpr std::array<FillPattern, 8> kPatternStyles = {
    FillPattern::Solid,      FillPattern::Cross,           FillPattern::DiagonalCross, FillPattern::BackwardDiagonal,
    FillPattern::Horizontal, FillPattern::ForwardDiagonal, FillPattern::Vertical,      FillPattern::Solid};

// Fills `seriesColors` for n + 1 series: gray levels 256 div (n + 1) * k with grayLevels (the
// first white when that step is a multiple of 16), else the whole default palette. A level of
// 256 wraps to 0 (black) as an 8-bit channel would; n < 0 changes nothing.
void setSeriesColors(SeriesPalette& seriesColors, const ChartBasicSettings& settings, int n);

// Section "Chartfarben" holds the role colours and font names; the chart settings dialog keeps
// its control states in section "ChartColorForm", keyed by the controls' names. Stored spellings.
inline constexpr std::string_view kChartColorsSection = "Chartfarben";
inline constexpr std::string_view kChartSettingsSection = "ChartColorForm";
// The list of colour roles is named like the colour section; only its row is stored.
inline constexpr SettingKey kRoleListKey{kChartSettingsSection, "Chartfarben"};
// The colour choice of the selected role; no control of the store.
inline constexpr std::string_view kRoleColorName = "Farben";
inline constexpr SettingKey kChartWidthKey{kChartSettingsSection, "breite"};
inline constexpr SettingKey kChartHeightKey{kChartSettingsSection, "hoehe"};
inline constexpr SettingKey kTitleSizeKey{kChartSettingsSection, "titlesize"};
inline constexpr SettingKey kLabelSizeKey{kChartSettingsSection, "labelsfontsize"};
inline constexpr SettingKey kLegendSizeKey{kChartSettingsSection, "legendsize"};
inline constexpr SettingKey kTitleFontListKey{kChartSettingsSection, "titelfont"};
inline constexpr SettingKey kLabelFontListKey{kChartSettingsSection, "labelfontname"};
inline constexpr SettingKey kLegendFontListKey{kChartSettingsSection, "legendfontname"};
inline constexpr SettingKey kLegendVisibleKey{kChartSettingsSection, "legendvisible"};
inline constexpr SettingKey kGrayLevelsKey{kChartSettingsSection, "gray"};
inline constexpr SettingKey kPatternsKey{kChartSettingsSection, "muster"};
inline constexpr SettingKey kTransparentKey{kChartSettingsSection, "TransparentCheck"};
inline constexpr SettingKey kResizeImagesKey{kChartSettingsSection, "Resizeimages"};
inline constexpr SettingKey kTitleFontKey{kChartColorsSection, "Titelname"};
inline constexpr SettingKey kLabelFontKey{kChartColorsSection, "Labelname"};
inline constexpr SettingKey kLegendFontKey{kChartColorsSection, "Legendname"};
// "Farbe0".."Farbe8": the role colours by index.
std::string roleColorKey(int role);

// In reading order: the font names of "Chartfarben" come after the font lists and win.
const SettingTable<ChartSettings>& chartSettingEntries();
// Missing or bad entries keep the values of `chart`.
void readChartSettings(const IniFile& ini, ChartSettings& chart);
// Writes section "Chartfarben" (the dialog's control states are the settings store's part).
void writeChartColors(IniFile& ini, const ChartSettings& chart);

// The chart window keeps its size and place in its own section (a stored spelling).
inline constexpr std::string_view kChartWindowSection = "Chartform";

// The names of the chart type dialog and its choice; it keeps no state between runs.
inline constexpr std::string_view kChartTypeDialogName = "Chartselectform";
inline constexpr std::string_view kChartTypeName = "ctype";

} // namespace skyledger
