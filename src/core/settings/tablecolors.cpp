#include "settings/tablecolors.h"

#include "base/strings.h"

#include <algorithm>
#include <limits>

namespace skyledger {

namespace {

constexpr std::string_view kSection = "Einstellungen";

// Colours are 32-bit values in the settings file; anything else does not convert.
Color ReadColor(const IniFile& ini, std::string_view key, Color def)
{
    const long value = ini.readInteger(kSection, key, def);
    if (value < std::numeric_limits<Color>::min() || value > std::numeric_limits<Color>::max())
        return def;
    return static_cast<Color>(value);
}

// The row-colour sums were 32-bit integer arithmetic; unsigned 64-bit sums keep the same low
// 32 bits without overflowing.
Color Wrap32(std::uint64_t value)
{
    return static_cast<Color>(static_cast<std::uint32_t>(value));
}

Color SweepColor(Color first, Color step, long row)
{
    const auto i = static_cast<std::uint64_t>(row);
    const auto channel = [&](std::uint32_t mask) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(step) & mask) * i;
    };
    return Wrap32(static_cast<std::uint64_t>(first) + channel(0xFF0000) + channel(0xFF00) + channel(0xFF));
}

} // namespace

TableColors& CurrentTableColors()
{
    static TableColors colors;
    return colors;
}

void ReadTableColors(const IniFile& ini, TableColors& colors)
{
    colors.first = ReadColor(ini, "Colorone", colors.first);
    colors.second = ReadColor(ini, "Colortwo", colors.second);
    colors.error = ReadColor(ini, "ColorError", colors.error);
    colors.header = ReadColor(ini, "Colorheader", colors.header);
    colors.border = ini.readString(kSection, "Border", colors.border);
    for (std::size_t i = 0; i < colors.columns.size(); ++i)
        colors.columns[i] = ReadColor(ini, "Color" + std::to_string(i), colors.columns[i]);
}

Color ReadColumnButtonColor(const IniFile& ini, Color def)
{
    return ReadColor(ini, "ColorCol", def);
}

void WriteTableColors(IniFile& ini, const TableColors& colors, Color columnButton)
{
    ini.writeInteger(kSection, "Colorone", colors.first);
    ini.writeInteger(kSection, "Colortwo", colors.second);
    ini.writeInteger(kSection, "ColorCol", columnButton);
    ini.writeInteger(kSection, "ColorError", colors.error);
    ini.writeInteger(kSection, "Colorheader", colors.header);
    ini.writeString(kSection, "Border", colors.border);
    for (std::size_t i = 0; i < colors.columns.size(); ++i)
        ini.writeInteger(kSection, "Color" + std::to_string(i), colors.columns[i]);
}

std::string HtmlColor(Color color)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto c = static_cast<std::uint32_t>(color);
    std::string text;
    for (const int shift : {0, 8, 16}) { // red, green, blue
        const std::uint32_t byte = (c >> shift) & 0xFF;
        text += kHex[byte >> 4];
        text += kHex[byte & 0xF];
    }
    return text;
}

Color ColorStep(Color a, Color b, long count, TableColors& colors)
{
    // Numerators stay below 2^32, so a divisor bounded by 2^40 gives the same quotients without
    // overflowing d * 256.
    constexpr std::int64_t kBound = std::int64_t{1} << 40;
    const std::int64_t d = std::clamp<std::int64_t>(count, -kBound, kBound) + 1;
    std::int64_t step;
    if (d == 0) {
        step = (std::int64_t{a} + b) / 2;
    } else {
        const std::int64_t high = (std::int64_t{a >> 16} - (b >> 16)) / d;
        const std::int64_t middle = (std::int64_t{a & 0xFF00} - (b & 0xFF00)) / (d * 256);
        const std::int64_t low = (std::int64_t{a & 0xFF} - (b & 0xFF)) / d;
        step = high * 65536 + middle * 256 + low;
    }
    Color result = Wrap32(static_cast<std::uint64_t>(step));
    if (result < 0) {
        result = Wrap32(0 - static_cast<std::uint64_t>(static_cast<std::uint32_t>(result)));
        std::swap(colors.first, colors.second);
    }
    return result;
}

RowColorState& CurrentRowColorState()
{
    static RowColorState state;
    return state;
}

Color RowColor(const TableColors& colors, RowColorState& state, Color step, long row, std::string_view key)
{
    switch (colors.mode) {
    case TwoColorsAlternate: state.alternate = !state.alternate; return state.alternate ? colors.first : colors.second;
    case ColorSweep: return SweepColor(colors.first, step, row);
    case AlternateByYear:
        if (key != state.lastKey) {
            state.currentAlternate = state.currentAlternate == colors.first ? colors.second : colors.first;
            state.lastKey = std::string(key);
        }
        return state.currentAlternate;
    default: return colors.first;
    }
}

std::optional<Color> TableCellColor(const TableColors& colors, Color sweepStep, long row, int fieldId,
                                    std::string_view yearText)
{
    switch (colors.mode) {
    case TwoColorsAlternate: return row % 2 != 0 ? colors.first : colors.second;
    case ColorSweep: return SweepColor(colors.first, sweepStep, row);
    case ColumnColors:
        if (fieldId < 0 || fieldId >= static_cast<int>(colors.columns.size()))
            return std::nullopt;
        return colors.columns[static_cast<std::size_t>(fieldId)];
    case AlternateByYear: {
        const std::optional<std::int64_t> year = ParseInt(Trim(yearText));
        if (!year)
            return std::nullopt;
        return *year % 2 != 0 ? colors.second : colors.first;
    }
    default: return colors.first;
    }
}

} // namespace skyledger
