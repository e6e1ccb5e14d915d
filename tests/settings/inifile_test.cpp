/*
 * Tests the INI reader and writer. Text read in and written out again comes back byte for byte,
 * keeping comments, stray lines, spacing and repeated sections. Lookups ignore case, and the first
 * matching section and key win. A write rewrites only the matched line or adds to the first
 * matching section. Further cases cover value texts under both decimal separators, defaults for
 * bad input, randomly damaged files, the encodings on load and save, and the refusal to overwrite
 * a file that could not be read.
 */
#include "settings/inifile.h"

#include "base/dates.h"
#include "base/errors.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace skyledger;

namespace {

// Sets the decimal separator for the life of the object.
class DecimalSeparator {
public:
    // Keeps the global format settings so the destructor can put them back; each loop pass below
    // thus runs with exactly one separator.
    explicit DecimalSeparator(char separator) : m_old(getFormatSettings())
    {
        FormatSettings s = m_old;
        s.decimalSeparator = separator;
        setFormatSettings(s);
    }
    ~DecimalSeparator() { setFormatSettings(m_old); }

private:
    FormatSettings m_old;
};

} // namespace

TEST(IniFile, KeepsUnknownContentOnReadModifyWrite)
{
    const std::string original = "; written by hand\r\n"
                                 "stray line\r\n"
                                 "[Einstellungen]\r\n"
                                 "  Colorone = 255  \r\n"
                                 "no equals sign here\r\n"
                                 "; Colortwo=1\r\n"
                                 "Border=2\r\n"
                                 "\r\n"
                                 "[ Spalten ] trailing\r\n"
                                 "Sichtbar0=1\r\n"
                                 "sichtbar0=0\r\n"
                                 "=no key\r\n"
                                 "[einstellungen]\r\n"
                                 "Border=9\r\n";
    // Nothing is normalised on load, so the text comes back unchanged.
    IniFile ini = IniFile::fromText(original);
    EXPECT_EQ(ini.text(), original);

    // A rewritten line loses its blanks but keeps the stored key spelling "Colorone". "New" goes
    // after the section's last entry, before the blank line. "[ Spalten ] trailing" matches
    // "spalten", only the first "Sichtbar0" changes, and "Fresh" is appended as a new section
    // after a blank line.
    ini.writeInteger("EINSTELLUNGEN", "colorONE", 7);
    ini.writeString("Einstellungen", "New", "x");
    ini.writeBool("spalten", "SICHTBAR0", false);
    ini.writeString("Fresh", "Key", "v");
    EXPECT_EQ(ini.text(), "; written by hand\r\n"
                          "stray line\r\n"
                          "[Einstellungen]\r\n"
                          "Colorone=7\r\n"
                          "no equals sign here\r\n"
                          "; Colortwo=1\r\n"
                          "Border=2\r\n"
                          "New=x\r\n"
                          "\r\n"
                          "[ Spalten ] trailing\r\n"
                          "Sichtbar0=0\r\n"
                          "sichtbar0=0\r\n"
                          "=no key\r\n"
                          "[einstellungen]\r\n"
                          "Border=9\r\n"
                          "\r\n"
                          "[Fresh]\r\n"
                          "Key=v\r\n");
}

TEST(IniFile, LooksUpIgnoringCaseAndFirstOccurrenceWins)
{
    // "Width = 640 " reads as "640" after trimming, and the second "[FORM]" is shadowed by
    // "[Form]". "Top" lies before any section and belongs to none. "[]" opens a section named "".
    const IniFile ini = IniFile::fromText("Top=1\n[Form]\nWidth = 640 \nwidth=1\n; Left=3\nno entry\n"
                                          "[FORM]\nHeight=480\n[]\nk=empty section\n");
    EXPECT_EQ(ini.value("form", "WIDTH"), "640");
    EXPECT_FALSE(ini.hasKey("Form", "Height")); // in the second, shadowed section
    EXPECT_FALSE(ini.hasKey("Form", "Left"));
    EXPECT_FALSE(ini.hasKey("Form", "no entry"));
    EXPECT_FALSE(ini.hasKey("", "Top")); // lines before the first section belong to none
    EXPECT_EQ(ini.value("", "k"), "empty section");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Form", ""}));
    EXPECT_EQ(ini.keys("FORM"), (std::vector<std::string>{"Width"}));
    EXPECT_TRUE(ini.hasSection("fOrM"));
    EXPECT_FALSE(ini.hasSection("Chart"));
}

