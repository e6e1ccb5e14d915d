#include "session/runsettings.h"

#include "base/codes.h"
#include "chart/chartframework.h"
#include "chart/chartsettings.h"
#include "settings/delimiters.h"
#include "settings/tablecolors.h"

#include <algorithm>
#include <cmath>

namespace skyledger {

namespace {

fs::path folderOr(const IniFile& ini, std::string_view key, const fs::path& fallback)
{
    const std::string value = ini.readString("ChartSettingsForm", key, "");
    return value.empty() ? fallback : fs::path(value);
}

// A number edit's value (stored as a float text) clamped to the edit's range, as the edit does
// when it is restored; a value that is no finite number keeps `def`. Converting a double beyond
// int to int would be undefined.
int readClampedWhole(const IniFile& ini, std::string_view section, std::string_view key, int def, int lowest,
                     int highest)
{
    const double v = ini.readFloat(section, key, def);
    if (!std::isfinite(v))
        return def;
    return static_cast<int>(std::clamp(v, static_cast<double>(lowest), static_cast<double>(highest)));
}

} // namespace

void loadRunSettings(const Folders& folders, Session& session, ReportSettings& report)
{
    const IniFile ini(folders.settingsFile());
    auto toggle = [&](std::size_t i) { return ini.readBool("skyledgerkonvert", kToggleNames[i], false); };
    session.setLanguage(toggle(0) ? Language::German : Language::English);
    OutputFlags& f = session.flags();
    f.copyToClipboard = toggle(1);
    f.launchApplication = toggle(2);
    f.includeSuccessStats = toggle(3);
    f.oneEntryPerLaunch = toggle(4);
    f.satellitesPerLaunch = toggle(5);
    f.shortLog = toggle(6);
    f.numberedTable = toggle(7);

    report.page.title = ini.readString("htmlpagesettings", "pagetitle", report.page.title);
    report.page.header = ini.readBool("htmlpagesettings", "newpage", report.page.header);
    report.page.footer = ini.readBool("htmlpagesettings", "footer", report.page.footer);

    ReportTitles& t = report.titles;
    constexpr std::string_view kTitles = "titleform";
    t.tableTitle = ini.readString(kTitles, "Title", t.tableTitle);
    t.dateTitle = ini.readString(kTitles, "titledate", t.dateTitle);
    t.fieldTitle = ini.readString(kTitles, "fieldtitle", t.fieldTitle);
    t.fieldDateTitle = ini.readString(kTitles, "fielddatetitel", t.fieldDateTitle);
    t.successTitle = ini.readString(kTitles, "successtitle", t.successTitle);
    t.payloadsFieldTitle = ini.readString(kTitles, "PayloadFieldstitle", t.payloadsFieldTitle);
    t.trendTitle = ini.readString(kTitles, "trendtitle", t.trendTitle);
    t.minimumEntries =
        readClampedWhole(ini, kTitles, "minimum", t.minimumEntries, kMinimumEntriesLowest, kTitleNumbersHighest);
    t.includeEmptyYears = ini.readBool(kTitles, "yearsinclude", t.includeEmptyYears);
    t.othersLabel = ini.readString(kTitles, "Otherslabel", t.othersLabel);
    t.averageYears =
        readClampedWhole(ini, kTitles, "avaerageyears", t.averageYears, kAverageYearsLowest, kTitleNumbersHighest);

    const long stored = ini.readInteger("ExportSelectForm", "wahl", 0);
    for (int i = 0; i < kFieldCount && i < stored; ++i)
        report.columns[static_cast<std::size_t>(i)] =
            ini.readBool("ExportSelectForm", "wahl" + std::to_string(i), false);

    report.frame = loadHtmlFrameTexts(folders.common);

    OutputFolders& out = currentOutputFolders();
    out.csv = folderOr(ini, "outputdircsv", folders.documents);
    out.html = folderOr(ini, "outputdirhtml", folders.documents);
    out.chart = folderOr(ini, "outputdircharts", folders.documents);
    out.script = folderOr(ini, "scriptdir", folders.common);

    readTableColors(ini, currentTableColors());
    currentTableColors().mode =
        fromCode<ColoringMode>(ini.readInteger("HTMLParameterform", "wahl", toCode(currentTableColors().mode)));
    CsvDelimiters& d = currentCsvDelimiters();
    applyDelimiterText(ini.readString("Einstellungen", "DelimiterSting", "\""), d.stringDelimiter);
    applyDelimiterText(ini.readString("Einstellungen", "DelimiterField", ";"), d.fieldSeparator);
    d.includeYearsWithoutLaunches = t.includeEmptyYears;

    readChartSettings(ini, currentChartRun().settings);
}

ReportContext makeReportContext(Session& session, const ReportSettings& report)
{
    ReportContext c;
    c.language = session.language();
    const OutputFlags& f = session.flags();
    c.numberedTable = f.numberedTable;
    c.oneEntryPerLaunch = f.oneEntryPerLaunch;
    c.includeSuccessStats = f.includeSuccessStats;
    c.copyToClipboard = f.copyToClipboard;
    c.page = report.page;
    c.titles = report.titles;
    c.columns = report.columns;
    c.frame = report.frame;
    c.folders = currentOutputFolders();
    c.delimiters = currentCsvDelimiters();
    return c;
}

} // namespace skyledger
