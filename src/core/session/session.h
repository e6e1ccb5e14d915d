#pragma once
// The run's state (the three launch tables and what goes with them) and the commands on it.
// The GUI and the command line drive the same methods.

#include "base/errors.h"
#include "io/launchreader.h"
#include "record/fields.h"
#include "settings/folders.h"

#include <string>
#include <vector>

namespace skyledger {

// "%d Items, Number of Failures : %d = %.1f" (success percentage), "0 Items" when empty.
std::string statusLine(const LaunchTable& table);

// Output settings of the run, taken from the check marks of the Settings menu.
struct OutputFlags {
    bool copyToClipboard = false;
    bool launchApplication = false;
    bool includeSuccessStats = false;
    bool oneEntryPerLaunch = false;
    bool satellitesPerLaunch = false;
    bool shortLog = false;
    bool numberedTable = false;
};

// What an import does with a file whose header is not a launch log's ("Wrong File Format!").
enum class WrongFormat {
    ReadAnyway, // with the column positions found, as the desktop program does
    Refuse,     // throw WrongFormatError; nothing is changed
};

struct WrongFormatError : Error {
    using Error::Error;
};

class Session {
public:
    explicit Session(Folders folders);

    const Folders& folders() const { return m_folders; }
    Language language() const { return m_language; }
    void setLanguage(Language language) { m_language = language; }
    OutputFlags& flags() { return m_flags; }

    const LaunchTable& fullTable() const { return m_full; }
    const LaunchTable& currentSelection() const { return m_current; }
    const NameLists& nameLists() const { return m_names; }
    const std::vector<std::string>& orbitModes() const { return m_orbitModes; }
    bool dataOpen() const { return m_open; }

    // Start-up: "launch.ldbf" of the common folder (or `path`) becomes the full table and the
    // current selection a copy of it. A missing default file leaves both empty. Bytes after the
    // last whole record are reported to `sink`.
    void loadStartupData(MessageSink& sink, const fs::path& path = {});

    // Reads a launch log with the catalogue. On success the full table and the current selection
    // are replaced and "launch.ldbf", "orbitmode.txt" and "errors.txt" (removed when no line had
    // an error) are written in the common folder; returns the count message. On any error
    // (unreadable file, date that is no date, missing catalogue, a file that cannot be written,
    // a wrong format with WrongFormat::Refuse) throws Error and changes nothing.
    std::string importLaunchLog(const fs::path& log, const fs::path& catalogue, MessageSink& sink,
                                WrongFormat wrongFormat = WrongFormat::ReadAnyway);

    // "Save Data": the extension becomes ".ldbf"; returns the path written.
    fs::path saveData(const fs::path& path) const;
    // "Load Data": the full table is replaced; the current selection stays. Returns the path read;
    // throws Error when that file does not exist.
    fs::path loadData(const fs::path& path, MessageSink& sink);

    void setCurrentSelection(LaunchTable selection) { m_current = std::move(selection); }
    const LaunchTable& storedSelection() const { return m_stored; }

    // "&Restore Table": the current selection becomes a copy of the full table.
    void restoreTable() { m_current = m_full; }
    // "Store Selektion" / "Restore Selektion".
    void storeSelection() { m_stored = m_current; }
    void restoreSelection() { m_current = m_stored; }
    // A double click on a heading: an empty selection becomes the full table, then ascending
    // keySort by that field.
    void sortByColumn(FieldId fieldId);
    // Output commands read the current selection; an empty one is first replaced by the full table.
    const LaunchTable& outputSelection();

private:
    Folders m_folders;
    Language m_language = Language::English;
    OutputFlags m_flags;
    LaunchTable m_full;
    LaunchTable m_current;
    LaunchTable m_stored;
    NameLists m_names;
    std::vector<std::string> m_orbitModes;
    bool m_open = false;
};

} // namespace skyledger
