/*
 * Checks the table colouring helpers. htmlColor writes a colour as six hex digits with its low
 * byte first, colorStep derives a per-row increment between the first and second colour, and
 * rowColor and tableCellColor pick the colour of a row or cell for each ColoringMode. rowColor
 * keeps what it needs between calls in a RowColorState, so tests that reuse one state depend on
 * the order of their calls. tableCellColor is given the row number and is checked without a state.
 * readTableColors, writeTableColors and readColumnButtonColor move the colours through the
 * "Einstellungen" section of an IniFile.
 */
#include "base/codes.h"
#include "settings/tablecolors.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skyledger;

TEST(TableColors, htmlColor)
{
    // The lowest byte leads the text: 0x00CCFF has FF at the bottom and CC in the middle, giving
    // "FFCC00".
    EXPECT_EQ(htmlColor(0x00CCFF), "FFCC00");
    EXPECT_EQ(htmlColor(0x8080FF), "FF8080");
    EXPECT_EQ(htmlColor(0x0A0B0C), "0C0B0A");
    EXPECT_EQ(htmlColor(kWhite), "FFFFFF");
    EXPECT_EQ(htmlColor(0), "000000");
    EXPECT_EQ(htmlColor(-1), "FFFFFF"); // bits above blue are no part of the colour
}

TEST(TableColors, colorStep)
{
    struct Case {
        Color first, second;
        long count;
        Color step;
        bool exchanged;
    };
    // The expected step is the whole value of the difference divided by count + 1, not each
    // channel on its own: 0x0A0A0A is 657930, and 657930 / 5 = 131586 = 0x020202. When the
    // difference is negative, first and second are exchanged in the TableColors and the step comes
    // from the positive difference.
    const Case cases[] = {
        {0x000000, 0x0A0A0A, 4, 0x020202, false},
        {0x0A0A0A, 0x000000, 4, 0x020202, true},
        {0x000000, 0x0A0A0A, 0, 0x0A0A0A, false},
        {0x000000, 0x0A0A0A, 3, 0x020202, false},           // 10 div 4 truncates
        {0x000000, 0x0000FF, 1, 0x00007F, false},           // 255 div 2
        {0x00FF00, 0x0000FF, 0, 0x00FE01, true},            // middle -255, low +255: negative overall
        {0x000002, 0x000004, -1, 0x000003, false},          // d = 0: (A + B) div 2
        {0x000000, 0x0A0A0A, 1'000'000'000'000L, 0, false}, // no overflow in d * 256
    };
    for (const auto& c : cases) {
        // A fresh TableColors for each case, since colorStep may exchange its first and second
        // colours.
        TableColors colors;
        colors.first = c.first;
        colors.second = c.second;
        // The second colour is passed before the first; the exchange shows only in the TableColors
        // passed by reference.
        EXPECT_EQ(colorStep(colors.second, colors.first, c.count, colors), c.step) << c.count;
        EXPECT_EQ(colors.first, c.exchanged ? c.second : c.first);
        EXPECT_EQ(colors.second, c.exchanged ? c.first : c.second);
    }
}

TEST(TableColors, RowColorModes)
{
    TableColors colors;
    colors.first = 0x111111;
    colors.second = 0x222222;
    colors.columns[15] = 0x333333;
    RowColorState state;
    // OneColor, ColumnColors and a code with no named mode all give the first colour from
    // rowColor, whatever the step, row or year.
    for (const ColoringMode mode : {ColoringMode::OneColor, ColoringMode::ColumnColors, fromCode<ColoringMode>(7)}) {
        colors.mode = mode;
        EXPECT_EQ(rowColor(colors, state, 5, 3, "1960"), 0x111111) << toCode(mode);
    }
    colors.mode = ColoringMode::Sweep;
    EXPECT_EQ(rowColor(colors, state, 0x020202, 0, ""), 0x111111);
    // Sweep adds step times row to the first colour: 0x111111 + 3 * 0x020202 = 0x171717.
    EXPECT_EQ(rowColor(colors, state, 0x020202, 3, ""), 0x171717);
    EXPECT_EQ(rowColor(colors, state, 0x000001, 0xEF, ""), 0x111200); // carries into the next channel
    colors.first = kWhite;
    EXPECT_EQ(rowColor(colors, state, 0x010101, 1, ""), 0x1010100);     // no clamping
    EXPECT_EQ(rowColor(colors, state, 0x000001, 1L << 40, ""), kWhite); // low 32 bits of the sum
}

