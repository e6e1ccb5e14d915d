#include "report/launchtable.h"

#include "report/htmlpage.h"

#include "base/errors.h"
#include "base/strings.h"
#include "reportfixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

using namespace skyledger;
using namespace skyledger::test;

namespace {

std::string FirstWord(std::string_view key)
{
    std::size_t n = 0;
    while (n < key.size() && std::isalpha(static_cast<unsigned char>(key[n])))
        ++n;
    return std::string(key.substr(0, n));
}

std::size_t Count(const std::string& text, std::string_view part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(LaunchTable, JoinLaunchRecords)
{
    Satzarray log = SmallLog();
    std::size_t p = 0;
    const Satztyp2 first = JoinLaunchRecords(log, p);
    EXPECT_EQ(p, 2u);
    EXPECT_EQ(first.Payload, "1-y ISZ + Blok \"A\" <R&D>");
    EXPECT_EQ(first.Orginal, "PS-1 + 8K71PS");
    p = 4;
    const Satztyp2 xyz = JoinLaunchRecords(log, p);
    EXPECT_EQ(xyz.Payload, "X + Y + Z");
    EXPECT_EQ(xyz.Orginal, "X-alt + Y-alt + ");
    EXPECT_EQ(p, 7u);
    EXPECT_EQ(CountLaunches(log), 5);

    // Only secondary payloads at the same date and time belong to a launch; a neighbour at the
    // same time on another day, or a launch of its own at the same time, starts a row.
    struct Case {
        const char* name;
        int day;
        const char* time;
        const char* launch;
        std::size_t end;
    };
    const Case cases[] = {
        {"same launch", 4, "19:28", "", 2},
        {"other day", 5, "19:28", "", 1},
        {"own launch tag", 4, "19:28", "1957 BET", 1},
        {"other time", 4, "19:29", "", 1},
    };
    for (const Case& c : cases) {
        Satzarray two = {log[0], MakeRecord({c.launch, 1957, 10, c.day, c.time, "B", "", "S9", "LV", "X", true})};
        std::size_t q = 0;
        JoinLaunchRecords(two, q);
        EXPECT_EQ(q, c.end) << c.name;
    }
    // Unknown times ("  :  ") still join the payloads of one launch.
    Satzarray unknown = {MakeRecord({"1960 A", 1960, 1, 1, "  :  ", "A", "", "S1", "LV", "X", true}),
                         MakeRecord({"", 1960, 1, 1, "  :  ", "B", "", "S2", "LV", "X", true})};
    std::size_t q = 0;
    EXPECT_EQ(JoinLaunchRecords(unknown, q).Payload, "A + B");
}

TEST(LaunchTable, CellsPlainAndColored)
{
    ReportFixture f;
    f.context.numberedTable = true;
    f.context.columns.fill(false);
    for (const int id : {FeldLaunch, FeldDatum, FeldOrbit, FeldErfolg, FeldErfolgsquote})
        f.context.columns[static_cast<std::size_t>(id)] = true;
    for (int k = 0; k < kFieldCount; ++k)
        f.colors.columns[static_cast<std::size_t>(k)] = k;
    const Satztyp2 row = SingleLaunchRow(SmallLog()[3]);
    const RowPosition position{4, 3, 4};
    struct Case {
        bool colored, orbit;
        std::string cells;
    };
    const Case cases[] = {
        {false, false,
         "      <td align=\"Right\">4</td>      <td>1958 ALP</td>      <td>01.02.1958</td>      <td>358 x 2550 x "
         "33.2</td>      <td>&#8730;</td>      <td align=\"Right\">75.00</td>"},
        {false, true,
         "      <td align=\"Right\">4</td>      <td>1958 ALP</td>      <td>01.02.1958</td>      <td "
         "align=\"Right\">358</td><td align=\"Right\">2550</td><td align=\"Right\">33.2</td>      <td "
         "align=\"Right\"> 12 years  58 days</td>      <td>&#8730;</td>      <td align=\"Right\">75.00</td>"},
        {true, false,
         "      <td align=\"Right\" bgcolor=\"#000000\">4</td>      <td bgcolor=\"#000000\">1958 ALP</td>      <td "
         "align=\"Right\" bgcolor=\"#010000\">01.02.1958</td>      <td align=\"Right\" bgcolor=\"#100000\">358 x "
         "2550 x 33.2</td>      <td bgcolor=\"#140000\">&#8730;</td>      <td align=\"Right\" "
         "bgcolor=\"#140000\">75.00</td>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.colored ? ColoredLaunchCells(f.context.columns, row, position, f.context, c.orbit)
                            : LaunchCells(f.context.columns, row, position, f.context, c.orbit),
                  c.cells)
            << c.colored << c.orbit;
}

TEST(LaunchTable, Pages)
{
    struct Case {
        const char* golden;
        Language language;
        bool oneEntry, numbered;
        int mode;
        bool orbit;
    };
    const Case cases[] = {
        {"report/table-en-launches-numbered-alternate.html", Language::English, true, true, TwoColorsAlternate, false},
        {"report/table-de-records-onecolor.html", Language::German, false, false, OneColor, false},
        {"report/table-en-records-numbered-sweep.html", Language::English, false, true, ColorSweep, false},
        {"report/table-en-launches-columncolors.html", Language::English, true, true, ColumnColors, false},
        {"report/table-de-launches-byyear.html", Language::German, true, false, AlternateByYear, false},
        {"report/table-en-orbit.html", Language::English, false, false, TwoColorsAlternate, true},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        f.context.language = c.language;
        f.context.oneEntryPerLaunch = c.oneEntry;
        f.context.numberedTable = c.numbered;
        f.colors.mode = c.mode;
        for (int k = 0; k < kFieldCount; ++k)
            f.colors.columns[static_cast<std::size_t>(k)] = 0x010101 * (0xE0 + k);
        const fs::path file = f.file("table.html");
        EXPECT_FALSE(WriteLaunchTable(SmallLog(), file, TableOptions(f.context, -1, -1, c.orbit), f.context));
        EXPECT_EQ(CompareGolden(c.golden, ReadFileBytes(file)), "");
    }
}

TEST(LaunchTable, MarkupInRecordsIsEscaped)
{
    ReportFixture f;
    f.context.oneEntryPerLaunch = true;
    const fs::path file = f.file("table.html");
    WriteLaunchTable(SmallLog(), file, TableOptions(f.context), f.context);
    const std::string text = ReadFileBytes(file);
    EXPECT_NE(text.find("<td>1-y ISZ + Blok &quot;A&quot; &lt;R&amp;D&gt;</td>"), std::string::npos);
    EXPECT_EQ(text.find("<R&D>"), std::string::npos);
    // The user's own HTML stays as written.
    EXPECT_NE(text.find("<h2>Launch <i>Table</i></h2>"), std::string::npos);
    EXPECT_NE(text.find("<h1>Launches <b>1957-1959</b></h1>"), std::string::npos);
}

TEST(LaunchTable, SelectedPart)
{
    ReportFixture f;
    f.context.numberedTable = true;
    f.context.columns.fill(false);
    f.context.columns[FeldPayload] = true;
    f.context.columns[FeldErfolgsquote] = true;
    const fs::path file = f.file("part.html");
    WriteLaunchTable(SmallLog(), file, TableOptions(f.context, 2, 4), f.context);
    const std::string text = ReadFileBytes(file);
    // Rows keep their place in the selection as number; the running success rate and the
    // summary count the rows of the part.
    EXPECT_NE(text.find("      <td align=\"Right\">3</td>      <td>Vanguard</td>      <td align=\"Right\">0.00</td>"),
              std::string::npos);
    EXPECT_NE(text.find("      <td align=\"Right\">5</td>      <td>X</td>      <td align=\"Right\">66.67</td>"),
              std::string::npos);
    EXPECT_NE(text.find("      <td align=\"Right\">3</td>\r\n      <td align=\"Right\">2</td>\r\n      <td "
                        "align=\"Right\">66.67</td>"),
              std::string::npos);

    // A first index past the last one gives no rows.
    WriteLaunchTable(SmallLog(), file, TableOptions(f.context, 5, 4), f.context);
    const std::string empty = ReadFileBytes(file);
    EXPECT_EQ(Count(empty, "    <tr "), 3u); // heading row and summary table
    EXPECT_NE(empty.find("<td>Summary</td>\r\n      <td align=\"Right\">0</td>"), std::string::npos);
}

TEST(LaunchTable, FailuresGetTheErrorColourOnlyAsLaunchRows)
{
    for (const bool oneEntry : {true, false}) {
        ReportFixture f;
        f.context.oneEntryPerLaunch = oneEntry;
        f.colors.mode = OneColor;
        const fs::path file = f.file("table.html");
        WriteLaunchTable(SmallLog(), file, TableOptions(f.context), f.context);
        EXPECT_EQ(Count(ReadFileBytes(file), "<tr bgcolor=\"#FF8080\">"), oneEntry ? 1u : 0u);
    }
}

TEST(LaunchTable, EmptyRecordsGiveHeadAndEnd)
{
    ReportFixture f;
    const fs::path file = f.file("empty.html");
    WriteLaunchTable({}, file, TableOptions(f.context), f.context);
    const std::string text = ReadFileBytes(file);
    EXPECT_EQ(text.find("<h2>"), std::string::npos);
    EXPECT_NE(text.find("</html>\r\n"), std::string::npos);
}

TEST(LaunchTable, ClipboardText)
{
    ReportFixture f;
    f.context.copyToClipboard = true;
    const fs::path file = f.file("table.html");
    const auto clipboard = WriteLaunchTable(SmallLog(), file, TableOptions(f.context), f.context);
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(clipboard->rfind("  <table summary=\"Skyledgerconverter Launch Table\">\r\n", 0), 0u);
    EXPECT_EQ(*clipboard, CopyTablesToClipboard(file));
}

TEST(LaunchTable, GroupedByField)
{
    for (const Language language : {Language::English, Language::German}) {
        ReportFixture f;
        f.context.language = language;
        f.context.oneEntryPerLaunch = true;
        f.context.columns.fill(false);
        for (const int id : {FeldLaunch, FeldDatum, FeldPayload, FeldLv, FeldErfolg})
            f.context.columns[static_cast<std::size_t>(id)] = true;
        const fs::path file = f.file("grouped.html");
        std::ofstream(file) << "old content\n"; // the first group starts a new page
        WriteGroupedTables(SmallLog(), file, FeldLv, FirstWord, f.context);
        EXPECT_EQ(
            CompareGolden(language == Language::English ? "report/grouped-en-lv.html" : "report/grouped-de-lv.html",
                          ReadFileBytes(file)),
            "");
    }
}

TEST(LaunchTable, GroupedNeedsAField)
{
    ReportFixture f;
    EXPECT_THROW(WriteGroupedTables(SmallLog(), f.file("g.html"), 0, FirstWord, f.context), Error);
}

TEST(LaunchTable, PayloadsPerLauncher)
{
    ReportFixture f;
    f.context.oneEntryPerLaunch = false;
    f.context.columns.fill(false);
    f.context.columns[FeldPayload] = true;
    const fs::path file = f.file("launchers.html");
    WritePayloadsPerLauncher(SmallLog(), file, f.context);
    const std::string text = ReadFileBytes(file);
    EXPECT_EQ(Count(text, "<h2>Launches of "), 4u);
    EXPECT_NE(text.find("<h2>Launches of Sputnik 8A91 </h2>"), std::string::npos);
    // The date sort of a group may exchange secondary payloads of one launch (their keys are equal).
    EXPECT_NE(text.find("<td>X + "), std::string::npos);
}
