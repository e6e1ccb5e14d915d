#pragma once
// The run's settings as the desktop program stores them in the settings file, read back for
// the command line: menu check marks, page settings, titles, export columns, folders, colours,
// delimiters and the HTML frame texts.

#include "report/reportcontext.h"
#include "session/session.h"
#include "settings/inifile.h"

#include <array>
#include <string_view>

namespace skyledger {

// Object names of the Settings menu's check marks, in menu order (the keys of the main window's
// section "skyledgerkonvert").
inline constexpr std::array<std::string_view, 8> kToggleNames = {
    "OutputinGerman",           "CopyalsoinClipboard",
    "LaunchApplikationBrowser", "ExportIncludeSuccessStats",
    "ExportOneEntryperLaunch",  "SummaryExportNumberofSatellitesLaunch",
    "ShortSkyledger",           "NumberedTable",
};

struct ReportSettings {
    HtmlPageSettings page;
    ReportTitles titles;
    ColumnFlags columns{};
    HtmlFrameTexts frame;
};

// Fills the session's language and flags, `report`, and the run's output folders, table colours
// and CSV delimiters from the settings file and the frame-text files of `folders`.
void loadRunSettings(const Folders& folders, Session& session, ReportSettings& report);

// What the report writers get for this run.
ReportContext makeReportContext(Session& session, const ReportSettings& report);

} // namespace skyledger
