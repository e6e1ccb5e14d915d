#pragma once
// One row of a summary (a period or a field value) and its array.

#include <cstdint>
#include <string>
#include <vector>

namespace skyledger {

struct Normalsatz {
    std::string Bez; // row label (CP1252)
    std::string Startdatum;
    std::string Enddatum;
    std::int32_t Num = 0; // records (payloads)
    std::int32_t Suc = 0; // successful records
    std::int32_t ErfolgInSerie = 0;
    std::int32_t AkterfolgeinSerie = 0;
    std::int32_t FehlstartsinFolge = 0;
    double Durchschnitt = 0;   // year rows: multi-year average of Num
    std::int32_t Launches = 0; // year rows: records with a launch tag
};

using Normalsatzarray = std::vector<Normalsatz>;

} // namespace skyledger
