/*
 * Holds the whole menu bar as constant tables and exposes them as spans: the menus in bar order,
 * every item with its menu index, object name, caption, shortcut, separator and check flag, and a
 * short list of second shortcuts. The tables are constexpr data with static lifetime, so the spans
 * that menuBarSpec, menuItemSpecs and alternateShortcuts return stay valid for the whole run.
 * Nothing here builds widgets or connects actions. Callers read the tables and match items to
 * commands by name.
 */
#include "menus/menulayout.h"

#include <QtGlobal>

#include <array>

namespace skyledger {

namespace {

// The order of these entries is the order of the MenuIndex enumerators, since every item's menu
// field indexes this array. Inserting or moving a menu here without the same change to the enum
// would put items under the wrong title. The twelve titles match the twelve enumerators from
// FileMenuIndex to HelpMenuIndex.
constexpr std::array kMenus = {
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "&File")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "&Selection")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "&Edit")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "S&orting")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "E&xport")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "Specials")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "&Summary in HTML")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "Summary in CSV")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "&Charts")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "Script")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "&Settings")},
    MenuSpec{QT_TRANSLATE_NOOP("Menu", "&Help")},
};

// T only marks a caption for translation in the "Menu" context and leaves the literal unchanged,
// so the table stays constexpr. The captions are translated later, where the menus are built.
#define T(text) QT_TRANSLATE_NOOP("Menu", text)

