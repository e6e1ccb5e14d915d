/*
 * Holds one run's launch tables as shared, read-only snapshots: the full table, the current
 * selection and a stored selection. Commands never edit a table in place; they build a new one and
 * swap the pointer, so a snapshot someone else still holds never changes. Loading and importing
 * install the full table and set the open flag. The file also builds report and chart contexts
 * from the run settings and formats the status line.
 */
#include "session/session.h"

#include "base/dates.h"
#include "io/catalogue.h"
#include "io/recordfile.h"
#include "selection/keysort.h"

#include <cstdio>
#include <deque>
#include <optional>

namespace skyledger {

std::string statusLine(const LaunchTable& table)
{
    // An empty table returns early, which also keeps the percentage below from dividing by zero.
    if (table.empty())
        return "0 Items";
    std::size_t failures = 0;
    for (const LaunchRecord& r : table)
        failures += r.success ? 0 : 1;
    // The percentage counts successes: 4 records with 1 failure give 100 * 3 / 4 = 75.0.
    const double percent = 100.0 * static_cast<double>(table.size() - failures) / static_cast<double>(table.size());
    char text[96];
    std::snprintf(text, sizeof text, "%zu Items, Number of Failures : %zu = %.1f", table.size(), failures, percent);
    std::string line = text;
    const char separator = getFormatSettings().decimalSeparator;
    // The last '.' in the line is always the one %.1f wrote, so only the percentage takes the
    // locale's separator: "75.0" becomes "75,0" with a comma.
    if (separator != '.')
        line[line.rfind('.')] = separator;
    return line;
}

namespace {

const TableSnapshot& emptyTable()
{
    // One shared empty snapshot, made once, so the three table pointers are never null and the
    // accessors can always dereference them.
    static const TableSnapshot empty = std::make_shared<const LaunchTable>();
    return empty;
}

} // namespace

// m_script can read m_folders here because m_folders is declared first and so is initialized
// first.
Session::Session(Folders folders)
    : m_folders(std::move(folders)), m_script(m_folders.common / kWorkingScriptName), m_full(emptyTable()),
      m_current(emptyTable()), m_stored(emptyTable())
{
    m_settings.folders = defaultOutputFolders(m_folders);
}

// Colours and row-colour state go in as pointers into this session, so a context must not outlive
// it, and row-state changes made by the writers carry on to the next table.
ReportContext Session::reportContext()
{
    const RunSettings& s = m_settings;
    ReportContext c;
    c.language = s.language;
    c.numberedTable = s.flags.numberedTable;
    c.oneEntryPerLaunch = s.flags.oneEntryPerLaunch;
    c.includeSuccessStats = s.flags.includeSuccessStats;
    c.copyToClipboard = s.flags.copyToClipboard;
    c.page = s.page;
    c.titles = s.titles;
    c.columns = s.columns;
    c.frame = s.frame;
    c.folders = s.folders;
    c.delimiters = s.delimiters;
    c.colors = &m_settings.tableColors;
    c.rowState = &m_rowColors;
    return c;
}

ChartRun Session::chartRun() const
{
    ChartRun run;
    run.settings = m_settings.chart;
    run.chartsToFile = m_chartMode.chartsToFile;
    run.fileCounter = m_chartMode.fileCounter;
    return run;
}

void Session::loadStartupData(MessageSink& sink, const fs::path& path)
{
    // A failed load of the default file is quiet and leaves the tables as they were; only an
    // explicitly given path throws.
    const fs::path file = path.empty() ? m_folders.recordFile() : path;
    LaunchTable table;
    if (!loadRecordFile(file, table, sink)) {
        if (!path.empty())
            throw Error("The record file " + file.string() + " does not exist.");
        return;
    }
    m_full = std::make_shared<const LaunchTable>(std::move(table));
    m_current = m_full;
    m_open = true;
}

void Session::setCurrentSelection(LaunchTable selection)
{
    m_current = std::make_shared<const LaunchTable>(std::move(selection));
}

std::string Session::importLaunchLog(const fs::path& log, const fs::path& catalogue, MessageSink& sink,
                                     WrongFormat wrongFormat)
{
    LaunchLogResult read = readLaunchLines(readTextLineViews(log).lines, sink);
    // A wrong format is refused before any file is written, so Refuse leaves the session and the
    // folder untouched.
    if (!read.wellFormed && wrongFormat == WrongFormat::Refuse)
        throw WrongFormatError(log.string() + " is no launch log in the expected format; nothing was imported.");
    mergeCatalogue(read.records, Catalogue::load(catalogue), sink);

    // All files are written whole before any replaces its old version, the table first:
    // a failure on the way (a full disk) changes nothing.
    std::vector<std::string> orbitModes = orbitStatusList(read.records);
    AtomicFileWriter table(m_folders.recordFile());
    writeRecords(table, read.records);
    AtomicFileWriter modes(m_folders.orbitModeFile());
    modes.write(joinLinesCrLf(orbitModes));
    std::optional<AtomicFileWriter> errors;
    if (!read.errorLines.empty()) {
        errors.emplace(m_folders.errorsFile());
        errors->write(joinLinesCrLf(read.errorLines));
    }
    // The selection dialog's value lists, for both faces.
    const std::pair<fs::path, const std::vector<std::string>*> lists[] = {
        {m_folders.familyListFile(), &read.names.families},
        {m_folders.modelListFile(), &read.names.models},
        {m_folders.nationListFile(), &read.names.nations},
        {m_folders.spaceportListFile(), &read.names.spaceports},
    };
    std::deque<AtomicFileWriter> listFiles; // writers do not move
    for (const auto& [file, names] : lists)
        listFiles.emplace_back(file).write(joinLinesCrLf(*names));
    table.commit();
    modes.commit();
    for (AtomicFileWriter& list : listFiles)
        list.commit();
    if (errors) {
        errors->commit();
    } else {
        // A clean import leaves no error list of an earlier one behind.
        std::error_code ec;
        // A failed removal is reported but does not undo the import, whose files are already
        // committed.
        fs::remove(m_folders.errorsFile(), ec);
        if (ec)
            sink.error("Cannot remove the old " + m_folders.errorsFile().string() + ": " + ec.message());
    }

    // Session state changes only after every commit succeeded; an exception earlier leaves the old
    // tables, name lists and orbit modes in place.
    m_full = std::make_shared<const LaunchTable>(std::move(read.records));
    m_current = m_full;
    m_names = std::move(read.names);
    m_orbitModes = std::move(orbitModes);
    m_open = true;
    return processedMessage(m_full->size());
}

fs::path Session::saveData(const fs::path& path) const
{
    // Only the full table is saved, whatever the current selection holds.
    const fs::path target = changeFileExt(path, ".ldbf");
    saveRecordFile(target, *m_full);
    return target;
}

fs::path Session::loadData(const fs::path& path, MessageSink& sink)
{
    const fs::path source = changeFileExt(path, ".ldbf");
    LaunchTable table;
    if (!loadRecordFile(source, table, sink))
        throw Error("The record file " + source.string() + " does not exist.");
    m_full = std::make_shared<const LaunchTable>(std::move(table));
    // m_current keeps pointing at its own snapshot, so the selection may still hold records of the
    // previous table.
    m_open = true;
    return source;
}

void Session::sortByColumn(FieldId fieldId)
{
    // The sort works on a copy, so a snapshot held by the table view stays as it was; an empty
    // selection sorts the full table instead.
    LaunchTable sorted = m_current->empty() ? *m_full : *m_current;
    keySort(sorted, fieldId, true);
    setCurrentSelection(std::move(sorted));
}

const LaunchTable& Session::outputSelection()
{
    // This replacement stays: after an output command the current selection is the full table, not
    // empty.
    if (m_current->empty())
        m_current = m_full;
    return *m_current;
}

} // namespace skyledger
