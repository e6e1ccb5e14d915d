#include "io/launchreader.h"

#include "base/dates.h"
#include "base/strings.h"
#include "io/classification.h"

namespace skyledger {

namespace {

constexpr std::size_t kPadding = 74;

bool HasHash(std::string_view line)
{
    return line.find('#') != std::string_view::npos;
}

// Trimmed column text with one blank appended; the field cuts it to its width.
std::string ColumnText(std::string_view line, long from, long to)
{
    std::string text(Trim(Cut(line, from, to)));
    text += ' ';
    return text;
}

std::string TimeText(std::string_view cut)
{
    const std::string t = std::string(cut) + "0000";
    return t.substr(0, 2) + ":" + t.substr(2, 2);
}

} // namespace

std::string ProcessedMessage(std::size_t count)
{
    return std::to_string(count) + " Entrys (Payloads) were processed.";
}

LaunchLogResult ReadLaunchLines(const std::vector<std::string>& lines, MessageSink& sink)
{
    return ReadLaunchLines(std::vector<std::string_view>(lines.begin(), lines.end()), sink);
}

LaunchLogResult ReadLaunchLines(const std::vector<std::string_view>& lines, MessageSink& sink)
{
    if (lines.size() < 2)
        throw Error("The file holds fewer than two lines; it is not a launch log. Nothing was read.");

    LaunchLogResult result;
    auto& P = result.positions;
    if (!HasHash(lines[0]) && !HasHash(lines[1])) {
        for (std::size_t k = 0; k < kDefaultColumnPositions.size(); ++k)
            P[k] = kDefaultColumnPositions[k];
    } else {
        const std::string_view header = HasHash(lines[1]) ? lines[1] : lines[0];
        std::size_t count = 0;
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] != '#')
                continue;
            if (count < P.size())
                P[count] = static_cast<int>(i + 1);
            ++count;
        }
        result.wellFormed = count == 11;
    }
    if (!result.wellFormed)
        sink.error("Wrong File Format!");

    CaseInsensitiveNameList families, models, nations, spaceports;
    Satzarray& table = result.records;
    table.reserve(lines.size());
    std::string padded;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const std::string_view raw = lines[lineIndex];
        padded.assign(raw);
        padded.append(kPadding, ' ');
        if (padded[0] == '#')
            continue;

        Satztyp r;
        const Satztyp* prev = table.empty() ? nullptr : &table.back();
        if (padded[0] == ' ') {
            if (prev) {
                r.Datum = prev->Datum;
                r.Uhrzeit = prev->Uhrzeit;
                r.Erfolg = prev->Erfolg;
                r.Launchdate = prev->Launchdate;
                r.DecodeDate = prev->DecodeDate;
            }
        } else {
            const std::string_view dateText = Mid(padded, P[1], 11);
            try {
                r.DecodeDate = ParseLogDate(dateText);
            } catch (const Error& e) {
                throw Error("Line " + std::to_string(lineIndex + 1) + ": " + e.what() +
                            ". Reading stopped; the data were not changed.\n" + std::string(raw));
            }
            r.Datum = FormatShortDate(r.DecodeDate);
            bool yearOk = false;
            r.Launchdate = LogYear(dateText, &yearOk);
            if (!yearOk)
                result.errorLines.emplace_back(raw);
            r.Uhrzeit = TimeText(Cut(padded, P[1] + 12, P[2]));
        }

        r.Launch = Trim(Cut(padded, P[0], P[1]));
        r.Cospar = ColumnText(padded, P[2], P[3]);
        r.Payload = ColumnText(padded, P[3], P[4]);
        r.Orginal = ColumnText(padded, P[4], P[5]);
        r.Satcat = ColumnText(padded, P[5], P[6]);
        if (prev && r.Satcat == prev->Satcat)
            continue;

        r.Lv = ColumnText(padded, P[6], P[7]);
        if (prev && Trim(r.Lv).empty())
            r.Lv = RemoveChar(prev->Lv, '*');
        r.Lvnum = ColumnText(padded, P[7], P[8]);
        if (prev && Trim(r.Lvnum).empty())
            r.Lvnum = RemoveChar(prev->Lvnum, '*');
        r.Site = ColumnText(padded, P[8], P[9]);
        if (prev && Trim(r.Site).empty())
            r.Site = prev->Site;
        r.Ref = ColumnText(padded, P[10], static_cast<long>(padded.size()) + 1);
        if (prev && Trim(r.Ref).empty())
            r.Ref = prev->Ref;

        const std::string_view code = Mid(padded, P[9], 1);
        if (code == "F")
            r.Erfolg = false;
        else if (code == "S" || code == "U")
            r.Erfolg = true;

        Classify(r);
        families.add(r.Familie);
        models.add(r.Submodell);
        nations.add(r.Nation);
        spaceports.add(r.Hafen);
        table.push_back(r);
    }

    result.names = {families.sorted(), models.sorted(), nations.sorted(), spaceports.sorted()};
    return result;
}

} // namespace skyledger
