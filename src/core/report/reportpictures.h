#pragma once
// The chart pictures a page asks for, and the one interface through which it gets them: the
// pages say what to draw; the session draws it with the chart builders and saves it as a
// numbered picture of the page.

#include "report/datesummarypages.h"
#include "report/reportcontext.h"
#include "summary/fieldgroup.h"
#include "summary/orbitclasses.h"
#include "summary/summaryrow.h"
#include "summary/twodimensional.h"

#include <optional>
#include <variant>

namespace skyledger {

// A date chart of the records (the date pages' charts).
struct DatePicture {
    const LaunchTable& records;
    DateChartRequest request;
};

// Launches per value of choice.field: a pie of the payloads, or bars of successes and failures.
struct FieldPicture {
    const LaunchTable& records;
    SummaryChoice choice;
    bool pie = false;
    bool withSuccesses = false;
};

// One series per value of choice.field over the years; the small values merged as the titles'
// "Minimum Entries" and "Label for Others:" say.
struct FieldDatePicture {
    const LaunchTable& records;
    SummaryChoice choice;
    int kind = 0;
};

// Payloads per launch of the rows of the payloads-per-field summary.
struct PayloadsPerFieldPicture {
    const SummaryRows& rows;
    std::optional<FieldId> field; // names the axis
};

// One series per row value of the table, with a point per column value.
struct TwoDimensionalPicture {
    const TwoDimensionalTable& table;
    bool line = true;
};

// The success and interval charts of the records: success per year and summed, the trend of
// launches and successes, the days between launches (of the records sorted by date, secondary
// payloads left out).
enum class SuccessPictureKind { Summarized, Trend, DaysBetweenLaunches };
struct SuccessPicture {
    const LaunchTable& records;
    SuccessPictureKind kind = SuccessPictureKind::Summarized;
};

// The class diagram of one orbital parameter.
struct OrbitClassesPicture {
    const OrbitClasses& classes;
};

// One orbital parameter over another, one cross per record with a known orbit.
struct OrbitXYPicture {
    const LaunchTable& records;
    OrbitParameter x = OrbitParameter::Perigee;
    OrbitParameter y = OrbitParameter::Apogee;
};

// Further pictures join the list; the session's implementation must then draw them too.
using PictureRequest = std::variant<DatePicture, FieldPicture, FieldDatePicture, PayloadsPerFieldPicture,
                                    TwoDimensionalPicture, SuccessPicture, OrbitClassesPicture, OrbitXYPicture>;

class ReportPictures {
public:
    virtual ~ReportPictures() = default;

    // Whether pictures are made now (save-only chart mode).
    virtual bool saving() const = 0;
    // Save-only mode on, for the pages that switch it on themselves.
    virtual void startSaving() = 0;
    // While saving: draws the request, saves it under the next numbered picture name of
    // `pageFile` in the chart folder and returns that file. Nothing when not saving or when the
    // picture could not be made (that is reported; the page goes on without it).
    virtual std::optional<fs::path> save(const PictureRequest& request, const fs::path& pageFile,
                                         const ReportContext& context) = 0;
};

} // namespace skyledger
