/*
 * Holds a fixed table of command entries, three texts each, grouped under comments by menu, and
 * hands it out as a read-only span. The table is a constexpr array built at compile time, so
 * commandTable does no work and always returns the same entries in the same order.
 */
#include "session/commandtable.h"

#include <array>

namespace skyledger {

namespace {

// Each CommandEntry takes three texts. Some entries leave the first or second text empty. Several
// share one third text; for instance every date chart entry names dateChart. A few name two
// functions in the third text, separated by a comma. std::array deduces the element type and count
// from the initializers and requires all of them to have one type, which is why each is written as
// CommandEntry{...}. Adding an entry needs no size change.
constexpr std::array kCommands = {
    // File
    CommandEntry{"OpenTextFile", "import", "Session::importLaunchLog"},
    CommandEntry{"DownloadTextfile", "download", "downloadLaunchLog"},
    CommandEntry{"SaveData", "save-data", "Session::saveData"},
    CommandEntry{"LoadData", "--data", "Session::loadData"},
    CommandEntry{"ExportExtended", "export-extended", "exportExtended"},
    CommandEntry{"ExportasSQL", "export-sql", "exportAsSql"},
    CommandEntry{"ExportasHTML", "export-grid-html", "exportAsHtml"},
    CommandEntry{"ExportasExcel", "export-xlsx", "exportAsExcel"},
    CommandEntry{"ExportasSQLitedatabase", "export-sqlite", "exportAsSqlite"},
    // Selection
    CommandEntry{"Select_by_Field", "--select-field", "SelectionCommands::selectByField"},
    CommandEntry{"DateSelect", "--select-date", "SelectionCommands::selectByDate"},
    CommandEntry{"Fromaspecificday", "--day", "SelectionCommands::selectSpecificDay"},
    CommandEntry{"OnlySucessesFailures", "--only-successes", "SelectionCommands::onlySuccesses"},
    CommandEntry{"OnlySatellites", "--only-satellites", "SelectionCommands::onlySatellites"},
    CommandEntry{"OnlyKnownOrbits", "--only-known-orbits", "SelectionCommands::onlyKnownOrbits"},
    CommandEntry{"OnlyReentered", "--only-reentered", "SelectionCommands::onlyReentered"},
    CommandEntry{"Byorbitalparameters", "--orbit-select", "SelectionCommands::selectByOrbitParameters"},
    CommandEntry{"Onlyfirst", "--first", "SelectionCommands::onlyFirst"},
    CommandEntry{"Onlylast", "--last", "SelectionCommands::onlyLast"},
    CommandEntry{"OnlyFirstEntryofColumn", "--first-per", "firstOrLastPerValue"},
    CommandEntry{"OnlyLastEntryofColumn", "--last-per", "firstOrLastPerValue"},
    // Edit
    CommandEntry{"ExcludeSecondaryPayloads", "--exclude-secondary", "SelectionCommands::excludeSecondaryPayloads"},
    CommandEntry{"RestoreTable", "--restore-table", "Session::restoreTable"},
    CommandEntry{"StoreSelektion", "--store", "Session::storeSelection"},
    CommandEntry{"RestoreSelektion", "", "Session::restoreSelection"},
    CommandEntry{"Find", "", "startSearch"},
    CommandEntry{"Findnext", "", "findNext"},
    // Sorting
    CommandEntry{"SortbyField", "--sort", "SelectionCommands::sortByField"},
    CommandEntry{"SortbyOrbitalParameters", "--orbit-sort", "SelectionCommands::sortByOrbit"},
    // Export
    CommandEntry{"TableinHTML", "table-html", "tableInHtml"},
    CommandEntry{"TableinCSV", "table-csv", "tableInCsv"},
    CommandEntry{"SelectedPartasCSV", "", "selectedPartAsCsv"},
    CommandEntry{"SelectedPartasHTML", "table-selected-html", "tableInHtml"},
    CommandEntry{"TablegroupedinHTML", "table-grouped-html", "tableGroupedInHtml"},
    CommandEntry{"PayloadsperLauncher", "payloads-launcher-html", "payloadsPerLauncher"},
    // Specials
    CommandEntry{"TableinHTMLperYear", "year-pages", "tableInHtmlPerYear"},
    CommandEntry{"OnlyPayloadsinOrbit", "orbit-table-html", "selectOrbitTable, tableInHtml"},
    CommandEntry{"OnlyreentredPayloads", "reentered-table-html", "selectOrbitTable, tableInHtml"},
    CommandEntry{"LauncherFamilyStatscomplete", "family-pages", "launcherFamilyPages"},
    CommandEntry{"DateStatisticsinHTML", "date-stats-html", "dateStatisticsInHtml"},
    CommandEntry{"SectionStatistiks", "sections-html", "sectionStatistics"},
    CommandEntry{"TimebetweenFailures", "failures-html", "timeBetweenFailures"},
    // Summary in HTML
    CommandEntry{"SummarybyYearinHTML", "summary-year-html", "dateSummaryInHtml"},
    CommandEntry{"SummarybyMonthinHTML", "summary-month-html", "dateSummaryInHtml"},
    CommandEntry{"SummarybyDayinHTML", "summary-day-html", "dateSummaryInHtml"},
    CommandEntry{"SummarybyDayinYearinHTML", "summary-dayinyear-html", "dateSummaryInHtml"},
    CommandEntry{"SummarybyDayinWeekinHTML", "summary-weekday-html", "dateSummaryInHtml"},
    CommandEntry{"SummarybyFieldinHTML", "summary-field-html", "fieldSummaryInHtml"},
    CommandEntry{"SummarybyYearandFieldinHTML", "summary-year-field-html", "fieldSummaryInHtml"},
    CommandEntry{"SummarybyPayloadsLaunchesField", "payloads-field-html", "fieldSummaryInHtml"},
    CommandEntry{"SummarybyPayloadLaunchesYear", "payloads-year-html", "dateSummaryInHtml"},
    CommandEntry{"MinMaxbyFieldDate", "minmax-html", "minMaxInHtml"},
    CommandEntry{"ByOrbitalParametersinHTML", "orbit-classes-html", "orbitClassesInHtml"},
    CommandEntry{"CompleteinHTML", "complete-html", "completeInHtml"},
    CommandEntry{"TwoDimensionalSummary", "two-dim-html", "twoDimensionalInHtml"},
    // Summary in CSV
    CommandEntry{"SummarybyYearCSV", "summary-year-csv", "dateSummaryInCsv"},
    CommandEntry{"SummarybyMonthCSV", "summary-month-csv", "dateSummaryInCsv"},
    CommandEntry{"SummarybyDayCSV", "summary-day-csv", "dateSummaryInCsv"},
    CommandEntry{"SummraybyDayinYearCSV", "summary-dayinyear-csv", "dateSummaryInCsv"},
    CommandEntry{"SummarybyFieldCSV", "summary-field-csv", "fieldSummaryInCsv"},
    CommandEntry{"SummarybyYearandFieldCSV", "summary-year-field-csv", "fieldSummaryInCsv"},
    // Charts
    CommandEntry{"SummarybyDate2Chart", "chart-year", "dateChart"},
    CommandEntry{"SummarybyMonth1", "chart-month", "dateChart"},
    CommandEntry{"SummarybyDay1", "chart-dayinmonth", "dateChart"},
    CommandEntry{"SummarybyDayinYear2", "chart-dayinyear", "dateChart"},
    CommandEntry{"PayloadsbyYear1", "chart-payloads-year", "dateChart"},
    CommandEntry{"", "chart-weekday", "dateChart"},
    CommandEntry{"SummarybyFieldChart", "chart-field", "fieldChart"},
    CommandEntry{"SummarybyFieldandDateChart", "chart-field-date", "fieldChart"},
    CommandEntry{"PayloadsperFieldChart", "chart-payloads-field", "fieldChart"},
    CommandEntry{"PercentSuccessoverFieldsChart", "chart-success-fields", "fieldChart"},
    CommandEntry{"TwoDimensionalChart", "chart-two-dim", "fieldChart"},
    CommandEntry{"SummarizedSuccessChart", "chart-success", "summarizedSuccessChart"},
    CommandEntry{"TrendChart", "chart-trend", "trendChart"},
    CommandEntry{"DaysbetweenLaunchesChart", "chart-days-between", "daysBetweenLaunchesChart"},
    CommandEntry{"CompareTwoSeriesChart", "chart-compare", "compareTwoSeriesChart"},
    CommandEntry{"CompareSuccessoftwoSeriesChart", "chart-compare-success", "compareSuccessChart"},
    CommandEntry{"byOrbitalParametersChart", "chart-orbit-classes", "orbitClassChart"},
    CommandEntry{"OrbitXYChart", "chart-orbit-xy", "orbitXYChart"},
    // The charts that "Section Statistiks" and "Time between Failures" draw after their pages.
    CommandEntry{"", "chart-failures", "timeBetweenFailuresChart"},
    CommandEntry{"", "chart-sections", "sectionsChart"},
    // Script
    CommandEntry{"NewScript", "", "newScript"},
    CommandEntry{"AddlastSelectiontoScript", "", "addLastSelection"},
    CommandEntry{"SaveScript", "", "saveScript"},
    CommandEntry{"LoadandExecuteScript", "--script", "replayScript"},
    // Help
    CommandEntry{"GetnewVersion", "version-check", "checkVersion, fetchArchive"},
    // The command line's view of the table
    CommandEntry{"", "status", "statusLine"},
    CommandEntry{"", "list", "fieldText"},
};

} // namespace

// kCommands has static storage duration, so the span stays valid for the whole program, and its
// const element type lets callers read the entries but not change them.
std::span<const CommandEntry> commandTable()
{
    // The array converts to a span over all of its elements without copying them.
    return kCommands;
}

} // namespace skyledger
