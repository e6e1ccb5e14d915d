#pragma once
// The orbital parameters of the orbit charts: class counts of one parameter over the records
// with a known orbit, and the points of one parameter against another.

#include "record/launchrecord.h"
#include "settings/settingtable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// In the order of the dialogs' lists; 0 to 6 are the orbital quantities of the selection.
enum class OrbitParameter : int {
    Perigee = 0,
    Apogee = 1,
    SemiMajorAxis = 2,
    Inclination = 3,
    Period = 4,
    DaysInOrbit = 5,
    ApogeeMinusPerigee = 6,
    Eccentricity = 7, // (apo - peri) / (apo + peri + 12756), 12756 km being twice the Earth radius
};
inline constexpr int kOrbitParameterCount = 8;

// The list items of both dialogs.
inline constexpr std::array<std::string_view, kOrbitParameterCount> kOrbitParameterItems = {
    "Perigee",      "Apogee",        "Semi-Major Axis", "Inclination",
    "Orbit Period", "Days in Orbit", "Apogee-Perigee",  "Excentricity"};

// A stored list index as a parameter; nothing for an index outside the list (-1: none chosen).
std::optional<OrbitParameter> orbitParameterFromIndex(long index);

double orbitParameterValue(const LaunchRecord& record, OrbitParameter parameter);
// The unit caption of the X-Y axes ("km", "°", "Min", "d"; empty for the eccentricity), CP1252.
std::string_view orbitParameterUnit(OrbitParameter parameter);

// Records take part in the orbit charts when their orbit is known.
std::size_t countKnownOrbits(const LaunchTable& records);

// One class of the class diagram.
struct OrbitClass {
    double lower = 0;       // the class's lower bound
    std::int32_t count = 0; // records in it
    std::string label;      // "200-300"; three decimals for the eccentricity, one for the period
};

struct OrbitClasses {
    std::vector<OrbitClass> classes;
    std::string subtitle;  // "Class Diagram over Perigee"
    std::string axisTitle; // "[km]"; empty for the eccentricity
};

// `classCount` classes of equal width. With minimum < maximum those bound the classes and records
// outside them are not counted; otherwise the classes run from the lowest to the highest value
// of the records taking part. The highest value counts in the last class; when the lowest equals
// the highest, every record does; a value that is no finite number counts nowhere. No records and
// no bounds give no classes. Throws Error for a class count below 1.
OrbitClasses orbitClassCount(const LaunchTable& records, int classCount, OrbitParameter parameter, double minimum,
                             double maximum);

// "%d Entries are too less for %d classes" (Error) when fewer records take part than classes are
// asked for, so that a chart is never built from nothing.
void checkEnoughForClasses(const LaunchTable& records, int classCount);

struct OrbitPoint {
    double x = 0;
    double y = 0;
};
// One point per record taking part whose two values are finite numbers, in order; both real.
std::vector<OrbitPoint> orbitPoints(const LaunchTable& records, OrbitParameter x, OrbitParameter y);

// What the class diagram dialog holds (section "OrbitalClassInputform", stored when the program
// ends) and the X-Y dialog (section "OrbitXYChartform", stored when it is destroyed).
struct OrbitChartChoice {
    std::int32_t classCount = 10;
    double minimum = 0;
    double maximum = 0;
    OrbitParameter parameter = OrbitParameter::Perigee;
    std::optional<OrbitParameter> x; // none chosen yet
    std::optional<OrbitParameter> y;
};

inline constexpr std::string_view kOrbitClassesSection = "OrbitalClassInputform";
inline constexpr SettingKey kClassCountKey{kOrbitClassesSection, "ClassNum"};
inline constexpr SettingKey kClassMinimumKey{kOrbitClassesSection, "Minimum"};
inline constexpr SettingKey kClassMaximumKey{kOrbitClassesSection, "Maximum"};
inline constexpr SettingKey kClassParameterKey{kOrbitClassesSection, "selection"};
inline constexpr std::string_view kOrbitXYSection = "OrbitXYChartform";
inline constexpr SettingKey kXAxisKey{kOrbitXYSection, "XAchse"};
inline constexpr SettingKey kYAxisKey{kOrbitXYSection, "YAchse"};
const SettingTable<OrbitChartChoice>& orbitChartEntries();

} // namespace skyledger
