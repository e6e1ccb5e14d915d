/*
 * Parses the fixed-column launch log into launch records. readLaunchLines first finds the column
 * starts, either from the '#' marks of the first or second line or from kDefaultColumnPositions,
 * then walks every line. Lines starting with '#' are skipped, lines starting with a blank inherit
 * date, time and outcome from the record before, and a line whose SATCAT equals the previous
 * record's is dropped. Empty vehicle, vehicle number, site and reference columns are filled from
 * the previous record, and the classification is either copied or computed anew, with its names
 * gathered into four sorted lists; nameListsOf builds the same lists from any table.
 */
#include "io/launchreader.h"

#include "base/dates.h"
#include "base/strings.h"
#include "io/classification.h"

#include <algorithm>
#include <cstring>

namespace skyledger {

namespace {

// Blanks appended to every line, so that index 0 exists even for an empty line and cuts at the
// fixed columns read blanks instead of running past a short line's end.
constexpr std::size_t kPadding = 74;

bool hasHash(std::string_view line)
{
    return line.find('#') != std::string_view::npos;
}

// Trimmed column text with one blank appended, cut to the field's width. Taken from the line as
// read: the padding past its end would be trimmed away anyway.
template <std::size_t N> void setColumn(BoundedString<N>& field, std::string_view line, long from, long to)
{
    const std::string_view text = trimmed(cutText(line, from, to));
    // Keeps at most N characters; the blank fits only when the text is shorter than N. For
    // example, with N = 8, "ABC" becomes "ABC " of length 4, while an eight-character text gets no
    // blank.
    char buffer[N];
    std::size_t length = std::min(text.size(), N);
    if (length > 0) // an empty cut may have no data at all
        std::memcpy(buffer, text.data(), length);
    if (length < N)
        buffer[length++] = ' ';
    field.assign(std::string_view(buffer, length));
}

// Copies `from` without any `drop` character, so "R-7*" with '*' becomes "R-7"; the result is
// never longer than `from`, so the buffer of N always suffices.
template <std::size_t N> void setWithout(BoundedString<N>& field, const BoundedString<N>& from, char drop)
{
    char buffer[N];
    std::size_t length = 0;
    for (const char c : from.view())
        if (c != drop)
            buffer[length++] = c;
    field.assign(std::string_view(buffer, length));
}

// Payloads of one launch mostly share vehicle, alternate name and site, and with them the
// classification.
bool classifiedAlike(const LaunchRecord& r, const LaunchRecord& other)
{
    return r.vehicle == other.vehicle && r.alternateName == other.alternateName && r.site == other.site;
}

// Zeros are appended so that a short cut still yields two-digit parts: "" gives "00:00" and "1432"
// gives "14:32".
std::string timeText(std::string_view cut)
{
    const std::string t = std::string(cut) + "0000";
    return t.substr(0, 2) + ":" + t.substr(2, 2);
}

} // namespace

std::string processedMessage(std::size_t count)
{
    return std::to_string(count) + " Entrys (Payloads) were processed.";
}

LaunchLogResult readLaunchLines(const std::vector<std::string>& lines, MessageSink& sink)
{
    // Views over the caller's strings, which live until the call returns.
    return readLaunchLines(std::vector<std::string_view>(lines.begin(), lines.end()), sink);
}

LaunchLogResult readLaunchLines(const std::vector<std::string_view>& lines, MessageSink& sink)
{
    if (lines.size() < 2)
        throw Error("The file holds fewer than two lines; it is not a launch log. Nothing was read.");

    LaunchLogResult result;
    auto& P = result.positions;
    // With no '#' in either of the first two lines the default positions are used and wellFormed
    // stays false, so the format message is still sent.
    if (!hasHash(lines[0]) && !hasHash(lines[1])) {
        for (std::size_t k = 0; k < kDefaultColumnPositions.size(); ++k)
            P[k] = kDefaultColumnPositions[k];
    } else {
        // The second line is preferred when both lines carry marks.
        const std::string_view header = hasHash(lines[1]) ? lines[1] : lines[0];
        std::size_t count = 0;
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] != '#')
                continue;
            // Each '#' marks a column start, stored 1-based; marks beyond the fifteenth are
            // counted but not stored, and only exactly eleven marks make the log well formed.
            if (count < P.size())
                P[count] = static_cast<int>(i + 1);
            ++count;
        }
        result.wellFormed = count == 11;
    }
    if (!result.wellFormed)
        sink.error("Wrong File Format!");

    CaseInsensitiveNameList families, models, nations, spaceports;
    LaunchTable& table = result.records;
    table.reserve(lines.size());
    std::string padded;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const std::string_view raw = lines[lineIndex];
        padded.assign(raw);
        padded.append(kPadding, ' ');
        // Comment and header lines yield no record.
        if (padded[0] == '#')
            continue;

        // Built in place, not copied in: the table holds a record per line at most, so `prev`
        // stays where it is. A line that only repeats its payload takes its record back.
        const LaunchRecord* prev = table.empty() ? nullptr : &table.back();
        LaunchRecord& r = table.emplace_back();
        // A line starting with a blank continues the previous launch and takes its date, time,
        // outcome, year and day number instead of parsing them; as the very first record it keeps
        // the defaults.
        if (padded[0] == ' ') {
            if (prev) {
                r.date = prev->date;
                r.time = prev->time;
                r.success = prev->success;
                r.year = prev->year;
                r.dayNumber = prev->dayNumber;
            }
        } else {
            // The date is the eleven characters from column P1. A text that is no calendar date
            // aborts the whole read, while a year that logYear cannot take only puts the line into
            // errorLines.
            const std::string_view dateText = midText(padded, P[1], 11);
            try {
                r.dayNumber = parseLogDate(dateText);
            } catch (const Error& e) {
                throw Error("Line " + std::to_string(lineIndex + 1) + ": " + e.what() +
                            ". Reading stopped; the data were not changed.\n" + std::string(raw));
            }
            r.date = formatShortDate(r.dayNumber);
            bool yearOk = false;
            r.year = logYear(dateText, &yearOk);
            if (!yearOk)
                result.errorLines.emplace_back(raw);
            // The time starts twelve columns after the date and runs up to the COSPAR column.
            r.time = timeText(cutText(padded, P[1] + 12, P[2]));
        }

        // The launch tag is stored trimmed, without the trailing blank that setColumn adds.
        r.launch = trimmed(cutText(padded, P[0], P[1]));
        setColumn(r.cospar, raw, P[2], P[3]);
        setColumn(r.payload, raw, P[3], P[4]);
        setColumn(r.alternateName, raw, P[4], P[5]);
        setColumn(r.satcat, raw, P[5], P[6]);
        if (prev && r.satcat == prev->satcat) {
            table.pop_back();
            continue;
        }

        setColumn(r.vehicle, raw, P[6], P[7]);
        // A blank vehicle column repeats the previous vehicle with its asterisks removed; the site
        // and the reference below are copied unchanged.
        if (prev && trimmed(r.vehicle).empty())
            setWithout(r.vehicle, prev->vehicle, '*');
        setColumn(r.vehicleNumber, raw, P[7], P[8]);
        if (prev && trimmed(r.vehicleNumber).empty())
            setWithout(r.vehicleNumber, prev->vehicleNumber, '*');
        setColumn(r.site, raw, P[8], P[9]);
        if (prev && trimmed(r.site).empty())
            r.site = prev->site;
        // The reference runs from P10 to the end of the raw line.
        setColumn(r.reference, raw, P[10], static_cast<long>(raw.size()) + 1);
        if (prev && trimmed(r.reference).empty())
            r.reference = prev->reference;

        // F marks a failure and S or U a success; any other character keeps the inherited or
        // default value.
        const std::string_view code = midText(padded, P[9], 1);
        if (code == "F")
            r.success = false;
        else if (code == "S" || code == "U")
            r.success = true;

        // Compared after the fills above, so a continuation line with blank columns matches its
        // predecessor and reuses its classification; only freshly classified records add names to
        // the lists.
        if (prev && classifiedAlike(r, *prev)) {
            r.family = prev->family;
            r.model = prev->model;
            r.nation = prev->nation;
            r.spaceport = prev->spaceport;
        } else {
            classify(r);
            families.add(r.family);
            models.add(r.model);
            nations.add(r.nation);
            spaceports.add(r.spaceport);
        }
    }

    result.names = {families.sorted(), models.sorted(), nations.sorted(), spaceports.sorted()};
    return result;
}

// Gathers the same four lists as readLaunchLines, but from every record of any table.
NameLists nameListsOf(const LaunchTable& table)
{
    CaseInsensitiveNameList families, models, nations, spaceports;
    for (const LaunchRecord& r : table) {
        families.add(r.family);
        models.add(r.model);
        nations.add(r.nation);
        spaceports.add(r.spaceport);
    }
    return {families.sorted(), models.sorted(), nations.sorted(), spaceports.sorted()};
}

} // namespace skyledger
