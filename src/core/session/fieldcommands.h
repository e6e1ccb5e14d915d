#pragma once
// The commands by field: the summaries by field in HTML and CSV, and the field charts.

#include "session/services.h"
#include "session/session.h"
#include "summary/fieldgroup.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

// What the commands say when the summary choice has no field they can use.
inline constexpr std::string_view kSelectFieldMessage = "Please Select a Field!";
inline constexpr std::string_view kSelectFieldMessageYearField = "Please select a Field!";

enum class FieldPage {
    Summary,          // "Summary by &Field ..."
    PayloadsPerField, // "Summary by Payloads/Launches/Field"
    YearAndField,     // "Summary by Year and Field ..."
};

// Whether `choice` has a field the command accepts: every field but the success field for the
// pages and most charts; the CSV files and the field-and-date chart take that one too.
bool acceptsField(const SummaryChoice& choice, bool successFieldToo);

struct FieldSummaryOptions {
    fs::path file;
    FieldPage page = FieldPage::Summary;
    SummaryChoice choice; // the field, grouping, order and limits
    // Save-only chart mode for this page; nothing: as it stands, and the summary by field switches
    // it on for its pie (more than one row).
    std::optional<bool> saveCharts;
};
// "&Summary in HTML" by field. The summary by field and the payloads page always write a whole
// page (head and end); the year-and-field page follows the page settings. The file choice starts
// the chart numbers at 0. Throws Error with the command's message without a usable field.
CommandResult fieldSummaryInHtml(Session& session, const FieldSummaryOptions& options, OutputServices& services);

enum class FieldCsv { Summary, YearAndField };
struct FieldSummaryCsvOptions {
    fs::path file;
    FieldCsv kind = FieldCsv::Summary;
    SummaryChoice choice;
};
// "Summary in CSV" by field; the file gets the extension ".csv".
CommandResult fieldSummaryInCsv(Session& session, const FieldSummaryCsvOptions& options, OutputServices& services);

enum class FieldChart {
    ByField,           // "Summary by &Field...": kind 0 pie, 1 bars
    ByFieldAndDate,    // "Summary by Field and Date": kinds 0 to 6
    PayloadsPerField,  // "Payloads per Field"
    SuccessOverFields, // "Percent Success over Fields"
    TwoDimensional,    // "Two-Dimensional Chart": kind 0 lines, 1 bars
};
struct FieldChartOptions {
    FieldChart chart = FieldChart::ByField;
    SummaryChoice choice;               // the field (the rows' field of the two-dimensional chart)
    std::optional<FieldId> columnField; // the two-dimensional chart's columns
    int kind = 1;
    std::optional<bool> withSuccesses; // the bars of ByField; nothing: "Export: &Include Success Stats"
    std::optional<std::string> title;  // nothing: the titles-dialog field the chart uses
    // Saved there as a picture; nothing: shown in the chart window, whose save dialog proposes
    // `proposedName` (with ".png") in the chart folder.
    std::optional<fs::path> picture;
    fs::path proposedName;
};
// "&Charts" by field, of the current selection (the full table when empty).
CommandResult fieldChart(Session& session, const FieldChartOptions& options, OutputServices& services);

} // namespace skyledger
