/*
 * Reads and writes the table colours through a setting table, and derives each row's or cell's
 * background from the colouring mode. colorStep turns two colours and a row count into a per-row
 * step, and sweepColor adds that step to the first colour once per row. rowColor keeps its
 * alternation in a caller-owned RowColorState across tables, while tableCellColor derives the same
 * choice from row parity and year text. htmlColor writes a colour as HTML hex.
 */
#include "settings/tablecolors.h"

#include "base/strings.h"

#include <algorithm>
#include <limits>

namespace skyledger {

namespace {

// The row-colour sums were 32-bit integer arithmetic; unsigned 64-bit sums keep the same low
// 32 bits without overflowing.
Color wrap32(std::uint64_t value)
{
    return static_cast<Color>(static_cast<std::uint32_t>(value));
}

Color sweepColor(Color first, Color step, long row)
{
    // Each channel of step is multiplied by the row and added to first: first 0xC0C0C0, step
    // 0x010101 and row 2 give 0xC2C2C2.
    const auto i = static_cast<std::uint64_t>(row);
    const auto channel = [&](std::uint32_t mask) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(step) & mask) * i;
    };
    return wrap32(static_cast<std::uint64_t>(first) + channel(0xFF0000) + channel(0xFF00) + channel(0xFF));
}

} // namespace

std::string columnColorKey(int fieldIndex)
{
    return "Color" + std::to_string(fieldIndex);
}

const SettingTable<TableColors>& tableColorSettings()
{
    // Built once on the first call; later calls return the same table.
    static const SettingTable<TableColors> table = [] {
        SettingTable<TableColors> t = {
            numberSetting(kFirstColorKey, &TableColors::first), numberSetting(kSecondColorKey, &TableColors::second),
            numberSetting(kErrorColorKey, &TableColors::error), numberSetting(kHeaderColorKey, &TableColors::header),
            textSetting(kBorderKey, &TableColors::border),
        };
        // The keys of the column colours are made once and live as long as the table.
        static std::vector<std::string> keys;
        for (int i = 0; i < kFieldCount; ++i)
            keys.push_back(columnColorKey(i));
        for (int i = 0; i < kFieldCount; ++i) {
            const SettingKey key{kGeneralSection, keys[static_cast<std::size_t>(i)]};
            // i is captured by value, so each entry reads its own column.
            t.push_back({key, SettingKind::Number, [key, i](const IniFile& ini, TableColors& c) {
                             c.columns[i] = readNumberSetting(ini, key, c.columns[i]);
                         }});
        }
        return t;
    }();
    return table;
}

void readTableColors(const IniFile& ini, TableColors& colors)
{
    readSettings(ini, tableColorSettings(), colors);
}

Color readColumnButtonColor(const IniFile& ini, Color def)
{
    return readNumberSetting(ini, kColumnButtonColorKey, def);
}

void writeTableColors(IniFile& ini, const TableColors& colors, Color columnButton)
{
    const auto write = [&ini](SettingKey key, Color value) { ini.writeInteger(key.section, key.key, value); };
    write(kFirstColorKey, colors.first);
    write(kSecondColorKey, colors.second);
    write(kColumnButtonColorKey, columnButton);
    write(kErrorColorKey, colors.error);
    write(kHeaderColorKey, colors.header);
    ini.writeString(kBorderKey.section, kBorderKey.key, colors.border);
    for (int i = 0; i < kFieldCount; ++i)
        write({kGeneralSection, columnColorKey(i)}, colors.columns[i]);
}

std::string htmlColor(Color color)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto c = static_cast<std::uint32_t>(color);
    std::string text;
    // Red is the low byte, so it comes first: the header default 0x00CCFF gives "FFCC00".
    for (const int shift : {0, 8, 16}) { // red, green, blue
        const std::uint32_t byte = (c >> shift) & 0xFF;
        text += kHex[byte >> 4];
        text += kHex[byte & 0xF];
    }
    return text;
}

Color colorStep(Color a, Color b, long count, TableColors& colors)
{
    // Numerators stay below 2^32, so a divisor bounded by 2^40 gives the same quotients without
    // overflowing d * 256.
    constexpr std::int64_t kBound = std::int64_t{1} << 40;
    // A count of -1 makes d zero, which takes the average of both colours instead of dividing.
    const std::int64_t d = std::clamp<std::int64_t>(count, -kBound, kBound) + 1;
    std::int64_t step;
    if (d == 0) {
        step = (std::int64_t{a} + b) / 2;
    } else {
        // Each channel's difference is divided on its own, truncating toward zero, and green is
        // divided by d * 256 so its quotient is in channel units. White to silver over count 62: d
        // = 63, each channel gives 63 / 63 = 1, step 0x010101.
        const std::int64_t high = (std::int64_t{a >> 16} - (b >> 16)) / d;
        const std::int64_t middle = (std::int64_t{a & 0xFF00} - (b & 0xFF00)) / (d * 256);
        const std::int64_t low = (std::int64_t{a & 0xFF} - (b & 0xFF)) / d;
        step = high * 65536 + middle * 256 + low;
    }
    Color result = wrap32(static_cast<std::uint64_t>(step));
    // Silver to white gives -1 per channel, a step of -65793; it is negated to 0x010101 and the
    // two colours of colors are exchanged.
    if (result < 0) {
        result = wrap32(0 - static_cast<std::uint64_t>(static_cast<std::uint32_t>(result)));
        std::swap(colors.first, colors.second);
    }
    return result;
}

Color rowColor(const TableColors& colors, RowColorState& state, Color step, long row, std::string_view key)
{
    switch (colors.mode) {
    case ColoringMode::TwoColorsAlternate:
        // Toggled before use, so with a fresh state the first call returns first.
        state.alternate = !state.alternate;
        return state.alternate ? colors.first : colors.second;
    case ColoringMode::Sweep: return sweepColor(colors.first, step, row);
    case ColoringMode::AlternateByYear:
        // A new key switches between first and second; with default colours a fresh state starts
        // on first, since its white differs from the silver first.
        if (key != state.lastKey) {
            state.currentAlternate = state.currentAlternate == colors.first ? colors.second : colors.first;
            state.lastKey = std::string(key);
        }
        return state.currentAlternate;
    // OneColor, ColumnColors and any other mode return first here.
    default: return colors.first;
    }
}

std::optional<Color> tableCellColor(const TableColors& colors, Color sweepStep, long row, FieldId fieldId,
                                    std::string_view yearText)
{
    switch (colors.mode) {
    // Odd rows get first, so row 1 starts with first.
    case ColoringMode::TwoColorsAlternate: return row % 2 != 0 ? colors.first : colors.second;
    case ColoringMode::Sweep: return sweepColor(colors.first, sweepStep, row);
    case ColoringMode::ColumnColors:
        // A field outside the column table keeps the view's default colour.
        if (fieldIndex(fieldId) < 0 || fieldIndex(fieldId) >= kFieldCount)
            return std::nullopt;
        return colors.columns[fieldId];
    case ColoringMode::AlternateByYear: {
        // An unparsable year keeps the default; odd years get second, even years first.
        const std::optional<std::int64_t> year = parseInt(trimmed(yearText));
        if (!year)
            return std::nullopt;
        return *year % 2 != 0 ? colors.second : colors.first;
    }
    default: return colors.first;
    }
}

} // namespace skyledger
