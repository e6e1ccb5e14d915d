#pragma once
// A launch table made to break SQL scripts: quotes, backslashes, an injection attempt, CP1252
// letters, blank and empty texts, control characters, and a secondary payload before any launch.

#include "base/dates.h"
#include "record/launchrecord.h"

#include <string>
#include <vector>

namespace skyledger::test {

inline LaunchTable hostileLog()
{
    const auto record = [](const char* launch, int year, std::string payload, std::string alternateName) {
        LaunchRecord r;
        r.launch = launch;
        r.dayNumber = encodeDate(year, 1, 2);
        r.date = formatShortDate(r.dayNumber);
        r.time = "12:30";
        r.cospar = std::string(launch).empty() ? "SEC " : std::string(launch) + " ";
        r.payload = payload;
        r.alternateName = alternateName;
        r.satcat = "S0" + std::to_string(year) + " ";
        r.vehicle = "Vega ";
        r.vehicleNumber = "VV01 ";
        r.site = "CSG ZLV ";
        r.reference = "Ref ";
        r.family = "Vega";
        r.model = "Vega";
        r.year = std::to_string(year);
        r.nation = "Europe";
        r.spaceport = "Kourou";
        r.success = year % 2 == 0;
        return r;
    };
    LaunchTable table;
    table.push_back(record("", 1989, "');DROP TABLE rocket;-- ", "Ven{\\mu}s "));
    table.push_back(record("1990 O'N", 1990, "O'Neill \"Q\" ", "ends in \\ "));
    table.push_back(record("", 1990, "\\' OR 1=1 -- ", "C:\\"));
    LaunchRecord last = record("1991 ABC", 1991, "\\", "");
    last.vehicle = "Ariane \xE9\xE8\xFC\xDF\x80\x9C ";
    last.nation = "";
    last.spaceport = "   ";
    last.cospar = std::string("A\x01\0Z ", 5);
    last.reference = "\x81R\x9D\x7F";
    last.time = "  :  ";
    table.push_back(last);
    return table;
}

// The payload texts of hostileLog as every database must give them back (CP1252), by column:
// Cospar, Payload, Originalname, Satcat, Ref.
inline std::vector<std::vector<std::string>> hostilePayloadTexts()
{
    return {
        {"SEC", "');DROP TABLE rocket;--", "Ven{\\mu}s", "S01989", "Ref"},
        {"1990 O'N", "O'Neill \"Q\"", "ends in \\", "S01990", "Ref"},
        {"SEC", "\\' OR 1=1 --", "C:\\", "S01990", "Ref"},
        {"AZ", "\\", "-", "S01991", "R"},
    };
}

// Launchid, LaunchVehicle, Nation, Spaceport of the three launches: the secondary payload at the
// start opens one of its own.
inline std::vector<std::vector<std::string>> hostileRocketTexts()
{
    return {
        {"-", "Vega", "Europe", "Kourou"},
        {"1990 O'N", "Vega", "Europe", "Kourou"},
        {"1991 ABC", "Ariane \xE9\xE8\xFC\xDF\x80\x9C", "-", ""},
    };
}

} // namespace skyledger::test
