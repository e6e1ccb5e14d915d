#pragma once
// What the report writers read from the run's settings, passed explicitly so that a writer's
// output depends on its arguments only.

#include "base/files.h"
#include "record/fields.h"
#include "settings/delimiters.h"
#include "settings/folders.h"
#include "settings/settingtable.h"
#include "settings/tablecolors.h"

#include <array>
#include <string>
#include <vector>

namespace skyledger {

// The export column choice, by field id.
using ColumnFlags = ByField<bool>;

// "HTML Page specific Settings".
struct HtmlPageSettings {
    std::string title;
    bool header = false; // "Write Header and create new Page"
    bool footer = false; // "Write Footer"
};
// The page settings dialog's section and controls (stored spellings).
inline constexpr std::string_view kPageSettingsSection = "htmlpagesettings";
inline constexpr SettingKey kPageTitleKey{kPageSettingsSection, "pagetitle"};
inline constexpr SettingKey kNewPageKey{kPageSettingsSection, "newpage"};
inline constexpr SettingKey kFooterKey{kPageSettingsSection, "footer"};
const SettingTable<HtmlPageSettings>& pageSettingEntries();

// The three HTML frame texts, written unchanged: the user writes them as HTML.
struct HtmlFrameTexts {
    std::string head; // before </head>
    std::string body; // after <body>
    std::string end;  // before </body>
};

// "htmlhead.txt", "htmlbody.txt", "htmlendbody.txt" of the common folder; a missing or unreadable
// file gives an empty text. Each line of a file ends with CR LF in the text.
HtmlFrameTexts loadHtmlFrameTexts(const fs::path& commonFolder);
// Writes the three files; a failure is ignored, as the frame-text dialog does.
void saveHtmlFrameTexts(const fs::path& commonFolder, const HtmlFrameTexts& texts);
// The frame-text dialog's section and editors (stored spellings): the control store restores the
// editors' texts but never writes them, the files above hold the texts.
inline constexpr std::string_view kFrameTextsSection = "htmltextform";
inline constexpr SettingKey kHeadTextKey{kFrameTextsSection, "headtext"};
inline constexpr SettingKey kBodyTextKey{kFrameTextsSection, "bodytext"};
inline constexpr SettingKey kEndTextKey{kFrameTextsSection, "endtext"};

// The titles dialog's values.
struct ReportTitles {
    std::string tableTitle;         // "Title for Launch Tables"
    std::string dateTitle;          // "Title for Date Summary"
    std::string fieldTitle;         // "Title for Field Summary"
    std::string fieldDateTitle;     // "Title for Field + Date Summary"
    std::string successTitle;       // "Title for Success Stats"
    std::string payloadsFieldTitle; // "Title for Payloads/Fields"
    std::string trendTitle;         // "Title for Trendchart"
    int minimumEntries = 10;
    bool includeEmptyYears = true;
    std::string othersLabel;
    int averageYears = 5;
};

// The titles dialog's section and controls (stored spellings, "fielddatetitel" and "avaerageyears"
// included).
inline constexpr std::string_view kTitlesSection = "titleform";
inline constexpr SettingKey kTableTitleKey{kTitlesSection, "Title"};
inline constexpr SettingKey kDateTitleKey{kTitlesSection, "titledate"};
inline constexpr SettingKey kFieldTitleKey{kTitlesSection, "fieldtitle"};
inline constexpr SettingKey kFieldDateTitleKey{kTitlesSection, "fielddatetitel"};
inline constexpr SettingKey kSuccessTitleKey{kTitlesSection, "successtitle"};
inline constexpr SettingKey kPayloadsFieldTitleKey{kTitlesSection, "PayloadFieldstitle"};
inline constexpr SettingKey kTrendTitleKey{kTitlesSection, "trendtitle"};
inline constexpr SettingKey kMinimumEntriesKey{kTitlesSection, "minimum"};
inline constexpr SettingKey kIncludeEmptyYearsKey{kTitlesSection, "yearsinclude"};
inline constexpr SettingKey kOthersLabelKey{kTitlesSection, "Otherslabel"};
inline constexpr SettingKey kAverageYearsKey{kTitlesSection, "avaerageyears"};
const SettingTable<ReportTitles>& titleSettingEntries();

// The export choice dialog keeps its check list as "wahl" (the count) and "wahl0".."wahl21", and
// its search field, in its own section (stored spellings).
inline constexpr std::string_view kExportColumnsSection = "ExportSelectForm";
inline constexpr SettingKey kExportColumnsKey{kExportColumnsSection, "wahl"};
inline constexpr SettingKey kExportSearchKey{kExportColumnsSection, "suchfeld"};
const SettingTable<ColumnFlags>& exportColumnEntries();

// How an output command prepares the save dialog, as data for the GUI.
struct SaveDialogSetup {
    std::string typeName;           // "HTML", "Comma Seperated Values"
    std::vector<std::string> masks; // "*.csv"
    std::string defaultExtension;   // without the dot
    fs::path folder;                // the folder the dialog opens in
    std::string fileName;           // proposed name without folder; empty when none
};

struct ReportContext {
    Language language = Language::English;
    bool numberedTable = false;       // "Numbered Table"
    bool oneEntryPerLaunch = false;   // "Export: One Entry per Launch"
    bool includeSuccessStats = false; // "Export: Include Success Stats"
    bool copyToClipboard = false;     // "&Copy also in Clipboard": writers return the text
    HtmlPageSettings page;
    ReportTitles titles;
    ColumnFlags columns{};
    HtmlFrameTexts frame;
    OutputFolders folders;
    CsvDelimiters delimiters;
    // Run-long state that the row colours change (colorStep may exchange the first and second
    // colour; rowColor keeps its toggle and last key): the session's, or a test's own.
    TableColors* colors = nullptr;
    RowColorState* rowState = nullptr;
};

} // namespace skyledger
