/*
 * Tests writeYearPages, which writes one page per year plus an index page, and splicePage, which
 * merges a freshly written page into an existing one between marker comments. YearFixture sets the
 * years 1957 to 1959, success statistics, a footer and five visible columns. Its helpers name the
 * index uebersicht.shtml and read a year page by number. The tests cover goldens in two languages,
 * the chart hooks, cleanup after a failed page, follow and previous links that appear only for
 * pages that exist, splicing rules, the index layout and link quoting.
 */
#include "report/yearpages.h"

#include "base/errors.h"
#include "report/htmlpage.h"
#include "reportfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace skyledger;
using namespace skyledger::test;

namespace {

void writeText(const fs::path& file, const std::string& text)
{
    // Binary mode keeps the CRLF line ends exactly as given.
    std::ofstream(file, std::ios::binary) << text;
}

struct YearFixture : ReportFixture {
    YearPageOptions options{1957, 1959, true, false, false, true};
    YearFixture()
    {
        context.includeSuccessStats = true;
        context.page.footer = true;
        // All columns are switched off first, so only the five listed ones appear on the pages.
        context.columns.fill(false);
        for (const FieldId id : {FieldId::Launch, FieldId::Date, FieldId::Payload, FieldId::Nation, FieldId::Success})
            context.columns[id] = true;
    }
    fs::path index() const { return file("uebersicht.shtml"); }
    std::string page(int year) const { return readFileBytes(file(std::to_string(year) + ".shtml")); }
};

} // namespace

TEST(YearPages, PagesIndexAndLinks)
{
    for (const Language language : {Language::English, Language::German}) {
        YearFixture f;
        f.context.language = language;
        int resets = 0;
        std::vector<std::string> years;
        YearChartHooks hooks;
        // Both hooks fire once per year page: with three years, three resets and the years in
        // order.
        hooks.resetCounter = [&resets] { ++resets; };
        hooks.onYear = [&years](const std::string& year) { years.push_back(year); };
        // The chart hook returns a picture only for the Nation field with records.
        hooks.fieldChart = [&f](const LaunchTable& launches, FieldId fieldId, const fs::path& pageFile,
                                const ReportContext& context) -> std::optional<fs::path> {
            if (fieldId != FieldId::Nation || launches.empty())
                return std::nullopt;
            // It checks that, during the call, the context's field title has been set to the page
            // file's stem.
            EXPECT_EQ(context.titles.fieldTitle, pageFile.stem().string());
            return f.context.folders.chart / (pageFile.stem().string() + "0.png");
        };
        writeYearPages(smallLog(), f.index(), f.options, f.context, hooks);
        EXPECT_EQ(resets, 3);
        EXPECT_EQ(years, (std::vector<std::string>{"1957", "1958", "1959"}));
        const std::string suffix = language == Language::English ? "-en" : "-de";
        EXPECT_EQ(compareGolden("report/year-1958" + suffix + ".shtml", f.page(1958)), "");
        EXPECT_EQ(compareGolden("report/year-index" + suffix + ".shtml", readFileBytes(f.index())), "");
        EXPECT_EQ(f.page(1957).find("Previous Year"), std::string::npos);
        // No leftover .tmp file named after a page or the index may remain after a successful run.
        EXPECT_FALSE(fs::exists(f.file("1958.tmp")));
        EXPECT_FALSE(fs::exists(f.file("uebersicht.tmp")));
        EXPECT_EQ(f.context.page.title, "Launches <b>1957-1959</b>"); // the caller's title stays
    }
}

TEST(YearPages, AFailedPageLeavesNoTemporaryFileAndNoUserFileTouched)
{
    YearFixture f;
    writeText(f.file("1957.tmp"), "a file of the user's");
    writeText(f.file("uebersicht.tmp"), "another one");
    // A directory in place of 1958.shtml makes the second page fail after 1957.shtml has been
    // written.
    fs::create_directory(f.file("1958.shtml")); // the page cannot be written
    EXPECT_THROW(writeYearPages(smallLog(), f.index(), f.options, f.context), Error);
    EXPECT_EQ(readFileBytes(f.file("1957.tmp")), "a file of the user's");
    EXPECT_EQ(readFileBytes(f.file("uebersicht.tmp")), "another one");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(f.file("")))
        names.insert(entry.path().filename().string());
    // Only 1957.shtml was produced, no index page was written, and the user's two .tmp files
    // survive with their own content.
    EXPECT_EQ(names, (std::set<std::string>{"1957.shtml", "1957.tmp", "1958.shtml", "uebersicht.tmp"}));
}

TEST(YearPages, SecondRunCompletesTheFollowLinks)
{
    YearFixture f;
    writeYearPages(smallLog(), f.index(), f.options, f.context);
    const std::string follow = "<td><a href=1958.shtml>Follow Year</a></td>";
    // During the first run 1958.shtml does not yet exist when 1957 is written, so 1957 gets no
    // follow link; the second run finds the page.
    EXPECT_EQ(f.page(1957).find(follow), std::string::npos);
    writeYearPages(smallLog(), f.index(), f.options, f.context);
    EXPECT_NE(f.page(1957).find(follow), std::string::npos);
    // No 1960 page exists, so the last year never gets a follow link.
    EXPECT_EQ(f.page(1959).find("Follow Year"), std::string::npos);
}