TEST(TableColors, TwoColorsAlternateContinuesAcrossTables)
{
    TableColors colors;
    colors.mode = ColoringMode::TwoColorsAlternate;
    RowColorState state;
    std::vector<Color> got;
    // Row numbers restart for the second table. If the colour followed row parity, its row 1 would
    // repeat kSilver, so the expected kWhite shows that the toggle lives in the state.
    for (int table = 0; table < 2; ++table)
        for (long row = 1; row <= 3; ++row)
            got.push_back(rowColor(colors, state, 0, row, ""));
    const std::vector<Color> first_second = {kSilver, kWhite, kSilver, kWhite, kSilver, kWhite};
    EXPECT_EQ(got, first_second);
}

TEST(TableColors, AlternateByYear)
{
    TableColors colors;
    colors.mode = ColoringMode::AlternateByYear;
    colors.first = 0x111111;
    colors.second = 0x222222;
    RowColorState state;
    std::vector<Color> got;
    // The initial lastKey differs from 1960, so the first row already switches away from the start
    // colour. After that only a change of year switches between first and second, and the last key
    // seen is kept.
    for (const char* year : {"1960", "1960", "1961", "1961", "1962"})
        got.push_back(rowColor(colors, state, 0, 0, year));
    EXPECT_EQ(got, (std::vector<Color>{0x111111, 0x111111, 0x222222, 0x222222, 0x111111}));
    EXPECT_EQ(state.lastKey, "1962");

    // The start colour white equals the first colour: the first key switches to the second.
    colors.first = kWhite;
    RowColorState fresh;
    EXPECT_EQ(rowColor(colors, fresh, 0, 0, "1960"), 0x222222);
}

TEST(TableColors, tableCellColor)
{
    TableColors colors;
    colors.first = 0x111111;
    colors.second = 0x222222;
    colors.columns[15] = 0x333333;
    struct Case {
        ColoringMode mode;
        long row;
        int fieldId;
        std::string_view year;
        std::optional<Color> color;
    };
    // Without a state, TwoColorsAlternate goes by row parity with odd rows first, and Sweep adds
    // step times row (row 4: 0x111111 + 0x080808 = 0x191919). ColumnColors uses columns[fieldId]
    // at every row, with kWhite where none was set and no colour for field 22. AlternateByYear
    // picks the second colour for 1957 and the first for 1958, with no colour for a text that is
    // not a year.
    const Case cases[] = {
        {ColoringMode::OneColor, 1, 0, "1957", 0x111111},
        {ColoringMode::OneColor, 2, 5, "N/A", 0x111111},
        {ColoringMode::TwoColorsAlternate, 1, 0, "", 0x111111},
        {ColoringMode::TwoColorsAlternate, 2, 0, "", 0x222222},
        {ColoringMode::TwoColorsAlternate, 3, 0, "", 0x111111},
        {ColoringMode::TwoColorsAlternate, 4, 0, "", 0x222222},
        {ColoringMode::TwoColorsAlternate, 5, 0, "", 0x111111},
        {ColoringMode::Sweep, 1, 0, "", 0x131313},
        {ColoringMode::Sweep, 4, 0, "", 0x191919},
        {ColoringMode::ColumnColors, 1, 15, "", 0x333333},
        {ColoringMode::ColumnColors, 2, 15, "", 0x333333},
        {ColoringMode::ColumnColors, 3, 15, "", 0x333333},
        {ColoringMode::ColumnColors, 1, 14, "", kWhite},
        {ColoringMode::ColumnColors, 1, 22, "", std::nullopt},
        {ColoringMode::AlternateByYear, 1, 0, "1957", 0x222222},
        {ColoringMode::AlternateByYear, 2, 0, "1957", 0x222222},
        {ColoringMode::AlternateByYear, 3, 0, "1958", 0x111111},
        {ColoringMode::AlternateByYear, 4, 0, "1958", 0x111111},
        {ColoringMode::AlternateByYear, 1, 0, "N/A", std::nullopt},
        {ColoringMode::AlternateByYear, 1, 0, "", std::nullopt},
    };
    for (const auto& c : cases) {
        colors.mode = c.mode;
        EXPECT_EQ(tableCellColor(colors, 0x020202, c.row, fieldAt(c.fieldId), c.year), c.color)
            << "mode " << toCode(c.mode) << " row " << c.row;
    }
}

