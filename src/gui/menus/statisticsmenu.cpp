/*
 * Connects seven report commands of the host to handlers. Each handler collects a file, titles, a
 * summary field or a count through dialogs, then writes one HTML report through the host's guarded
 * run. The handlers differ in the order of their dialogs. Each stops at the first cancelled or
 * refused dialog and calls collectReportSettings just before the run. askField wraps the host's
 * shared summary field dialog: it restores the dialog's caption and turns an unusable choice into
 * the given error message. Handlers whose report changes the selection call showSelection
 * afterwards.
 */
#include "menus/statisticsmenu.h"

#include "dialogs/completeoptionsdialog.h"
#include "dialogs/orbitclassesdialog.h"
#include "dialogs/summaryfielddialog.h"
#include "menus/outputdialogs.h"
#include "render/qtext.h"
#include "session/fieldcommands.h"
#include "session/statisticscommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>

namespace skyledger {

namespace {

// The bits of the titles dialog's fields.
constexpr int kTableTitleBit = 1;
constexpr int kFieldTitleBit = 4;
constexpr int kFieldDateTitleBit = 8;
// This is all seven title bits from 1 to 64 together (1+2+4+8+16+32+64 = 127), so the complete
// report enables every title field.
constexpr int kAllTitleBits = 127;

} // namespace

StatisticsMenu::StatisticsMenu(CommandHost& host) : m_host(host)
{
    // Each command name is paired with a member slot, and the loop connects every pair. A new
    // report needs only one entry here.
    const std::pair<const char*, void (StatisticsMenu::*)()> items[] = {
        {"DateStatisticsinHTML", &StatisticsMenu::dateStatistics},
        {"CompleteinHTML", &StatisticsMenu::complete},
        {"MinMaxbyFieldDate", &StatisticsMenu::minMax},
        {"TwoDimensionalSummary", &StatisticsMenu::twoDimensional},
        {"ByOrbitalParametersinHTML", &StatisticsMenu::orbitClasses},
        {"SectionStatistiks", &StatisticsMenu::sections},
        {"TimebetweenFailures", &StatisticsMenu::failures},
    };
    for (const auto& [name, slot] : items)
        connect(host.command(name), &QAction::triggered, this, slot);
}

std::optional<SummaryChoice> StatisticsMenu::askField(const QString& caption, bool noSuccessRow, const QString& missing)
{
    SummaryFieldDialog* dialog = m_host.dialogs().summaryField;
    // The shared dialog's caption is saved so that the temporary caption set just below can be
    // undone.
    const QString before = dialog->windowTitle();
    dialog->setWindowTitle(caption);
    // The no-success row is offered only when the caller asks for it. Both field dialogs of the
    // two-dimensional summary hide it.
    dialog->setNoSuccessVisible(noSuccessRow);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // However the command ends, the dialog keeps its usual caption.
    dialog->setWindowTitle(before);
    if (!accepted)
        return std::nullopt;
    const SummaryChoice choice = dialog->choice();
    // A confirmed dialog can still hold an unusable choice. In that case `missing` is shown and
    // the caller gets nullopt, exactly as if the dialog were cancelled.
    if (!acceptsField(choice, false)) {
        m_host.showError(missing);
        return std::nullopt;
    }
    return choice;
}

void StatisticsMenu::dateStatistics()
{
    const auto file = chooseHtmlFile(m_host);
    // This report asks for the file first and the titles second. Either refusal ends the command.
    if (!file || !confirmTitles(m_host, kTableTitleBit))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { dateStatisticsInHtml(m_host.session(), {*file, std::nullopt}, m_host.services()); });
    // The selection is now in date order: the view shows it so.
    m_host.showSelection();
}

