#pragma once
// Small record fixtures for the selection tests.

#include "base/dates.h"
#include "record/launchrecord.h"

#include <string>
#include <vector>

namespace skyledger::test {

// A primary payload launched on the given day; texts carry the stored trailing blank.
inline LaunchRecord rec(const std::string& payload, const std::string& satcat, int year = 1960, int month = 1,
                        int day = 1)
{
    LaunchRecord r;
    r.payload = payload + " ";
    r.satcat = satcat.empty() ? std::string(" ") : satcat + " ";
    r.launch = std::to_string(year) + " " + payload.substr(0, 3);
    r.dayNumber = encodeDate(year, month, day);
    r.time = "12:00";
    r.success = true;
    return r;
}

inline LaunchRecord asSecondary(LaunchRecord r)
{
    r.launch = "";
    return r;
}

// Payload names without their trailing blank.
inline std::vector<std::string> payloadNames(const LaunchTable& records)
{
    std::vector<std::string> names;
    for (const LaunchRecord& r : records) {
        std::string name = r.payload.str();
        if (!name.empty() && name.back() == ' ')
            name.pop_back();
        names.push_back(name);
    }
    return names;
}

using NameList = std::vector<std::string>;

} // namespace skyledger::test
