/*
 * Turns each launch record into one fixed-column text line and joins the lines under two header
 * lines, then stores the text in one atomic file write. extendedLine pads every bounded field to
 * its full capacity so that columns line up whatever each text's length, extendedText ends every
 * line with CR LF, and writeExtendedFile hands the finished text to writeFileAtomic.
 */
#include "io/extendedexport.h"

#include "base/dates.h"
#include "record/fields.h"

namespace skyledger {

namespace {

constexpr std::string_view kHeader1 =
    "Launch      Launchdate UTC   COSPAR         PL Name                       Orig PL Name             SATCAT  LV "
    "Type             LV S/N     Succss Site                          Ref                   Family         Model       "
    "                  Nation";
constexpr std::string_view kHeader2 =
    "#           #          #     #              #                             #                        #       #      "
    "             #               # #                             #                     #              #               "
    "              #";

// Pads to the field's capacity N, not to a header column: "ABC" in a BoundedString<6> gets three
// blanks. Assumes size() is at most N.
template <std::size_t N> void appendPadded(std::string& line, const BoundedString<N>& text)
{
    line += text.view();
    line.append(N - text.size(), ' ');
}

} // namespace

std::string extendedLine(const LaunchRecord& r)
{
    std::string line;
    line.reserve(360);
    appendPadded(line, r.launch);
    // The date is formatted from dayNumber rather than taken from the stored date text.
    line += formatDate(r.dayNumber, "mm/dd/yyyy");
    line += ' ';
    appendPadded(line, r.time);
    line += ' ';
    appendPadded(line, r.cospar);
    appendPadded(line, r.payload);
    appendPadded(line, r.alternateName);
    appendPadded(line, r.satcat);
    appendPadded(line, r.vehicle);
    appendPadded(line, r.vehicleNumber);
    // The outcome becomes a single column, S or F, followed by one blank.
    line += r.success ? 'S' : 'F';
    line += ' ';
    appendPadded(line, r.site);
    appendPadded(line, r.reference);
    appendPadded(line, r.family);
    appendPadded(line, r.model);
    appendPadded(line, r.nation);
    appendPadded(line, r.spaceport);
    appendPadded(line, r.orbit);
    appendPadded(line, r.period);
    appendPadded(line, r.orbitStatus);
    // The reentry text ends the line without padding.
    line += reentryText(r);
    return line;
}

std::string extendedText(const LaunchTable& table)
{
    std::string text;
    // Room for the records plus the two header lines at 362 bytes each, that is 360 for the line
    // and 2 for CR LF.
    text.reserve((table.size() + 2) * 362);
    text += kHeader1;
    text += "\r\n";
    text += kHeader2;
    text += "\r\n";
    for (const LaunchRecord& r : table) {
        text += extendedLine(r);
        text += "\r\n";
    }
    return text;
}

void writeExtendedFile(const fs::path& path, const LaunchTable& table)
{
    writeFileAtomic(path, extendedText(table));
}

} // namespace skyledger
