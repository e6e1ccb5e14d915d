/*
 * Reads and writes the three HTML frame texts as files in the common folder, and provides the
 * setting tables that tie stored section and key pairs to the fields of the page settings, the
 * report titles and the export column flags. Loading turns a missing file, a path that is not a
 * regular file, or any exception into an empty text. Saving catches every exception separately for
 * each file. Each table is a function-local static, built on the first call and then shared by
 * reference with every caller.
 */
#include "report/reportcontext.h"

namespace skyledger {

namespace {

// Load and save both index this 0 to 2 in the order head, body, end, so it must keep the member
// order of HtmlFrameTexts.
constexpr const char* kFrameFiles[] = {"htmlhead.txt", "htmlbody.txt", "htmlendbody.txt"};

// The file's lines, each followed by CR LF, as the editor gives its text back.
std::string loadFrameText(const fs::path& file)
{
    std::error_code ec;
    // The error_code overload does not throw, so a failure to check the path counts the same as a
    // missing file.
    if (!fs::is_regular_file(file, ec))
        return {};
    try {
        return joinLinesCrLf(readTextLines(file));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

HtmlFrameTexts loadHtmlFrameTexts(const fs::path& commonFolder)
{
    return {loadFrameText(commonFolder / kFrameFiles[0]), loadFrameText(commonFolder / kFrameFiles[1]),
            loadFrameText(commonFolder / kFrameFiles[2])};
}

void saveHtmlFrameTexts(const fs::path& commonFolder, const HtmlFrameTexts& texts)
{
    // These pointers follow the order of kFrameFiles, so index i pairs each file with its member.
    const std::string* values[] = {&texts.head, &texts.body, &texts.end};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each file has its own try, so a failure on one file still lets the other files be
        // written.
        try {
            writeTextLines(commonFolder / kFrameFiles[i], splitLines(*values[i]));
        } catch (const std::exception&) {
            // The dialog ignores a failure while saving.
        }
    }
}

const SettingTable<HtmlPageSettings>& pageSettingEntries()
{
    static const SettingTable<HtmlPageSettings> table = {
        textSetting(kPageTitleKey, &HtmlPageSettings::title),
        flagSetting(kNewPageKey, &HtmlPageSettings::header),
        flagSetting(kFooterKey, &HtmlPageSettings::footer),
    };
    return table;
}

const SettingTable<ReportTitles>& titleSettingEntries()
{
    static const SettingTable<ReportTitles> table = {
        textSetting(kTableTitleKey, &ReportTitles::tableTitle),
        textSetting(kDateTitleKey, &ReportTitles::dateTitle),
        textSetting(kFieldTitleKey, &ReportTitles::fieldTitle),
        textSetting(kFieldDateTitleKey, &ReportTitles::fieldDateTitle),
        textSetting(kSuccessTitleKey, &ReportTitles::successTitle),
        textSetting(kPayloadsFieldTitleKey, &ReportTitles::payloadsFieldTitle),
        textSetting(kTrendTitleKey, &ReportTitles::trendTitle),
        wholeSetting(kMinimumEntriesKey, &ReportTitles::minimumEntries),
        flagSetting(kIncludeEmptyYearsKey, &ReportTitles::includeEmptyYears),
        textSetting(kOthersLabelKey, &ReportTitles::othersLabel),
        wholeSetting(kAverageYearsKey, &ReportTitles::averageYears),
    };
    return table;
}

const SettingTable<ColumnFlags>& exportColumnEntries()
{
    static const SettingTable<ColumnFlags> table = {
        {kExportColumnsKey, SettingKind::Number, [](const IniFile& ini, ColumnFlags& columns) {
             // A check list stores its item count, then one flag per item under name + index.
             const long stored = ini.readInteger(kExportColumnsKey.section, kExportColumnsKey.key, 0);
             // Both bounds apply. A stored count of 5 reads flags 0 to 4 and leaves the rest
             // unchanged, and a zero or negative count reads none.
             for (int i = 0; i < kFieldCount && i < stored; ++i)
                 columns[i] = ini.readBool(kExportColumnsKey.section,
                                           std::string(kExportColumnsKey.key) + std::to_string(i), false);
         }}};
    return table;
}

} // namespace skyledger
