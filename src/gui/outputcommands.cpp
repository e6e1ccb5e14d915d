// The main window's HTML and CSV output commands.
#include "dialogs/texportselectform.h"
#include "dialogs/tfieldselectform.h"
#include "dialogs/thtmlpagesettings.h"
#include "dialogs/thtmltextform.h"
#include "dialogs/ttitleform.h"
#include "dialogs/tyearsettingsform.h"
#include "guihelpers.h"
#include "model/recordtablemodel.h"
#include "qtext.h"
#include "report/csvwriter.h"
#include "report/htmlpage.h"
#include "report/launchtable.h"
#include "report/yearpages.h"
#include "settingsfile.h"
#include "chart/chartframework.h"
#include "tskyledgerkonvert.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QUrl>

#include <set>

namespace skyledger {

namespace {

QString FilterOf(const SaveDialogSetup& setup)
{
    QStringList masks;
    for (const std::string& mask : setup.masks)
        for (const QString& m : FromCp(mask).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            masks << m;
    return FromCp(setup.typeName) + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QStringLiteral(")");
}

// The save dialog as the core describes it; the default extension is added when none is typed.
std::optional<fs::path> AskSaveFile(QWidget* parent, const SaveDialogSetup& setup, const QString& title)
{
    const QString proposed = FromPath(setup.folder / setup.fileName);
    QString file = QFileDialog::getSaveFileName(parent, title, proposed, FilterOf(setup));
    if (file.isEmpty())
        return std::nullopt;
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + FromCp(setup.defaultExtension).toLower();
    return ToPath(file);
}

} // namespace

void Tskyledgerkonvert::buildOutputMenus()
{
    m_exportMenu = menuBar()->addMenu(tr("E&xport"));
    const struct {
        QString caption;
        const char* name;
        QKeySequence shortcut;
        void (Tskyledgerkonvert::*slot)();
    } items[] = {
        {tr("Table in &HTML..."), "TableinHTML", QKeySequence(tr("Ctrl+H")), &Tskyledgerkonvert::TableinHTMLClick},
        {tr("&Table in CSV..."), "TableinCSV", QKeySequence(tr("Ctrl+C")), &Tskyledgerkonvert::TableinCSVClick},
        {tr("Selected Part as &CSV..."), "SelectedPartasCSV", QKeySequence(tr("Ctrl+Alt+C")),
         &Tskyledgerkonvert::SelectedPartasCSVClick},
        {tr("Selected Part as HTML"), "SelectedPartasHTML", QKeySequence(tr("Ctrl+Alt+H")),
         &Tskyledgerkonvert::SelectedPartasHTMLClick},
        {tr("Table grouped in HTML"), "TablegroupedinHTML", QKeySequence(tr("Ctrl+Alt+T")),
         &Tskyledgerkonvert::TablegroupedinHTMLClick},
        {tr("Payloads per Launcher"), "PayloadsperLauncher", QKeySequence(),
         &Tskyledgerkonvert::PayloadsperLauncherClick},
    };
    for (const auto& item : items)
        connect(AddCommand(this, m_exportMenu, item.caption, QString::fromLatin1(item.name), item.shortcut),
                &QAction::triggered, this, item.slot);

    m_specialsMenu = menuBar()->addMenu(tr("Specials"));
    connect(AddCommand(this, m_specialsMenu, tr("Table in HTML one page per Year"),
                       QStringLiteral("TableinHTMLperYear"), QKeySequence(tr("Ctrl+Alt+Y"))),
            &QAction::triggered, this, &Tskyledgerkonvert::YearPagesClick);
}

ReportContext Tskyledgerkonvert::reportContext()
{
    ReportSettings report;
    report.page = m_pageForm->settings();
    report.titles = m_titleForm->titles();
    report.columns = m_exportForm->columns();
    report.frame = m_frame;
    return MakeReportContext(m_session, report);
}

std::optional<fs::path> Tskyledgerkonvert::chooseHtmlFile(const QString& proposedName)
{
    if (m_pageForm->exec() != QDialog::Accepted)
        return std::nullopt;
    SaveDialogSetup setup = HtmlSaveDialogSetup(reportContext());
    if (!proposedName.isEmpty())
        setup.fileName = ToCp(proposedName);
    const auto file = AskSaveFile(this, setup, tr("Export Database"));
    CurrentChartRun().ChartFileCounter = 0;
    return file;
}

std::optional<fs::path> Tskyledgerkonvert::chooseCsvFile()
{
    const SaveDialogSetup setup = PrepareCsvSaveDialog(m_lastCsvFile, reportContext());
    auto file = AskSaveFile(this, setup, tr("Export Database"));
    if (file)
        m_lastCsvFile = *file;
    return file;
}

bool Tskyledgerkonvert::confirmExportChoice()
{
    m_exportForm->showSearchField(false);
    return m_exportForm->exec() == QDialog::Accepted;
}

bool Tskyledgerkonvert::confirmTitles(int bits)
{
    m_titleForm->DeactivateTitles();
    m_titleForm->ActivateTitles(bits);
    return m_titleForm->exec() == QDialog::Accepted;
}

void Tskyledgerkonvert::finishOutput(const fs::path& file, const std::optional<std::string>& clipboard)
{
    if (clipboard && m_session.flags().copyToClipboard)
        QApplication::clipboard()->setText(FromCp(*clipboard));
    if (m_session.flags().launchApplication)
        QDesktopServices::openUrl(QUrl::fromLocalFile(FromPath(file)));
}

bool Tskyledgerkonvert::runOutput(const std::function<void()>& command)
{
    try {
        WaitCursor wait;
        command();
        return true;
    } catch (const std::exception& e) {
        showError(FromCp(e.what()));
        return false;
    }
}

void Tskyledgerkonvert::TableinHTMLClick()
{
    const auto file = chooseHtmlFile();
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        const auto clip = WriteLaunchTable(m_session.outputSelection(), *file, TableOptions(context), context);
        finishOutput(*file, clip);
    });
}

