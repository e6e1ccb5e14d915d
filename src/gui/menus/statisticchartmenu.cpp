/*
 * Wires the statistic chart commands of the host to handlers. Each handler asks for its options
 * and titles through dialogs, then runs one chart function of the session through the host. The
 * order is always the same: the handler's own dialogs, then confirmTitles with the chart's title
 * bit, then collectReportSettings, then m_host.run with the chart call. Cancelling any dialog
 * returns before anything is written. The orbit-class chart first runs a check through the host,
 * and a failing check stops it before the titles dialog opens.
 */
#include "menus/statisticchartmenu.h"

#include "dialogs/comparechartsdialog.h"
#include "dialogs/orbitclassesdialog.h"
#include "dialogs/orbitxydialog.h"
#include "menus/outputdialogs.h"
#include "session/orbitchartcommands.h"
#include "session/successchartcommands.h"

#include <QAction>

#include <optional>

namespace skyledger {

namespace {

// The bits of the titles dialog's fields.
constexpr int kDateTitleBit = 2;
constexpr int kFieldTitleBit = 4;
constexpr int kSuccessTitleBit = 16;
constexpr int kTrendTitleBit = 64;

} // namespace

StatisticChartMenu::StatisticChartMenu(CommandHost& host) : m_host(host)
{
    // The success and trend charts share one handler. Each lambda supplies the title bit and the
    // session function to run.
    connect(host.command("SummarizedSuccessChart"), &QAction::triggered, this,
            [this] { successChart(kSuccessTitleBit, summarizedSuccessChart); });
    connect(host.command("TrendChart"), &QAction::triggered, this,
            [this] { successChart(kTrendTitleBit, trendChart); });
    connect(host.command("DaysbetweenLaunchesChart"), &QAction::triggered, this,
            &StatisticChartMenu::daysBetweenLaunches);
    // Both comparisons use one handler. The flag picks the success comparison over the plain
    // two-series comparison.
    connect(host.command("CompareTwoSeriesChart"), &QAction::triggered, this, [this] { compare(false); });
    connect(host.command("CompareSuccessoftwoSeriesChart"), &QAction::triggered, this, [this] { compare(true); });
    connect(host.command("byOrbitalParametersChart"), &QAction::triggered, this, &StatisticChartMenu::orbitClasses);
    connect(host.command("OrbitXYChart"), &QAction::triggered, this, &StatisticChartMenu::orbitXY);
}

void StatisticChartMenu::orbitClasses()
{
    // This is the host's shared orbit classes dialog, the same object the orbit-class HTML page in
    // the statistics menu uses.
    OrbitClassesDialog* dialog = m_host.dialogs().orbitClasses;
    if (dialog->exec() != QDialog::Accepted)
        return;
    OrbitClassChartOptions options = dialog->options();
    Session& session = m_host.session();
    // m_host.run reports whether the check completed. A false result ends the command before the
    // titles dialog is shown.
    if (!m_host.run([&] { checkEnoughForClasses(session.currentSelection(), options.classCount); }))
        return;
    if (!confirmTitles(m_host, kFieldTitleBit))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { orbitClassChart(session, options, m_host.services()); });
}

void StatisticChartMenu::orbitXY()
{
    std::optional<OrbitXYChartOptions> options;
    {
        // The dialog lives in its own block, so it is destroyed once its options are copied out
        // and before the titles dialog opens.
        OrbitXYDialog dialog(m_host.session().folders(), m_host.window());
        if (dialog.exec() != QDialog::Accepted)
            return;
        options = dialog.options();
    }
    if (!options || !confirmTitles(m_host, kFieldTitleBit))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { orbitXYChart(m_host.session(), *options, m_host.services()); });
}

void StatisticChartMenu::successChart(int titleBit,
                                      CommandResult (*command)(Session&, const SuccessChartOptions&, OutputServices&))
{
    if (!confirmTitles(m_host, titleBit))
        return;
    m_host.collectReportSettings();
    // The chart gets default-constructed options. Only the title bit and the function differ
    // between the two commands that use this handler.
    m_host.run([&] { command(m_host.session(), {}, m_host.services()); });
}

void StatisticChartMenu::daysBetweenLaunches()
{
    if (!confirmTitles(m_host, kTrendTitleBit))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { daysBetweenLaunchesChart(m_host.session(), {}, m_host.services()); });
    // One entry per launch in date order is now the current selection.
    m_host.showSelection();
}

void StatisticChartMenu::compare(bool success)
{
    Session& session = m_host.session();
    // Without a stored selection there is nothing to compare, and the command ends without any
    // message.
    if (session.storedSelection().empty())
        return;
    // The output selection is made before any dialog, so it has already happened even if a later
    // dialog is cancelled.
    session.outputSelection();
    if (!confirmTitles(m_host, kDateTitleBit))
        return;
    CompareChartOptions options;
    {
        CompareChartsDialog dialog(session.folders(), m_host.window());
        if (dialog.exec() != QDialog::Accepted)
            return;
        options.choice = dialog.choice();
    }
    m_host.collectReportSettings();
    // The captured flag chooses between the two session functions inside one guarded run.
    m_host.run([&] {
        if (success)
            compareSuccessChart(session, options, m_host.services());
        else
            compareTwoSeriesChart(session, options, m_host.services());
    });
}

} // namespace skyledger
