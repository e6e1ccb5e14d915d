/*
 * Builds the launcher family web site in one pass. launcherFamilyPages creates a FamilySite, whose
 * run writes a page for each family with enough launches, then one collective page for the
 * families below the minimum, then three overviews by family, nation and spaceport, and last the
 * index. Each page is assembled in a work file that the section writers append to, and splicePage
 * then merges that work file into the page; PagePictures gives every picture the page's name. The
 * progress callback is asked before each page, and a refusal sets m_stopped, which skips every
 * later page and the index.
 */
#include "session/familypages.h"

#include "base/strings.h"
#include "report/datesummarypages.h"
#include "report/fieldsummarypages.h"
#include "report/htmlpage.h"
#include "report/launchtable.h"
#include "report/reporttext.h"
#include "report/statisticspages.h"
#include "report/yearpages.h"
#include "selection/fieldselection.h"
#include "selection/keysort.h"
#include "session/chartcommands.h"
#include "session/reportpictures.h"

#include <algorithm>

namespace skyledger {

namespace {

// Compared with the trimmed family name; this family always gets the payloads-over-models chart,
// whatever the dialog chose.
constexpr std::string_view kSpaceShuttle = "Space Shuttle";
// The alt text of the year bars picture on a family page.
constexpr std::string_view kYearBarsAlt = "Year Stats with Failures";

// The page's pictures are named after the page, not after the work file the sections write into.
class PagePictures : public ReportPictures {
public:
    PagePictures(ReportPictures& inner, fs::path page) : m_inner(inner), m_page(std::move(page)) {}
    bool saving() const override { return m_inner.saving(); }
    void startSaving() override { m_inner.startSaving(); }
    // The file the section passes in is ignored; the inner saver gets the page's path instead, so
    // the picture is named after the page.
    std::optional<fs::path> save(const PictureRequest& request, const fs::path&, const ReportContext& context) override
    {
        return m_inner.save(request, m_page, context);
    }

private:
    ReportPictures& m_inner;
    fs::path m_page;
};

// Every page of the batch: the page's field, not grouped, by name, no limits.
SummaryChoice pageChoice(FieldId field)
{
    SummaryChoice choice;
    choice.field = field;
    choice.grouping = GroupMode::None;
    return choice;
}

// Secondary payloads are dropped so that each launch counts once; copy_if keeps the records in
// their order.
LaunchTable onlyLaunches(const LaunchTable& records)
{
    LaunchTable launches;
    launches.reserve(records.size());
    std::copy_if(records.begin(), records.end(), std::back_inserter(launches),
                 [](const LaunchRecord& r) { return !r.isSecondaryPayload(); });
    return launches;
}

// Counts the records onlyLaunches would keep, without copying them; familyPage compares this count
// with the minimum.
long launchCount(const LaunchTable& records)
{
    return static_cast<long>(
        std::count_if(records.begin(), records.end(), [](const LaunchRecord& r) { return !r.isSecondaryPayload(); }));
}

// The family's records of the full table: the whole name, so "Atlas" does not take "Atlas III/V";
// "A" SATCATs left out as the selection dialog does by default.
LaunchTable familyRecords(const LaunchTable& full, std::string_view family)
{
    // Both sides are trimmed, so a record's " Atlas " still matches the family "Atlas" as a whole
    // name.
    const std::string_view name = trimmed(family);
    LaunchTable records;
    for (const LaunchRecord& r : full)
        if (!r.satcat.view().starts_with('A') && trimmed(r.family.view()) == name)
            records.push_back(r);
    normaliseSelection(records);
    return records;
}

// The page's numbered pictures of earlier runs (base name, digits, ".png"); nothing else of the
// chart folder, which may be the HTML folder itself.
void removePagePictures(const fs::path& page, const fs::path& chartFolder)
{
    // For the page "Atlas.html" the stem is "Atlas", so "Atlas0.png" and "Atlas12.png" are
    // removed, while "Atlas.png" (no digits), "AtlasV.png" and "Atlas3.jpg" stay.
    const std::string base = page.stem().string();
    std::error_code ec;
    std::vector<fs::path> stale;
    // Any error ends the scan without throwing; a missing or unreadable folder removes nothing.
    for (fs::directory_iterator it(chartFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= base.size() + 4 || !name.starts_with(base) || !name.ends_with(".png"))
            continue;
        const std::string_view number = std::string_view(name).substr(base.size(), name.size() - base.size() - 4);
        if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            stale.push_back(it->path());
    }
    // Files are collected first and removed only after the loop, so the folder does not change
    // while the iterator walks it; removal errors are ignored.
    for (const fs::path& file : stale)
        fs::remove(file, ec);
}

class FamilySite {
public:
    // m_charts is declared before m_pictures and m_dateCharts, so it is fully built before they
    // receive its run.
    FamilySite(Session& session, const FamilyPagesOptions& options, OutputServices& services)
        : m_session(session), m_options(options), m_settings(options.settings), m_charts(session, services),
          m_pictures(m_charts.run, services.charts, services.messages, options.pictures),
          m_dateCharts(makeDateChartHook(m_charts.run, services.charts, services.messages))
    {
        // Save-only chart mode follows options.pictures for the whole batch.
        m_charts.run.chartsToFile = options.pictures;
        // m_context is a copy of the session's context, so the changes below touch only this copy
        // and not the session.
        m_context = session.reportContext();
        // The batch never copies to the clipboard; the user's setting stays as it is.
        m_context.copyToClipboard = false;
        // Every page of the batch gets a header and no footer.
        m_context.page.header = true;
        m_context.page.footer = false;
        m_htmlFolder = m_context.folders.html;
        // All pages take the index file's extension, e.g. an index "families.htm" makes every page
        // end in ".htm".
        m_indexFile = familyIndexFile(m_settings, m_htmlFolder);
        m_extension = m_indexFile.extension().string();
    }

