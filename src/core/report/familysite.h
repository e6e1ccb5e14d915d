#pragma once
// "Launcher Family Stats complete": the settings of its dialog, the file names of the family web
// site, and its index page. The pages themselves are made of the other reports' sections.

#include "report/reportcontext.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// The entries of the dialog's "Included Charts:" list, in list order.
enum class FamilyChart {
    SubmodelYears = 0,    // "Launches over Year by Submodel": the summary by year and model
    YearStats = 1,        // "Year Stats with Failures": the year chart as bars
    Submodel = 2,         // "Launches per Submodel": the summary by model
    PayloadsSubmodel = 3, // "Payloads per Submodell": the payloads-over-models section
    SuccessYear = 4,      // "Success per Year": the summary by year
    Summarized = 5,       // "Summarized Success": the summarized success chart section
    OrbitXY = 6,          // "Orbital XY": the orbit X-Y chart section
};
inline constexpr int kFamilyChartCount = 7;
// The list's captions (stored spellings), by FamilyChart.
inline constexpr std::array<std::string_view, kFamilyChartCount> kFamilyChartCaptions = {
    "Launches over Year by Submodel",
    "Year Stats with Failures",
    "Launches per Submodel",
    "Payloads per Submodell",
    "Success per Year",
    "Summarized Success",
    "Orbital XY",
};

// "Launcher Family Stat Settings".
struct FamilyStatsSettings {
    std::array<bool, kFamilyChartCount> charts{}; // "Included Charts:"
    int minimum = 10;                             // "Minimum Entries for a Family"
    std::string payloadsFieldTitle;               // "Title for Payloads/Fields"
    std::string dateTitle;                        // "Title for Date Summary"
    std::string fieldTitle;                       // "Title for Field Summary"
    std::string fieldDateTitle;                   // "Title for Field + Date Summary"
    std::string indexFile = "startlisten.shtml";  // the index page; its extension is every page's
    std::string othersLabel;                      // "Label for Others:", the collective page's title

    bool has(FamilyChart chart) const { return charts[static_cast<std::size_t>(chart)]; }
};

// The dialog's section and controls (stored spellings).
inline constexpr std::string_view kFamilyStatsSection = "FamilyStatsSettingsForm";
inline constexpr SettingKey kFamilyChartsKey{kFamilyStatsSection, "Charts"};
inline constexpr SettingKey kFamilyMinimumKey{kFamilyStatsSection, "minimum"};
inline constexpr SettingKey kFamilyPayloadsTitleKey{kFamilyStatsSection, "PayloadFieldstitle"};
inline constexpr SettingKey kFamilyDateTitleKey{kFamilyStatsSection, "titledate"};
inline constexpr SettingKey kFamilyFieldTitleKey{kFamilyStatsSection, "fieldtitle"};
inline constexpr SettingKey kFamilyFieldDateTitleKey{kFamilyStatsSection, "fielddatetitel"};
inline constexpr SettingKey kFamilyIndexFileKey{kFamilyStatsSection, "FilenamePath"};
inline constexpr SettingKey kFamilyOthersLabelKey{kFamilyStatsSection, "Otherslabel"};
const SettingTable<FamilyStatsSettings>& familyStatsSettingEntries();

// Page names of the site (without the extension), and the fixed page texts (CP1252).
inline constexpr std::string_view kCollectivePageName = "verschiedene-raketen";
inline constexpr std::string_view kFamilyOverviewName = "weltweit-familie";
inline constexpr std::string_view kNationOverviewName = "weltweit-laender";
inline constexpr std::string_view kSpaceportOverviewName = "weltweit-startplaetze";
inline constexpr std::string_view kFamilyOverviewTitle = "Start\xFC"
                                                         "bersicht nach Familien";
inline constexpr std::string_view kNationOverviewTitle = "Start\xFC"
                                                         "bersicht nach Nationen";
inline constexpr std::string_view kSpaceportOverviewTitle = "Start\xFC"
                                                            "bersicht nach Spaceports";
inline constexpr std::string_view kIndexTitle = "Startlisten aller Tr\xE4ger";
inline constexpr std::string_view kAllLaunchesTitle = "Statistik \xFC"
                                                      "ber alle Starts";
inline constexpr std::string_view kFilesCreatedMessage = "%d Files created!";
inline constexpr std::string_view kWriteFileStatus = "Write File: ";

// A family name in file-name form: every character other than "-", digits and ASCII letters
// becomes "-", and every run of "-" shrinks to one ("Space Shuttle" gives "Space-Shuttle").
std::string fileNameForm(std::string_view name);
// The family page's file name: the file-name form + "-starts" + `extension`, in lower case.
std::string familyPageName(std::string_view family, std::string_view extension);
// The index's link text of a page: its file name without the extension, the first character and
// every character after one other than a to z in upper case ("space-shuttle-starts" gives
// "Space-Shuttle-Starts").
std::string indexLinkText(const fs::path& page);
// The index page's title of the collective page: "Label for Others:" + " (max %d Starts".
std::string collectivePageTitle(const FamilyStatsSettings& settings);
// "Starts der " + family + " Familie", the family escaped.
std::string familyPageTitle(std::string_view family);
// "%d Files created!"
std::string filesCreatedMessage(std::size_t count);

// A page's work file: a file of our own naming beside the page (never a name a user's file could
// have), spliced over the page and removed however the write ends.
class PageWorkFile {
public:
    explicit PageWorkFile(const fs::path& page); // throws Error(cantWriteMessage)
    ~PageWorkFile();
    PageWorkFile(const PageWorkFile&) = delete;
    PageWorkFile& operator=(const PageWorkFile&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The index page `indexFile` (written through a work file and spliced into an existing page):
// the page title "Startlisten aller Träger", a table of links to `pages`, four to a row, each
// relative to the index's folder, and the page end with its date.
void writeFamilyIndex(const fs::path& indexFile, const std::vector<fs::path>& pages, const ReportContext& context);

} // namespace skyledger
