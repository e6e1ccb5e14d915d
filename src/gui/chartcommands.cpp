// The main window's summaries by date (HTML and CSV) and the date charts.
#include "chart/datecharts.h"
#include "dialogs/chartsettingsdialog.h"
#include "dialogs/charttypedialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/titlesdialog.h"
#include "guihelpers.h"
#include "qtext.h"
#include "render/qtchartsink.h"
#include "render/chartwindow.h"
#include "report/datesummarypages.h"
#include "report/summarycsv.h"
#include "session/charthooks.h"
#include "settingsfile.h"
#include "mainwindow.h"

#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>

namespace skyledger {

namespace {

// The chart kinds offered for every date chart. The list is a function-local static, so it is
// built once, on the first call, and its tr texts are translated at that moment; later language
// changes do not reach it.
const QStringList& threeKinds()
{
    static const QStringList kinds = {QObject::tr("Area chart"), QObject::tr("Bar chart"), QObject::tr("Line chart")};
    return kinds;
}

// The three common kinds followed by the pie chart. The first three entries match threeKinds in
// the same order, so the two lists differ only by the added last entry.
const QStringList& fourKinds()
{
    static const QStringList kinds = threeKinds() + QStringList{QObject::tr("Pie chart")};
    return kinds;
}

} // namespace

// The sink is built on m_chartWindow, so the window has to exist first. Every date summary and
// chart command below draws through *m_chartSink, so this has to run before any of them is
// triggered.
void MainWindow::createChartWindows()
{
    m_chartWindow = new ChartWindow(settingsFilePath(), this);
    m_chartSink = std::make_unique<QtChartSink>(m_chartWindow);
    m_chartSelect = new ChartTypeDialog(this);
    m_chartColors = new ChartSettingsDialog(this);
}

// Fills three menus from three tables. Each row holds a caption, the action's object name for
// addCommand and the DateChart value that the handler receives. The value is copied into a local
// before the lambda captures it, so each action keeps its own value instead of a reference to the
// loop variable.
void MainWindow::buildSummaryMenus()
{
    QMenu* html = menuBar()->addMenu(tr("&Summary in HTML"));
    const struct {
        QString caption;
        const char* name;
        QKeySequence shortcut;
        DateChart page;
    } pages[] = {
        {tr("Summary by &Year ..."), "SummarybyYearinHTML", QKeySequence(tr("Ctrl+Y")), DateChart::Year},
        {tr("Summary by &Month ..."), "SummarybyMonthinHTML", QKeySequence(tr("Ctrl+M")), DateChart::Month},
        {tr("Summary by &Day ..."), "SummarybyDayinHTML", QKeySequence(), DateChart::DayInMonth},
        {tr("Summary by Day &in Year ..."), "SummarybyDayinYearinHTML", QKeySequence(), DateChart::DayInYear},
        {tr("Summary by Day in Week"), "SummarybyDayinWeekinHTML", QKeySequence(tr("Ctrl+W")), DateChart::DayInWeek},
        {tr("Summary by Payload/Launches/Year"), "SummarybyPayloadLaunchesYear", QKeySequence(),
         DateChart::PayloadsByYear},
    };
    // For example, Ctrl+Y triggers onDateSummaryHtml(DateChart::Year). Rows with an empty
    // QKeySequence get no shortcut.
    for (const auto& p : pages) {
        const DateChart page = p.page;
        connect(addCommand(this, html, p.caption, QString::fromLatin1(p.name), p.shortcut), &QAction::triggered, this,
                [this, page] { onDateSummaryHtml(page); });
    }

    // The CSV menu has no day-in-week or payloads entry, so onDateSummaryCsv only receives Year,
    // Month, DayInMonth and DayInYear from here.
    QMenu* csv = menuBar()->addMenu(tr("Summary in CSV"));
    const struct {
        QString caption;
        const char* name;
        DateChart period;
    } csvs[] = {
        {tr("&Summary by Year ..."), "SummarybyYearCSV", DateChart::Year},
        {tr("Summary by Month"), "SummarybyMonthCSV", DateChart::Month},
        {tr("Summary by Day"), "SummarybyDayCSV", DateChart::DayInMonth},
        {tr("Summray by Day in Year ..."), "SummraybyDayinYearCSV", DateChart::DayInYear},
    };
    for (const auto& c : csvs) {
        const DateChart period = c.period;
        connect(addCommand(this, csv, c.caption, QString::fromLatin1(c.name)), &QAction::triggered, this,
                [this, period] { onDateSummaryCsv(period); });
    }

    // No day-in-week row, although onDateChart handles DateChart::DayInWeek.
    QMenu* charts = menuBar()->addMenu(tr("&Charts"));
    const struct {
        QString caption;
        const char* name;
        DateChart chart;
    } items[] = {
        {tr("Summary by &Year"), "SummarybyDate2Chart", DateChart::Year},
        {tr("Summary by &Month ..."), "SummarybyMonth1", DateChart::Month},
        {tr("Summary by Day in Month ..."), "SummarybyDay1", DateChart::DayInMonth},
        {tr("Summary by Day in Year ..."), "SummarybyDayinYear2", DateChart::DayInYear},
        {tr("Payloads by Year"), "PayloadsbyYear1", DateChart::PayloadsByYear},
    };
    for (const auto& item : items) {
        const DateChart chart = item.chart;
        connect(addCommand(this, charts, item.caption, QString::fromLatin1(item.name)), &QAction::triggered, this,
                [this, chart] { onDateChart(chart); });
    }
}

// Lists the named offsets from gmtDifferenceChoices in an editable combo box, so the user can pick
// one or type their own. The accepted text goes back through toCp and is parsed by
// gmtDifferenceFromText. Cancelling returns nullopt.
std::optional<double> MainWindow::askGmtDifference()
{
    QStringList choices;
    for (const auto& choice : gmtDifferenceChoices())
        choices << fromCp(choice.name);
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Difference Local Time to GMT"));
    dialog.setLabelText(tr("Difference to GMT in Hours (- for earlier)") + QStringLiteral("\n\n") +
                        tr("For Countries west Greenwhich (USA, French-Guyana) the Difference is positive, for "
                           "Countries east GMT (Russia, India, China, Japan) the difference is negative"));
    dialog.setComboBoxItems(choices);
    dialog.setComboBoxEditable(true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return gmtDifferenceFromText(toCp(dialog.textValue()));
}

// Each step can end the command before anything is written: choosing the file, confirming the
// titles, and, for the day-in-week page only, asking for the GMT offset. Inside runOutput the
// context and the selection are read again, so the titles confirmed just before are the ones used.
void MainWindow::onDateSummaryHtml(DateChart page)
{
    const auto file = chooseHtmlFile();
    if (!file)
        return;
    // The returned table is discarded. The call is made before the titles dialog, and the
    // selection is fetched again inside runOutput.
    m_session.outputSelection();
    if (!confirmTitles(2))
        return;
    // Stays 0 for every page except day in week. The other period pages still receive it.
    double hours = 0;
    if (page == DateChart::DayInWeek) {
        const auto gmt = askGmtDifference();
        if (!gmt)
            return;
        hours = *gmt;
    }
    runOutput([&] {
        const ReportContext context = reportContext();
        const DatePageOptions options = datePageOptionsOf(context);
        MessageBoxSink messages(this);
        const DateChartHook hook = makeDateChartHook(*m_chartSink, messages);
        LaunchTable records = m_session.outputSelection();
        // Only the Year and PayloadsByYear pages fill clip. Every other page leaves it empty, and
        // finishOutput then receives nullopt.
        std::optional<std::string> clip;
        switch (page) {
        case DateChart::Year: clip = yearSummaryPage(records, *file, options, context, hook); break;
        case DateChart::PayloadsByYear: clip = payloadsPerYearPage(records, *file, options, context, hook); break;
        case DateChart::Month:
            periodSummaryPage(records, *file, options, DatePeriod::Month, context, hook, hours);
            break;
        case DateChart::DayInMonth:
            periodSummaryPage(records, *file, options, DatePeriod::DayInMonth, context, hook, hours);
            break;
        case DateChart::DayInYear:
            periodSummaryPage(records, *file, options, DatePeriod::DayInYear, context, hook, hours);
            break;
        case DateChart::DayInWeek:
            periodSummaryPage(records, *file, options, DatePeriod::DayInWeek, context, hook, hours);
            break;
        }
        finishOutput(*file, clip);
    });
}

void MainWindow::onDateSummaryCsv(DateChart period)
{
    // The cumulated-success column is only offered for Year. The question comes before the file
    // choice, so cancelling the file dialog throws the answer away.
    bool cumulated = false;
    if (period == DateChart::Year)
        cumulated = QMessageBox::question(this, QApplication::applicationDisplayName(),
                                          tr("Do you want include a Summary of Success over the Years Column?"),
                                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    const auto file = chooseCsvFile();
    if (!file)
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        LaunchTable records = m_session.outputSelection();
        // finishOutput receives the path returned by the writer, not the chosen *file.
        fs::path written;
        switch (period) {
        case DateChart::Year: written = yearSummaryCsvFile(records, *file, cumulated, context); break;
        case DateChart::Month: written = periodSummaryCsvFile(records, *file, DatePeriod::Month, context); break;
        case DateChart::DayInMonth:
            written = periodSummaryCsvFile(records, *file, DatePeriod::DayInMonth, context);
            break;
        // Reached by DayInYear, the only other entry the CSV menu offers.
        default: written = periodSummaryCsvFile(records, *file, DatePeriod::DayInYear, context); break;
        }
        finishOutput(written, std::nullopt);
    });
}

void MainWindow::onDateChart(DateChart chart)
{
    // Pie charts are offered for the month and day charts only. For example, DayInWeek gets four
    // kinds, while Year and PayloadsByYear get three.
    const bool pie = chart != DateChart::Year && chart != DateChart::PayloadsByYear;
    const auto kind = m_chartSelect->chooseKind(pie ? fourKinds() : threeKinds());
    if (!kind)
        return;
    ChartRun& run = currentChartRun();
    const ReportContext context = reportContext();
    // The chart file is worked out here, before the titles are confirmed, from the chart folder.
    // The run reference stays in use inside the runOutput lambda.
    const fs::path file = prepareChartCommand(run, {}, context.folders.chart);
    m_session.outputSelection();
    if (!confirmTitles(2))
        return;
    runOutput([&] {
        // A second reportContext so the job uses the titles just confirmed by confirmTitles.
        const ReportContext titled = reportContext();
        ChartJob job{run, *m_chartSink, titled.language, titled.titles.dateTitle};
        LaunchTable records = m_session.outputSelection();
        switch (chart) {
        case DateChart::Year:
            chartByYear(job, records, file, *kind, titled.titles.averageYears, titled.titles.includeEmptyYears);
            break;
        case DateChart::PayloadsByYear: chartPayloadsByYear(job, records, file, *kind); break;
        case DateChart::Month: chartByMonth(job, records, file, *kind); break;
        case DateChart::DayInMonth: chartByDayInMonth(job, records, file, *kind); break;
        case DateChart::DayInYear: chartByDayInYear(job, records, file, *kind); break;
        // The day-in-week chart gets a fixed 0 here, whereas the HTML page passes the hours the
        // user entered.
        case DateChart::DayInWeek: chartByDayInWeek(job, records, file, *kind, 0); break;
        }
    });
}

} // namespace skyledger
