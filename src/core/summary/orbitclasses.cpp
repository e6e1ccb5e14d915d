/*
 * Derives orbital parameters from launch records and turns them into equal-width class counts or
 * X-Y points for the orbit charts, and reads the charts' dialog choices from the settings. A
 * lookup of a parameter in the text table throws Error for a code outside it, which guards the
 * class count, the point list, the unit and most values. Records take part only when their orbit
 * is known and the value is a finite number.
 */
#include "summary/orbitclasses.h"

#include "base/codes.h"
#include "base/errors.h"
#include "selection/orbitselection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace skyledger {

namespace {

struct ParameterTexts {
    std::string_view unit;
    std::string_view subtitle;
    std::string_view axisTitle;
    int decimals; // of the class labels
};

// Indexed by the parameter code, so its rows must keep the order of OrbitParameter; decimals give
// the precision of the class labels, three for eccentricity and one for period.
constexpr std::array<ParameterTexts, kOrbitParameterCount> kTexts = {{
    {"km", "Class Diagram over Perigee", "[km]", 0},
    {"km", "Class Diagram over Apogee", "[km]", 0},
    {"km", "Class Diagram over Semi Major Axis", "[km]", 0},
    {"\xB0", "Class Diagram over Inklination", "[\xB0]", 0},
    {"Min", "Class Diagram over Period", "[Min]", 1},
    {"d", "Class Diagram over Days in Orbit", "[d]", 0},
    {"km", "Class Diagram over Apogee-Perigee", "[km]", 0},
    {"", "Class Diagram over Excentricity", "", 3},
}};

// The code is checked against the table size before the table is indexed.
const ParameterTexts& textsOf(OrbitParameter parameter)
{
    const int code = toCode(parameter);
    if (code < 0 || code >= kOrbitParameterCount)
        throw Error("Unknown orbital parameter " + std::to_string(code));
    return kTexts[static_cast<std::size_t>(code)];
}

// Fixed decimals with "." whatever the locale, as "%.Nf" would write them in the C locale.
std::string fixedText(double value, int decimals)
{
    char buffer[64];
    // Fixed notation of a very large value may not fit the 64 characters; to_chars then reports an
    // error and the label shows "?".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return "?";
    return std::string(buffer, end);
}

} // namespace

std::optional<OrbitParameter> orbitParameterFromIndex(long index)
{
    // Checked before conversion, so fromCode only sees codes 0 to 7.
    if (index < 0 || index >= kOrbitParameterCount)
        return std::nullopt;
    return fromCode<OrbitParameter>(index);
}

double orbitParameterValue(const LaunchRecord& record, OrbitParameter parameter)
{
    if (parameter == OrbitParameter::Eccentricity) {
        // Adding twice the Earth radius turns altitudes into distances from the centre: apogee
        // 1000 and perigee 200 give 800 / 13956, about 0.057.
        const double sum = static_cast<double>(record.apogee) + record.perigee + 12756.0;
        // Never reached by real altitudes; kept so that no input divides by zero.
        if (sum == 0)
            return 0;
        return (static_cast<double>(record.apogee) - record.perigee) / sum;
    }
    // Called only for its throw on an unknown code; codes 0 to 6 match the orbital quantities one
    // for one.
    textsOf(parameter);
    return orbitalQuantity(record, fromCode<OrbitQuantity>(toCode(parameter)));
}

std::string_view orbitParameterUnit(OrbitParameter parameter)
{
    return textsOf(parameter).unit;
}

std::size_t countKnownOrbits(const LaunchTable& records)
{
    std::size_t n = 0;
    for (const LaunchRecord& r : records)
        n += r.hasKnownOrbit() ? 1 : 0;
    return n;
}

