/*
 * Tests the HTML summary pages by field: the plain summary, payloads per field, and values by
 * year. RecordingPictures implements ReportPictures for the tests. It reports and switches
 * save-only mode, keeps the variant index of each PictureRequest with details of field and payload
 * requests, and returns a chart-folder path unless saved is false. FieldFixture sets titles with
 * tags and picks the launch family without grouping. Its columnColors gives every column a grey
 * step but shows only the Family column.
 */
#include "report/fieldsummarypages.h"

#include "base/errors.h"
#include "fieldlog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace skyledger;
using namespace skyledger::test;

namespace {

// Pictures as the pages ask for them; `saved` decides whether one comes back.
class RecordingPictures : public ReportPictures {
public:
    // mode is set by startSaving, and tests preset it to check pages that only embed while saving
    // is already on.
    bool saving() const override { return mode; }
    void startSaving() override
    {
        ++starts;
        mode = true;
    }
    // The tests expect index 1 from the summary page's pie, 3 from the payloads page and 2 from
    // the year page.
    std::optional<fs::path> save(const PictureRequest& request, const fs::path& pageFile,
                                 const ReportContext& context) override
    {
        requests.push_back(request.index());
        if (const auto* field = std::get_if<FieldPicture>(&request)) {
            pie = field->pie;
            withSuccesses = field->withSuccesses;
            records = field->records.size();
        }
        if (const auto* payloads = std::get_if<PayloadsPerFieldPicture>(&request))
            records = payloads->rows.size();
        if (!saved)
            return std::nullopt;
        // Named like the date tests' pictures: page stem plus the zero-based request number.
        return context.folders.chart / (pageFile.stem().string() + std::to_string(requests.size() - 1) + ".png");
    }

    bool mode = false;
    bool saved = true;
    int starts = 0;
    std::vector<std::size_t> requests; // the index of each request's kind
    bool pie = false;
    bool withSuccesses = false;
    std::size_t records = 0;
};

struct FieldFixture : ReportFixture {
    RecordingPictures pictures;
    SummaryChoice choice;

    FieldFixture()
    {
        context.page.title = "Launchers <b>1957-1962</b>";
        context.titles.fieldTitle = "By <i>family</i>";
        context.titles.fieldDateTitle = "By <i>family</i> and year";
        choice.field = FieldId::Family;
        choice.grouping = GroupMode::None;
    }
    // The first option follows includeSuccessStats; the other two are always on here.
    FieldPageOptions options() const { return {context.includeSuccessStats, true, true}; }
    void columnColors()
    {
        colors.mode = ColoringMode::ColumnColors;
        // Grey steps repeating every 16 columns, from 0x000000 up to 0xF0F0F0.
        for (std::size_t k = 0; k < colors.columns.size(); ++k)
            colors.columns[k] = static_cast<Color>(0x101010 * (k % 16));
        context.columns.fill(false);
        context.columns[FieldId::Family] = true;
    }
    std::string page(const std::string& name) const { return readFileBytes(file(name)); }
};

} // namespace

