#include "record/fields.h"

#include "base/cp1252.h"
#include "base/dates.h"
#include "base/strings.h"

#include <array>

namespace skyledger {

namespace {

constexpr std::array<std::array<std::string_view, 2>, kFieldCount> kHeadings = {{
    {"Success", "Erfolg"},
    {"Launch ID", "Startnummer"},
    {"Date", "Datum"},
    {"Time", "Uhrzeit"},
    {"COSPAR", "COSPAR"},
    {"Payload Name", "Nutzlast"},
    {"Alternate Name", "Alternativname"},
    {"SATCAT", "SATCAT"},
    {"Launch Vehicle", "Tr\xE4gerrakete"},
    {"Vehicle Number", "Tr\xE4gernummer"},
    {"Launch Site", "Startplatz"},
    {"Reference", "Referenz"},
    {"Year", "Jahr"},
    {"Launch Family", "Tr\xE4gerfamilie"},
    {"Model", "Submodell"},
    {"Nation", "Nation"},
    {"Spaceport", "Weltraumhafen"},
    {"Orbit", "Umlaufbahn"},
    {"Orbit Status", "Orbit Status"},
    {"Period", "Umlaufdauer"},
    {"Reentry", "R\xFC"
                "ckkehr"},
    {"Success %", "Erfolgsquote"},
}};

} // namespace

std::string_view StoredFieldText(int id, const Satztyp& r)
{
    switch (id) {
    case FeldLaunch: return r.Launch;
    case FeldDatum: return r.Datum;
    case FeldUhrzeit: return r.Uhrzeit;
    case FeldCospar: return r.Cospar;
    case FeldPayload: return r.Payload;
    case FeldOrginal: return r.Orginal;
    case FeldSatcat: return r.Satcat;
    case FeldLv: return r.Lv;
    case FeldLvnum: return r.Lvnum;
    case FeldSite: return r.Site;
    case FeldRef: return r.Ref;
    case FeldLaunchdate: return r.Launchdate;
    case FeldFamilie: return r.Familie;
    case FeldSubmodell: return r.Submodell;
    case FeldNation: return r.Nation;
    case FeldHafen: return r.Hafen;
    case FeldOrbit: return r.Orbit;
    case FeldOrbitstatus: return r.Orbitstatus;
    case FeldUmlaufszeit: return r.umlaufszeit;
    default: return {};
    }
}

namespace {

// `value` in exactly `width` decimal digits (years beyond 9999 keep their last four).
void AppendDigits(std::string& out, int value, int width)
{
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

} // namespace

std::string_view FieldHeading(int id, Language language)
{
    if (id < 0 || id >= kFieldCount)
        return {};
    return kHeadings[static_cast<std::size_t>(id)][static_cast<std::size_t>(language)];
}

std::string ReentryText(const Satztyp& record)
{
    return IsValidDate(record.wiedereintritt) ? FormatShortDate(record.wiedereintritt) : std::string(8, ' ');
}

std::string FieldText(int id, const Satztyp& record)
{
    if (id == FeldErfolg)
        return record.Erfolg ? "\xE2\x88\x9A" : "-";
    if (id == FeldWiedereintritt)
        return ReentryText(record);
    return Cp1252ToUtf8(StoredFieldText(id, record));
}

void AppendDateKey(std::string& out, const Satztyp& r)
{
    const DateParts p = SplitDate(r.DecodeDate);
    AppendDigits(out, p.year, 4);
    AppendDigits(out, p.month, 2);
    AppendDigits(out, p.day, 2);
    out += r.Uhrzeit.view();
    if (r.Launch.empty())
        out += 'Z';
    else
        out += r.Launch.view();
}

std::string FieldKey(int id, const Satztyp& r)
{
    switch (id) {
    case FeldErfolg: return r.Erfolg ? "x" : "-";
    case FeldLaunch: return r.Launch.str();
    case FeldDatum: {
        std::string key;
        key.reserve(8 + 5 + 12);
        AppendDateKey(key, r);
        return key;
    }
    case FeldOrbit: {
        const std::string_view orbit = r.Orbit;
        const std::size_t x = orbit.find('x');
        if (x == std::string_view::npos)
            return std::string(orbit);
        // Up to two positions before the "x": the perigee without its blank.
        const std::string padded = "      " + std::string(orbit.substr(0, x == 0 ? 0 : x - 1));
        return padded.substr(padded.size() - 7);
    }
    case FeldWiedereintritt: {
        if (!IsValidDate(r.wiedereintritt))
            return std::string(6, ' ');
        const std::string t = FormatShortDate(r.wiedereintritt);
        std::string key;
        key.reserve(8);
        key.append(Mid(t, 7, 4)).append(Mid(t, 4, 2)).append(Mid(t, 1, 2));
        return key;
    }
    case FeldErfolgsquote: return {};
    default: return std::string(StoredFieldText(id, r));
    }
}

} // namespace skyledger
