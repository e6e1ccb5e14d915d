/*
 * Tests version parsing and the texts of the upgrade check. parsePublishedVersion reads the
 * published version with a comma as the decimal point, and versionNumber turns an installed
 * 'major.minor.patch' string into major.minor. The text helpers print both numbers with two
 * decimals and the user's separator, in English or German, and the URL helpers place the version
 * file and archive on the help site.
 */
#include "net/version.h"

#include "base/errors.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(PublishedVersion, LeadingDigitsAndCommasWithTheCommaAsDecimalPoint)
{
    // Only leading digits and commas are read and the rest is ignored. So '7.9' gives 7, '7,9beta'
    // gives 7.9, '7,' gives 7 and ',5' gives 0.5.
    const struct {
        const char* text;
        double version;
    } cases[] = {
        {"7,9 text", 7.9},    {"7,9", 7.9}, {"7.9", 7.0}, {"8", 8.0},
        {"12,25\r\n", 12.25}, {"7,", 7.0},  {",5", 0.5},  {"7,9beta", 7.9},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(parsePublishedVersion(c.text), c.version) << c.text;
}

TEST(PublishedVersion, NoNumberFailsWithTheConversionsMessage)
{
    // When the accepted prefix is no number, the message quotes that prefix. 'v7,9' and ' 7,9'
    // have an empty prefix, while '7,9,1' and ',' are quoted whole.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"v7,9", "'' is not a valid floating point value"}, {"", "'' is not a valid floating point value"},
        {" 7,9", "'' is not a valid floating point value"}, {"7,9,1", "'7,9,1' is not a valid floating point value"},
        {",", "',' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        try {
            parsePublishedVersion(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A prefix of 400 digits also throws Error.
    EXPECT_THROW(parsePublishedVersion(std::string(400, '9')), Error);
}

TEST(InstalledVersion, MajorDecimalPointMinor)
{
    EXPECT_EQ(versionNumber("7.8.0"), 7.8);
    EXPECT_EQ(versionNumber("7.12.3.4"), 7.12);
    EXPECT_EQ(versionNumber("0.1.0"), 0.1);
    EXPECT_EQ(versionNumber("3"), 3.0);
    EXPECT_EQ(versionNumber("x.1"), std::nullopt);
    EXPECT_EQ(versionNumber("1."), std::nullopt);
    EXPECT_EQ(installedVersion(), *versionNumber(SKYLEDGER_VERSION));
}

TEST(VersionTexts, BothVersionsWithTwoDecimalsAndTheUsersSeparator)
{
    // '\r' separates the lines of these texts, and 7.8 prints as 7.80 with the given separator.
    EXPECT_EQ(versionQuestion(Language::English, 7.8, 7.9, '.'),
              "Version 7.80, on the Server you find 7.90.\rdo you want to upgrade?");
    EXPECT_EQ(versionQuestion(Language::German, 7.9, 7.9, ','),
              "Version 7,90, auf dem Server ist 7,90.\rAktualisieren?");
    EXPECT_EQ(archiveStoredText(Language::English, 0.1, 12.25, '.'),
              "Installed version 0.10\rVersion on the Server 12.25\rPlease close now this program.\rafter that pleas "
              "unzip the files of the zip archive in the installation folder");
    EXPECT_EQ(std::string(versionTexts(Language::German).archiveNotOpened), "ZIP Entpacker kann nicht ge\xF6"
                                                                            "ffnet werden!");
    EXPECT_EQ(bytesDownloadedText(Language::English, {100, 2000}), "100 of 2000 Bytes downloaded");
    EXPECT_EQ(bytesDownloadedText(Language::German, {100, 2000}), "Heruntergeladen 100 von 2000 Bytes");
    EXPECT_EQ(bytesDownloadedText(Language::English, {100, 0}), "100 Bytes downloaded");
}

TEST(VersionUrls, VersionFileOnTheHelpSiteAndTheArchiveBesideIt)
{
    EXPECT_EQ(versionFileUrl("https://example.org"), "https://example.org/download/skyledgerconverter.ver");
    // A trailing '.ver' is swapped for '.zip', and any other address gets '.zip' appended; the
    // '.x/v' case shows that a dot in the host counts as no extension.
    EXPECT_EQ(archiveUrlFor("https://example.org/download/skyledgerconverter.ver"),
              "https://example.org/download/skyledgerconverter.zip");
    EXPECT_EQ(archiveUrlFor("https://example.org/download/latest"), "https://example.org/download/latest.zip");
    EXPECT_EQ(archiveUrlFor("https://example.org.x/v"), "https://example.org.x/v.zip");
}
