#pragma once
// Colours of the table view and of HTML tables, and the row-colour rule they share.
// Colours are 24-bit values, red in the low byte, blue in the high byte.

#include "record/fields.h"
#include "settings/inifile.h"
#include "settings/settingtable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace skyledger {

using Color = std::int32_t;

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kSilver = 0xC0C0C0;

enum class ColoringMode : int {
    OneColor = 0,
    TwoColorsAlternate = 1,
    Sweep = 2,
    ColumnColors = 3,
    AlternateByYear = 4,
};

struct TableColors {
    ColoringMode mode = ColoringMode::TwoColorsAlternate;
    Color first = kSilver;
    Color second = kWhite;
    Color header = 0x00CCFF; // red 255, green 204, blue 0
    Color error = 0x8080FF;  // red 255, green 128, blue 128
    ByField<Color> columns = [] {
        ByField<Color> c{};
        c.fill(kWhite);
        return c;
    }();
    std::string border = "0.5pt";
};

// The colours dialog keeps its controls in section "HTMLParameterform" (the mode choice is read
// from there); the colours themselves are kept in "Einstellungen". Stored spellings.
inline constexpr std::string_view kTableColorsSection = "HTMLParameterform";
inline constexpr SettingKey kColoringModeKey{kTableColorsSection, "wahl"};
inline constexpr SettingKey kColumnListKey{kTableColorsSection, "liste"};
inline constexpr SettingKey kBorderEditKey{kTableColorsSection, "rand"};
// The colour buttons' names: the control store keeps no buttons, their colours are the keys below.
inline constexpr std::string_view kFirstColorButton = "colorone";
inline constexpr std::string_view kSecondColorButton = "colortwo";
inline constexpr std::string_view kHeaderColorButton = "headercol";
inline constexpr std::string_view kErrorColorButton = "ErrorColor";
inline constexpr std::string_view kColumnColorButton = "colcolor";
inline constexpr SettingKey kFirstColorKey{kGeneralSection, "Colorone"};
inline constexpr SettingKey kSecondColorKey{kGeneralSection, "Colortwo"};
inline constexpr SettingKey kColumnButtonColorKey{kGeneralSection, "ColorCol"};
inline constexpr SettingKey kErrorColorKey{kGeneralSection, "ColorError"};
inline constexpr SettingKey kHeaderColorKey{kGeneralSection, "Colorheader"};
inline constexpr SettingKey kBorderKey{kGeneralSection, "Border"};
// "Color0".."Color21": the column colours by field id.
std::string columnColorKey(int fieldIndex);

// Everything but the mode, which only the colours dialog stores under its own section.
const SettingTable<TableColors>& tableColorSettings();

void readTableColors(const IniFile& ini, TableColors& colors);
// "ColorCol", the column colour button's own colour; `def` on a missing or bad entry.
Color readColumnButtonColor(const IniFile& ini, Color def);
void writeTableColors(IniFile& ini, const TableColors& colors, Color columnButton);

// "RRGGBB" for HTML.
std::string htmlColor(Color color);

// Step of the colour sweep from the second colour `a` to the first colour `b` over `count`
// rows. A negative step is negated and exchanges first and second colour of `colors`.
Color colorStep(Color a, Color b, long count, TableColors& colors);

// Run-long state of the row colours: never reset by a command, so a new table continues where
// the last one stopped.
struct RowColorState {
    bool alternate = false;
    std::string lastKey = " ";
    Color currentAlternate = kWhite;
};

Color rowColor(const TableColors& colors, RowColorState& state, Color step, long row, std::string_view key);

// Background of a cell of data row `row` (1-based) in the table view, which colours by row
// parity and year instead of the run-long state; nullopt keeps the view's default colour.
// `sweepStep` is colorStep(second, first, row count - 1), computed once per fill.
std::optional<Color> tableCellColor(const TableColors& colors, Color sweepStep, long row, FieldId fieldId,
                                    std::string_view yearText);

} // namespace skyledger
