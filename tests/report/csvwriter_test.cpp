/*
 * Tests writeTableCsv with GoogleTest: whole outputs against golden files, edge cases against
 * inline expected bytes, delimiter settings with the clipboard copy, error texts on failed writes,
 * plus the CSV save-dialog setup and writeGridCsv. Each case builds a fresh ReportFixture whose
 * context carries the language, the chosen columns and the delimiters, so no setting leaks between
 * cases. The writeCsv helper writes into the fixture's folder and returns the file's bytes.
 */
#include "report/csvwriter.h"

#include "base/errors.h"
#include "reportfixture.h"
#include "settings/delimiters.h"

#include <gtest/gtest.h>

using namespace skyledger;
using namespace skyledger::test;

namespace {

std::string writeCsv(ReportFixture& f, const LaunchTable& table, bool merge)
{
    const fs::path file = f.file("table.csv");
    writeTableCsv(table, file, merge, f.context);
    return readFileBytes(file);
}

void chooseColumns(ReportFixture& f, std::initializer_list<FieldId> ids)
{
    // All columns are cleared first, so only the listed fields are written; the output still
    // follows the field order, not the list order, as the Launch ID before Payload Name case
    // shows.
    f.context.columns.fill(false);
    for (const FieldId id : ids)
        f.context.columns[id] = true;
}

} // namespace

TEST(CsvWriter, Goldens)
{
    struct Case {
        const char* golden;
        Language language;
        bool merge;
    };
    const Case cases[] = {
        {"report/table-en-records.csv", Language::English, false},
        {"report/table-de-launches.csv", Language::German, true},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        f.context.language = c.language;
        EXPECT_EQ(compareGolden(c.golden, writeCsv(f, smallLog(), c.merge)), "") << c.golden;
    }
}

TEST(CsvWriter, EdgeCases)
{
    const LaunchTable log = smallLog();
    const LaunchTable mixed = {log[0], log[2], log[3]}; // successful, failed, successful
    struct Case {
        const char* name;
        std::initializer_list<FieldId> columns;
        LaunchTable table;
        bool merge;
        std::string expected;
    };
    // With no columns each of the header and the three rows is only a line end. The running
    // percentage after T, F, T is 1/1 = 100, 1/2 = 50 and 2/3 printed with 15 significant digits.
    // Merging joins three payloads into one row, text quotes are doubled, period and reentry are
    // never written even when chosen, and an empty table still gets its header.
    const Case cases[] = {
        {"no columns", {}, mixed, false, "\r\n\r\n\r\n\r\n"},
        {"running percentage",
         {FieldId::Success, FieldId::SuccessRate},
         mixed,
         false,
         "\"Success\";\"Success %\"\r\nT;100\r\nF;50\r\nT;66.6666666666667\r\n"},
        {"three payloads merged",
         {FieldId::Payload, FieldId::SuccessRate},
         {log[4], log[5], log[6]},
         true,
         "\"Payload Name\";\"Success %\"\r\n\"X + Y + Z\";100\r\n"},
        {"stored texts keep their blank",
         {FieldId::Payload, FieldId::Launch},
         {log[2]},
         false,
         "\"Launch ID\";\"Payload Name\"\r\n\"1957-F01\";\"Vanguard \"\r\n"},
        {"quote doubled", {FieldId::Payload}, {log[1]}, false, "\"Payload Name\"\r\n\"Blok \"\"A\"\" <R&D> \"\r\n"},
        {"period and reentry never",
         {FieldId::Period, FieldId::Reentry, FieldId::Success},
         {log[0]},
         false,
         "\"Success\"\r\nT\r\n"},
        {"empty table", {FieldId::Launch}, {}, false, "\"Launch ID\"\r\n"},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        chooseColumns(f, c.columns);
        EXPECT_EQ(writeCsv(f, c.table, c.merge), c.expected) << c.name;
    }
}

TEST(CsvWriter, DelimitersAndClipboard)
{
    ReportFixture f;
    chooseColumns(f, {FieldId::Launch, FieldId::Success});
    // A delimiter text that decodes to nothing keeps the delimiter it had.
    applyDelimiterText("^I", f.context.delimiters.fieldSeparator);
    applyDelimiterText("", f.context.delimiters.fieldSeparator);
    // The later of two string delimiters wins, so texts are quoted with single quotes.
    applyDelimiterText("#", f.context.delimiters.stringDelimiter);
    applyDelimiterText("'", f.context.delimiters.stringDelimiter);
    f.context.copyToClipboard = true;
    const fs::path file = f.file("t.csv");
    const auto clipboard = writeTableCsv({smallLog()[0], smallLog()[2]}, file, false, f.context);
    EXPECT_EQ(readFileBytes(file), "'Launch ID'\t'Success'\r\n'1957 ALP'\tT\r\n'1957-F01'\tF\r\n");
    ASSERT_TRUE(clipboard);
    // The clipboard copy holds the rows without the header line.
    EXPECT_EQ(*clipboard, "'1957 ALP'\tT\r\n'1957-F01'\tF\r\n");
}

TEST(CsvWriter, WriteFailuresGiveTheWriteMessage)
{
    ReportFixture f;
    struct Case {
        fs::path file;
        std::string description;
    };
    std::vector<Case> cases = {{f.file("missing") / "t.csv", "No such file or directory"}};
    // The full device only exists on some systems, so that case is added only where it does.
    if (fs::exists("/dev/full"))
        cases.push_back({"/dev/full", "No space left on device"});
    for (const Case& c : cases) {
        try {
            writeTableCsv(smallLog(), c.file, false, f.context);
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const Error& e) {
            // The message is the fixed heading, the path and the system's error text, separated by
            // line feeds.
            EXPECT_EQ(std::string(e.what()), "Can't Write in File\n" + c.file.string() + "\n" + c.description);
        }
    }
}

TEST(CsvWriter, SaveDialog)
{
    ReportFixture f;
    const SaveDialogSetup setup = prepareCsvSaveDialog("/somewhere/report.html", f.context);
    EXPECT_EQ(setup.typeName, "Comma Seperated Values");
    EXPECT_EQ(setup.masks, std::vector<std::string>{"*.csv"});
    EXPECT_EQ(setup.defaultExtension, "CSV");
    EXPECT_EQ(setup.folder, f.context.folders.csv);
    EXPECT_EQ(setup.fileName, "report.csv");
    // An empty report path gives an empty file name.
    EXPECT_EQ(prepareCsvSaveDialog("", f.context).fileName, "");
}

TEST(CsvWriter, GridCells)
{
    TempDir dir;
    const std::vector<std::vector<std::string>> rows = {
        {"Success", "Payload Name"}, {"\xE2\x88\x9A", "Blok \"A\"; <R&D>"}, {"-", "\xC3\x9C"}};
    // The extension is replaced by .csv and the path actually written is returned.
    const fs::path written = writeGridCsv(dir / "part.txt", rows, ';');
    EXPECT_EQ(written, dir / "part.csv");
    // The output starts with a UTF-8 byte order mark; only the cell containing the separator and
    // quotes is quoted, with its quotes doubled, while the others are written as they are.
    EXPECT_EQ(readFileBytes(written), "\xEF\xBB\xBFSuccess;Payload Name\r\n\xE2\x88\x9A;\"Blok \"\"A\"\"; <R&D>\"\r\n-;"
                                      "\xC3\x9C\r\n");
}
