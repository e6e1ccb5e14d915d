#include "session/session.h"

#include "base/dates.h"
#include "io/catalogue.h"
#include "io/recordfile.h"
#include "selection/keysort.h"

#include <cstdio>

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

void Session::loadStartupData(const fs::path& path)
{
    const fs::path file = path.empty() ? m_folders.recordFile() : path;
    if (!loadRecordFile(file, m_full)) {
        if (!path.empty())
            throw Error("The record file " + file.string() + " does not exist.");
        return;
    }
    m_current = m_full;
    m_open = true;
}

std::string Session::importLaunchLog(const fs::path& log, const fs::path& catalogue, MessageSink& sink)
{
    LaunchLogResult read = readLaunchLines(readTextLineViews(log).lines, sink);
    mergeCatalogue(read.records, Catalogue::load(catalogue), sink);

    std::vector<std::string> orbitModes = orbitStatusList(read.records);
    writeTextLines(m_folders.orbitModeFile(), orbitModes);
    if (!read.errorLines.empty())
        writeTextLines(m_folders.errorsFile(), read.errorLines);
    saveRecordFile(m_folders.recordFile(), read.records);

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

fs::path Session::loadData(const fs::path& path)
{
    const fs::path source = changeFileExt(path, ".ldbf");
    if (!loadRecordFile(source, m_full))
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
