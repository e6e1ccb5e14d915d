#pragma once
// The run's state: the three launch tables, the settings and the run-long state of the commands.
// The desktop program and the command line drive the same commands on it.

#include "base/errors.h"
#include "chart/chartframework.h"
#include "io/launchreader.h"
#include "record/fields.h"
#include "selection/find.h"
#include "session/runsettings.h"
#include "settings/folders.h"
#include "settings/scriptfile.h"

#include <memory>
#include <string>
#include <vector>

namespace skyledger {

// "%d Items, Number of Failures : %d = %.1f" (success percentage), "0 Items" when empty.
std::string statusLine(const LaunchTable& table);

// A launch table that never changes once made: the table view keeps the one it shows until its
// next fill, whatever the session does meanwhile.
using TableSnapshot = std::shared_ptr<const LaunchTable>;

// What "Add last Selection to Script" records: the kind of the last selection or sort step and
// the number that goes with it.
struct StepMemory {
    StepKind lastStepKind = StepKind::SelectByField;
    long lastCount = 0;  // "Only first/last .. Entries"
    long lastAnswer = 0; // the choice of the reentered and the success filter
};

// Save-only chart mode and the numbering of chart files as the last command left them: the
// pages embed their pictures while the mode is on, and a page's file choice starts the numbers.
struct ChartMode {
    bool chartsToFile = false;
    std::int32_t fileCounter = 0;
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
    // The settings start as their defaults with the output folders of `folders`; the faces fill
    // them (the command line from the settings file, the desktop program from its dialogs).
    explicit Session(Folders folders);

    const Folders& folders() const { return m_folders; }
    RunSettings& settings() { return m_settings; }
    const RunSettings& settings() const { return m_settings; }
    Language language() const { return m_settings.language; }
    void setLanguage(Language language) { m_settings.language = language; }
    OutputFlags& flags() { return m_settings.flags; }

    // What the report writers get: the settings, with the session's colours and row-colour state
    // (which the writers carry on from table to table, as the run does).
    ReportContext reportContext();
    // One command's chart state: the run's chart settings and the chart mode as it stands.
    ChartRun chartRun() const;
    ChartMode& chartMode() { return m_chartMode; }

    RowColorState& rowColors() { return m_rowColors; }
    StepMemory& steps() { return m_steps; }
    const StepMemory& steps() const { return m_steps; }
    SearchState& search() { return m_search; }
    // The script being recorded, in its working file "skyledgerscript.script" of the common folder.
    ScriptRecorder& script() { return m_script; }

    const LaunchTable& fullTable() const { return *m_full; }
    const LaunchTable& currentSelection() const { return *m_current; }
    const LaunchTable& storedSelection() const { return *m_stored; }
    TableSnapshot fullSnapshot() const { return m_full; }
    TableSnapshot currentSnapshot() const { return m_current; }
    const NameLists& nameLists() const { return m_names; }
    const std::vector<std::string>& orbitModes() const { return m_orbitModes; }
    bool dataOpen() const { return m_open; }

    // Start-up: "launch.ldbf" of the common folder (or `path`) becomes the full table and the
    // current selection. A missing default file leaves both empty. Bytes after the last whole
    // record are reported to `sink`.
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

    void setCurrentSelection(LaunchTable selection);
    // "&Restore Table": the current selection becomes the full table.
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
    RunSettings m_settings;
    RowColorState m_rowColors;
    ChartMode m_chartMode;
    StepMemory m_steps;
    SearchState m_search;
    ScriptRecorder m_script;
    TableSnapshot m_full;
    TableSnapshot m_current;
    TableSnapshot m_stored;
    NameLists m_names;
    std::vector<std::string> m_orbitModes;
    bool m_open = false;
};

} // namespace skyledger
