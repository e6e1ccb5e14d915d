/*
 * Renders each HTML statistics page into a temporary folder and compares its bytes with stored
 * golden files, adding targeted searches for pieces of markup. SavedPictures stands in for the
 * picture source. It reports whether it is saving, records the request index of every save call,
 * and returns a chart path built from the page file's stem and a running number. StatisticsFixture
 * puts tags into the titles, so the goldens show how titles reach the page. firstRecords trims the
 * shared field log to its first n records.
 */
#include "report/statisticspages.h"

#include "base/errors.h"
#include "fieldlog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Pictures as the pages ask for them; each request that comes while saving gets a file.
class SavedPictures : public ReportPictures {
public:
    // mode starts true, so every save request gets a path unless a test clears it.
    bool saving() const override { return mode; }
    void startSaving() override { mode = true; }
    std::optional<fs::path> save(const PictureRequest& request, const fs::path& pageFile,
                                 const ReportContext& context) override
    {
        // The recorded indexes let tests compare the sequence of requests a page made.
        requests.push_back(request.index());
        // The number counts requests across all pages of this object. The first request for
        // two.html gives two0.png in the chart folder, and a later one for another page would
        // continue at 1.
        return context.folders.chart / (pageFile.stem().string() + std::to_string(requests.size() - 1) + ".png");
    }

    bool mode = true;
    std::vector<std::size_t> requests;
};

struct StatisticsFixture : ReportFixture {
    StatisticsFixture()
    {
        // Titles carry HTML tags, so the goldens show whether the pages pass them through.
        context.page.title = "Statistics <b>1957-1962</b>";
        context.titles.fieldTitle = "Cross <i>table</i>";
        context.titles.fieldDateTitle = "Min <i>and</i> max";
    }
    std::string page(const std::string& name) const { return readFileBytes(file(name)); }
};

LaunchTable firstRecords(std::size_t n)
{
    LaunchTable t = fieldLog();
    // min keeps resize from growing the table with default records when n exceeds the log's size.
    t.resize(std::min(n, t.size()));
    return t;
}

} // namespace

TEST(DateStatisticsPage, EveryRowInEnglishAndGerman)
{
    StatisticsFixture f;
    // The empty options brace takes the page defaults, and each language is written to its own
    // file and golden.
    dateStatisticsPage(fieldLog(), f.file("en.html"), "Date <i>statistics</i>", {}, f.context);
    EXPECT_EQ(compareGolden("report/datestats-en.html", f.page("en.html")), "");
    f.context.language = Language::German;
    dateStatisticsPage(fieldLog(), f.file("de.html"), "Datum", {}, f.context);
    EXPECT_EQ(compareGolden("report/datestats-de.html", f.page("de.html")), "");
}

TEST(DateStatisticsPage, NoRecordAndOneRecord)
{
    StatisticsFixture f;
    dateStatisticsPage({}, f.file("none.html"), "None", {}, f.context);
    EXPECT_EQ(compareGolden("report/datestats-none.html", f.page("none.html")), "");
    dateStatisticsPage(firstRecords(1), f.file("one.html"), "One", {}, f.context);
    const std::string one = f.page("one.html");
    EXPECT_EQ(compareGolden("report/datestats-one.html", one), "");
    // With one record the int maximum must not appear as a value, and no Difference row is
    // written.
    EXPECT_EQ(one.find("2147483647"), std::string::npos);
    EXPECT_EQ(one.find("Difference"), std::string::npos);
}

TEST(DateStatisticsPage, AppendsWithoutHeadOrEnd)
{
    StatisticsFixture f;
    writeFileAtomic(f.file("append.html"), "<p>before</p>\r\n");
    // {false, false} leaves out both the page head and the page end, so the section is added to
    // the text already in the file.
    dateStatisticsPage(firstRecords(3), f.file("append.html"), "Appended", {false, false}, f.context);
    const std::string page = f.page("append.html");
    // rfind at position 0 tests that the file starts with the earlier text, followed directly by
    // the section heading.
    EXPECT_EQ(page.rfind("<p>before</p>\r\n<h2>Appended</h2>\r\n", 0), 0U);
    EXPECT_EQ(page.find("</html>"), std::string::npos);
}

TEST(MinMaxPage, RowsSortedBySumWithMergedOthers)
{
    StatisticsFixture f;
    SummaryChoice choice;
    choice.field = FieldId::Family;
    choice.grouping = GroupMode::None;
    // Sort order 3 with a minimum of 1 entry and an others label produces the golden sorted by
    // sum, with merged others.
    choice.sortOrder = 3;
    f.context.titles.minimumEntries = 1;
    f.context.titles.othersLabel = "<i>Others</i>";
    minMaxPage(fieldLog(), f.file("minmax.html"), choice, {}, f.context);
    EXPECT_EQ(compareGolden("report/minmax-en-sum.html", f.page("minmax.html")), "");

    f.context.language = Language::German;
    // Sort order 0 with a minimum of 0 produces the German rows golden.
    choice.sortOrder = 0;
    f.context.titles.minimumEntries = 0;
    minMaxPage(fieldLog(), f.file("minmax-de.html"), choice, {}, f.context);
    EXPECT_EQ(compareGolden("report/minmax-de-rows.html", f.page("minmax-de.html")), "");

    // Without a field the page has nothing to tabulate and must throw Error.
    choice.field.reset();
    EXPECT_THROW(minMaxPage(fieldLog(), f.file("none.html"), choice, {}, f.context), Error);
}

