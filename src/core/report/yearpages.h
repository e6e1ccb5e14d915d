#pragma once
// "Table in HTML one page per Year": one page per year of the full table, the index page, and
// the splice that keeps hand-made content around the page markers.

#include "report/reportcontext.h"

#include <functional>
#include <optional>
#include <string>

namespace skyledger {

// The years the year settings dialog offers: from the first launch to a far end.
inline constexpr int kFirstLaunchYear = 1957;
inline constexpr int kLastOfferedYear = 2100;

// "Complete Year Settings".
struct YearPageOptions {
    int startYear = kFirstLaunchYear;
    int endYear = kFirstLaunchYear;
    bool nationChart = false;    // "Include Nation Chart"
    bool familyChart = false;    // "Include Launcher Family Chart"
    bool modelChart = false;     // "Include Launcher Modells Chart"
    bool spaceportChart = false; // "Include Spaceport Chart"
};

// The dialog keeps its control states in its own section.
inline constexpr std::string_view kYearSettingsSection = "YearSettingsForm";
inline constexpr SettingKey kStartYearKey{kYearSettingsSection, "Startyear"};
inline constexpr SettingKey kEndYearKey{kYearSettingsSection, "EndeYear"};
inline constexpr SettingKey kNationChartKey{kYearSettingsSection, "nationchart"};
inline constexpr SettingKey kFamilyChartKey{kYearSettingsSection, "familychart"};
inline constexpr SettingKey kModelChartKey{kYearSettingsSection, "modelchart"};
inline constexpr SettingKey kSpaceportChartKey{kYearSettingsSection, "spaceportchart"};
const SettingTable<YearPageOptions>& yearPageSettingEntries();

// The chart pictures of the year pages, made outside this module.
struct YearChartHooks {
    // Sets the chart file counter to 0; run before each page's charts.
    std::function<void()> resetCounter;
    // Draws the chart of `fieldId` over the year's launches as bars with successes, saves it under
    // nextChartFileName(pageFile) and returns that file; nothing when no picture was made.
    // `context.titles.fieldTitle` holds the year.
    std::function<std::optional<fs::path>(const LaunchTable& launches, FieldId fieldId, const fs::path& pageFile,
                                          const ReportContext& context)>
        fieldChart;
    // The year being written ("the main window caption"), for progress.
    std::function<void(const std::string& year)> onYear;
};

// Writes the page of every year from the start to the end year (file folder + year + the
// extension of `indexFile`) and the index page `indexFile`. The full table is expected in date
// order. `context.includeSuccessStats` adds the success columns.
void writeYearPages(const LaunchTable& fullTable, const fs::path& indexFile, const YearPageOptions& options,
                    const ReportContext& context, const YearChartHooks& hooks = {});

// "Skyledger files from %d to %d created!"
std::string yearPagesMessage(const YearPageOptions& options);

// Replaces `target` by `newFile`, keeping the target's lines outside its markers when both files
// hold the start and end marker lines; `newFile` is removed in both cases.
void splicePage(const fs::path& target, const fs::path& newFile);

} // namespace skyledger
