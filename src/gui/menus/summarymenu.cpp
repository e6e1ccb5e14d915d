/*
 * Connects the date summary commands of the host in three groups: HTML pages, CSV files and
 * charts. Each group is a table of command names and DateChart values, and its lambdas pass the
 * value to one shared handler. The HTML handler adds a time-zone question only for the day-in-week
 * page. The CSV handler adds a yes/no question only for the yearly file. The chart handler offers
 * pie charts only for values other than Year and PayloadsByYear. createGmtDifferenceDialog builds
 * the time-zone question from the core's preset choices and is declared in the header for use
 * outside this class.
 */
#include "menus/summarymenu.h"

#include "guihelpers.h"
#include "dialogs/charttypedialog.h"
#include "menus/outputdialogs.h"
#include "render/qtext.h"
#include "session/chartcommands.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

namespace skyledger {

namespace {

// The list is built once, on the first call. It keeps the translations active at that moment, so a
// later language change does not alter it.
const QStringList& threeKinds()
{
    static const QStringList kinds = {QObject::tr("Area chart"), QObject::tr("Bar chart"), QObject::tr("Line chart")};
    return kinds;
}

const QStringList& fourKinds()
{
    // The four-kind list is the three kinds followed by the pie chart, so its first three entries
    // match the shorter list in the same order.
    static const QStringList kinds = threeKinds() + QStringList{QObject::tr("Pie chart")};
    return kinds;
}

} // namespace

SummaryMenu::SummaryMenu(CommandHost& host) : m_host(host)
{
    const std::pair<const char*, DateChart> pages[] = {
        {"SummarybyYearinHTML", DateChart::Year},           {"SummarybyMonthinHTML", DateChart::Month},
        {"SummarybyDayinHTML", DateChart::DayInMonth},      {"SummarybyDayinYearinHTML", DateChart::DayInYear},
        {"SummarybyDayinWeekinHTML", DateChart::DayInWeek}, {"SummarybyPayloadLaunchesYear", DateChart::PayloadsByYear},
    };
    for (const auto& [name, page] : pages)
        connect(host.command(name), &QAction::triggered, this, [this, page = page] { dateSummaryHtml(page); });

    const std::pair<const char*, DateChart> csvs[] = {
        {"SummarybyYearCSV", DateChart::Year},
        {"SummarybyMonthCSV", DateChart::Month},
        {"SummarybyDayCSV", DateChart::DayInMonth},
        {"SummraybyDayinYearCSV", DateChart::DayInYear},
    };
    for (const auto& [name, period] : csvs)
        connect(host.command(name), &QAction::triggered, this, [this, period = period] { dateSummaryCsv(period); });

    const std::pair<const char*, DateChart> charts[] = {
        {"SummarybyDate2Chart", DateChart::Year},       {"SummarybyMonth1", DateChart::Month},
        {"SummarybyDay1", DateChart::DayInMonth},       {"SummarybyDayinYear2", DateChart::DayInYear},
        {"PayloadsbyYear1", DateChart::PayloadsByYear},
    };
    for (const auto& [name, chart] : charts)
        connect(host.command(name), &QAction::triggered, this, [this, chart = chart] { dateChart(chart); });
}

std::unique_ptr<QInputDialog> createGmtDifferenceDialog(QWidget* parent)
{
    QStringList choices;
    // Each preset name from the core is converted from the code page to become one combo entry.
    for (const auto& choice : gmtDifferenceChoices())
        choices << fromCp(choice.name);
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(QObject::tr("Difference Local Time to GMT"));
    dialog->setLabelText(
        QObject::tr("Difference to GMT in Hours (- for earlier)") + QStringLiteral("\n\n") +
        QObject::tr("For Countries west Greenwhich (USA, French-Guyana) the Difference is positive, "
                    "for Countries east GMT (Russia, India, China, Japan) the difference is negative"));
    dialog->setComboBoxItems(choices);
    // The combo is editable, so a value that is not among the presets can be typed. The core then
    // parses whatever text results.
    dialog->setComboBoxEditable(true);
    // The long explanation wraps instead of making the dialog as wide as its one line.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        label->setWordWrap(true);
        // Each label is at least 50 average characters wide, so the wrapped explanation stays
        // readable.
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 50);
    }
    dialog->adjustSize();
    return dialog;
}

std::optional<double> SummaryMenu::askGmtDifference()
{
    const auto dialog = createGmtDifferenceDialog(m_host.window());
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    // The chosen or typed text goes to the core's parser in the code page.
    return gmtDifferenceFromText(toCp(dialog->textValue()));
}

void SummaryMenu::dateSummaryHtml(DateChart page)
{
    const auto file = chooseHtmlFile(m_host);
    if (!file)
        return;
    // The output selection is made before the titles dialog, so it has already happened even when
    // the time-zone question is cancelled.
    m_host.session().outputSelection();
    if (!confirmTitles(m_host, 2))
        return;
    DateSummaryOptions options;
    options.file = *file;
    options.page = page;
    // Only the day-in-week page needs the time-zone offset. Every other page keeps the default
    // hoursToGmt.
    if (page == DateChart::DayInWeek) {
        const auto gmt = askGmtDifference();
        if (!gmt)
            return;
        options.hoursToGmt = *gmt;
    }
    m_host.collectReportSettings();
    m_host.run([&] { dateSummaryInHtml(m_host.session(), options, m_host.services()); });
}

void SummaryMenu::dateSummaryCsv(DateChart period)
{
    DateSummaryCsvOptions options;
    options.period = period;
    // Only the yearly CSV asks about the cumulated success column. The other periods keep the
    // default of options.cumulated.
    if (period == DateChart::Year)
        options.cumulated = QMessageBox::question(m_host.window(), programTitle(),
                                                  tr("Do you want include a Summary of Success over the Years Column?"),
                                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    const auto file = chooseCsvFile(m_host);
    if (!file)
        return;
    options.file = *file;
    m_host.collectReportSettings();
    m_host.run([&] { dateSummaryInCsv(m_host.session(), options, m_host.services()); });
}

void SummaryMenu::dateChart(DateChart chart)
{
    // Of the connected charts, month, day-in-month and day-in-year get the four-kind list with the
    // pie chart. Year and payloads by year get three kinds.
    const bool pie = chart != DateChart::Year && chart != DateChart::PayloadsByYear;
    const auto kind = m_host.dialogs().chartType->chooseKind(pie ? fourKinds() : threeKinds());
    if (!kind)
        return;
    m_host.session().outputSelection();
    if (!confirmTitles(m_host, 2))
        return;
    m_host.collectReportSettings();
    DateChartOptions options;
    options.chart = chart;
    options.kind = *kind;
    // The name is qualified with the namespace because an unqualified dateChart would find this
    // member function instead.
    m_host.run([&] { skyledger::dateChart(m_host.session(), options, m_host.services()); });
}

} // namespace skyledger
