#pragma once
// skyledger-cli: the session's commands for batch use and tests.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// Returns the process exit code: 0 done, 1 the command failed, 2 the command line is wrong.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether `name` is a command of the command line, or (with "--") one of its steps or options.
bool cliKnows(std::string_view name);

} // namespace skyledger