    CommandResult run()
    {
        // The selection is taken before any page is written; only the overviews use it, while the
        // family and collective pages read the full table.
        const LaunchTable saved = m_session.outputSelection();
        const std::vector<std::string> families =
            m_options.families.empty() ? familyList(m_session.fullTable()) : m_options.families;
        // Holds indexes into families for those with fewer launches than the minimum.
        std::vector<std::size_t> small;
        for (std::size_t i = 0; i < families.size() && !m_stopped; ++i)
            if (!familyPage(families[i]))
                small.push_back(i);
        // The collective page is skipped when no family was small or the batch was stopped.
        if (!small.empty() && !m_stopped)
            collectivePage(families, small);
        // Each overview asks proceed itself, so a stop skips it.
        overviewPage(saved, FieldId::Family, kFamilyOverviewName, kFamilyOverviewTitle);
        overviewPage(saved, FieldId::Nation, kNationOverviewName, kNationOverviewTitle);
        overviewPage(saved, FieldId::Spaceport, kSpaceportOverviewName, kSpaceportOverviewTitle);
        // The note counts only the pages written so far, before the index is added to the list.
        CommandResult result{m_written, {filesCreatedMessage(m_written.size())}};
        // The index is written only when nothing stopped the batch and the progress callback also
        // accepts the index file.
        if (!m_stopped && proceed(m_indexFile)) {
            writeFamilyIndex(m_indexFile, m_written, m_context);
            result.written.push_back(m_indexFile);
        }
        return result;
    }

private:
    // Progress and the stop between pages.
    bool proceed(const fs::path& page)
    {
        // Once stopped, the callback is not called again; without a callback the batch always goes
        // on.
        if (!m_stopped && m_options.progress && !m_options.progress(page))
            m_stopped = true;
        return !m_stopped;
    }

    void addPage(const fs::path& page)
    {
        // A path already in the list is not added again, so the count in the note counts distinct
        // files.
        if (std::find(m_written.begin(), m_written.end(), page) == m_written.end())
            m_written.push_back(page);
    }

    // The four titles of a page: the dialog's, after `prefix` when one is given.
    ReportContext pageContext(std::string title, std::string_view prefix) const
    {
        ReportContext context = m_context;
        context.page.title = std::move(title);
        // With the prefix "Atlas" each of the four titles becomes "Atlas: " plus the dialog's
        // title; the prefix is HTML-escaped, the dialog's titles are not.
        const std::string lead = prefix.empty() ? std::string() : htmlEscape(prefix) + ": ";
        context.titles.payloadsFieldTitle = lead + m_settings.payloadsFieldTitle;
        context.titles.dateTitle = lead + m_settings.dateTitle;
        context.titles.fieldTitle = lead + m_settings.fieldTitle;
        context.titles.fieldDateTitle = lead + m_settings.fieldDateTitle;
        return context;
    }

    DateChartHook dateChartsOf(const fs::path& page) const
    {
        // The lambda holds its own copies of the hook and the page, and passes the page in place
        // of whatever file the section hands over, as PagePictures does for other pictures.
        return
            [hook = m_dateCharts, page](const LaunchTable& records, const fs::path&, const DateChartRequest& request,
                                        const ReportContext& context) { return hook(records, page, request, context); };
    }

    // A picture of its own between the tables: the link while saving, nothing otherwise.
    void pictureSection(const PictureRequest& request, const fs::path& work, std::string_view alt,
                        const ReportContext& context, PagePictures& pictures)
    {
        ReportFile file = openPage(work, false, context);
        // The link is written only when the saver returns a path.
        if (const std::optional<fs::path> picture = pictures.save(request, work, context))
            chartLink(file, *picture, alt);
        closePage(file, false, context);
    }

