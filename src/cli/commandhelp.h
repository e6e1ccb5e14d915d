#pragma once
// One command's part of the command line's help text.

#include <string>
#include <string_view>

namespace skyledger::cli {

// From `usage` (the whole help text), the lines that describe `command`: the heading of its group,
// its own entry and the notes of the group that are not another command's entry. A command that
// the text does not describe gets a pointer to the whole help.
std::string commandHelp(std::string_view usage, std::string_view command);

} // namespace skyledger::cli
