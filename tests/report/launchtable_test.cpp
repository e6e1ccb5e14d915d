/*
 * Checks the launch table writer: joining a launch's secondary payloads into one row, the cells of
 * one row, whole pages against golden files, a selected part of the table, failure colouring,
 * clipboard text, and pages grouped by a field or by launcher. Every test works on smallLog, whose
 * eight records make five launches, and writes through a ReportFixture into its temporary folder.
 * writeLaunchTable takes the records, the target file, options from tableOptions and the context.
 * It returns clipboard text only when the context asks for it.
 */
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

// Returns the leading letters of a key, so 'Sputnik 8A91 ' gives 'Sputnik' and 'Jupiter C ' gives
// 'Jupiter'. It is the grouping key passed to writeGroupedTables.
std::string firstWordOf(std::string_view key)
{
    std::size_t n = 0;
    while (n < key.size() && std::isalpha(static_cast<unsigned char>(key[n])))
        ++n;
    return std::string(key.substr(0, n));
}

// Each search restarts one character after the last hit, so overlapping hits are counted too.
std::size_t Count(const std::string& text, std::string_view part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(LaunchTable, joinLaunchRecords)
{
    LaunchTable log = smallLog();
    std::size_t p = 0;
    // Starting at index 0, the launch and its following secondary payload are joined and p moves
    // past both, to 2. Stored trailing blanks are dropped, and the names are joined with ' + '.
    const JoinedRecord first = joinLaunchRecords(log, p);
    EXPECT_EQ(p, 2u);
    EXPECT_EQ(first.payload, "1-y ISZ + Blok \"A\" <R&D>");
    EXPECT_EQ(first.alternateName, "PS-1 + 8K71PS");
    p = 4;
    const JoinedRecord xyz = joinLaunchRecords(log, p);
    EXPECT_EQ(xyz.payload, "X + Y + Z");
    // Z has no alternate name, so the joined text ends in an empty part after the last ' + '.
    EXPECT_EQ(xyz.alternateName, "X-alt + Y-alt + ");
    EXPECT_EQ(p, 7u);
    // The eight records hold three secondary payloads, which leaves five launches.
    EXPECT_EQ(countLaunches(log), 5);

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
        // The second record is set against log[0], dated 4 October 1957 at 19:28. Only the case
        // that matches both the day and the time and has no launch tag of its own joins, giving
        // end 2.
        LaunchTable two = {log[0], makeRecord({c.launch, 1957, 10, c.day, c.time, "B", "", "S9", "LV", "X", true})};
        std::size_t q = 0;
        joinLaunchRecords(two, q);
        EXPECT_EQ(q, c.end) << c.name;
    }
    // Unknown times ("  :  ") still join the payloads of one launch.
    LaunchTable unknown = {makeRecord({"1960 A", 1960, 1, 1, "  :  ", "A", "", "S1", "LV", "X", true}),
                           makeRecord({"", 1960, 1, 1, "  :  ", "B", "", "S2", "LV", "X", true})};
    std::size_t q = 0;
    EXPECT_EQ(joinLaunchRecords(unknown, q).payload, "A + B");
}

TEST(LaunchTable, CellsPlainAndColored)
{
    ReportFixture f;
    f.context.numberedTable = true;
    f.context.columns.fill(false);
    for (const FieldId id : {FieldId::Launch, FieldId::Date, FieldId::Orbit, FieldId::Success, FieldId::SuccessRate})
        f.context.columns[id] = true;
    for (int k = 0; k < kFieldCount; ++k)
        f.colors.columns[static_cast<std::size_t>(k)] = k;
    // Explorer 1 at row number 4; the expected rate 75.00 matches 3 of 4 in percent.
    const JoinedRecord row = singleLaunchRow(smallLog()[3]);
    const RowPosition position{4, 3, 4};
    struct Case {
        bool colored, orbit;
        std::string cells;
    };
    // The orbit flag splits the orbit into three right-aligned cells and adds a time-in-orbit
    // cell. From 1 February 1958 to 1 February 1970 is 12 years, and 1 February to 31 March 1970
    // adds 28 + 30 = 58 days. In coloured mode each cell takes its column slot with the bytes
    // reversed: slot 16 gives #100000, and the rate cell shares slot 20 with Success.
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
        EXPECT_EQ(c.colored ? coloredLaunchCells(f.context.columns, row, position, f.context, c.orbit)
                            : launchCells(f.context.columns, row, position, f.context, c.orbit),
                  c.cells)
            << c.colored << c.orbit;
}

TEST(LaunchTable, Pages)
{
    struct Case {
        const char* golden;
        Language language;
        bool oneEntry, numbered;
        ColoringMode mode;
        bool orbit;
    };
    const Case cases[] = {
        {"report/table-en-launches-numbered-alternate.html", Language::English, true, true,
         ColoringMode::TwoColorsAlternate, false},
        {"report/table-de-records-onecolor.html", Language::German, false, false, ColoringMode::OneColor, false},
        {"report/table-en-records-numbered-sweep.html", Language::English, false, true, ColoringMode::Sweep, false},
        {"report/table-en-launches-columncolors.html", Language::English, true, true, ColoringMode::ColumnColors,
         false},
        {"report/table-de-launches-byyear.html", Language::German, true, false, ColoringMode::AlternateByYear, false},
        {"report/table-en-orbit.html", Language::English, false, false, ColoringMode::TwoColorsAlternate, true},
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
        // The context does not ask for clipboard text, so the returned value is empty.
        EXPECT_FALSE(writeLaunchTable(smallLog(), file, tableOptions(f.context, -1, -1, c.orbit), f.context));
        EXPECT_EQ(compareGolden(c.golden, readFileBytes(file)), "");
    }
}

