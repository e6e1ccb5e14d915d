#pragma once
// The HTML summaries by field: by field value, payloads and launches per value, and by year and
// value.

#include "report/reportcontext.h"
#include "report/reportpictures.h"
#include "summary/fieldgroup.h"
#include "summary/fieldrows.h"

#include <optional>
#include <string>

namespace skyledger {

struct FieldPageOptions {
    bool successStats = false; // "Export: &Include Success Stats"
    bool header = true;        // new page
    bool footer = true;
};

// "Summary by &Field ...": one row per value of choice.field (fieldRows) with its payloads,
// success runs, successful launches, launches, success share and usage period; the overall
// summary with the whole period. With more than one row the page switches save-only chart mode
// on and embeds a pie of the values. Record texts are escaped, titles written as HTML. Returns
// the page's tables when context.copyToClipboard is set. Every failure throws
// Error(cantWriteMessage); what was written stays.
std::optional<std::string> fieldSummaryPage(const LaunchTable& records, const fs::path& file,
                                            const SummaryChoice& choice, const FieldPageOptions& options,
                                            const ReportContext& context, ReportPictures* pictures = nullptr);

// "Summary by Payloads/Launches/Field": payloads, successful launches, launches and payloads per
// launch of each value (payloadFieldRows); the chart of payloads per launch while saving.
std::optional<std::string> payloadFieldPage(const LaunchTable& records, const fs::path& file,
                                            const SummaryChoice& choice, const FieldPageOptions& options,
                                            const ReportContext& context, ReportPictures* pictures = nullptr);

// "Summary by Year and Field ...": the records of each value per year (yearFieldRows, small
// values merged by context.titles.minimumEntries under othersLabel), a second row of successes
// unless choice.noSuccessRow; the chart of the values over the years while saving.
std::optional<std::string> yearFieldPage(const LaunchTable& records, const fs::path& file, const SummaryChoice& choice,
                                         const FieldPageOptions& options, const ReportContext& context,
                                         ReportPictures* pictures = nullptr);

// The merge rule of the summaries by year and field: "Minimum Entries" and "Label for Others:".
MergeRule mergeRuleOf(const ReportContext& context);

} // namespace skyledger