TEST(TableColors, ReadKeepsCurrentOnMissingOrBadEntries)
{
    // Only Colorone and Color3 hold usable numbers. The text, the value too large for a colour,
    // the empty Color4 and the absent header entry must each leave the default in place.
    const IniFile ini = IniFile::fromText("[Einstellungen]\r\n"
                                          "Colorone=255\r\n"
                                          "Colortwo=red\r\n"
                                          "ColorError=99999999999\r\n"
                                          "Color3=65280\r\n"
                                          "Color4=\r\n"
                                          "Border=1px\r\n"
                                          "ColorCol=123\r\n");
    TableColors colors;
    readTableColors(ini, colors);
    const TableColors defaults;
    EXPECT_EQ(colors.first, 255);
    EXPECT_EQ(colors.second, defaults.second);
    EXPECT_EQ(colors.error, defaults.error);
    EXPECT_EQ(colors.header, defaults.header);
    EXPECT_EQ(colors.columns[3], 0x00FF00);
    EXPECT_EQ(colors.columns[4], kWhite);
    EXPECT_EQ(colors.border, "1px");
    // ColorCol is read on its own; the second argument is returned when the entry is missing.
    EXPECT_EQ(readColumnButtonColor(ini, 7), 123);
    EXPECT_EQ(readColumnButtonColor(IniFile(), 7), 7);
}

TEST(TableColors, WriteReadsBack)
{
    TableColors colors;
    colors.first = 0x123456;
    colors.second = 0x654321;
    colors.header = 1;
    colors.error = 2;
    colors.border = "2pt";
    for (std::size_t i = 0; i < colors.columns.size(); ++i)
        colors.columns[i] = static_cast<Color>(i * 3);
    IniFile ini;
    // 0x00AA00 is the column button colour, written beside the table colours.
    writeTableColors(ini, colors, 0x00AA00);
    EXPECT_EQ(ini.value("Einstellungen", "Colorone"), std::to_string(0x123456));
    // Colours are stored as decimal text; column 21 was set to 21 * 3 = 63.
    EXPECT_EQ(ini.value("Einstellungen", "Color21"), "63");
    EXPECT_EQ(readColumnButtonColor(ini, 0), 0x00AA00);

    TableColors back;
    readTableColors(ini, back);
    EXPECT_EQ(back.first, colors.first);
    EXPECT_EQ(back.second, colors.second);
    EXPECT_EQ(back.header, colors.header);
    EXPECT_EQ(back.error, colors.error);
    EXPECT_EQ(back.border, colors.border);
    EXPECT_EQ(back.columns, colors.columns);
}

TEST(TableColors, RunLongStateStartsAsDocumented)
{
    // The initial lastKey is one space, so any real year differs from it and the first year row
    // switches colour.
    const RowColorState state;
    EXPECT_FALSE(state.alternate);
    EXPECT_EQ(state.lastKey, " ");
    EXPECT_EQ(state.currentAlternate, kWhite);
    EXPECT_EQ(TableColors().mode, ColoringMode::TwoColorsAlternate);
}
