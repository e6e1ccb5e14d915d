/*
 * Serves report pages their pictures through the command's shared ChartRun. A page asks saving()
 * and may call startSaving() to turn on the run's save-only flag, then calls save() per picture.
 * save() builds a ChartJob titled by titleOf, names the file from the run's numbering and the
 * chart folder, and hands the request to draw. draw dispatches over the PictureRequest variant to
 * the matching chart builder. The run, sinks and messages are referenced, not owned, so the
 * save-only flag is shared with every other holder of the run.
 */
#include "session/reportpictures.h"

#include "chart/datecharts.h"
#include "chart/fieldcharts.h"
#include "chart/orbitcharts.h"
#include "chart/successcharts.h"
#include "selection/dateselection.h"
#include "report/fieldsummarypages.h"

namespace skyledger {

namespace {

// Merges the lambdas below into one visitor whose operator() overloads pick the variant
// alternative.
template <typename... F> struct Overloaded : F... {
    using F::operator()...;
};
// Deduction guide that lets `Overloaded{...}` deduce its lambda types from the braces.
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

// The titles-dialog field each picture takes its title from.
std::string titleOf(const PictureRequest& request, const ReportTitles& titles)
{
    return std::visit(Overloaded{
                          [&](const DatePicture&) { return titles.dateTitle; },
                          [&](const FieldPicture&) { return titles.fieldTitle; },
                          [&](const FieldDatePicture&) { return titles.fieldDateTitle; },
                          [&](const PayloadsPerFieldPicture&) { return titles.payloadsFieldTitle; },
                          [&](const TwoDimensionalPicture&) { return titles.fieldTitle; },
                          [&](const SuccessPicture& p) {
                              // Summarized success takes the success title; the trend and
                              // days-between-launches kinds both take the trend title.
                              return p.kind == SuccessPictureKind::Summarized ? titles.successTitle : titles.trendTitle;
                          },
                          [&](const OrbitClassesPicture&) { return titles.fieldTitle; },
                          [&](const OrbitXYPicture&) { return titles.fieldTitle; },
                      },
                      request);
}

} // namespace

SessionPictures::SessionPictures(ChartRun& run, ChartSink& sink, MessageSink& messages, bool mayStartSaving)
    : m_run(run), m_sink(sink), m_messages(messages), m_mayStartSaving(mayStartSaving)
{
}

bool SessionPictures::saving() const
{
    return m_run.chartsToFile;
}

void SessionPictures::startSaving()
{
    // Without permission the call does nothing and the run's mode stays as it was.
    if (m_mayStartSaving)
        m_run.chartsToFile = true;
}

std::optional<fs::path> SessionPictures::draw(ChartJob& job, const PictureRequest& request, const fs::path& file,
                                              const ReportContext& context)
{
    return std::visit(
        Overloaded{
            [&](const DatePicture& p) { return drawDateChart(job, p.records, file, p.request); },
            [&](const FieldPicture& p) { return chartByField(job, p.records, file, p.choice, p.pie, p.withSuccesses); },
            [&](const FieldDatePicture& p) {
                return chartByFieldAndDate(job, p.records, file, p.choice, p.kind, mergeRuleOf(context));
            },
            [&](const PayloadsPerFieldPicture& p) {
                // The count is cast to signed before subtracting, so empty rows give -1 rather
                // than a wrapped unsigned value; e.g. 5 rows give 4.
                return chartPayloadsPerField(job, p.rows, file, static_cast<long>(p.rows.size()) - 1, p.field);
            },
            [&](const TwoDimensionalPicture& p) { return chartTwoDimensional(job, p.table, file, p.line); },
            [&](const SuccessPicture& p) -> std::optional<fs::path> {
                switch (p.kind) {
                case SuccessPictureKind::Summarized: return chartSummarizedSuccess(job, p.records, file);
                case SuccessPictureKind::Trend: return chartTrend(job, p.records, file);
                case SuccessPictureKind::DaysBetweenLaunches: {
                    // One entry per launch, on a copy: the page's records stay as they are.
                    LaunchTable launches = p.records.empty() ? LaunchTable{} : excludeSecondaryPayloads(p.records);
                    return chartDaysBetweenLaunches(job, launches, file);
                }
                }
                // Reached only for a kind outside the three cases.
                return std::nullopt;
            },
            [&](const OrbitClassesPicture& p) { return chartOrbitClasses(job, p.classes, file); },
            [&](const OrbitXYPicture& p) {
                // The series title is always the context's table title here, unlike the command,
                // which takes an option.
                const OrbitXYTexts texts{context.titles.tableTitle, std::string(orbitParameterUnit(p.x)),
                                         std::string(orbitParameterUnit(p.y))};
                return chartOrbitXY(job, orbitPoints(p.records, p.x, p.y), texts, file);
            },
        },
        request);
}

std::optional<fs::path> SessionPictures::save(const PictureRequest& request, const fs::path& pageFile,
                                              const ReportContext& context)
{
    // Outside save-only mode nothing is drawn and no file name is taken from the run.
    if (!m_run.chartsToFile)
        return std::nullopt;
    try {
        ChartJob job{m_run, m_sink, context.language, titleOf(request, context.titles)};
        return draw(job, request, nextChartFileName(m_run, pageFile, context.folders.chart), context);
    } catch (const Error& e) {
        // The page goes on without the picture, and links none.
        m_messages.error(e.what());
        return std::nullopt;
    }
}

} // namespace skyledger