TEST(IniFile, EraseRemovesEveryOccurrence)
{
    IniFile ini = IniFile::fromText("[A]\nx=1\nX=2\ny=3\n[B]\nz=1\n[a]\nx=4\n");
    // "x" and "X" are the same key, so both lines in the first "A" section go.
    ini.eraseKey("a", "X");
    EXPECT_FALSE(ini.hasKey("A", "x"));
    EXPECT_EQ(ini.value("A", "y"), "3");
    ini.eraseSection("A");
    EXPECT_FALSE(ini.hasSection("a"));
    // Erasing a section removes both "[A]" and "[a]"; the written text uses CRLF line ends.
    EXPECT_EQ(ini.text(), "[B]\r\nz=1\r\n");
}

TEST(IniFile, WritesTheValueTexts)
{
    struct Case {
        char separator;
        void (*write)(IniFile&);
        const char* stored;
    };
    // A float is written with the current decimal separator and without a fraction when it is
    // whole. "=" and ";" inside a value need no quotes. Blanks at the ends or enclosing quotes get
    // wrapped in quotes, and each character of a line break becomes a blank.
    const Case cases[] = {
        {'.', [](IniFile& i) { i.writeInteger("S", "k", -1); }, "-1"},
        {'.', [](IniFile& i) { i.writeInteger("S", "k", 16777215); }, "16777215"},
        {'.', [](IniFile& i) { i.writeBool("S", "k", true); }, "1"},
        {'.', [](IniFile& i) { i.writeBool("S", "k", false); }, "0"},
        {'.', [](IniFile& i) { i.writeFloat("S", "k", 21097.75); }, "21097.75"},
        {',', [](IniFile& i) { i.writeFloat("S", "k", 21097.75); }, "21097,75"},
        {'.', [](IniFile& i) { i.writeFloat("S", "k", 3); }, "3"},
        {'.', [](IniFile& i) { i.writeString("S", "k", "a = b ; c"); }, "a = b ; c"},
        // Blanks at either end and enclosing quotes survive the trimmed read only in quotes.
        {'.', [](IniFile& i) { i.writeString("S", "k", " "); }, "\" \""},
        {'.', [](IniFile& i) { i.writeString("S", "k", "\"x\""); }, "\"\"x\"\""},
        {'.', [](IniFile& i) { i.writeString("S", "k", "two\r\nlines"); }, "two  lines"},
    };
    for (const Case& c : cases) {
        DecimalSeparator separator(c.separator);
        IniFile ini;
        c.write(ini);
        EXPECT_EQ(ini.text(), "[S]\r\nk=" + std::string(c.stored) + "\r\n") << c.stored;
    }
}

TEST(IniFile, StringsReadBackAsWritten)
{
    // The empty string must read back as empty, not as the default, because the key exists.
    for (const std::string value : {"", " ", "\t;", " lead", "trail ", "\"q\"", "\"", "x\"", "äöü"}) {
        IniFile ini;
        ini.writeString("S", "k", value);
        EXPECT_EQ(IniFile::fromText(ini.text()).readString("S", "k", "default"), value) << value;
    }
}

TEST(IniFile, FloatsReadBackExactly)
{
    for (const char separator : {'.', ','}) {
        DecimalSeparator s(separator);
        // Each value, including tiny, huge and negative ones, must come back exactly under either
        // separator, so enough digits must be written.
        for (const double value : {0.1, 1.0 / 3, 21097.123456789, -1e-300, 1e300, 0.0, -45000.5}) {
            IniFile ini;
            ini.writeFloat("S", "k", value);
            EXPECT_EQ(IniFile::fromText(ini.text()).readFloat("S", "k", 99), value) << ini.text();
        }
    }
}

