#pragma once
// The building blocks every HTML report is written with: page head and end, table start,
// heading rows, row colours, the overall summary table, chart links, and the clipboard copy.

#include "report/reportcontext.h"
#include "report/reportfile.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

// The save dialog of the HTML commands: type "HTML", "*.htm;*.html;*.shtml", "html", HTML folder.
SaveDialogSetup htmlSaveDialogSetup(const ReportContext& context);

// Creates the file (new page, or a missing file) and writes the page head, or opens an existing
// file for appending and writes nothing.
ReportFile openPage(const fs::path& file, bool newPage, const ReportContext& context);
// The date line, the end marker and the page end when `footer`; closes the file in every case.
void closePage(ReportFile& file, bool footer, const ReportContext& context);

inline constexpr std::string_view kStartMarker = "<!-- Skyledgerconverterstart-->";
inline constexpr std::string_view kEndMarker = "<!-- Skyledgerconverterende-->";

// The table element start with its creation comment; the column styles in mode "Column Colors".
void writeTableStart(ReportFile& file, const ColumnFlags& columns, const ReportContext& context,
                     bool orbitMode = false);

// 'bgcolor="#RRGGBB">'.
std::string bgColor(Color color);
// The heading row of a launch table without its closing "    </tr>" (the caller writes this text
// as one line, then that).
std::string launchHeaderRow(const ColumnFlags& columns, const ReportContext& context, bool orbitMode = false);
// The column-style elements of the chosen columns, as one text.
std::string columnStyleLine(const ColumnFlags& columns, const ReportContext& context, bool orbitMode = false);

// The overall summary below a table: total `total`, successes `successes`, the percentage when
// `percent` (of `percentBase` when given, else of `total`; "-" when that is 0), and the period
// when given.
void writeSummaryTable(ReportFile& file, long successes, long total, bool percent, Color rowColor,
                       const std::optional<std::string>& period, const ReportContext& context,
                       std::optional<long> percentBase = std::nullopt);

// The picture line of a chart file, its path relative to the folder of the page being written, so
// the link works wherever the page is.
void chartLink(ReportFile& file, const fs::path& chartFile, std::string_view altText);
std::string chartPathForHtml(const fs::path& chartFile, const fs::path& htmlFolder);

// The table part of a written page (from each line holding "<table" up to a line holding
// "</body>"), CP1252 with CR LF; the caller puts it on the clipboard.
std::string copyTablesToClipboard(const fs::path& file);

} // namespace skyledger
