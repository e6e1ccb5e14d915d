/*
 * Tests the naming, titles and index page of the per-family launch list site. familyPageName turns
 * a family name into a lower-case file name ending in "-starts" plus the given extension, and
 * indexLinkText turns a page path back into a capitalised link text. writeFamilyIndex writes a
 * table of links, four to a row, between kStartMarker and kEndMarker. When the index file already
 * exists, only the text between the markers is replaced.
 */
#include "report/familysite.h"

#include "report/htmlpage.h"
#include "reportfixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace skyledger;
using namespace skyledger::test;

TEST(FamilySite, FileNamesAndLinkTexts)
{
    // One case per family name: the extension given, the page name expected, and the link text
    // expected for that page.
    struct Case {
        const char* family;
        const char* extension;
        const char* page;
        const char* link;
    };
    // Each run of characters other than letters and digits becomes one hyphen: "R-7  (Soyuz)"
    // gives "r-7-soyuz-", and "-starts" follows, hence the double hyphen. The extension is
    // lower-cased, and an empty family still gives "-starts". The link text upper-cases the first
    // letter after each hyphen, as in "Iii".
    const Case cases[] = {
        {"Space Shuttle", ".shtml", "space-shuttle-starts.shtml", "Space-Shuttle-Starts"},
        {"Atlas", ".shtml", "atlas-starts.shtml", "Atlas-Starts"},
        {"Atlas III/V", ".shtml", "atlas-iii-v-starts.shtml", "Atlas-Iii-V-Starts"},
        {"Atlas III-V", ".shtml", "atlas-iii-v-starts.shtml", "Atlas-Iii-V-Starts"}, // the same page
        {"H-2", ".html", "h-2-starts.html", "H-2-Starts"},
        {"Falcon9", ".html", "falcon9-starts.html", "Falcon9-Starts"},
        {"R-7  (Soyuz)", ".shtml", "r-7-soyuz--starts.shtml", "R-7-Soyuz--Starts"},
        {"Dn\xE9pr", ".SHTML", "dn-pr-starts.shtml", "Dn-Pr-Starts"},
        {"../../etc/passwd", ".shtml", "-etc-passwd-starts.shtml", "-Etc-Passwd-Starts"},
        {"<b>\"x\"</b>", ".shtml", "-b-x-b--starts.shtml", "-B-X-B--Starts"},
        {"", ".shtml", "-starts.shtml", "-Starts"},
        {"UNK", "", "unk-starts", "Unk-Starts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const std::string page = familyPageName(c.family, c.extension);
        EXPECT_EQ(page, c.page);
        // No slash may survive, so every name stays a single file in the index folder;
        // "../../etc/passwd" becomes "-etc-passwd-starts.shtml".
        EXPECT_EQ(page.find('/'), std::string::npos);
        // The link text depends only on the file name, not on the folder it sits in.
        EXPECT_EQ(indexLinkText(fs::path("/some/Folder") / page), c.link);
    }
    EXPECT_EQ(fileNameForm("Space Shuttle"), "Space-Shuttle");
    // fileNameForm keeps the case and collapses hyphens and blanks, alone or in runs, into single
    // hyphens.
    EXPECT_EQ(fileNameForm("a--b  c"), "a-b-c");
    EXPECT_EQ(indexLinkText("weltweit-laender.shtml"), "Weltweit-Laender");
    EXPECT_EQ(indexLinkText("verschiedene-raketen.shtml"), "Verschiedene-Raketen");
}

TEST(FamilySite, TitlesAndMessage)
{
    FamilyStatsSettings settings;
    settings.othersLabel = "Andere <i>Raketen</i>";
    // othersLabel goes into the collective title as given, tags included. familyPageTitle, in
    // contrast, escapes &, < and > in the family name.
    EXPECT_EQ(collectivePageTitle(settings), "Andere <i>Raketen</i> (max 10 Starts");
    EXPECT_EQ(familyPageTitle("A&B <x>"), "Starts der A&amp;B &lt;x&gt; Familie");
    EXPECT_EQ(filesCreatedMessage(9), "9 Files created!");
}

// Nine page paths give the golden index, four links to a row. Rewriting a file that already has
// the markers must keep the text outside them.
TEST(FamilySite, IndexHasFourLinksARowAndKeepsItsFrame)
{
    ReportFixture f;
    std::vector<fs::path> pages;
    for (const char* name : {"atlas-starts", "delta-starts", "space-shuttle-starts", "titan-starts", "zenit-starts",
                             "verschiedene-raketen", "weltweit-familie", "weltweit-laender", "weltweit-startplaetze"})
        pages.push_back(f.file(std::string(name) + ".shtml"));
    const fs::path index = f.file("startlisten.shtml");
    writeFamilyIndex(index, pages, f.context);
    EXPECT_EQ(compareGolden("report/family-index.shtml", readFileBytes(index)), "");

    // A hand-made frame around the markers survives the next run.
    const std::string frame = "<html><body><p>mine</p>\r\n" + std::string(kStartMarker) + "\r\nold\r\n" +
                              std::string(kEndMarker) + "\r\n<p>my footer</p></body></html>\r\n";
    std::ofstream(index, std::ios::binary) << frame;
    // The second run has one page: the frame before kStartMarker and after kEndMarker stays, and
    // "old" between them is replaced.
    writeFamilyIndex(index, {pages[0]}, f.context);
    const std::string spliced = readFileBytes(index);
    EXPECT_TRUE(spliced.starts_with("<html><body><p>mine</p>\r\n"));
    EXPECT_TRUE(spliced.ends_with("<p>my footer</p></body></html>\r\n"));
    EXPECT_NE(spliced.find("<td><a href=\"atlas-starts.shtml\">Atlas-Starts</a></td>"), std::string::npos);
    EXPECT_EQ(spliced.find("old"), std::string::npos);
    // The index is the only file left in the folder: no side file remains, and the linked pages
    // themselves are never created.
    EXPECT_EQ(folderEntries(f.dir.path()), (std::set<std::string>{"startlisten.shtml"}));
}

TEST(FamilySite, IndexElsewhereLinksBackToThePages)
{
    ReportFixture f;
    fs::create_directory(f.file("web"));
    // The index lies one folder below the page, so the link must be relative to the index's own
    // folder.
    writeFamilyIndex(f.file("web/index.html"), {f.file("atlas-starts.html")}, f.context);
    EXPECT_NE(readFileBytes(f.file("web/index.html")).find("<a href=\"../atlas-starts.html\">Atlas-Starts</a>"),
              std::string::npos);
}
