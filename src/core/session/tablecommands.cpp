/*
 * The commands write the output selection, or for year pages and the extended export the full
 * table, through the report writers. They use a ReportContext whose clipboard flag is cleared when
 * the services have no clipboard callback. present then copies any clipboard text the writer
 * returned and opens the written file when the launchApplication setting is on and an openFile
 * callback exists. Each command returns the file it wrote; year pages also return a message.
 * selectOrbitTable writes nothing and only replaces the current selection.
 */
#include "session/tablecommands.h"

#include "io/extendedexport.h"
#include "report/csvwriter.h"
#include "report/launchtable.h"
#include "session/chartcommands.h"
#include "session/reportpictures.h"

namespace skyledger {

namespace {

// The clipboard copy and the opening of the written file that the Settings menu asks for.
void present(const Session& session, const fs::path& file, const std::optional<std::string>& clipboard,
             OutputServices& services)
{
    // Both are needed: text from the writer and a face that can take it.
    if (clipboard && services.copyToClipboard)
        services.copyToClipboard(*clipboard);
    if (session.settings().flags.launchApplication && services.openFile)
        services.openFile(file);
}

// The writers only build a clipboard text where the face has a clipboard.
ReportContext contextFor(Session& session, const OutputServices& services)
{
    ReportContext context = session.reportContext();
    // For example, settings asking for a clipboard copy with no copyToClipboard callback (command
    // line) give false, so the writers build no text.
    context.copyToClipboard = context.copyToClipboard && static_cast<bool>(services.copyToClipboard);
    return context;
}

} // namespace

CommandResult tableInHtml(Session& session, const TableHtmlOptions& options, OutputServices& services)
{
    const ReportContext context = contextFor(session, services);
    // A snapshot of the view wins over the session; first and last stay at -1 unless set.
    const LaunchTable& records = options.shown ? *options.shown : session.outputSelection();
    const auto clipboard = writeLaunchTable(
        records, options.file, tableOptions(context, options.first, options.last, options.orbitMode), context);
    present(session, options.file, clipboard, services);
    return {{options.file}, {}};
}

CommandResult tableGroupedInHtml(Session& session, const GroupedTablesOptions& options, OutputServices& services)
{
    const SummaryChoice& choice = options.grouping;
    // One check covers both a missing field and the success field, before anything is written.
    if (!choice.field || *choice.field == FieldId::Success)
        throw Error("Please Select a Field to aggregate!");
    const ReportContext context = contextFor(session, services);
    const auto clipboard = writeGroupedTables(
        session.outputSelection(), options.file, *choice.field,
        [choice](std::string_view key) { return groupKey(key, choice.grouping, choice.example); }, context);
    present(session, options.file, clipboard, services);
    return {{options.file}, {}};
}

CommandResult payloadsPerLauncher(Session& session, const fs::path& file, OutputServices& services)
{
    const ReportContext context = contextFor(session, services);
    present(session, file, writePayloadsPerLauncher(session.outputSelection(), file, context), services);
    return {{file}, {}};
}

CommandResult tableInCsv(Session& session, const fs::path& file, OutputServices& services)
{
    const ReportContext context = contextFor(session, services);
    const auto clipboard = writeTableCsv(session.outputSelection(), file, context.oneEntryPerLaunch, context);
    present(session, file, clipboard, services);
    return {{file}, {}};
}

CommandResult selectedPartAsCsv(Session& session, const GridExportOptions& options)
{
    // The field separator comes from the settings; the path returned is the one writeGridCsv
    // reports.
    return {{writeGridCsv(options.file, gridTexts(session, options), session.settings().delimiters.fieldSeparator)},
            {}};
}

CommandResult tableInHtmlPerYear(Session& session, const YearPagesCommandOptions& options, OutputServices& services)
{
    ChartCommandRun charts(session, services);
    // Pictures go to files only, numbered from 0.
    charts.run.chartsToFile = true;
    charts.run.fileCounter = 0;
    session.outputSelection();
    // This grouping stays in the settings after the command.
    session.settings().summaryChoice.grouping = GroupMode::FirstTwoWords;
    SessionPictures pictures(charts.run, services.charts, services.messages);
    YearChartHooks hooks;
    // Lets writeYearPages set the file counter back to 0.
    hooks.resetCounter = [&charts] { charts.run.fileCounter = 0; };
    // Without pictures fieldChart stays empty.
    if (options.pictures)
        hooks.fieldChart = [&](const LaunchTable& launches, FieldId field, const fs::path& pageFile,
                               const ReportContext& context) {
            // A copy of the summary choice, carrying the "first two Words" grouping set above,
            // with its field replaced by the count table's field.
            SummaryChoice choice = session.settings().summaryChoice;
            choice.field = field;
            return pictures.save(FieldPicture{launches, choice, false, true}, pageFile, context);
        };
    // Pages always cover the full table, whatever is selected; no clipboard text is passed to
    // present.
    writeYearPages(session.fullTable(), options.indexFile, options.pages, session.reportContext(), hooks);
    present(session, options.indexFile, std::nullopt, services);
    return {{options.indexFile}, {yearPagesMessage(options.pages)}};
}

void selectOrbitTable(Session& session, std::optional<ReentryChoice> reentered, const SortOrbitParams& sort)
{
    const LaunchTable& current = session.outputSelection();
    // One record is already too few; the selection is left unchanged when this throws.
    if (current.size() < 2)
        throw Error("No Records selected!");
    // With a reentered choice the reentered payloads table is built, otherwise the payloads in
    // orbit; either one replaces the current selection.
    session.setCurrentSelection(reentered ? reenteredPayloadsTable(current, *reentered, sort)
                                          : payloadsInOrbitTable(current, sort));
}

CommandResult exportExtended(Session& session, const fs::path& file)
{
    // "export" becomes "export.txt"; "export.dat" is kept as it is.
    const fs::path target = file.has_extension() ? file : changeFileExt(file, kTextExtension);
    // The full table is written, not the selection.
    writeExtendedFile(target, session.fullTable());
    return {{target}, {}};
}

} // namespace skyledger