OrbitClasses orbitClassCount(const LaunchTable& records, int classCount, OrbitParameter parameter, double minimum,
                             double maximum)
{
    if (classCount < 1)
        throw Error("The number of classes must be 1 or more.");
    const ParameterTexts& texts = textsOf(parameter);
    OrbitClasses result;
    result.subtitle = texts.subtitle;
    result.axisTitle = texts.axisTitle;

    std::vector<double> values;
    values.reserve(records.size());
    for (const LaunchRecord& r : records) {
        // A period text such as "nan" or "inf" reads as a number that no class holds.
        const double v = r.hasKnownOrbit() ? orbitParameterValue(r, parameter) : 0.0;
        if (r.hasKnownOrbit() && std::isfinite(v))
            values.push_back(v);
    }

    // Equal or reversed bounds fall back to the records' own range, and with no values there is
    // nothing to span, so no classes come out.
    const bool bounded = minimum < maximum;
    double lo = minimum;
    double hi = maximum;
    if (!bounded) {
        if (values.empty())
            return result;
        lo = hi = values.front();
        for (const double v : values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }

    // With lo 200, hi 1200 and 10 classes the width is 100 and the labels run from "200-300" to
    // "1100-1200".
    const double width = (hi - lo) / classCount;
    result.classes.resize(static_cast<std::size_t>(classCount));
    for (int i = 0; i < classCount; ++i) {
        OrbitClass& c = result.classes[static_cast<std::size_t>(i)];
        c.lower = lo + i * width;
        c.label = fixedText(c.lower, texts.decimals) + "-" + fixedText(c.lower + width, texts.decimals);
    }
    for (const double v : values) {
        // Bounded values outside lo to hi are dropped; both ends count as inside.
        if (bounded && (v < lo || v > hi))
            continue;
        // Starting from the last class puts hi, whose quotient is exactly classCount, and every
        // value of a zero-width range there; 450 between 200 and 1200 gives trunc(2.5), class 2.
        int k = classCount - 1;
        if (hi > lo)
            k = std::min(k, static_cast<int>(std::trunc((v - lo) / (hi - lo) * classCount)));
        ++result.classes[static_cast<std::size_t>(k)].count;
    }
    return result;
}

void checkEnoughForClasses(const LaunchTable& records, int classCount)
{
    const std::size_t taking = countKnownOrbits(records);
    // A class count below 1 always fails here, whatever the records.
    if (classCount < 1 || taking < static_cast<std::size_t>(classCount)) {
        char buffer[120];
        std::snprintf(buffer, sizeof buffer, "%d Entries are too less for %d classes", static_cast<int>(taking),
                      classCount);
        throw Error(buffer);
    }
}

std::vector<OrbitPoint> orbitPoints(const LaunchTable& records, OrbitParameter x, OrbitParameter y)
{
    // Both axes are checked up front, so an unknown parameter throws even for an empty table.
    textsOf(x);
    textsOf(y);
    std::vector<OrbitPoint> points;
    for (const LaunchRecord& r : records) {
        if (!r.hasKnownOrbit())
            continue;
        const OrbitPoint p{orbitParameterValue(r, x), orbitParameterValue(r, y)};
        if (std::isfinite(p.x) && std::isfinite(p.y))
            points.push_back(p);
    }
    return points;
}

namespace {

// A list index; missing or unreadable keeps the value, an index outside the list means none.
SettingEntry<OrbitChartChoice> axisEntry(SettingKey key, std::optional<OrbitParameter> OrbitChartChoice::*member)
{
    return {key, SettingKind::Number, [key, member](const IniFile& ini, OrbitChartChoice& c) {
                // An axis with none chosen passes -1 as the default, which maps back to none when
                // the key is absent.
                const long current = (c.*member) ? toCode(*(c.*member)) : -1;
                c.*member = orbitParameterFromIndex(readNumberSetting(ini, key, static_cast<std::int32_t>(current)));
            }};
}

} // namespace

const SettingTable<OrbitChartChoice>& orbitChartEntries()
{
    // Built once, on the first call, and shared by every later call.
    static const SettingTable<OrbitChartChoice> table = {
        wholeSetting(kClassCountKey, &OrbitChartChoice::classCount),
        realSetting(kClassMinimumKey, &OrbitChartChoice::minimum),
        realSetting(kClassMaximumKey, &OrbitChartChoice::maximum),
        {kClassParameterKey, SettingKind::Number,
         [](const IniFile& ini, OrbitChartChoice& c) {
             // Unlike the axes, the class parameter always holds one: an index outside the list
             // keeps the current parameter instead of clearing it.
             const auto p = orbitParameterFromIndex(readNumberSetting(ini, kClassParameterKey, toCode(c.parameter)));
             if (p)
                 c.parameter = *p;
         }},
        axisEntry(kXAxisKey, &OrbitChartChoice::x),
        axisEntry(kYAxisKey, &OrbitChartChoice::y),
    };
    return table;
}

} // namespace skyledger