TEST(LaunchTable, MarkupInRecordsIsEscaped)
{
    ReportFixture f;
    f.context.oneEntryPerLaunch = true;
    const fs::path file = f.file("table.html");
    writeLaunchTable(smallLog(), file, tableOptions(f.context), f.context);
    const std::string text = readFileBytes(file);
    // Text taken from the records is HTML-escaped, so the raw name must not appear anywhere in the
    // page.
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
    f.context.columns[FieldId::Payload] = true;
    f.context.columns[FieldId::SuccessRate] = true;
    const fs::path file = f.file("part.html");
    // Records 2 to 4 are Vanguard, Explorer 1 and X. Vanguard failed, so the running rate goes
    // 0.00, 50.00, 66.67, and the summary counts 3 rows with 2 successes.
    writeLaunchTable(smallLog(), file, tableOptions(f.context, 2, 4), f.context);
    const std::string text = readFileBytes(file);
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
    writeLaunchTable(smallLog(), file, tableOptions(f.context, 5, 4), f.context);
    const std::string empty = readFileBytes(file);
    EXPECT_EQ(Count(empty, "    <tr "), 3u); // heading row and summary table
    EXPECT_NE(empty.find("<td>Summary</td>\r\n      <td align=\"Right\">0</td>"), std::string::npos);
}

TEST(LaunchTable, FailuresGetTheErrorColourOnlyAsLaunchRows)
{
    for (const bool oneEntry : {true, false}) {
        ReportFixture f;
        f.context.oneEntryPerLaunch = oneEntry;
        f.colors.mode = ColoringMode::OneColor;
        const fs::path file = f.file("table.html");
        writeLaunchTable(smallLog(), file, tableOptions(f.context), f.context);
        // Vanguard is the only failure; only a launch row marks it with #FF8080, and in record
        // mode no row has that colour.
        EXPECT_EQ(Count(readFileBytes(file), "<tr bgcolor=\"#FF8080\">"), oneEntry ? 1u : 0u);
    }
}

TEST(LaunchTable, EmptyRecordsGiveHeadAndEnd)
{
    ReportFixture f;
    const fs::path file = f.file("empty.html");
    // With no records the table title heading is left out, yet the page still gets its end.
    writeLaunchTable({}, file, tableOptions(f.context), f.context);
    const std::string text = readFileBytes(file);
    EXPECT_EQ(text.find("<h2>"), std::string::npos);
    EXPECT_NE(text.find("</html>\r\n"), std::string::npos);
}

TEST(LaunchTable, ClipboardText)
{
    ReportFixture f;
    f.context.copyToClipboard = true;
    const fs::path file = f.file("table.html");
    const auto clipboard = writeLaunchTable(smallLog(), file, tableOptions(f.context), f.context);
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(clipboard->rfind("  <table summary=\"Skyledgerconverter Launch Table\">\r\n", 0), 0u);
    // The returned text equals what copyTablesToClipboard takes from the written file, starting at
    // the launch table.
    EXPECT_EQ(*clipboard, copyTablesToClipboard(file));
}

TEST(LaunchTable, GroupedByField)
{
    for (const Language language : {Language::English, Language::German}) {
        ReportFixture f;
        f.context.language = language;
        f.context.oneEntryPerLaunch = true;
        f.context.columns.fill(false);
        for (const FieldId id : {FieldId::Launch, FieldId::Date, FieldId::Payload, FieldId::Vehicle, FieldId::Success})
            f.context.columns[id] = true;
        const fs::path file = f.file("grouped.html");
        std::ofstream(file) << "old content\n"; // the first group starts a new page
        // Rows are grouped by the first word of the vehicle, which gives the Sputnik, Vanguard and
        // Jupiter groups.
        writeGroupedTables(smallLog(), file, FieldId::Vehicle, firstWordOf, f.context);
        EXPECT_EQ(
            compareGolden(language == Language::English ? "report/grouped-en-lv.html" : "report/grouped-de-lv.html",
                          readFileBytes(file)),
            "");
    }
}

TEST(LaunchTable, GroupedNeedsAField)
{
    ReportFixture f;
    // Success is not accepted as a grouping field, so the call throws Error.
    EXPECT_THROW(writeGroupedTables(smallLog(), f.file("g.html"), FieldId::Success, firstWordOf, f.context), Error);
}

TEST(LaunchTable, PayloadsPerLauncher)
{
    ReportFixture f;
    f.context.oneEntryPerLaunch = false;
    f.context.columns.fill(false);
    f.context.columns[FieldId::Payload] = true;
    const fs::path file = f.file("launchers.html");
    writePayloadsPerLauncher(smallLog(), file, f.context);
    const std::string text = readFileBytes(file);
    // smallLog has four distinct vehicles, one group each; the heading keeps the vehicle's stored
    // trailing blank.
    EXPECT_EQ(Count(text, "<h2>Launches of "), 4u);
    EXPECT_NE(text.find("<h2>Launches of Sputnik 8A91 </h2>"), std::string::npos);
    // The date sort of a group may exchange secondary payloads of one launch (their keys are equal).
    EXPECT_NE(text.find("<td>X + "), std::string::npos);
}