    // The launch tables of the page's models, starting the page; no page end.
    void groupedTable(const LaunchTable& records, const fs::path& work, const ReportContext& context)
    {
        writeGroupedTables(records, work, FieldId::Model, {}, context, false);
    }

    void chartSection(const LaunchTable& records, const fs::path& work, ChartSection section,
                      const ReportContext& context, PagePictures& pictures)
    {
        ChartSectionRequest request;
        request.section = section;
        request.choice = pageChoice(FieldId::Model);
        // The axes come from the user's orbit chart settings, perigee on x and apogee on y when
        // unset.
        const OrbitChartChoice& orbit = m_session.settings().orbitCharts;
        request.x = orbit.x.value_or(OrbitParameter::Perigee);
        request.y = orbit.y.value_or(OrbitParameter::Apogee);
        chartSectionPage(records, work, request, {false, false}, context, pictures);
    }

    // The date statistics of the launches under `title`, with the page end.
    void dateStatistics(const LaunchTable& launches, const fs::path& work, const std::string& title,
                        const ReportContext& context)
    {
        dateStatisticsPage(launches, work, title, {false, true}, context);
    }

    void startPage(const fs::path& page)
    {
        // Old pictures of this page go before the counter is reset, so numbered leftovers of a
        // larger earlier run do not stay behind.
        removePagePictures(page, m_context.folders.chart);
        // Each page numbers its pictures from 0, so a new run overwrites the last one's.
        m_charts.run.fileCounter = 0;
    }

    // False when the family goes to the collective page.
    bool familyPage(const std::string& family)
    {
        // Read from the full table, not the selection, so a family page covers the family's whole
        // history.
        const LaunchTable records = familyRecords(m_session.fullTable(), family);
        // A family without records, e.g. one whose SATCATs all start with "A", gets no page and
        // does not join the collective page either.
        if (records.empty())
            return true;
        // Secondary payloads do not count: a family with 2 launches and a minimum of 3 returns
        // false and joins the collective page.
        if (launchCount(records) < m_settings.minimum)
            return false;
        const fs::path page = m_htmlFolder / familyPageName(family, m_extension);
        // A refusal returns true so the family is not put on the collective page; m_stopped then
        // ends the caller's loop.
        if (!proceed(page))
            return true;
        startPage(page);
        const ReportContext context = pageContext(familyPageTitle(family), family);
        PagePictures pictures(m_pictures, page);
        const PageWorkFile work(page);
        groupedTable(records, work.path(), context);
        // The grouped tables and payload charts use every record, payloads included; the summaries
        // further down use only the launches.
        if (trimmed(family) == kSpaceShuttle || m_settings.has(FamilyChart::PayloadsSubmodel))
            chartSection(records, work.path(), ChartSection::PayloadsOverFields, context, pictures);
        chartSection(records, work.path(), ChartSection::PayloadsPerYear, context, pictures);
        LaunchTable launches = onlyLaunches(records);
        launchSummaries(launches, work.path(), context, pictures, page);
        if (m_settings.has(FamilyChart::OrbitXY))
            chartSection(records, work.path(), ChartSection::OrbitXY, context, pictures);
        dateStatistics(launches, work.path(), htmlEscape(trimmed(family)) + ": " + std::string(kAllLaunchesTitle),
                       context);
        // The page counts as written only after the work file has been spliced in.
        splicePage(page, work.path());
        addPage(page);
        return true;
    }

    // The summaries of a family's launches that the dialog chose; leaves them in date order.
    void launchSummaries(LaunchTable& launches, const fs::path& work, const ReportContext& context,
                         PagePictures& pictures, const fs::path& page)
    {
        const SummaryChoice models = pageChoice(FieldId::Model);
        const FieldPageOptions appended{context.includeSuccessStats, false, false};
        if (m_settings.has(FamilyChart::Submodel))
            fieldSummaryPage(launches, work, models, appended, context, &pictures);
        if (m_settings.has(FamilyChart::SubmodelYears))
            yearFieldPage(launches, work, models, appended, context, &pictures);
        // The model summaries run on the records in their given order; the date pages after them
        // need date order, and the sorted list stays sorted for the caller's date statistics.
        keySort(launches, FieldId::Date, true);
        const DatePageOptions dates{context.includeSuccessStats, false, false};
        if (m_settings.has(FamilyChart::SuccessYear))
            yearSummaryPage(launches, work, dates, context, dateChartsOf(page));
        if (m_settings.has(FamilyChart::YearStats)) {
            // Year bars using the context's averaging and empty-year choices, saved as a picture
            // section of its own.
            DateChartRequest bars{DateChart::Year, 1, context.titles.averageYears, context.titles.includeEmptyYears, 0};
            pictureSection(DatePicture{launches, bars}, work, kYearBarsAlt, context, pictures);
        }
        if (m_settings.has(FamilyChart::Summarized))
            chartSection(launches, work, ChartSection::SummarizedSuccess, context, pictures);
    }

