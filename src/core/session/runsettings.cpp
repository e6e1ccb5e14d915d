/*
 * Builds the one table that maps settings-file keys to RunSettings fields and loads RunSettings
 * through it. The table is built once and read in order, so each entry sees what earlier entries
 * set. loadRunSettings seeds the folder defaults, reads the file, derives one delimiter field and
 * then loads the HTML frame texts.
 */
#include "session/runsettings.h"

#include "base/codes.h"

namespace skyledger {

namespace {

SettingTable<RunSettings> makeTable()
{
    SettingTable<RunSettings> table;
    // The current language is the default, so a missing key keeps English, and a stored flag picks
    // German or English.
    table.push_back({kGermanOutputKey, SettingKind::Flag, [](const IniFile& ini, RunSettings& s) {
                         const bool german = ini.readBool(kGermanOutputKey.section, kGermanOutputKey.key,
                                                          s.language == Language::German);
                         s.language = german ? Language::German : Language::English;
                     }});
    // Each appendPart adds the entries of a sub-table that read into one RunSettings member.
    appendPart(table, &RunSettings::flags,
               SettingTable<OutputFlags>{
                   flagSetting(kCopyToClipboardKey, &OutputFlags::copyToClipboard),
                   flagSetting(kLaunchApplicationKey, &OutputFlags::launchApplication),
                   flagSetting(kIncludeSuccessStatsKey, &OutputFlags::includeSuccessStats),
                   flagSetting(kOneEntryPerLaunchKey, &OutputFlags::oneEntryPerLaunch),
                   flagSetting(kSatellitesPerLaunchKey, &OutputFlags::satellitesPerLaunch),
                   flagSetting(kShortLogKey, &OutputFlags::shortLog),
                   flagSetting(kNumberedTableKey, &OutputFlags::numberedTable),
               });
    appendPart(table, &RunSettings::page, pageSettingEntries());
    appendPart(table, &RunSettings::titles, titleSettingEntries());
    appendPart(table, &RunSettings::columns, exportColumnEntries());
    appendPart(table, &RunSettings::folders, outputFolderSettings());
    appendPart(table, &RunSettings::tableColors, tableColorSettings());
    // The mode is stored as a number code; its current value serves as the default, so a missing
    // key keeps whatever the table-colour entries left.
    table.push_back({kColoringModeKey, SettingKind::Number, [](const IniFile& ini, RunSettings& s) {
                         s.tableColors.mode = fromCode<ColoringMode>(
                             readNumberSetting(ini, kColoringModeKey, toCode(s.tableColors.mode)));
                     }});
    appendPart(table, &RunSettings::delimiters, delimiterSettings());
    appendPart(table, &RunSettings::chart, chartSettingEntries());
    appendPart(table, &RunSettings::orbitCharts, orbitChartEntries());
    appendPart(table, &RunSettings::comparison, comparisonEntries());
    appendPart(table, &RunSettings::complete, completeChoiceEntries());
    return table;
}

} // namespace

const SettingTable<RunSettings>& runSettingEntries()
{
    // Function-local static: the table is built on the first call only, and each later call
    // returns the same table.
    static const SettingTable<RunSettings> table = makeTable();
    return table;
}

RunSettings loadRunSettings(const Folders& folders)
{
    RunSettings s;
    // Set before the table is read, so the file's entries are applied over these folder-based
    // defaults.
    s.folders = defaultOutputFolders(folders);
    readSettings(IniFile(folders.settingsFile()), runSettingEntries(), s);
    // Copied after reading, so the delimiters follow the titles' empty-years choice whatever the
    // delimiter entries read.
    s.delimiters.includeYearsWithoutLaunches = s.titles.includeEmptyYears;
    // The frame texts are not in the table; they come from files in the common folder.
    s.frame = loadHtmlFrameTexts(folders.common);
    return s;
}

} // namespace skyledger