TEST(YearPages, SpliceKeepsHandMadeContent)
{
    YearFixture f;
    f.options = {1958, 1958};
    // Markers are matched regardless of case: this start marker is upper case and the end marker
    // mixed.
    const std::string before = "<html><body>\r\n<p>My own intro</p>\r\n<!-- SKYLEDGERCONVERTERSTART-->\r\n";
    const std::string after = "<!-- Skyledgerconverterende-->\r\n<p>My own footer</p>\r\n</body></html>\r\n";
    writeText(f.file("1958.shtml"), before + "stale\r\n" + after);
    writeYearPages(smallLog(), f.index(), f.options, f.context);
    const std::string text = f.page(1958);
    EXPECT_EQ(text.rfind(before, 0), 0u);
    EXPECT_EQ(text.substr(text.size() - after.size()), after);
    EXPECT_EQ(text.find("stale"), std::string::npos);
    EXPECT_NE(text.find("<h1>1958</h1>"), std::string::npos);
    EXPECT_EQ(text.find("<title>"), std::string::npos); // the new head is not taken over
}

TEST(YearPages, PageWithoutMarkersIsReplaced)
{
    YearFixture f;
    f.options = {1958, 1958};
    // Without markers, the hand-made page is overwritten by the complete new page, which starts
    // with its doctype.
    writeText(f.file("1958.shtml"), "<html><body>\r\n<p>hand-made, markers removed</p>\r\n</body></html>\r\n");
    writeYearPages(smallLog(), f.index(), f.options, f.context);
    const std::string text = f.page(1958);
    EXPECT_EQ(text.find("hand-made"), std::string::npos);
    EXPECT_EQ(text.rfind("<!DOCTYPE", 0), 0u);
}

TEST(YearPages, SpliceNeedsBothMarkersBelowTheFirstLine)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::string target;
        bool spliced;
    };
    const std::string fresh =
        "head\r\n<!-- Skyledgerconverterstart-->\r\nNEW\r\n<!-- Skyledgerconverterende-->\r\nend\r\n";
    // Splicing keeps the target's text outside the markers, including its own marker lines as
    // written, and takes only the lines between the fresh file's markers. A start marker on the
    // first line, a missing end, or an end before the start replaces the whole target with the
    // fresh file.
    const Case cases[] = {
        {"both", "a\r\n<!-- Skyledgerconverterstart-->\r\nold\r\n<!-- skyledgerconverterende-->\r\nb\r\n", true},
        {"start on the first line", "<!-- Skyledgerconverterstart-->\r\nold\r\n<!-- Skyledgerconverterende-->\r\nb\r\n",
         false},
        {"no end", "a\r\n<!-- Skyledgerconverterstart-->\r\nold\r\n", false},
        {"end before start", "a\r\n<!-- Skyledgerconverterende-->\r\n<!-- Skyledgerconverterstart-->\r\n", false},
    };
    for (const Case& c : cases) {
        writeText(dir / "t.html", c.target);
        writeText(dir / "n.tmp", fresh);
        splicePage(dir / "t.html", dir / "n.tmp");
        const std::string text = readFileBytes(dir / "t.html");
        EXPECT_EQ(text, c.spliced
                            ? "a\r\n<!-- Skyledgerconverterstart-->\r\nNEW\r\n<!-- skyledgerconverterende-->\r\nb\r\n"
                            : fresh)
            << c.name;
        // The fresh file is removed in every case, whether it was spliced or not.
        EXPECT_FALSE(fs::exists(dir / "n.tmp"));
    }
}

TEST(YearPages, IndexRowsOfSeven)
{
    YearFixture f;
    // These existing pages make the index list 1957 to 1965, nine years, which is more than one
    // row of seven.
    for (int year = 1960; year <= 1965; ++year)
        writeText(f.file(std::to_string(year) + ".shtml"), "x");
    writeYearPages(smallLog(), f.index(), f.options, f.context);
    const std::string text = readFileBytes(f.index());
    const std::size_t table = text.find("<table cellpadding=\"5\" width=\"100%\">\r\n");
    ASSERT_NE(table, std::string::npos);
    const std::size_t end = text.find("</table>", table);
    const std::string rows = text.substr(table, end - table);
    // The seventh link, 1963, closes the first row, and 1964 opens the next one.
    EXPECT_NE(rows.find("<td><a href=\"1963.shtml\" target=\"_blank\">1963</a></td>\r\n</tr>\r\n<tr>\r\n<td><a "
                        "href=\"1964.shtml\""),
              std::string::npos);
    EXPECT_NE(rows.find("1965</a></td>\r\n"), std::string::npos);
    EXPECT_EQ(rows.substr(rows.size() - 7), "</td>\r\n"); // the unfinished row has no "</tr>"
}

TEST(YearPages, LinksToAnIndexWithBlanksAreQuoted)
{
    YearFixture f;
    f.options = {1959, 1959};
    // An older 1958.html makes the previous link appear. The year page is named 1959.html because
    // the index file ends in .html.
    writeText(f.file("1958.html"), "an earlier run's page");
    writeYearPages(smallLog(), f.file("my index.html"), f.options, f.context);
    const std::string text = readFileBytes(f.file("1959.html"));
    EXPECT_NE(text.find("<td><a href=1958.html> Previous Year</a></td>"), std::string::npos);
    // The index name contains a blank, so its href is quoted, while the previous-year link stays
    // unquoted.
    EXPECT_NE(text.find("<td><a href=\"my index.html\">  Year Index</a></td>"), std::string::npos);
}

// Like "Follow Year", "Previous Year" links only to a page that exists.
TEST(YearPages, NoPreviousYearLinkToAMissingPage)
{
    YearFixture f;
    f.options = {1959, 1959};
    writeYearPages(smallLog(), f.file("index.html"), f.options, f.context);
    EXPECT_EQ(readFileBytes(f.file("1959.html")).find("Previous Year"), std::string::npos);
}

TEST(YearPages, Message)
{
    EXPECT_EQ(yearPagesMessage({1957, 2020}), "Skyledger files from 1957 to 2020 created!");
}
