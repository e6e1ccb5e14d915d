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

template <std::size_t N> void AppendPadded(std::string& line, const BoundedString<N>& text)
{
    line += text.view();
    line.append(N - text.size(), ' ');
}

} // namespace

std::string ExtendedLine(const Satztyp& r)
{
    std::string line;
    line.reserve(360);
    AppendPadded(line, r.Launch);
    line += FormatDate(r.DecodeDate, "mm/dd/yyyy");
    line += ' ';
    AppendPadded(line, r.Uhrzeit);
    line += ' ';
    AppendPadded(line, r.Cospar);
    AppendPadded(line, r.Payload);
    AppendPadded(line, r.Orginal);
    AppendPadded(line, r.Satcat);
    AppendPadded(line, r.Lv);
    AppendPadded(line, r.Lvnum);
    line += r.Erfolg ? 'S' : 'F';
    line += ' ';
    AppendPadded(line, r.Site);
    AppendPadded(line, r.Ref);
    AppendPadded(line, r.Familie);
    AppendPadded(line, r.Submodell);
    AppendPadded(line, r.Nation);
    AppendPadded(line, r.Hafen);
    AppendPadded(line, r.Orbit);
    AppendPadded(line, r.umlaufszeit);
    AppendPadded(line, r.Orbitstatus);
    line += ReentryText(r);
    return line;
}

std::string ExtendedText(const Satzarray& table)
{
    std::string text;
    text.reserve((table.size() + 2) * 362);
    text += kHeader1;
    text += "\r\n";
    text += kHeader2;
    text += "\r\n";
    for (const Satztyp& r : table) {
        text += ExtendedLine(r);
        text += "\r\n";
    }
    return text;
}

void WriteExtendedFile(const fs::path& path, const Satzarray& table)
{
    WriteFileAtomic(path, ExtendedText(table));
}

} // namespace skyledger