void Tskyledgerkonvert::SelectedPartasHTMLClick()
{
    std::set<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.empty() || m_model->isEmptyTable()) {
        showError(tr("Please mark the rows to write first."));
        return;
    }
    const auto file = chooseHtmlFile();
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    // The rows of the view are those of the array it shows.
    const Satzarray shown = *m_model->records();
    runOutput([&] {
        const ReportContext context = reportContext();
        const auto clip = WriteLaunchTable(shown, *file, TableOptions(context, *rows.begin(), *rows.rbegin()), context);
        finishOutput(*file, clip);
    });
}

void Tskyledgerkonvert::TablegroupedinHTMLClick()
{
    if (!confirmTitles(1))
        return;
    const auto file = chooseHtmlFile();
    if (!file)
        return;
    m_fieldForm->setNoSuccessVisible(true);
    if (m_fieldForm->exec() != QDialog::Accepted)
        return;
    const Summwationswahl choice = m_fieldForm->choice();
    if (choice.Index <= 0) {
        showError(tr("Please Select a Field to aggregate!"));
        return;
    }
    if (!confirmExportChoice())
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        const auto clip = WriteGroupedTables(
            m_session.outputSelection(), *file, choice.Index,
            [choice](std::string_view key) { return GroupKey(key, choice.Wahl, choice.Example); }, context);
        finishOutput(*file, clip);
    });
    FillTable(m_session.currentSelection());
}

void Tskyledgerkonvert::PayloadsperLauncherClick()
{
    const auto file = chooseHtmlFile();
    if (!file || !confirmExportChoice() || !confirmTitles(1))
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        finishOutput(*file, WritePayloadsPerLauncher(m_session.outputSelection(), *file, context));
    });
}

void Tskyledgerkonvert::TableinCSVClick()
{
    const auto file = chooseCsvFile();
    if (!file || !confirmExportChoice())
        return;
    runOutput([&] {
        const ReportContext context = reportContext();
        const auto clip = WriteTableCsv(m_session.outputSelection(), *file, context.oneEntryPerLaunch, context);
        finishOutput(*file, clip);
    });
}

void Tskyledgerkonvert::SelectedPartasCSVClick()
{
    const auto file = chooseCsvFile();
    if (!file)
        return;
    // The grid's texts as shown: the marked rows, the visible columns, the heading row first.
    std::set<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> heading;
    for (int column = 0; column < kTableColumns; ++column)
        if (!m_table->isColumnHidden(column))
            heading.push_back(m_model->headerData(column, Qt::Horizontal).toString().toStdString());
    cells.push_back(heading);
    for (int row : rows) {
        std::vector<std::string> line;
        for (int column = 0; column < kTableColumns; ++column)
            if (!m_table->isColumnHidden(column))
                line.push_back(m_model->cellText(row, column).toStdString());
        cells.push_back(std::move(line));
    }
    runOutput([&] { WriteGridCsv(*file, cells, CurrentCsvDelimiters().fieldSeparator); });
}

void Tskyledgerkonvert::YearPagesClick()
{
    CurrentChartRun().ChartsToFile = true;
    CurrentChartRun().ChartFileCounter = 0;
    TYearSettingsForm options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    SaveDialogSetup setup = HtmlSaveDialogSetup(reportContext());
    setup.fileName = "uebersicht.shtml";
    const auto file = AskSaveFile(this, setup, tr("Export Database"));
    if (!file || !confirmExportChoice())
        return;
    Summwationswahl& choice = CurrentSummationChoice();
    choice.Wahl = FirstTwoWords;
    const YearPageOptions pageOptions = options.options();
    runOutput([&] {
        m_session.outputSelection();
        WriteYearPages(m_session.fullTable(), *file, pageOptions, reportContext());
        QMessageBox::information(this, QApplication::applicationDisplayName(), FromCp(YearPagesMessage(pageOptions)));
        finishOutput(*file, std::nullopt);
    });
}

void Tskyledgerkonvert::HTMLSettingsClick()
{
    Thtmltextform dialog(m_frame, this);
    dialog.exec();
    m_frame = dialog.texts();
}

} // namespace skyledger