void StatisticsMenu::complete()
{
    // Titles come first here, then the file, the field, the export columns and the report
    // sections. No other report in this file uses this order.
    if (!confirmTitles(m_host, kAllTitleBits))
        return;
    const auto file = chooseHtmlFile(m_host);
    if (!file)
        return;
    const auto choice = askField(tr("Select Field for Summary"), true, tr("Please Select a Field to aggregate!"));
    if (!choice || !confirmExportChoice(m_host))
        return;
    CompleteOptionsDialog* options = m_host.dialogs().completeOptions;
    if (options->exec() != QDialog::Accepted)
        return;
    m_host.collectReportSettings();
    CompleteReportOptions report;
    report.file = *file;
    report.choice = *choice;
    report.sections = options->choice();
    // The report calls this with the name of each part as it works. The name is converted from the
    // code page before it is shown.
    report.progress = [this](const std::string& part) {
        m_host.showStatus(fromCp(part));
        // Repaints the status line; no user input is taken meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    m_host.run([&] { completeInHtml(m_host.session(), report, m_host.services()); });
    // After the complete report, the view is refilled from the session's selection.
    m_host.showSelection();
}

void StatisticsMenu::minMax()
{
    // The field is asked for before the file. An unusable field shows the core's year-field
    // message.
    const auto choice = askField(tr("Select Field for Summary"), true, fromCp(kSelectFieldMessageYearField));
    if (!choice)
        return;
    const auto file = chooseHtmlFile(m_host);
    if (!file || !confirmTitles(m_host, kFieldDateTitleBit))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { minMaxInHtml(m_host.session(), {*file, *choice}, m_host.services()); });
}

void StatisticsMenu::twoDimensional()
{
    // Both field dialogs share one message for an unusable choice.
    const QString missing = fromCp(kSelectFieldMessage);
    const auto rows = askField(tr("Select Field for Summary of Rows"), false, missing);
    if (!rows)
        return;
    const auto columns = askField(tr("Select Field for Summary of Columns"), false, missing);
    if (!columns)
        return;
    const auto file = chooseHtmlFile(m_host);
    if (!file || !confirmTitles(m_host, kFieldTitleBit))
        return;
    m_host.collectReportSettings();
    m_host.run([&] {
        // The row choice is passed whole, with its grouping. Only the field of the column choice
        // is passed.
        twoDimensionalInHtml(m_host.session(), {*file, *rows, columns->field, std::nullopt}, m_host.services());
    });
}

void StatisticsMenu::orbitClasses()
{
    const auto file = chooseHtmlFile(m_host);
    if (!file)
        return;
    OrbitClassesDialog* dialog = m_host.dialogs().orbitClasses;
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The shared dialog's chart options are copied field by field into the page options, which
    // also carry the chosen file.
    const OrbitClassChartOptions chart = dialog->options();
    OrbitClassesPageOptions options;
    options.file = *file;
    options.classCount = chart.classCount;
    options.parameter = chart.parameter;
    options.minimum = chart.minimum;
    options.maximum = chart.maximum;
    m_host.collectReportSettings();
    m_host.run([&] { orbitClassesInHtml(m_host.session(), options, m_host.services()); });
}

void StatisticsMenu::sections()
{
    const auto file = chooseHtmlFile(m_host);
    if (!file)
        return;
    bool ok = false;
    // The prompt proposes 5 sections.
    const QString text = QInputDialog::getText(m_host.window(), fromCp(kSectionsCaption), fromCp(kSectionsPrompt),
                                               QLineEdit::Normal, QStringLiteral("5"), &ok);
    // The parse overwrites ok. For example, " 7 " trims to 7 with ok true, "7a" gives ok false,
    // and the empty text of a cancelled prompt also gives ok false.
    const int count = text.trimmed().toInt(&ok);
    // Cancelled, no whole number, or none of 1 or more: nothing is written.
    if (!ok || count < 1)
        return;
    m_host.collectReportSettings();
    m_host.run([&] {
        sectionStatistics(m_host.session(), {*file, count, ChartAfterPage::AsModeStands}, m_host.services());
    });
    m_host.showSelection();
}

void StatisticsMenu::failures()
{
    const auto file = chooseHtmlFile(m_host);
    if (!file)
        return;
    m_host.collectReportSettings();
    m_host.run([&] {
        timeBetweenFailures(m_host.session(), {*file, ChartAfterPage::AsModeStands}, m_host.services());
    });
    m_host.showSelection();
}

} // namespace skyledger
