#pragma once
// Small record fixtures for the selection tests.

#include "base/dates.h"
#include "record/satztyp.h"

#include <string>
#include <vector>

namespace skyledger::test {

// A primary payload launched on the given day; texts carry the stored trailing blank.
inline Satztyp Rec(const std::string& payload, const std::string& satcat, int year = 1960, int month = 1, int day = 1)
{
    Satztyp r;
    r.Payload = payload + " ";
    r.Satcat = satcat.empty() ? std::string(" ") : satcat + " ";
    r.Launch = std::to_string(year) + " " + payload.substr(0, 3);
    r.DecodeDate = EncodeDate(year, month, day);
    r.Uhrzeit = "12:00";
    r.Erfolg = true;
    return r;
}

inline Satztyp Secondary(Satztyp r)
{
    r.Launch = "";
    return r;
}

// Payload names without their trailing blank.
inline std::vector<std::string> Names(const Satzarray& records)
{
    std::vector<std::string> names;
    for (const Satztyp& r : records) {
        std::string name = r.Payload.str();
        if (!name.empty() && name.back() == ' ')
            name.pop_back();
        names.push_back(name);
    }
    return names;
}

using NameList = std::vector<std::string>;

} // namespace skyledger::test
