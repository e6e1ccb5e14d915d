/*
 * Draws the two orbit charts of the current selection. Each command opens a chart run for the
 * session, resolves the output file, records its step kind, gathers the data from the output
 * selection and draws into a job titled from the options or the field-summary title.
 */
#include "session/orbitchartcommands.h"

#include "chart/orbitcharts.h"

namespace skyledger {

CommandResult orbitClassChart(Session& session, const OrbitClassChartOptions& options, OutputServices& services)
{
    // Checked before the chart run starts, so too few records fail with nothing drawn and no step
    // kind recorded.
    checkEnoughForClasses(session.currentSelection(), options.classCount);
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    session.steps().setLastStepKind(StepKind::Nothing);
    // The minimum and maximum are passed through as given; the header treats them as bounds only
    // when minimum < maximum.
    const OrbitClasses classes = orbitClassCount(session.outputSelection(), options.classCount, options.parameter,
                                                 options.minimum, options.maximum);
    ChartJob job = charts.job(options.title.value_or(session.settings().titles.fieldTitle));
    return pictureResult(chartOrbitClasses(job, classes, file));
}

CommandResult orbitXYChart(Session& session, const OrbitXYChartOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    const fs::path file = startChartTarget(charts, session, options.target);
    session.steps().setLastStepKind(StepKind::OrbitXY);
    const RunSettings& settings = session.settings();
    // The series title falls back to the table title; the axis units come from the two chosen
    // parameters.
    const OrbitXYTexts texts{options.seriesTitle.value_or(settings.titles.tableTitle),
                             std::string(orbitParameterUnit(options.x)), std::string(orbitParameterUnit(options.y))};
    const std::vector<OrbitPoint> points = orbitPoints(session.outputSelection(), options.x, options.y);
    ChartJob job = charts.job(options.title.value_or(settings.titles.fieldTitle));
    return pictureResult(chartOrbitXY(job, points, texts, file));
}

} // namespace skyledger