// Each item's trailing fields fall back to their defaults, so {FileMenuIndex, "LoadData", T("Load
// Data")} has no shortcut, no separator and no check mark. separatorBefore puts a line above the
// item, as above "Save Data" and "Close". The name is the key the command classes look up, so
// renaming an entry here breaks its connection; names such as "StoreSelektion" or
// "SummraybyDayinYear2CSV" must be kept exactly as they are. Within the Settings group, the eight
// nameless checkable items take their settings keys by position, so reordering them changes which
// setting each one toggles.
constexpr std::array kItems = {
    // File
    MenuItemSpec{FileMenuIndex, "OpenTextFile", T("&Open TextFile..."), "Ctrl+O"},
    MenuItemSpec{FileMenuIndex, "DownloadTextfile", T("&Download Textfile..."), "Ctrl+L"},
    MenuItemSpec{FileMenuIndex, "SaveData", T("Save Data"), nullptr, true},
    MenuItemSpec{FileMenuIndex, "LoadData", T("Load Data")},
    MenuItemSpec{FileMenuIndex, "ExportExtended", T("Export Extended Skyledger.txt File"), nullptr, true},
    MenuItemSpec{FileMenuIndex, "ExportasSQL", T("Export as SQL")},
    MenuItemSpec{FileMenuIndex, "ExportasHTML", T("Export as HTML")},
    MenuItemSpec{FileMenuIndex, "ExportasExcel", T("Export as Excel")},
    MenuItemSpec{FileMenuIndex, "ExportasSQLitedatabase", T("Export as SQLite database")},
    MenuItemSpec{FileMenuIndex, "Close", T("C&lose"), "Alt+F4", true},
    // Selection
    MenuItemSpec{SelectionMenuIndex, "Select_by_Field", T("S&elect by Field..."), "Ctrl+S"},
    MenuItemSpec{SelectionMenuIndex, "DateSelect", T("&Date Select ..."), "Ctrl+D"},
    MenuItemSpec{SelectionMenuIndex, "Fromaspecificday", T("From a s&pecific day")},
    MenuItemSpec{SelectionMenuIndex, "OnlySucessesFailures", T("Only Sucesses / Failures")},
    MenuItemSpec{SelectionMenuIndex, "OnlySatellites", T("Only Satellites, No Return-Capsules")},
    MenuItemSpec{SelectionMenuIndex, "OnlyKnownOrbits", T("Only Payloads with known Orbits")},
    MenuItemSpec{SelectionMenuIndex, "OnlyReentered", T("Only Payloads which have &reentered"), "Ctrl+Alt+R"},
    MenuItemSpec{SelectionMenuIndex, "Byorbitalparameters", T("By orbital parameters"), "Ctrl+Alt+O"},
    MenuItemSpec{SelectionMenuIndex, "Onlyfirst", T("Only first .. Entries")},
    MenuItemSpec{SelectionMenuIndex, "Onlylast", T("Only last .. Entries")},
    // Ctrl+Alt+F belongs to "Summary by Year and Field ..." too; this menu keeps it.
    MenuItemSpec{SelectionMenuIndex, "OnlyFirstEntryofColumn", T("Only the first Entry of a column"), "Ctrl+Alt+F"},
    MenuItemSpec{SelectionMenuIndex, "OnlyLastEntryofColumn", T("Only the last entries of a column"), "Ctrl+Alt+L"},
    // Edit
    MenuItemSpec{EditMenuIndex, "ExcludeSecondaryPayloads", T("E&xclude Secondary Payloads")},
    MenuItemSpec{EditMenuIndex, "RestoreTable", T("&Restore Table"), "Ctrl+R"},
    MenuItemSpec{EditMenuIndex, "StoreSelektion", T("Store Selektion"), "F5"},
    MenuItemSpec{EditMenuIndex, "RestoreSelektion", T("Restore Selektion"), "F6"},
    MenuItemSpec{EditMenuIndex, "Find", T("Find ..."), "F7", true},
    MenuItemSpec{EditMenuIndex, "Findnext", T("Find next"), "F8"},
    // Sorting
    MenuItemSpec{SortingMenuIndex, "SortbyField", T("&Sort by Field..."), "Ctrl+T"},
    MenuItemSpec{SortingMenuIndex, "SortbyOrbitalParameters", T("Sort by &Orbital Parameters")},
    // Export
    MenuItemSpec{ExportMenuIndex, "TableinHTML", T("Table in &HTML..."), "Ctrl+H"},
    MenuItemSpec{ExportMenuIndex, "TableinCSV", T("&Table in CSV..."), "Ctrl+C"},
    MenuItemSpec{ExportMenuIndex, "SelectedPartasCSV", T("Selected Part as &CSV..."), "Ctrl+Alt+C"},
    MenuItemSpec{ExportMenuIndex, "SelectedPartasHTML", T("Selected Part as HTML"), "Ctrl+Alt+H"},
    MenuItemSpec{ExportMenuIndex, "TablegroupedinHTML", T("Table grouped in HTML"), "Ctrl+Alt+T"},
    MenuItemSpec{ExportMenuIndex, "PayloadsperLauncher", T("Payloads per Launcher")},
    // Specials
    MenuItemSpec{SpecialsMenuIndex, "TableinHTMLperYear", T("Table in HTML one page per Year"), "Ctrl+Alt+Y"},
    MenuItemSpec{SpecialsMenuIndex, "LauncherFamilyStatscomplete", T("Launcher Family Stats complete")},
    MenuItemSpec{SpecialsMenuIndex, "DateStatisticsinHTML", T("Date Statistics in HTML")},
    MenuItemSpec{SpecialsMenuIndex, "SectionStatistiks", T("Section Statistiks")},
    MenuItemSpec{SpecialsMenuIndex, "TimebetweenFailures", T("Time between Failures")},
    MenuItemSpec{SpecialsMenuIndex, "OnlyPayloadsinOrbit", T("Only Payloads in Orbit"), nullptr, true},
    MenuItemSpec{SpecialsMenuIndex, "OnlyreentredPayloads", T("Only reentred Payloads")},
    // Summary in HTML
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyYearinHTML", T("Summary by &Year ..."), "Ctrl+Y"},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyMonthinHTML", T("Summary by &Month ..."), "Ctrl+M"},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyDayinHTML", T("Summary by &Day ...")},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyDayinYearinHTML", T("Summary by Day &in Year ...")},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyDayinWeekinHTML", T("Summary by Day in Week"), "Ctrl+W"},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyFieldinHTML", T("Summary by &Field ..."), "Ctrl+F"},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyYearandFieldinHTML", T("Summary by Year and Field ...")},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyPayloadsLaunchesField", T("Summary by Payloads/Launches/Field")},
    MenuItemSpec{HtmlSummaryMenuIndex, "SummarybyPayloadLaunchesYear", T("Summary by Payload/Launches/Year")},
    MenuItemSpec{HtmlSummaryMenuIndex, "MinMaxbyFieldDate", T("Min/Max by Field/Date")},
    MenuItemSpec{HtmlSummaryMenuIndex, "ByOrbitalParametersinHTML", T("By Orbital Parameters")},
    MenuItemSpec{HtmlSummaryMenuIndex, "CompleteinHTML", T("Complete ...")},
    MenuItemSpec{HtmlSummaryMenuIndex, "TwoDimensionalSummary", T("Two-Dimensional Summary ...")},
    // Summary in CSV
    MenuItemSpec{CsvSummaryMenuIndex, "SummarybyYearCSV", T("&Summary by Year ...")},
    MenuItemSpec{CsvSummaryMenuIndex, "SummarybyMonthCSV", T("Summary by Month")},
    MenuItemSpec{CsvSummaryMenuIndex, "SummarybyDayCSV", T("Summary by Day")},
    MenuItemSpec{CsvSummaryMenuIndex, "SummraybyDayinYearCSV", T("Summray by Day in Year ...")},
    MenuItemSpec{CsvSummaryMenuIndex, "SummarybyFieldCSV", T("Summary by &Field ...")},
    MenuItemSpec{CsvSummaryMenuIndex, "SummarybyYearandFieldCSV", T("Summary by Year and Field ...")},
    // Charts
    MenuItemSpec{ChartsMenuIndex, "SummarybyDate2Chart", T("Summary by &Year")},
    MenuItemSpec{ChartsMenuIndex, "SummarybyMonth1", T("Summary by &Month ...")},
    MenuItemSpec{ChartsMenuIndex, "SummarybyDay1", T("Summary by Day in Month ...")},
    MenuItemSpec{ChartsMenuIndex, "SummarybyDayinYear2", T("Summary by Day in Year ...")},
    MenuItemSpec{ChartsMenuIndex, "PayloadsbyYear1", T("Payloads by Year")},
    MenuItemSpec{ChartsMenuIndex, "SummarybyFieldChart", T("Summary by &Field..."), nullptr, true},
    MenuItemSpec{ChartsMenuIndex, "SummarybyFieldandDateChart", T("Summary by Field and Date")},
    MenuItemSpec{ChartsMenuIndex, "PayloadsperFieldChart", T("Payloads per Field")},
    MenuItemSpec{ChartsMenuIndex, "PercentSuccessoverFieldsChart", T("Percent Success over Fields")},
    MenuItemSpec{ChartsMenuIndex, "TwoDimensionalChart", T("Two-Dimensional Chart")},
    MenuItemSpec{ChartsMenuIndex, "SummarizedSuccessChart", T("Summarized Success Chart"), nullptr, true},
    MenuItemSpec{ChartsMenuIndex, "TrendChart", T("Trend Chart")},
    MenuItemSpec{ChartsMenuIndex, "DaysbetweenLaunchesChart", T("Days between Launches")},
    MenuItemSpec{ChartsMenuIndex, "CompareTwoSeriesChart", T("Compare Two Series")},
    MenuItemSpec{ChartsMenuIndex, "CompareSuccessoftwoSeriesChart", T("Compare Success of two Series")},
    MenuItemSpec{ChartsMenuIndex, "byOrbitalParametersChart", T("by Orbital Parameters"), nullptr, true},
    MenuItemSpec{ChartsMenuIndex, "OrbitXYChart", T("Orbit XY-Chart")},
    // Script
    MenuItemSpec{ScriptMenuIndex, "NewScript", T("New Script")},
    MenuItemSpec{ScriptMenuIndex, "AddlastSelectiontoScript", T("Add last Selection to Script")},
    MenuItemSpec{ScriptMenuIndex, "SaveScript", T("Save Script")},
    MenuItemSpec{ScriptMenuIndex, "LoadandExecuteScript", T("Load and Execute Script")},
    // Settings; the check marks take their object names from their settings keys, in order
    MenuItemSpec{SettingsMenuIndex, "SetDelimiters", T("Set &Delimiters....")},
    MenuItemSpec{SettingsMenuIndex, "TableColors", T("&Table Colors")},
    MenuItemSpec{SettingsMenuIndex, "Folders", T("&Folders....")},
    MenuItemSpec{SettingsMenuIndex, "HTMLSettings", T("HTML Settings....")},
    MenuItemSpec{SettingsMenuIndex, "ChartColors1", T("Chart Settings ...")},
    MenuItemSpec{SettingsMenuIndex, "VisibleColumns", T("Visible Columns")},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("Output in &German"), nullptr, true, true},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("&Copy also in Clipboard"), nullptr, false, true},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("Launch Applikation/Browser"), nullptr, false, true},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("Export: &Include Success Stats"), nullptr, false, true},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("Export: One Entry per Launch"), nullptr, false, true},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("Summary/Export: Number of Satellites/Launch"), nullptr, false, true},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("Short Skyledger"), nullptr, false, true},
    MenuItemSpec{SettingsMenuIndex, nullptr, T("Numbered Table"), nullptr, false, true},
    MenuItemSpec{SettingsMenuIndex, "AdjustColumnWidth", T("Adjust Column Width"), nullptr, true},
    // Help
    MenuItemSpec{HelpMenuIndex, "Help", T("&Help"), "F1"},
    MenuItemSpec{HelpMenuIndex, "Info", T("&Info"), "Ctrl+I"},
    MenuItemSpec{HelpMenuIndex, "GetnewVersion", T("Get new &Version")},
};

#undef T

// Each name must match an item name in kItems exactly. Both entries give a Ctrl+Shift variant for
// items whose Ctrl+Alt shortcut desktops take for themselves: Ctrl+Alt+L and Ctrl+Alt+T.
const AlternateShortcut kAlternates[] = {
    {"OnlyLastEntryofColumn", "Ctrl+Shift+L"},
    {"TablegroupedinHTML", "Ctrl+Shift+T"},
};

} // namespace

// The array converts to a span over all twelve menus.
std::span<const MenuSpec> menuBarSpec()
{
    return kMenus;
}

// The span covers both alternates, in table order.
std::span<const AlternateShortcut> alternateShortcuts()
{
    return kAlternates;
}

// Items come back in table order, which is also their order within each menu.
std::span<const MenuItemSpec> menuItemSpecs()
{
    return kItems;
}

} // namespace skyledger
