/*
 * Maps field ids to headings, display texts and comparison keys over LaunchRecord. Plain text
 * fields go through storedFieldText, which returns the record's stored CP1252 bytes as a view.
 * fieldText converts them to UTF-8 for display. fieldKey builds the strings records are compared
 * by, with special forms for the date, orbit and re-entry fields so that they order as text.
 */
#include "record/fields.h"

#include "base/cp1252.h"
#include "base/dates.h"
#include "base/strings.h"

#include <array>

namespace skyledger {

namespace {

// Indexed by field id, then by Language: column 0 English, column 1 German, matching Language's
// values.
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

std::optional<FieldId> fieldFromIndex(long index)
{
    // Accepts 0 to 21; any other value, such as one read from a damaged file, gives nullopt.
    if (index < 0 || index >= kFieldCount)
        return std::nullopt;
    return fieldAt(static_cast<int>(index));
}

std::string_view storedFieldText(FieldId id, const LaunchRecord& r)
{
    switch (id) {
    case FieldId::Launch: return r.launch;
    case FieldId::Date: return r.date;
    case FieldId::Time: return r.time;
    case FieldId::Cospar: return r.cospar;
    case FieldId::Payload: return r.payload;
    case FieldId::AlternateName: return r.alternateName;
    case FieldId::Satcat: return r.satcat;
    case FieldId::Vehicle: return r.vehicle;
    case FieldId::VehicleNumber: return r.vehicleNumber;
    case FieldId::Site: return r.site;
    case FieldId::Reference: return r.reference;
    case FieldId::Year: return r.year;
    case FieldId::Family: return r.family;
    case FieldId::Model: return r.model;
    case FieldId::Nation: return r.nation;
    case FieldId::Spaceport: return r.spaceport;
    case FieldId::Orbit: return r.orbit;
    case FieldId::OrbitStatus: return r.orbitStatus;
    case FieldId::Period: return r.period;
    // Success, Reentry and SuccessRate have no stored text.
    default: return {};
    }
}

namespace {

// `value` in exactly `width` decimal digits (years beyond 9999 keep their last four).
void appendDigits(std::string& out, int value, int width)
{
    // The buffer holds four digits, so width must not exceed 4. Example: 2024 with width 4 gives
    // "2024"; 7 with width 2 gives "07".
    char digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

} // namespace

std::string_view fieldHeading(FieldId id, Language language)
{
    const auto index = static_cast<std::size_t>(fieldIndex(id));
    // An id outside the table gives an empty heading.
    if (index >= kHeadings.size())
        return {};
    return kHeadings[index][static_cast<std::size_t>(language)];
}

std::string reentryText(const LaunchRecord& record)
{
    return isValidDate(record.reentry) ? formatShortDate(record.reentry) : std::string(8, ' ');
}

std::string fieldText(FieldId id, const LaunchRecord& record)
{
    // Success shows a mark or a dash, and re-entry a date; every other field shows its stored text
    // converted to UTF-8.
    if (id == FieldId::Success)
        return record.success ? "\xE2\x88\x9A" : "-";
    if (id == FieldId::Reentry)
        return reentryText(record);
    return cp1252ToUtf8(storedFieldText(id, record));
}

void appendDateKey(std::string& out, const LaunchRecord& r)
{
    // Zero-padded year, month and day make text order match date order; the time and then the
    // launch tag order records of the same day.
    const DateParts p = splitDate(r.dayNumber);
    appendDigits(out, p.year, 4);
    appendDigits(out, p.month, 2);
    appendDigits(out, p.day, 2);
    out += r.time.view();
    if (r.launch.empty())
        out += 'Z';
    else
        out += r.launch.view();
}

std::string fieldKey(FieldId id, const LaunchRecord& r)
{
    switch (id) {
    case FieldId::Success: return r.success ? "x" : "-";
    case FieldId::Launch: return r.launch.str();
    case FieldId::Date: {
        std::string key;
        // Eight date digits, five time characters and up to twelve of the launch tag, so the key
        // never grows.
        key.reserve(8 + 5 + 12);
        appendDateKey(key, r);
        return key;
    }
    case FieldId::Orbit: {
        const std::string_view orbit = r.orbit;
        const std::size_t x = orbit.find('x');
        if (x == std::string_view::npos)
            return std::string(orbit);
        // Up to two positions before the "x": the perigee without its blank, right-aligned in 7
        // characters. An "x" in the first two places leaves no perigee: seven blanks.
        const std::string_view perigee = orbit.substr(0, x == 0 ? 0 : x - 1);
        if (perigee.size() >= 7)
            return std::string(perigee.substr(perigee.size() - 7));
        return std::string(7 - perigee.size(), ' ') + std::string(perigee);
    }
    case FieldId::Reentry: {
        if (!isValidDate(r.reentry))
            return std::string(6, ' ');
        const std::string t = formatShortDate(r.reentry);
        std::string key;
        key.reserve(8);
        // Takes four characters from position 7, then two from 4 and two from 1 of the short date,
        // putting the year first so the key orders by date.
        key.append(midText(t, 7, 4)).append(midText(t, 4, 2)).append(midText(t, 1, 2));
        return key;
    }
    // The success rate has no key of its own per record.
    case FieldId::SuccessRate: return {};
    default: return std::string(storedFieldText(id, r));
    }
}

} // namespace skyledger
