#include "session/session.h"

#include "base/dates.h"
#include "io/catalogue.h"
#include "io/recordfile.h"
#include "selection/keysort.h"

#include <cstdio>
#include <optional>

namespace skyledger {

std::string statusLine(const LaunchTable& table)
{
    if (table.empty())
        return "0 Items";
    std::size_t failures = 0;
    for (const LaunchRecord& r : table)
        failures += r.success ? 0 : 1;
    const double percent = 100.0 * static_cast<double>(table.size() - failures) / static_cast<double>(table.size());
    char text[96];
    std::snprintf(text, sizeof text, "%zu Items, Number of Failures : %zu = %.1f", table.size(), failures, percent);
    std::string line = text;
    const char separator = getFormatSettings().decimalSeparator;
    if (separator != '.')
        line[line.rfind('.')] = separator;
    return line;
}

Session::Session(Folders folders) : m_folders(std::move(folders)) {}

void Session::loadStartupData(MessageSink& sink, const fs::path& path)
{
    const fs::path file = path.empty() ? m_folders.recordFile() : path;
    if (!loadRecordFile(file, m_full, sink)) {
        if (!path.empty())
            throw Error("The record file " + file.string() + " does not exist.");
        return;
    }
    m_current = m_full;
    m_open = true;
}

std::string Session::importLaunchLog(const fs::path& log, const fs::path& catalogue, MessageSink& sink,
                                     WrongFormat wrongFormat)
{
    LaunchLogResult read = readLaunchLines(readTextLineViews(log).lines, sink);
    if (!read.wellFormed && wrongFormat == WrongFormat::Refuse)
        throw WrongFormatError(log.string() + " is no launch log in the expected format; nothing was imported.");
    mergeCatalogue(read.records, Catalogue::load(catalogue), sink);

    // All three files are written whole before any replaces its old version, the table first:
    // a failure on the way (a full disk) changes nothing.
    std::vector<std::string> orbitModes = orbitStatusList(read.records);
    AtomicFileWriter table(m_folders.recordFile());
    table.write(encodeRecords(read.records));
    AtomicFileWriter modes(m_folders.orbitModeFile());
    modes.write(joinLinesCrLf(orbitModes));
    std::optional<AtomicFileWriter> errors;
    if (!read.errorLines.empty()) {
        errors.emplace(m_folders.errorsFile());
        errors->write(joinLinesCrLf(read.errorLines));
    }
    table.commit();
    modes.commit();
    if (errors) {
        errors->commit();
    } else {
        // A clean import leaves no error list of an earlier one behind.
        std::error_code ec;
        fs::remove(m_folders.errorsFile(), ec);
        if (ec)
            sink.error("Cannot remove the old " + m_folders.errorsFile().string() + ": " + ec.message());
    }

    m_full = std::move(read.records);
    m_current = m_full;
    m_names = std::move(read.names);
    m_orbitModes = std::move(orbitModes);
    m_open = true;
    return processedMessage(m_full.size());
}

fs::path Session::saveData(const fs::path& path) const
{
    const fs::path target = changeFileExt(path, ".ldbf");
    saveRecordFile(target, m_full);
    return target;
}

fs::path Session::loadData(const fs::path& path, MessageSink& sink)
{
    const fs::path source = changeFileExt(path, ".ldbf");
    if (!loadRecordFile(source, m_full, sink))
        throw Error("The record file " + source.string() + " does not exist.");
    m_open = true;
    return source;
}

void Session::sortByColumn(FieldId fieldId)
{
    if (m_current.empty())
        m_current = m_full;
    keySort(m_current, fieldId, true);
}

const LaunchTable& Session::outputSelection()
{
    if (m_current.empty())
        m_current = m_full;
    return m_current;
}

} // namespace skyledger
