#pragma once
// One row of a summary (a period or a field value) and its array.

#include <cstdint>
#include <string>
#include <vector>

namespace skyledger {

struct SummaryRow {
    std::string label; // row label (CP1252)
    std::string firstDate;
    std::string lastDate;
    std::int32_t payloads = 0;  // records (payloads)
    std::int32_t successes = 0; // successful records
    std::int32_t successRun = 0;
    std::int32_t currentSuccessRun = 0;
    std::int32_t failureRun = 0;
    double average = 0;        // year rows: multi-year average of payloads
    std::int32_t launches = 0; // year rows: records with a launch tag
};

using SummaryRows = std::vector<SummaryRow>;

} // namespace skyledger
