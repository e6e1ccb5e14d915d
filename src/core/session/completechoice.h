#pragma once
// What "Options for HTML Complete" holds: which summaries and pictures the complete report adds
// after its grouped tables.

#include "settings/settingtable.h"

#include <array>
#include <string_view>

namespace skyledger {

// The items of the complete report's check lists, in list order (their indexes are stored).
enum class CompleteSection : int {
    Year = 0,             // "Summ by Year"
    Month = 1,            // "Sum by Month"
    DayInMonth = 2,       // "Sum by Day in Month"
    DayInYear = 3,        // "Sum by Day in Year"
    DayInWeek = 4,        // "Sum by Day in Week"
    YearAndField = 5,     // "Sum by Feild and Date"
    Field = 6,            // "Sumy by Field"
    PayloadsPerYear = 7,  // "Sum by Payloads/Launches Year"
    PayloadsPerField = 8, // "Sum by Payloads/Launches Field"
};
inline constexpr int kCompleteSectionCount = 9;
enum class CompletePicture : int {
    SummarizedSuccess = 0, // "Summarized Successchart"
    Trend = 1,             // "Trendchart"
    DaysBetweenLaunches = 2,
    OrbitXY = 3, // "Orbital XY-Diagram"
};
inline constexpr int kCompletePictureCount = 4;

inline constexpr std::array<std::string_view, kCompleteSectionCount> kCompleteSectionItems = {
    "Summ by Year",
    "Sum by Month",
    "Sum by Day in Month",
    "Sum by Day in Year",
    "Sum by Day in Week",
    "Sum by Feild and Date",
    "Sumy by Field",
    "Sum by Payloads/Launches Year",
    "Sum by Payloads/Launches Field"};
inline constexpr std::array<std::string_view, kCompletePictureCount> kCompletePictureItems = {
    "Summarized Successchart", "Trendchart", "Days between Launches", "Orbital XY-Diagram"};

// "Options for HTML Complete": the two check lists.
struct CompleteChoice {
    std::array<bool, kCompleteSectionCount> sections{};
    std::array<bool, kCompletePictureCount> pictures{};

    bool has(CompleteSection s) const { return sections[static_cast<std::size_t>(s)]; }
    bool has(CompletePicture p) const { return pictures[static_cast<std::size_t>(p)]; }
};
inline constexpr std::string_view kCompleteOptionsSection = "OptionsHTMLComplete";
inline constexpr SettingKey kCompleteSectionsKey{kCompleteOptionsSection, "Liste"};
inline constexpr SettingKey kCompletePicturesKey{kCompleteOptionsSection, "Bildliste"};
inline constexpr std::string_view kCompleteOptionsCaption = "Options for HTML Complete";
const SettingTable<CompleteChoice>& completeChoiceEntries();

} // namespace skyledger