    void collectivePage(const std::vector<std::string>& families, const std::vector<std::size_t>& small)
    {
        // One collective page per run, named by kCollectivePageName with the index's extension.
        const fs::path page = m_htmlFolder / (std::string(kCollectivePageName) + m_extension);
        if (!proceed(page))
            return;
        LaunchTable records;
        // The small families' records are joined in list order and then normalised together as one
        // selection.
        for (std::size_t i : small) {
            const LaunchTable family = familyRecords(m_session.fullTable(), families[i]);
            records.insert(records.end(), family.begin(), family.end());
        }
        normaliseSelection(records);
        startPage(page);
        // No prefix here, so the collective page shows the dialog's titles unchanged.
        const ReportContext context = pageContext(collectivePageTitle(m_settings), {});
        PagePictures pictures(m_pictures, page);
        const PageWorkFile work(page);
        const SummaryChoice models = pageChoice(FieldId::Model);
        groupedTable(records, work.path(), context);
        LaunchTable launches = onlyLaunches(records);
        const DatePageOptions dates{context.includeSuccessStats, false, false};
        // Unlike a family page, the year summary is always written here; the model summaries still
        // follow the dialog's choices.
        yearSummaryPage(launches, work.path(), dates, context, dateChartsOf(page));
        const FieldPageOptions appended{context.includeSuccessStats, false, false};
        if (m_settings.has(FamilyChart::Submodel))
            fieldSummaryPage(launches, work.path(), models, appended, context, &pictures);
        if (m_settings.has(FamilyChart::SubmodelYears))
            yearFieldPage(launches, work.path(), models, appended, context, &pictures);
        keySort(launches, FieldId::Date, true);
        dateStatistics(launches, work.path(), std::string(kAllLaunchesTitle), context);
        splicePage(page, work.path());
        addPage(page);
    }

    void overviewPage(const LaunchTable& saved, FieldId field, std::string_view name, std::string_view title)
    {
        const fs::path page = m_htmlFolder / (std::string(name) + m_extension);
        if (!proceed(page))
            return;
        startPage(page);
        const ReportContext context = pageContext(std::string(title), {});
        PagePictures pictures(m_pictures, page);
        const PageWorkFile work(page);
        const SummaryChoice choice = pageChoice(field);
        // The overviews draw on the selection saved at the start, without secondary payloads.
        LaunchTable launches = onlyLaunches(saved);
        yearSummaryPage(launches, work.path(), {context.includeSuccessStats, true, false}, context, dateChartsOf(page));
        const FieldPageOptions appended{context.includeSuccessStats, false, false};
        // The summary by field and the summary by year and field are always written on an
        // overview, whatever the dialog chose.
        fieldSummaryPage(launches, work.path(), choice, appended, context, &pictures);
        yearFieldPage(launches, work.path(), choice, appended, context, &pictures);
        keySort(launches, FieldId::Date, true);
        dateStatistics(launches, work.path(), std::string(kAllLaunchesTitle), context);
        splicePage(page, work.path());
        addPage(page);
    }

    Session& m_session;
    const FamilyPagesOptions& m_options;
    const FamilyStatsSettings& m_settings;
    ChartCommandRun m_charts;
    SessionPictures m_pictures;
    DateChartHook m_dateCharts;
    ReportContext m_context;
    fs::path m_htmlFolder;
    fs::path m_indexFile;
    std::string m_extension;
    std::vector<fs::path> m_written;
    bool m_stopped = false;
};

} // namespace

std::vector<std::string> familyList(const LaunchTable& table)
{
    CaseInsensitiveNameList names;
    // Names are trimmed before they are added, so "Atlas" and "Atlas " make one entry.
    for (const LaunchRecord& r : table)
        names.add(trimmed(r.family.view()));
    return names.sorted();
}

fs::path familyIndexFile(const FamilyStatsSettings& settings, const fs::path& htmlFolder)
{
    const fs::path index(settings.indexFile);
    // A name with any folder part, relative ones such as "site/index.html" too, is used as it
    // stands; only a bare name is put into the HTML folder.
    return index.has_parent_path() ? index : htmlFolder / index;
}

CommandResult launcherFamilyPages(Session& session, const FamilyPagesOptions& options, OutputServices& services)
{
    // The site object lives only for this call; only the returned result outlasts it.
    return FamilySite(session, options, services).run();
}

} // namespace skyledger
