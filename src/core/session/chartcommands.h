#pragma once
// The chart state of one command, and the commands by date: the summaries in HTML and CSV and the
// date charts.

#include "report/datesummarypages.h"
#include "session/services.h"
#include "session/session.h"

#include <optional>

namespace skyledger {

// Takes the session's chart mode at the start of a command and leaves the command's mode and
// counter in the session when it ends, however it ends, so the next command finds them as the
// last one left them.
class ChartCommandRun {
public:
    ChartCommandRun(Session& session, OutputServices& services);
    ~ChartCommandRun();
    ChartCommandRun(const ChartCommandRun&) = delete;
    ChartCommandRun& operator=(const ChartCommandRun&) = delete;

    // What a builder needs; `title` is the text of the titles-dialog field the chart uses.
    ChartJob job(std::string title);

    ChartRun run;

private:
    Session& m_session;
    OutputServices& m_services;
};

// The pages' pictures: in save-only mode the requested chart is drawn, saved under the next
// numbered name of the page and returned; a picture that cannot be saved is reported to
// `messages` and the page goes on without it.
DateChartHook makeDateChartHook(ChartRun& run, ChartSink& sink, MessageSink& messages);

struct DateSummaryOptions {
    fs::path file;
    DateChart page = DateChart::Year;
    double hoursToGmt = 0;          // the weekday: local time = UTC - hours
    std::optional<bool> saveCharts; // save-only mode for this page; nothing: as it stands
    std::optional<int> chartKind;   // the pictures' kind; nothing: the page's own
};
// "&Summary in HTML": the page of `options.page`; the file choice starts the chart numbers at 0.
CommandResult dateSummaryInHtml(Session& session, const DateSummaryOptions& options, OutputServices& services);

struct DateSummaryCsvOptions {
    fs::path file;
    DateChart period = DateChart::Year;
    bool cumulated = false; // "Do you want include a Summary of Success over the Years Column?"
};
CommandResult dateSummaryInCsv(Session& session, const DateSummaryCsvOptions& options, OutputServices& services);

struct DateChartOptions {
    DateChart chart = DateChart::Year;
    int kind = 1;
    double hoursToGmt = 0;
    std::optional<std::string> title; // nothing: "Title for Date Summary"
    // Saved there as a picture; nothing: shown in the chart window, whose save dialog proposes
    // `proposedName` (with ".png") in the chart folder.
    std::optional<fs::path> picture;
    fs::path proposedName;
};
// "&Charts": the date chart of the current selection (the full table when empty).
CommandResult dateChart(Session& session, const DateChartOptions& options, OutputServices& services);

} // namespace skyledger
