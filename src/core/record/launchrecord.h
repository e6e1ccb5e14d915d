#pragma once
// The launch record: one payload of one orbital launch attempt.

#include "base/dates.h"
#include "record/boundedstring.h"

#include <string>
#include <type_traits>
#include <vector>

namespace skyledger {

struct LaunchRecord {
    BoundedString<12> launch;
    BoundedString<10> date;
    BoundedString<5> time;
    BoundedString<15> cospar;
    BoundedString<30> payload;
    BoundedString<25> alternateName;
    BoundedString<8> satcat;
    BoundedString<20> vehicle;
    BoundedString<16> vehicleNumber;
    BoundedString<30> site;
    BoundedString<22> reference;
    BoundedString<15> family{"UNK"};
    BoundedString<30> model;
    BoundedString<4> year;
    BoundedString<20> nation;
    BoundedString<30> spaceport;
    double dayNumber = 0;
    bool success = false;
    BoundedString<30> orbit;
    BoundedString<17> orbitStatus;
    std::int32_t apogee = 0;
    std::int32_t perigee = 0;
    double inclination = 0;
    BoundedString<7> period;
    double reentry = kNoReentry;
    bool inOrbit = false;

    bool isSecondaryPayload() const { return launch.empty(); }
    // "x" in the orbit text, not at its start.
    bool hasKnownOrbit() const
    {
        const auto o = orbit.view();
        return !o.empty() && o.front() != 'x' && o.find('x') != std::string_view::npos;
    }
};

static_assert(std::is_trivially_copyable_v<LaunchRecord>);

using LaunchTable = std::vector<LaunchRecord>;

// A record plus unbounded payload names, for rows that join the payloads of one launch.
struct JoinedRecord {
    LaunchRecord record;
    std::string payload;
    std::string alternateName;
};

} // namespace skyledger
