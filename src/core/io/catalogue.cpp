/*
 * Reads a satellite catalogue text file into line views and uses it to fill the orbit fields of
 * launch records. Each line is treated as "S" plus its characters from position 3 on. compareKey
 * orders lines by that key, so find can binary-search them, which only works if the file is
 * already in that order. mergeCatalogue looks up each "S" catalogue number, then reads fixed
 * columns through field for the status, re-entry date, period and orbit text. It splits the orbit
 * text at 'x' into perigee, apogee and inclination.
 */
#include "io/catalogue.h"

#include "base/dates.h"
#include "base/strings.h"

#include <algorithm>
#include <cstring>

namespace skyledger {

namespace {

// Ordinal comparison of the rewritten line's key ("S" + characters 3 to 8) with `key`.
int compareKey(std::string_view line, std::string_view key)
{
    // The six characters at 0-based indexes 2 to 7 stand for the key's part after its "S". A line
    // shorter than 2 gives an empty rest instead of an out-of-range substr.
    const std::string_view rest = line.substr(std::min<std::size_t>(2, line.size()), 6);
    // An empty key counts as below every line, so find keeps narrowing toward the start and ends
    // with -1.
    if (key.empty())
        return 1;
    // Every rewritten key begins with 'S', so a key with another first character is decided by
    // that character alone: a key starting with 'T' is above every line.
    if (key.front() != 'S')
        return key.front() > 'S' ? -1 : 1;
    // By hand: a few bytes each, and this runs some fifteen times per payload.
    const std::string_view number = key.substr(1);
    const std::size_t n = std::min(rest.size(), number.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(rest[i]);
        const auto b = static_cast<unsigned char>(number[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    // When the common part is equal, the shorter side sorts first: a line whose rest is "123456"
    // compares above the key "S123".
    return rest.size() == number.size() ? 0 : (rest.size() < number.size() ? -1 : 1);
}

// The orbit's columns, 175 to 245.
constexpr long kOrbitFrom = 175;
constexpr long kOrbitTo = 245;
constexpr std::size_t kOrbitWidth = kOrbitTo - kOrbitFrom;

// Runs of blanks collapsed to one, written to `out`, which holds at least text.size() bytes.
std::string_view collapseBlanks(std::string_view text, char* out)
{
    // Only a blank that follows an already written blank is dropped, so "a   b" becomes "a b". The
    // returned view points into `out`.
    std::size_t length = 0;
    for (char c : text) {
        if (c == ' ' && length > 0 && out[length - 1] == ' ')
            continue;
        out[length++] = c;
    }
    return {out, length};
}

int intOrZero(std::string_view text)
{
    return static_cast<int>(parseInt(trimmed(text)).value_or(0));
}

} // namespace

// m_owned is declared before m_lines, so the views are built from strings that have already been
// moved in.
Catalogue::Catalogue(std::vector<std::string> lines)
    : m_owned(std::move(lines)), m_lines(m_owned.begin(), m_owned.end())
{
}

// m_file is declared before m_lines, so it is already moved in when its line views are moved out
// of it.
Catalogue::Catalogue(TextLines file) : m_file(std::move(file)), m_lines(std::move(m_file.lines)) {}

Catalogue Catalogue::load(const fs::path& path)
{
    try {
        return Catalogue(readTextLineViews(path));
    } catch (const Error& e) {
        throw Error(std::string(e.what()) + "\nThe satellite catalogue is needed to read a launch log.");
    }
}

long Catalogue::find(std::string_view key) const
{
    // For an empty catalogue hi starts at -1, so the loop is skipped and -1 is returned.
    long lo = 0, hi = static_cast<long>(m_lines.size()) - 1;
    while (lo <= hi) {
        const long mid = lo + (hi - lo) / 2;
        const int c = compareKey(m_lines[static_cast<std::size_t>(mid)], key);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

std::string_view Catalogue::field(std::size_t index, long from, long to) const
{
    // Position p of the rewritten line is position p + 1 of the stored one (for p >= 2).
    return cutText(m_lines[index], from + 1, to + 1);
}

void mergeCatalogue(LaunchTable& table, const Catalogue& catalogue, MessageSink& sink)
{
    std::size_t lookedUp = 0, found = 0;
    for (LaunchRecord& r : table) {
        // These six fields are reset for every record, so a record without an "S" number, or one
        // that is not found, ends with none of them set.
        r.orbit = "";
        r.inOrbit = false;
        r.reentry = kNoReentry;
        r.perigee = 0;
        r.apogee = 0;
        r.inclination = 0;
        const std::string_view satcat = r.satcat;
        if (satcat.empty() || satcat.front() != 'S')
            continue;
        ++lookedUp;
        // Only the first 7 characters form the key, matching the "S" plus six characters built
        // from a line.
        const long line = catalogue.find(satcat.substr(0, 7));
        if (line < 0)
            continue;
        ++found;
        const auto index = static_cast<std::size_t>(line);

        r.orbitStatus = catalogue.field(index, 114, 131);
        if (startsWith(r.orbitStatus, "In ")) {
            r.inOrbit = true;
        } else {
            // A status not starting with "In " needs a re-entry date; a blank one still counts as
            // in orbit.
            const std::string_view reentry = trimmed(catalogue.field(index, 131, 142));
            if (reentry.empty()) {
                r.inOrbit = true;
            } else {
                try {
                    r.reentry = parseLogDate(reentry);
                } catch (const Error&) {
                    sink.error(std::to_string(line));
                    // Skips the period and orbit for this record, leaving them as reset above.
                    continue;
                }
            }
        }

        const std::string_view period = trimmed(catalogue.field(index, 163, 173));
        if (!period.empty()) {
            // Right-aligned in seven places; the last seven characters of a longer one.
            char padded[7];
            // "95.5" keeps all 4 characters and becomes "   95.5"; "12345.678" keeps its last 7
            // and becomes "345.678".
            const std::size_t kept = std::min(period.size(), sizeof padded);
            std::memset(padded, ' ', sizeof padded - kept);
            std::memcpy(padded + sizeof padded - kept, period.data() + period.size() - kept, kept);
            r.period = std::string_view(padded, sizeof padded);
        }

        char orbitBuffer[kOrbitWidth];
        const std::string_view orbit =
            collapseBlanks(trimmed(catalogue.field(index, kOrbitFrom, kOrbitTo)), orbitBuffer);
        if (orbit.empty())
            continue;
        r.orbit = orbit;
        // "200 x 300 x 51.6" gives perigee 200, apogee 300 and inclination 51.6. "200 x 51.6" has
        // one 'x', so apogee stays 0 and 51.6 becomes the inclination. Text without any 'x' keeps
        // only the orbit string.
        const std::size_t m = orbit.find('x');
        if (m == std::string_view::npos)
            continue;
        r.perigee = intOrZero(orbit.substr(0, m));
        // At most 70 characters after the first 'x' are examined.
        const std::string_view rest = orbit.substr(m + 1, 70);
        const std::size_t m2 = rest.find('x');
        if (m2 != std::string_view::npos) {
            r.apogee = intOrZero(rest.substr(0, m2));
            r.inclination = parseFloat(trimmed(rest.substr(m2 + 1))).value_or(0.0);
        } else {
            r.inclination = parseFloat(trimmed(rest)).value_or(0.0);
        }
    }
    // An empty or foreign file is no catalogue, although nothing in it is an error.
    if (lookedUp > 0 && found == 0)
        sink.error(noCatalogueMatchMessage(catalogue.size(), lookedUp));
}

std::string noCatalogueMatchMessage(std::size_t lines, std::size_t payloads)
{
    return "The satellite catalogue (" + std::to_string(lines) + " lines) matched none of the " +
           std::to_string(payloads) + " payloads with a catalogue number: no payload has orbit data.";
}

std::vector<std::string> orbitStatusList(const LaunchTable& table)
{
    CaseInsensitiveNameList list;
    for (const LaunchRecord& r : table)
        list.add(trimmed(r.orbitStatus));
    return list.sorted();
}

} // namespace skyledger
