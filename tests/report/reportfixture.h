/*
 * Builds launch records from short specs and a ReportFixture that ties a ReportContext to its own
 * colours, row-colour state, a fixed clock and a temporary folder. makeRecord gives most text
 * fields the trailing blank they carry when stored. It also derives the family, spaceport, orbit
 * status and re-entry from the spec. smallLog feeds its specs through makeRecord in order, and the
 * tests index into the result.
 */
#pragma once
// Small launch tables and a report context of their own for the report tests.

#include "base/dates.h"
#include "report/reportcontext.h"
#include "support/testsupport.h"

#include <string>

namespace skyledger::test {

// The fields after success have defaults, so records without an orbit or a re-entry can leave them
// out.
struct RecordSpec {
    const char* launch;
    int year, month, day;
    const char* time;
    const char* payload;
    const char* alternateName;
    const char* satcat;
    const char* vehicle;
    const char* nation;
    bool success;
    const char* orbit = ""; // "perigee x apogee x inclination"
    int perigee = 0, apogee = 0;
    double inclination = 0;
    int reentryYear = 0, reentryMonth = 0, reentryDay = 0;
};

inline LaunchRecord makeRecord(const RecordSpec& s)
{
    LaunchRecord r;
    r.launch = s.launch;
    r.dayNumber = encodeDate(s.year, s.month, s.day);
    r.date = formatShortDate(r.dayNumber);
    r.time = s.time;
    // A secondary payload, which has an empty launch, gets 'SEC '; a launch gets its launch text
    // followed by ' 1 '.
    r.cospar = std::string(s.launch).empty() ? std::string("SEC ") : std::string(s.launch) + " 1 ";
    r.payload = std::string(s.payload) + " ";
    r.alternateName = std::string(s.alternateName) + " ";
    r.satcat = std::string(s.satcat) + " ";
    r.vehicle = std::string(s.vehicle) + " ";
    r.vehicleNumber = "T-1 ";
    r.site = "LC1 ";
    r.reference = "Ref ";
    // The family is the vehicle's first word; a vehicle without a blank becomes its own family,
    // since find then gives npos.
    r.family = std::string(s.vehicle).substr(0, std::string(s.vehicle).find(' '));
    r.model = s.vehicle;
    r.year = std::to_string(s.year);
    r.nation = s.nation;
    r.spaceport = std::string(s.nation) == "USA" ? "Cape Canaveral" : "Baikonur";
    r.success = s.success;
    r.orbit = s.orbit;
    // Orbit status, period and inOrbit are set only when there is an orbit text. A re-entry year
    // marks the record as re-entered and sets its re-entry date; without one the date is
    // kNoReentry.
    r.orbitStatus = *s.orbit ? (s.reentryYear ? "Reentered " : "In Orbit ") : "";
    r.perigee = s.perigee;
    r.apogee = s.apogee;
    r.inclination = s.inclination;
    r.period = *s.orbit ? "   96.2" : "";
    r.reentry = s.reentryYear ? encodeDate(s.reentryYear, s.reentryMonth, s.reentryDay) : kNoReentry;
    r.inOrbit = *s.orbit && !s.reentryYear;
    return r;
}

// Launches of 1957 to 1959: one with a secondary payload whose name holds markup characters, a
// failure, one of three payloads (X, Y, Z), orbits with and without re-entry.
inline LaunchTable smallLog()
{
    // Tests rely on these indices: 0 and 1 form the first launch, 2 is the only failure, 3 is
    // Explorer 1, 4 to 6 form one launch with three payloads, and 7 is the last launch.
    const RecordSpec specs[] = {
        {"1957 ALP", 1957, 10, 4, "19:28", "1-y ISZ", "PS-1", "S00002", "Sputnik 8K71PS", "USSR", true,
         "215 x 939 x 65.1", 215, 939, 65.1, 1958, 1, 4},
        {"", 1957, 10, 4, "19:28", "Blok \"A\" <R&D>", "8K71PS", "S00001", "Sputnik 8K71PS", "USSR", true,
         "214 x 938 x 65.1", 214, 938, 65.1, 1957, 12, 1},
        {"1957-F01", 1957, 12, 6, "16:44", "Vanguard", "Vanguard Test", "F00002", "Vanguard", "USA", false},
        {"1958 ALP", 1958, 2, 1, "03:47", "Explorer 1", "Deal I", "S00004", "Jupiter C", "USA", true,
         "358 x 2550 x 33.2", 358, 2550, 33.2, 1970, 3, 31},
        {"1958 DEL", 1958, 5, 15, "07:12", "X", "X-alt", "S00008", "Sputnik 8A91", "USSR", true},
        {"", 1958, 5, 15, "07:12", "Y", "Y-alt", "S00009", "Sputnik 8A91", "USSR", true},
        {"", 1958, 5, 15, "07:12", "Z", "", "S00010", "Sputnik 8A91", "USSR", true},
        {"1959 ALP", 1959, 2, 17, "15:55", "Vanguard 2", "SLV-4", "S00011", "Vanguard", "USA", true,
         "559 x 3320 x 32.9", 559, 3320, 32.9},
    };
    LaunchTable table;
    for (const RecordSpec& s : specs)
        table.push_back(makeRecord(s));
    return table;
}

// A context with its own colours and row-colour state, every column chosen, and frame texts.
struct ReportFixture {
    // The page footers expected by the tests show this date.
    FixedClock clock{2021, 1, 1};
    TableColors colors;
    RowColorState rowState;
    ReportContext context;
    TempDir dir;

    ReportFixture()
    {
        // The context holds pointers to these members, so a copy of the fixture would still point
        // into the original.
        context.colors = &colors;
        context.rowState = &rowState;
        context.page = {"Launches <b>1957-1959</b>", true, true};
        context.titles.tableTitle = "Launch <i>Table</i>";
        context.frame = {"<meta name=\"robots\" content=\"noindex\">\r\n", "<div>top</div>\r\n",
                         "<div>bottom</div>\r\n"};
        context.columns.fill(true);
        // All output folders lie in the temporary folder; the charts subfolder is named here but
        // not created.
        context.folders.html = dir.path();
        context.folders.chart = dir.path() / "charts";
        context.folders.csv = dir.path();
    }
    fs::path file(const std::string& name) const { return dir / name; }
};

} // namespace skyledger::test
