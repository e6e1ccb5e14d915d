#pragma once
// The launch record: one payload of one orbital launch attempt.

#include "base/dates.h"
#include "record/boundedstring.h"

#include <string>
#include <type_traits>
#include <vector>

namespace skyledger {

struct Satztyp {
    BoundedString<12> Launch;
    BoundedString<10> Datum;
    BoundedString<5> Uhrzeit;
    BoundedString<15> Cospar;
    BoundedString<30> Payload;
    BoundedString<25> Orginal;
    BoundedString<8> Satcat;
    BoundedString<20> Lv;
    BoundedString<16> Lvnum;
    BoundedString<30> Site;
    BoundedString<22> Ref;
    BoundedString<15> Familie{"UNK"};
    BoundedString<30> Submodell;
    BoundedString<4> Launchdate;
    BoundedString<20> Nation;
    BoundedString<30> Hafen;
    double DecodeDate = 0;
    bool Erfolg = false;
    BoundedString<30> Orbit;
    BoundedString<17> Orbitstatus;
    std::int32_t apo = 0;
    std::int32_t peri = 0;
    double inkl = 0;
    BoundedString<7> umlaufszeit;
    double wiedereintritt = kNoReentry;
    bool inorbit = false;

    bool isSecondaryPayload() const { return Launch.empty(); }
    // "x" in the orbit text, not at its start.
    bool hasKnownOrbit() const
    {
        const auto o = Orbit.view();
        return !o.empty() && o.front() != 'x' && o.find('x') != std::string_view::npos;
    }
};

static_assert(std::is_trivially_copyable_v<Satztyp>);

using Satzarray = std::vector<Satztyp>;

// A record plus unbounded payload names, for rows that join the payloads of one launch.
struct Satztyp2 {
    Satztyp orig;
    std::string Payload;
    std::string Orginal;
};

} // namespace skyledger
