#pragma once
// Which command each face offers: the menu item of the desktop program (its object name), the
// command or step of skyledger-cli, and the core function both call. A test walks the table to
// show that every command exists where the table says.

#include <span>
#include <string_view>

namespace skyledger {

struct CommandEntry {
    std::string_view action;       // empty: the desktop program has no menu item for it
    std::string_view cliCommand;   // a command, or a step option ("--..."); empty: none
    std::string_view coreFunction; // what both call
};

std::span<const CommandEntry> commandTable();

} // namespace skyledger
