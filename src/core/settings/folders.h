#pragma once
// The program's folders, fixed once at start before any window exists.

#include "base/files.h"
#include "settings/settingtable.h"

#include <optional>

namespace skyledger {

struct Folders {
    fs::path common;    // settings, launch.ldbf, satcat.txt, errors.txt, orbitmode.txt, ...
    fs::path documents; // default of the CSV, HTML and chart folders

    fs::path settingsFile() const { return common / "skyledger.ini"; }
    fs::path settingsBackup() const { return common / "skyledger.bak"; }
    fs::path recordFile() const { return common / "launch.ldbf"; }
    fs::path catalogueFile() const { return common / "satcat.txt"; }
    fs::path launchLogFile() const { return common / "skyledger.txt"; }
    fs::path errorsFile() const { return common / "errors.txt"; }
    fs::path orbitModeFile() const { return common / "orbitmode.txt"; }
    // The selection dialog's value lists and criterion history, named after the settings file.
    fs::path familyListFile() const { return common / "skyledger.lvfam"; }
    fs::path modelListFile() const { return common / "skyledger.lvmodells"; }
    fs::path nationListFile() const { return common / "skyledger.lvnations"; }
    fs::path spaceportListFile() const { return common / "skyledger.spaceports"; }
    fs::path criterionHistoryFile() const { return common / "skyledger.such"; }
};

// Output folders of the run, set by the folder dialog (defaults: documents folder, and the
// common folder for scripts), each with a trailing separator as the dialog gives them.
struct OutputFolders {
    fs::path csv;
    fs::path html;
    fs::path chart;
    fs::path script;
};
// The folder dialog's section and its four folder edits (stored spellings; the section is named
// after the chart settings, but it is the folder dialog's): empty or missing entries keep the
// defaults (`Folders`).
inline constexpr std::string_view kFoldersSection = "ChartSettingsForm";
inline constexpr SettingKey kCsvFolderKey{kFoldersSection, "outputdircsv"};
inline constexpr SettingKey kHtmlFolderKey{kFoldersSection, "outputdirhtml"};
inline constexpr SettingKey kChartFolderKey{kFoldersSection, "outputdircharts"};
inline constexpr SettingKey kScriptFolderKey{kFoldersSection, "scriptdir"};
const SettingTable<OutputFolders>& outputFolderSettings();
// CSV, HTML and chart pictures default to the documents folder, scripts to the common folder.
OutputFolders defaultOutputFolders(const Folders& folders);

// Common folder: `home` when given, else $SKYLEDGER_HOME, else $XDG_DATA_HOME (default
// ~/.local/share) + "Tarnwerk/skyledger". Created with its parents; throws Error when that fails.
Folders determineFolders(const std::optional<fs::path>& home = std::nullopt);

// The XDG documents folder (user-dirs.dirs), else the home folder.
fs::path documentsFolder();

} // namespace skyledger
