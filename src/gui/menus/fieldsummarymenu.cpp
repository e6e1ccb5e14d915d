/*
 * Connects the field-summary commands of three menus to handlers that walk the user through the
 * summary field dialog, sometimes a chart type dialog and a file dialog, and then hand a filled
 * options struct to the host's run. askField sets up the single SummaryFieldDialog held by the
 * host's dialogs before every use, because each command wants a different set of controls. It also
 * turns away choices that acceptsField refuses. Page and CSV commands pick a file and confirm
 * titles themselves, while chart commands go through runChart. A cancelled dialog at any step ends
 * the command with nothing run.
 */
#include "menus/fieldsummarymenu.h"

#include "chart/fieldcharts.h"
#include "dialogs/charttypedialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/summaryfielddialog.h"
#include "menus/outputdialogs.h"
#include "render/qtext.h"

#include <QAction>

namespace skyledger {

namespace {

// Texts from the core are in the code page fromCp reads, so they are converted before they are
// shown in an error box.
QString message(std::string_view text)
{
    return fromCp(text);
}

} // namespace

FieldSummaryMenu::FieldSummaryMenu(CommandHost& host) : m_host(host)
{
    // Three HTML commands share fieldPage and differ only in the FieldPage they pass.
    const std::pair<const char*, FieldPage> pages[] = {
        {"SummarybyFieldinHTML", FieldPage::Summary},
        {"SummarybyYearandFieldinHTML", FieldPage::YearAndField},
        {"SummarybyPayloadsLaunchesField", FieldPage::PayloadsPerField},
    };
    for (const auto& [name, page] : pages)
        connect(host.command(name), &QAction::triggered, this, [this, page = page] { fieldPage(page); });
    // The two CSV commands are connected one by one; fieldCsv tells them apart by FieldCsv.
    connect(host.command("SummarybyFieldCSV"), &QAction::triggered, this, [this] { fieldCsv(FieldCsv::Summary); });
    connect(host.command("SummarybyYearandFieldCSV"), &QAction::triggered, this,
            [this] { fieldCsv(FieldCsv::YearAndField); });

    // Member-function pointers let the five chart commands connect straight to their handlers in
    // one loop.
    const std::pair<const char*, void (FieldSummaryMenu::*)()> charts[] = {
        {"SummarybyFieldChart", &FieldSummaryMenu::chartByField},
        {"SummarybyFieldandDateChart", &FieldSummaryMenu::chartByFieldAndDate},
        {"PayloadsperFieldChart", &FieldSummaryMenu::chartPayloadsPerField},
        {"PercentSuccessoverFieldsChart", &FieldSummaryMenu::chartSuccessOverFields},
        {"TwoDimensionalChart", &FieldSummaryMenu::chartTwoDimensional},
    };
    for (const auto& [name, slot] : charts)
        connect(host.command(name), &QAction::triggered, this, slot);
}

std::optional<SummaryChoice> FieldSummaryMenu::askField(const FieldDialogControls& controls, bool successFieldToo,
                                                        const QString& missing)
{
    // The dialog is one shared instance, so every control that differs between commands is set on
    // each call; values left over from the last command would otherwise show through.
    SummaryFieldDialog* dialog = m_host.dialogs().summaryField;
    dialog->setNoSuccessVisible(controls.noSuccessRow);
    dialog->setSortVisible(controls.sort);
    dialog->setNewestVisible(controls.newest);
    // Preselect takes the field from the field selection dialog's current parameters; the second
    // argument is true only for WhenNone, and Always passes false.
    if (controls.preselect != FieldDialogControls::Preselect::No)
        dialog->preselectField(m_host.dialogs().fieldSelection->params().field,
                               controls.preselect == FieldDialogControls::Preselect::WhenNone);
    // Closing or cancelling the dialog gives nullopt without any message; only an accepted but
    // unusable choice shows the error.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const SummaryChoice choice = dialog->choice();
    // successFieldToo is passed on to acceptsField. The CSV and field-and-date commands pass true,
    // and every other command passes false.
    if (!acceptsField(choice, successFieldToo)) {
        m_host.showError(missing);
        return std::nullopt;
    }
    return choice;
}

void FieldSummaryMenu::fieldPage(FieldPage page)
{
    // The year-and-field page shows the no-success row and hides the newest control, and the other
    // two pages do the opposite. For example, PayloadsPerField gives noSuccessRow false and newest
    // true.
    const bool yearAndField = page == FieldPage::YearAndField;
    FieldDialogControls controls;
    controls.noSuccessRow = yearAndField;
    controls.newest = !yearAndField;
    const auto choice =
        askField(controls, false, message(yearAndField ? kSelectFieldMessageYearField : kSelectFieldMessage));
    if (!choice)
        return;
    const auto file = chooseHtmlFile(m_host);
    // The title prompt comes only after a file was chosen, and it passes 8 for the year-and-field
    // page and 4 otherwise. Declining either one ends the command.
    if (!file || !confirmTitles(m_host, yearAndField ? 8 : 4))
        return;
    // Report settings are collected only once every prompt has been answered, right before the
    // run.
    m_host.collectReportSettings();
    FieldSummaryOptions options;
    options.file = *file;
    options.page = page;
    options.choice = *choice;
    m_host.run([&] { fieldSummaryInHtml(m_host.session(), options, m_host.services()); });
}

void FieldSummaryMenu::fieldCsv(FieldCsv kind)
{
    FieldDialogControls controls;
    controls.noSuccessRow = kind == FieldCsv::YearAndField;
    // Summary keeps the newest control and always preselects the selection dialog's field, while
    // YearAndField shows the no-success row instead. There is no title confirmation on the CSV
    // path.
    controls.newest = kind == FieldCsv::Summary;
    if (kind == FieldCsv::Summary)
        controls.preselect = FieldDialogControls::Preselect::Always;
    const auto choice = askField(controls, true, message(kSelectFieldMessage));
    if (!choice)
        return;
    const auto file = chooseCsvFile(m_host);
    if (!file)
        return;
    m_host.collectReportSettings();
    const FieldSummaryCsvOptions options{*file, kind, *choice};
    m_host.run([&] { fieldSummaryInCsv(m_host.session(), options, m_host.services()); });
}

void FieldSummaryMenu::runChart(FieldChartOptions options, int titleBits)
{
    // The session's outputSelection is called before the title prompt, even when that prompt is
    // then declined.
    m_host.session().outputSelection();
    if (!confirmTitles(m_host, titleBits))
        return;
    m_host.collectReportSettings();
    m_host.run([&] { fieldChart(m_host.session(), options, m_host.services()); });
}

void FieldSummaryMenu::chartByField()
{
    const auto choice = askField({}, false, message(kSelectFieldMessage));
    if (!choice)
        return;
    // Only this chart offers pie or bar, and it also passes FieldBars to chooseKind.
    const auto kind = m_host.dialogs().chartType->chooseKind({tr("Pie chart"), tr("Bar chart")}, FieldBars);
    if (!kind)
        return;
    FieldChartOptions options;
    options.chart = FieldChart::ByField;
    options.choice = *choice;
    options.kind = *kind;
    runChart(options, 4);
}

void FieldSummaryMenu::chartByFieldAndDate()
{
    // This command asks for the chart kind first and the field second, the reverse of
    // chartByField. Its field dialog preselects only when nothing is highlighted.
    const auto kind = m_host.dialogs().chartType->chooseKind(
        {tr("Areachart"), tr("Areachart percentage"), tr("Barchart"), tr("Barchart stacked"), tr("Barchart percentage"),
         tr("LineChart"), tr("Linechart stacked")});
    if (!kind)
        return;
    FieldDialogControls controls;
    controls.preselect = FieldDialogControls::Preselect::WhenNone;
    const auto choice = askField(controls, true, message(kSelectFieldMessage));
    if (!choice)
        return;
    FieldChartOptions options;
    options.chart = FieldChart::ByFieldAndDate;
    options.choice = *choice;
    options.kind = *kind;
    runChart(options, 8);
}

void FieldSummaryMenu::chartPayloadsPerField()
{
    const auto choice = askField({}, false, message(kSelectFieldMessage));
    if (!choice)
        return;
    // There is no chart kind prompt here, and the title bits are 32.
    FieldChartOptions options;
    options.chart = FieldChart::PayloadsPerField;
    options.choice = *choice;
    runChart(options, 32);
}

void FieldSummaryMenu::chartSuccessOverFields()
{
    const auto choice = askField({}, false, message(kSelectFieldMessage));
    if (!choice)
        return;
    FieldChartOptions options;
    options.chart = FieldChart::SuccessOverFields;
    options.choice = *choice;
    runChart(options, 4);
}

void FieldSummaryMenu::chartTwoDimensional()
{
    SummaryFieldDialog* dialog = m_host.dialogs().summaryField;
    const QString caption = tr("Select Field for Summary");
    // The dialog's caption comes back however the command ends.
    struct RestoreCaption {
        SummaryFieldDialog* dialog;
        QString caption;
        ~RestoreCaption() { dialog->setWindowTitle(caption); }
    } restore{dialog, caption};

    // The same dialog is shown twice, once with a caption for the rows and once for the columns.
    // The rows choice becomes options.choice, and only the field of the columns choice is kept.
    dialog->setWindowTitle(tr("Select Field for Summary of Rows"));
    const auto rows = askField({}, false, message(kSelectFieldMessage));
    if (!rows)
        return;
    dialog->setWindowTitle(tr("Select Field for Summary of Columns"));
    const auto columns = askField({}, false, message(kSelectFieldMessage));
    if (!columns)
        return;
    const auto kind = m_host.dialogs().chartType->chooseKind({tr("Line chart"), tr("Bar chart")});
    if (!kind)
        return;
    FieldChartOptions options;
    options.chart = FieldChart::TwoDimensional;
    options.choice = *rows;
    options.columnField = columns->field;
    options.kind = *kind;
    runChart(options, 4);
}

} // namespace skyledger
