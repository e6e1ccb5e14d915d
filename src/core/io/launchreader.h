#pragma once
// Reading the fixed-column launch log into launch records.

#include "base/errors.h"
#include "record/launchrecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// The four sorted name lists offered by the selection dialog.
struct NameLists {
    std::vector<std::string> families;
    std::vector<std::string> models;
    std::vector<std::string> nations;
    std::vector<std::string> spaceports;
};

struct LaunchLogResult {
    LaunchTable records;
    NameLists names;
    std::vector<std::string> errorLines; // raw lines whose year could not be taken
    std::array<int, 15> positions{};     // 1-based column starts P0..P14
    bool wellFormed = false;
};

inline constexpr std::array<int, 11> kDefaultColumnPositions = {1, 14, 35, 56, 87, 113, 122, 145, 161, 182, 187};

// Reads the launch-log lines (CP1252). A header that is not the expected one reports
// "Wrong File Format!" to `sink` and reading goes on. Throws Error when the input holds fewer
// than two lines or a date that is no calendar date (naming the line); nothing is returned then.
LaunchLogResult readLaunchLines(const std::vector<std::string_view>& lines, MessageSink& sink);
LaunchLogResult readLaunchLines(const std::vector<std::string>& lines, MessageSink& sink);

// The four lists of a table's records, as the reader builds them.
NameLists nameListsOf(const LaunchTable& table);

// "3 Entrys (Payloads) were processed."
std::string processedMessage(std::size_t count);

} // namespace skyledger
