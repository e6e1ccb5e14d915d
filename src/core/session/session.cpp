#include "session/session.h"

#include "base/dates.h"
#include "io/catalogue.h"
#include "io/recordfile.h"
#include "selection/keysort.h"

#include <cstdio>

namespace skyledger {

std::string StatusLine(const Satzarray& table)
{
    if (table.empty())
        return "0 Items";
    std::size_t failures = 0;
    for (const Satztyp& r : table)
        failures += r.Erfolg ? 0 : 1;
    const double percent = 100.0 * static_cast<double>(table.size() - failures) / static_cast<double>(table.size());
    char text[96];
    std::snprintf(text, sizeof text, "%zu Items, Number of Failures : %zu = %.1f", table.size(), failures, percent);
    std::string line = text;
    const char separator = GetFormatSettings().decimalSeparator;
    if (separator != '.')
        line[line.rfind('.')] = separator;
    return line;
}

Session::Session(Folders folders) : m_folders(std::move(folders)) {}

void Session::loadStartupData(const fs::path& path)
{
    const fs::path file = path.empty() ? m_folders.recordFile() : path;
    if (!LoadRecordFile(file, m_full)) {
        if (!path.empty())
            throw Error("The record file " + file.string() + " does not exist.");
        return;
    }
    m_current = m_full;
    m_open = true;
}

std::string Session::importLaunchLog(const fs::path& log, const fs::path& catalogue, MessageSink& sink)
{
    LaunchLogResult read = ReadLaunchLines(ReadTextLineViews(log).lines, sink);
    MergeCatalogue(read.records, Catalogue::Load(catalogue), sink);

    std::vector<std::string> orbitModes = OrbitStatusList(read.records);
    WriteTextLines(m_folders.orbitModeFile(), orbitModes);
    if (!read.errorLines.empty())
        WriteTextLines(m_folders.errorsFile(), read.errorLines);
    SaveRecordFile(m_folders.recordFile(), read.records);

    m_full = std::move(read.records);
    m_current = m_full;
    m_names = std::move(read.names);
    m_orbitModes = std::move(orbitModes);
    m_open = true;
    return ProcessedMessage(m_full.size());
}

fs::path Session::saveData(const fs::path& path) const
{
    const fs::path target = ChangeFileExt(path, ".ldbf");
    SaveRecordFile(target, m_full);
    return target;
}

fs::path Session::loadData(const fs::path& path)
{
    const fs::path source = ChangeFileExt(path, ".ldbf");
    if (!LoadRecordFile(source, m_full))
        throw Error("The record file " + source.string() + " does not exist.");
    m_open = true;
    return source;
}

void Session::sortByColumn(int fieldId)
{
    if (m_current.empty())
        m_current = m_full;
    KeySort(m_current, fieldId, true);
}

const Satzarray& Session::outputSelection()
{
    if (m_current.empty())
        m_current = m_full;
    return m_current;
}

} // namespace skyledger