TEST(IniFile, BadValuesGiveTheDefault)
{
    struct Case {
        const char* stored; // nullptr: no key
        char separator;
        long integer;
        bool boolean;
        double real;
    };
    // Defaults: 42, true, 2.5.
    const Case cases[] = {
        {nullptr, '.', 42, true, 2.5},   {"", '.', 42, true, 2.5},
        {"17", '.', 17, true, 17},       {" -3 ", '.', -3, true, -3},
        {"0", '.', 0, false, 0},         {"2", '.', 2, true, 2},
        {"abc", '.', 42, true, 2.5},     {"true", '.', 42, true, 2.5},
        {"12px", '.', 42, true, 2.5},    {"99999999999999999999", '.', 42, true, 1e20},
        {"1.5", '.', 42, true, 1.5},     {"1,5", '.', 42, true, 2.5}, // another number format
        {"1,5", ',', 42, true, 1.5},     {"1.5", ',', 42, true, 1.5}, // "." is always understood
        {"1.000,5", ',', 42, true, 2.5}, {"nan", '.', 42, true, 2.5},
        {"inf", '.', 42, true, 2.5},
    };
    for (const Case& c : cases) {
        DecimalSeparator separator(c.separator);
        const IniFile ini = IniFile::fromText(c.stored ? "[S]\nk=" + std::string(c.stored) : "[S]\n");
        const std::string label = c.stored ? c.stored : "(missing)";
        EXPECT_EQ(ini.readInteger("S", "k", 42), c.integer) << label;
        EXPECT_EQ(ini.readBool("S", "k", true), c.boolean) << label;
        EXPECT_EQ(ini.readFloat("S", "k", 2.5), c.real) << label;
    }
}

TEST(IniFile, DamagedFilesReadWithoutHarm)
{
    test::TempDir dir;
    // A fixed seed makes the random files the same in every run.
    std::mt19937 random(1957);
    const std::string alphabet = "[]=;\"\r\n\t ab_Check1";
    for (int round = 0; round < 30; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 600), '\0');
        for (char& b : bytes)
            b = random() % 2 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        // The first two rounds use fixed malformed encodings instead of random bytes.
        if (round == 0)
            bytes = "\xEF\xBB\xBF\xFF\xFE[\x80\xC3"; // broken byte-order marks
        if (round == 1)
            bytes = std::string("\xFF\xFE[\0S\0]\0\n\0k", 11); // UTF-16 with an odd byte count
        const fs::path file = dir / ("damaged" + std::to_string(round) + ".ini");
        writeFileAtomic(file, bytes);
        IniFile ini(file);
        // Damaged content is no read failure; the file reads as holding no usable keys.
        EXPECT_FALSE(ini.readFailed());
        EXPECT_EQ(ini.readInteger("Form", "Width", 640), 640);
        ini.writeInteger("Form", "Width", 800);
        ini.save();
        // After a save, a fresh read must find the new value among the damaged content.
        EXPECT_EQ(IniFile(file).readInteger("Form", "Width", 640), 800);
    }
}

TEST(IniFile, FilesOnDisk)
{
    test::TempDir dir;
    const IniFile missing(dir / "missing.ini");
    // A missing file is no read failure and simply has no sections.
    EXPECT_FALSE(missing.readFailed());
    EXPECT_TRUE(missing.sections().empty());

    // A byte-order mark selects UTF-8; the file is written back as CP1252.
    const fs::path file = dir / "settings.ini";
    // The byte-order mark makes the reader decode UTF-8, so the two-byte umlaut becomes one CP1252
    // byte.
    writeFileAtomic(file, "\xEF\xBB\xBF[Einstellungen]\nTitle=Raumfahrt \xC3\xA4\n");
    IniFile ini(file);
    EXPECT_EQ(ini.readString("Einstellungen", "Title", ""), "Raumfahrt \xE4");
    ini.writeInteger("Einstellungen", "Border", 1);
    ini.save();
    // The save drops the mark and writes CP1252 with CRLF line ends.
    EXPECT_EQ(readFileBytes(file), "[Einstellungen]\r\nTitle=Raumfahrt \xE4\r\nBorder=1\r\n");

    // A path below a regular file cannot be written, and saveAs throws Error.
    EXPECT_THROW(ini.saveAs(file / "below-a-file.ini"), Error);

    // What cannot be read is not overwritten (a link to itself would be replaced by a rename).
    const fs::path loop = dir / "loop.ini";
    fs::create_symlink("loop.ini", loop);
    const IniFile unreadable(loop);
    // A symlink to itself fails to read, and save then throws rather than replacing the link.
    EXPECT_TRUE(unreadable.readFailed());
    EXPECT_THROW(unreadable.save(), Error);
    EXPECT_TRUE(fs::is_symlink(loop));
}
