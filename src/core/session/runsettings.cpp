#include "session/runsettings.h"

#include "chart/chartframework.h"
#include "chart/chartsettings.h"
#include "settings/delimiters.h"
#include "settings/tablecolors.h"

namespace skyledger {

namespace {

fs::path FolderOr(const IniFile& ini, std::string_view key, const fs::path& fallback)
{
    const std::string value = ini.readString("ChartSettingsForm", key, "");
    return value.empty() ? fallback : fs::path(value);
}

} // namespace

void LoadRunSettings(const Folders& folders, Session& session, ReportSettings& report)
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
    t.Title = ini.readString(kTitles, "Title", t.Title);
    t.titledate = ini.readString(kTitles, "titledate", t.titledate);
    t.fieldtitle = ini.readString(kTitles, "fieldtitle", t.fieldtitle);
    t.fielddatetitel = ini.readString(kTitles, "fielddatetitel", t.fielddatetitel);
    t.successtitle = ini.readString(kTitles, "successtitle", t.successtitle);
    t.PayloadFieldstitle = ini.readString(kTitles, "PayloadFieldstitle", t.PayloadFieldstitle);
    t.trendtitle = ini.readString(kTitles, "trendtitle", t.trendtitle);
    t.minimum = static_cast<int>(ini.readFloat(kTitles, "minimum", t.minimum));
    t.yearsinclude = ini.readBool(kTitles, "yearsinclude", t.yearsinclude);
    t.Otherslabel = ini.readString(kTitles, "Otherslabel", t.Otherslabel);
    t.avaerageyears = static_cast<int>(ini.readFloat(kTitles, "avaerageyears", t.avaerageyears));

    const long stored = ini.readInteger("ExportSelectForm", "wahl", 0);
    for (int i = 0; i < kFieldCount && i < stored; ++i)
        report.columns[static_cast<std::size_t>(i)] =
            ini.readBool("ExportSelectForm", "wahl" + std::to_string(i), false);

    report.frame = LoadHtmlFrameTexts(folders.common);

    OutputFolders& out = CurrentOutputFolders();
    out.csv = FolderOr(ini, "outputdircsv", folders.documents);
    out.html = FolderOr(ini, "outputdirhtml", folders.documents);
    out.chart = FolderOr(ini, "outputdircharts", folders.documents);
    out.script = FolderOr(ini, "scriptdir", folders.common);

    ReadTableColors(ini, CurrentTableColors());
    CurrentTableColors().mode =
        static_cast<int>(ini.readInteger("HTMLParameterform", "wahl", CurrentTableColors().mode));
    CsvDelimiters& d = CurrentCsvDelimiters();
    ApplyDelimiterText(ini.readString("Einstellungen", "DelimiterSting", "\""), d.stringDelimiter);
    ApplyDelimiterText(ini.readString("Einstellungen", "DelimiterField", ";"), d.fieldSeparator);
    d.includeYearsWithoutLaunches = t.yearsinclude;

    ReadChartSettings(ini, CurrentChartRun().settings);
}

ReportContext MakeReportContext(Session& session, const ReportSettings& report)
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
    c.folders = CurrentOutputFolders();
    c.delimiters = CurrentCsvDelimiters();
    return c;
}

} // namespace skyledger