TEST(TwoDimensionalPage, CountsWithRowSumsAndThePicture)
{
    StatisticsFixture f;
    SavedPictures pictures;
    twoDimensionalPage(fieldLog(), f.file("two.html"), FieldId::Family, FieldId::Nation, {}, f.context, &pictures);
    EXPECT_EQ(compareGolden("report/twodim-en.html", f.page("two.html")), "");
    // The cross table asks for exactly one picture, of request index 4.
    EXPECT_EQ(pictures.requests, std::vector<std::size_t>{4});
}

TEST(OrbitClassPage, SharesTotalAndNoRecords)
{
    StatisticsFixture f;
    OrbitClasses classes{
        {{200, 1, "200-300"}, {300, 1, "300-400"}, {400, 2, "400-500"}}, "Class Diagram over Perigee", "[km]"};
    SavedPictures pictures;
    orbitClassPage(classes, f.file("classes.html"), {}, f.context, &pictures);
    EXPECT_EQ(compareGolden("report/orbitclasses-en.html", f.page("classes.html")), "");
    // The class page asks for exactly one picture, of request index 6.
    EXPECT_EQ(pictures.requests, std::vector<std::size_t>{6});

    // All counts are set to zero and no pictures object is passed, so the page must render the
    // empty case without asking for a picture.
    for (OrbitClass& c : classes.classes)
        c.count = 0;
    f.context.language = Language::German;
    orbitClassPage(classes, f.file("empty.html"), {}, f.context);
    EXPECT_EQ(compareGolden("report/orbitclasses-de-empty.html", f.page("empty.html")), "");
}

TEST(SectionStatisticsPage, SectionsFromFirstToLastYear)
{
    StatisticsFixture f;
    sectionStatisticsPage(firstRecords(10), f.file("sections.html"), 3, {}, f.context);
    EXPECT_EQ(compareGolden("report/sections-en.html", f.page("sections.html")), "");
    sectionStatisticsPage({}, f.file("none.html"), 3, {}, f.context);
    const std::string none = f.page("none.html");
    // An empty table still writes the header row ending in All items and closes the table with no
    // data rows.
    EXPECT_NE(none.find("<th>All items</th></tr>\r\n</table>\r\n"), std::string::npos);
    // Neither 0 nor a negative value is accepted; each throws Error.
    for (const int bad : {0, -4})
        EXPECT_THROW(sectionStatisticsPage(fieldLog(), f.file("bad.html"), bad, {}, f.context), Error) << bad;
    // No bad.html exists afterwards, so the value is rejected before the file is written.
    EXPECT_FALSE(fs::exists(f.file("bad.html")));
}

TEST(TimeBetweenFailuresPage, RowsPerFailureAndThePictureOnlyWhenGiven)
{
    StatisticsFixture f;
    f.context.language = Language::German;
    // A picture path is given here, so the page links that picture.
    timeBetweenFailuresPage(fieldLog(), f.file("failures.html"), {}, f.context,
                            f.context.folders.chart / "failures.png");
    EXPECT_EQ(compareGolden("report/failures-de.html", f.page("failures.html")), "");

    // A first record that failed: 0 days and no record between, never -1.
    LaunchTable t = fieldLog();
    t.erase(t.begin(), t.begin() + 2);
    timeBetweenFailuresPage(t, f.file("first.html"), {}, f.context);
    const std::string first = f.page("first.html");
    // The failed record is now first, so both counts are 0, as the comment above states.
    EXPECT_NE(first.find("<tr><td>Vanguard </td><td>06.12.1957</td><td>0</td><td>0</td></tr>"), std::string::npos);
    // No picture path was passed, so the page has no image.
    EXPECT_EQ(first.find("<img"), std::string::npos);
}

TEST(ChartSectionPage, LinksOnlyASavedPictureAndEndsThePageWhenAsked)
{
    StatisticsFixture f;
    SavedPictures pictures;
    ChartSectionRequest trend;
    trend.section = ChartSection::Trend;
    // The first call writes the head but not the end and, while saving, links a picture and
    // returns true. The second call, with saving off, returns false and only adds the end.
    ASSERT_TRUE(chartSectionPage(fieldLog(), f.file("trend.html"), trend, {true, false}, f.context, pictures));
    pictures.mode = false;
    EXPECT_FALSE(chartSectionPage(fieldLog(), f.file("trend.html"), trend, {false, true}, f.context, pictures));
    const std::string page = f.page("trend.html");
    EXPECT_NE(page.find("  <img src=\"charts/trend0.png\" alt=\"Trendchart\">\r\n"), std::string::npos);
    // A second search for <img>, starting after the first match, finds nothing, so the call made
    // while not saving linked no picture.
    EXPECT_EQ(page.find("<img", page.find("<img") + 1), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);

    ChartSectionRequest payloads;
    payloads.section = ChartSection::PayloadsOverFields;
    // PayloadsOverFields needs choice.field. Without it the call throws, with it the call succeeds
    // and leaves saving on.
    EXPECT_THROW(chartSectionPage(fieldLog(), f.file("p.html"), payloads, {}, f.context, pictures), Error);
    payloads.choice.field = FieldId::Family;
    EXPECT_TRUE(chartSectionPage(fieldLog(), f.file("p.html"), payloads, {}, f.context, pictures));
    EXPECT_TRUE(pictures.mode);
}
