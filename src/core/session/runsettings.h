#pragma once
// The run's settings: what the desktop program's dialogs and check marks hold, read back from the
// settings file for the command line by walking one table of (section, key, kind, target).

#include "chart/chartsettings.h"
#include "report/reportcontext.h"
#include "session/completechoice.h"
#include "settings/delimiters.h"
#include "settings/folders.h"
#include "settings/settingtable.h"
#include "settings/tablecolors.h"
#include "summary/comparisonrows.h"
#include "summary/fieldgroup.h"
#include "summary/orbitclasses.h"

#include <array>
#include <string_view>

namespace skyledger {

// The check marks of the Settings menu.
struct OutputFlags {
    bool copyToClipboard = false;
    bool launchApplication = false;
    bool includeSuccessStats = false;
    bool oneEntryPerLaunch = false;
    bool satellitesPerLaunch = false;
    bool shortLog = false;
    bool numberedTable = false;
};

// The main window's section; its check marks are stored under their object names.
inline constexpr std::string_view kMainWindowSection = "skyledgerkonvert";
inline constexpr SettingKey kGermanOutputKey{kMainWindowSection, "OutputinGerman"};
inline constexpr SettingKey kCopyToClipboardKey{kMainWindowSection, "CopyalsoinClipboard"};
inline constexpr SettingKey kLaunchApplicationKey{kMainWindowSection, "LaunchApplikationBrowser"};
inline constexpr SettingKey kIncludeSuccessStatsKey{kMainWindowSection, "ExportIncludeSuccessStats"};
inline constexpr SettingKey kOneEntryPerLaunchKey{kMainWindowSection, "ExportOneEntryperLaunch"};
inline constexpr SettingKey kSatellitesPerLaunchKey{kMainWindowSection, "SummaryExportNumberofSatellitesLaunch"};
inline constexpr SettingKey kShortLogKey{kMainWindowSection, "ShortSkyledger"};
inline constexpr SettingKey kNumberedTableKey{kMainWindowSection, "NumberedTable"};
// In menu order.
inline constexpr std::array<SettingKey, 8> kToggleKeys = {
    kGermanOutputKey,      kCopyToClipboardKey,     kLaunchApplicationKey, kIncludeSuccessStatsKey,
    kOneEntryPerLaunchKey, kSatellitesPerLaunchKey, kShortLogKey,          kNumberedTableKey,
};

struct RunSettings {
    Language language = Language::English; // "Output in &German"
    OutputFlags flags;
    HtmlPageSettings page;
    ReportTitles titles;
    ColumnFlags columns{}; // the export choice
    HtmlFrameTexts frame;
    OutputFolders folders;
    TableColors tableColors;
    CsvDelimiters delimiters;
    ChartSettings chart;
    SummaryChoice summaryChoice;  // the summary field dialog's last choice
    OrbitChartChoice orbitCharts; // the two orbit chart dialogs
    ComparisonChoice comparison;  // "CompareCharts Settings"
    CompleteChoice complete;      // "Options for HTML Complete"
};

// Every setting that some reader other than its own dialog needs, in reading order.
const SettingTable<RunSettings>& runSettingEntries();

// Defaults (output folders from `folders`), then the table over the settings file of `folders`,
// then the HTML frame-text files of the common folder.
RunSettings loadRunSettings(const Folders& folders);

} // namespace skyledger
