/*
 * Supports the family statistics pages: reading their settings from the ini file, building file
 * names and titles, making a temporary work file for a page, and writing the index page.
 * writeFamilyIndex writes into a PageWorkFile and then calls splicePage to put it at the index
 * path. The work file is removed when it goes out of scope.
 */
#include "report/familysite.h"

#include "base/errors.h"
#include "base/strings.h"
#include "report/htmlpage.h"
#include "report/reporttext.h"
#include "report/yearpages.h"

namespace skyledger {

namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The link from the index's folder to a page, with "/" between folders.
std::string relativeLink(const fs::path& page, const fs::path& indexFolder)
{
    const fs::path relative = page.lexically_relative(indexFolder);
    // Example: the page /a/b/c.html with folder /a gives "b/c.html". When lexically_relative gives
    // an empty path, the full page path is used.
    return (relative.empty() ? page : relative).generic_string();
}

} // namespace

const SettingTable<FamilyStatsSettings>& familyStatsSettingEntries()
{
    static const SettingTable<FamilyStatsSettings> table = {
        {kFamilyChartsKey, SettingKind::Number,
         [](const IniFile& ini, FamilyStatsSettings& s) {
             // A check list stores its item count, then one flag per item under name + index.
             const long stored = ini.readInteger(kFamilyChartsKey.section, kFamilyChartsKey.key, 0);
             // At most kFamilyChartCount flags are read, from keys such as name0 and name1. A
             // smaller stored count leaves the remaining flags as they were, and 0 or a negative
             // count reads none.
             for (int i = 0; i < kFamilyChartCount && i < stored; ++i)
                 s.charts[static_cast<std::size_t>(i)] = ini.readBool(
                     kFamilyChartsKey.section, std::string(kFamilyChartsKey.key) + std::to_string(i), false);
         }},
        wholeSetting(kFamilyMinimumKey, &FamilyStatsSettings::minimum),
        textSetting(kFamilyPayloadsTitleKey, &FamilyStatsSettings::payloadsFieldTitle),
        textSetting(kFamilyDateTitleKey, &FamilyStatsSettings::dateTitle),
        textSetting(kFamilyFieldTitleKey, &FamilyStatsSettings::fieldTitle),
        textSetting(kFamilyFieldDateTitleKey, &FamilyStatsSettings::fieldDateTitle),
        textSetting(kFamilyIndexFileKey, &FamilyStatsSettings::indexFile),
        textSetting(kFamilyOthersLabelKey, &FamilyStatsSettings::othersLabel),
    };
    return table;
}

std::string fileNameForm(std::string_view name)
{
    std::string form;
    form.reserve(name.size());
    for (char c : name) {
        const char kept = isAsciiLetterOrDigit(c) ? c : '-';
        // Example: "Long March (CZ)" gives "Long-March-CZ-". A run of other characters becomes a
        // single '-', and leading and trailing ones are kept.
        if (kept == '-' && !form.empty() && form.back() == '-')
            continue;
        form.push_back(kept);
    }
    return form;
}

std::string familyPageName(std::string_view family, std::string_view extension)
{
    return lowerAscii(fileNameForm(family) + "-starts" + std::string(extension));
}

std::string indexLinkText(const fs::path& page)
{
    std::string text = page.stem().string();
    bool upper = true;
    // Example: "long-march-starts" gives "Long-March-Starts". Any character that is not a
    // lowercase letter makes the next one start a word.
    for (char& c : text) {
        const bool lowerLetter = c >= 'a' && c <= 'z';
        if (upper && lowerLetter)
            c = static_cast<char>(c - 'a' + 'A');
        upper = !lowerLetter;
    }
    return text;
}

std::string collectivePageTitle(const FamilyStatsSettings& settings)
{
    return settings.othersLabel + " (max " + std::to_string(settings.minimum) + " Starts";
}

std::string familyPageTitle(std::string_view family)
{
    return "Starts der " + htmlEscape(family) + " Familie";
}

std::string filesCreatedMessage(std::size_t count)
{
    return std::to_string(count) + " Files created!";
}

PageWorkFile::PageWorkFile(const fs::path& page)
{
    try {
        m_path = createTemporaryFileFor(page);
    } catch (const Error& e) {
        throw Error(cantWriteMessage(page, e.what()));
    }
}

PageWorkFile::~PageWorkFile()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing, including when the file is
    // already gone.
    fs::remove(m_path, ec);
}

void writeFamilyIndex(const fs::path& indexFile, const std::vector<fs::path>& pages, const ReportContext& context)
{
    ReportContext index = context;
    index.page.title = std::string(kIndexTitle);
    const fs::path folder = indexFile.parent_path();
    const PageWorkFile work(indexFile);
    ReportFile page = openPage(work.path(), true, index);
    page.line("<table><tr>");
    for (std::size_t j = 0; j < pages.size(); ++j) {
        // A new table row starts every four links, so pages 0 to 3 fill the first row.
        if (j > 0 && j % 4 == 0)
            page.line("</tr><tr>");
        page.line("<td><a href=\"" + htmlEscape(relativeLink(pages[j], folder)) + "\">" +
                  htmlEscape(indexLinkText(pages[j])) + "</a></td>");
    }
    page.line("</tr></table>");
    closePage(page, true, index);
    // The work file is spliced only after closePage has finished it. If anything throws before
    // this, indexFile itself has not been written.
    splicePage(indexFile, work.path());
}

} // namespace skyledger