// Save-only mode starts off, so the page must switch it on once, then ask for one pie with
// successes that covers all 13 records of fieldLog.
TEST(FieldSummaryPage, EnglishNumberedSweepWithStatsAndPie)
{
    FieldFixture f;
    f.context.includeSuccessStats = true;
    f.context.numberedTable = true;
    f.colors.mode = ColoringMode::Sweep;
    f.context.copyToClipboard = true;
    const auto clipboard =
        fieldSummaryPage(fieldLog(), f.file("fields.html"), f.choice, f.options(), f.context, &f.pictures);
    EXPECT_EQ(compareGolden("report/fieldsum-en-stats-numbered-sweep.html", f.page("fields.html")), "");
    // The page switches save-only mode on for its pie, with successes as the statistics say.
    EXPECT_EQ(f.pictures.starts, 1);
    EXPECT_EQ(f.pictures.requests, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(f.pictures.pie);
    EXPECT_TRUE(f.pictures.withSuccesses);
    EXPECT_EQ(f.pictures.records, fieldLog().size());
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(clipboard->substr(0, 10), "  <table s");
}

TEST(FieldSummaryPage, GermanColumnColorsWithoutStats)
{
    FieldFixture f;
    f.context.language = Language::German;
    f.columnColors();
    f.context.numberedTable = true;
    // The pictures refuse to save, so the page must carry no <img> element and no link.
    f.pictures.saved = false;
    SummaryChoice choice = f.choice;
    choice.sortOrder = static_cast<int>(FieldRowOrder::Launches);
    const auto clipboard =
        fieldSummaryPage(fieldLog(), f.file("fields.html"), choice, f.options(), f.context, &f.pictures);
    EXPECT_FALSE(clipboard);
    EXPECT_EQ(compareGolden("report/fieldsum-de-columns.html", f.page("fields.html")), "");
    EXPECT_EQ(f.page("fields.html").find("<img"), std::string::npos); // no picture, no link
}

TEST(FieldSummaryPage, OneRowHasNoPicture)
{
    FieldFixture f;
    LaunchTable one = fieldLog();
    // Only the two payloads of 1957 ALP remain, giving a single family row. With one row there is
    // no pie, and save-only mode is not started.
    one.resize(2);
    fieldSummaryPage(one, f.file("one.html"), f.choice, f.options(), f.context, &f.pictures);
    EXPECT_EQ(f.pictures.starts, 0);
    EXPECT_TRUE(f.pictures.requests.empty());
}

TEST(FieldPages, EmptySelectionShowsHeadingsAndNoMadeUpValues)
{
    FieldFixture f;
    f.context.includeSuccessStats = true;
    // Save-only mode is already on, so any page that asks for a picture does so.
    f.pictures.mode = true;
    fieldSummaryPage({}, f.file("f.html"), f.choice, f.options(), f.context, &f.pictures);
    payloadFieldPage({}, f.file("p.html"), f.choice, f.options(), f.context, &f.pictures);
    yearFieldPage({}, f.file("y.html"), f.choice, f.options(), f.context, &f.pictures);
    for (const char* name : {"f.html", "p.html", "y.html"}) {
        const std::string page = f.page(name);
        EXPECT_NE(page.find("<th>Launch Family</th>"), std::string::npos) << name;
        // None of these numbers may show on any of the three pages when there is no data.
        for (const char* sentinel : {"2100", "1956", "2057", "2147483647", "1000"})
            EXPECT_EQ(page.find(sentinel), std::string::npos) << name << ": " << sentinel;
        // #C0C0C0 is the background colour of the plain data rows, so its absence means no row was
        // written.
        EXPECT_EQ(page.find("#C0C0C0"), std::string::npos) << name; // no row
    }
    // The usage period cell stays empty.
    EXPECT_NE(f.page("f.html").find("      <td></td>\r\n"), std::string::npos); // the usage period
    // The payloads chart and the year chart are asked for (axes only); the pie is not.
    EXPECT_EQ(f.pictures.requests, (std::vector<std::size_t>{3, 2}));
}

TEST(FieldPages, NoFieldIsRefused)
{
    FieldFixture f;
    SummaryChoice none;
    // Without a field both pages throw Error before the file is created.
    EXPECT_THROW(fieldSummaryPage(fieldLog(), f.file("x.html"), none, f.options(), f.context), Error);
    EXPECT_THROW(yearFieldPage(fieldLog(), f.file("x.html"), none, f.options(), f.context), Error);
    EXPECT_FALSE(fs::exists(f.file("x.html")));
}

TEST(PayloadFieldPage, EnglishStatsWithPicture)
{
    FieldFixture f;
    f.context.includeSuccessStats = true;
    f.pictures.mode = true;
    payloadFieldPage(fieldLog(), f.file("payloads.html"), f.choice, f.options(), f.context, &f.pictures);
    EXPECT_EQ(compareGolden("report/fieldsum-payloads-en-stats.html", f.page("payloads.html")), "");
    // starts stays 0: this page never switches save-only mode on; it only asks for a picture while
    // saving is already on.
    EXPECT_EQ(f.pictures.starts, 0); // this page embeds only while save-only mode is on
    EXPECT_EQ(f.pictures.requests, (std::vector<std::size_t>{3}));
}

TEST(PayloadFieldPage, GermanColumnColorsNumberedWithoutPicture)
{
    FieldFixture f;
    f.context.language = Language::German;
    f.context.includeSuccessStats = true;
    f.context.numberedTable = true;
    f.columnColors();
    payloadFieldPage(fieldLog(), f.file("payloads.html"), f.choice, f.options(), f.context, &f.pictures);
    EXPECT_EQ(compareGolden("report/fieldsum-payloads-de-columns.html", f.page("payloads.html")), "");
    // Save-only mode is off, so the payloads page asks for no picture at all.
    EXPECT_TRUE(f.pictures.requests.empty());
}

TEST(YearFieldPage, EnglishStatsMergedUnderTheUsersLabel)
{
    FieldFixture f;
    f.context.includeSuccessStats = true;
    // With minimumEntries 1 and an othersLabel containing tags, the golden shows how the label is
    // written. Empty years are left out.
    f.context.titles.minimumEntries = 1;
    f.context.titles.othersLabel = "<i>Others</i>";
    f.context.titles.includeEmptyYears = false;
    f.pictures.mode = true;
    const FieldPageOptions options{true, true, true};
    yearFieldPage(fieldLog(), f.file("years.html"), f.choice, options, f.context, &f.pictures);
    EXPECT_EQ(compareGolden("report/fieldsum-year-en-stats.html", f.page("years.html")), "");
    EXPECT_EQ(f.pictures.requests, (std::vector<std::size_t>{2}));
}

TEST(YearFieldPage, GermanColumnColorsNoSuccessRowAppended)
{
    FieldFixture f;
    f.context.language = Language::German;
    f.context.includeSuccessStats = true;
    f.columnColors();
    f.context.titles.minimumEntries = 1;
    SummaryChoice choice = f.choice;
    choice.noSuccessRow = true;
    // Existing content comes first; the golden shows the page written after it with the options
    // {true, false, false}.
    std::ofstream(f.file("years.html"), std::ios::binary) << "<p>before</p>\r\n";
    yearFieldPage(fieldLog(), f.file("years.html"), choice, {true, false, false}, f.context, &f.pictures);
    EXPECT_EQ(compareGolden("report/fieldsum-year-de-columns.html", f.page("years.html")), "");
}

TEST(YearFieldPage, PlainRowsInTwoColours)
{
    FieldFixture f;
    // minimumEntries 0, and no pictures are passed.
    f.context.titles.minimumEntries = 0;
    const FieldPageOptions options{false, true, false};
    yearFieldPage(fieldLog(), f.file("years.html"), f.choice, options, f.context);
    const std::string page = f.page("years.html");
    // Two rows per value in the value's colour, the years without launches left out.
    EXPECT_NE(page.find("    <tr bgcolor=\"#C0C0C0\">\r\n      <td>Jupiter Payloads</td>"), std::string::npos);
    EXPECT_NE(page.find("    <tr bgcolor=\"#C0C0C0\">\r\n      <td>Jupiter Success</td>"), std::string::npos);
    // "R&D <X>" appears with its ampersand escaped.
    EXPECT_NE(page.find("      <td>R&amp;D Payloads</td>"), std::string::npos);
    EXPECT_NE(page.find("<th>1962</th>"), std::string::npos);
    // With these options the page ends without a closing html tag.
    EXPECT_EQ(page.find("</html>"), std::string::npos);
}
