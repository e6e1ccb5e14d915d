#pragma once
// The fuzz harnesses: each feeds one input to a parser and to what the parsed data goes through.
// A harness returns normally on any input; a fault shows as a sanitizer report, an uncaught
// exception or a broken property (abort with a message on stderr).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace skyledger::fuzz {

using HarnessFunction = int (*)(const std::uint8_t* data, std::size_t size);

struct Harness {
    std::string_view name; // the fuzz program is "fuzz_" + name, its seeds fuzz/corpus/<name>
    HarnessFunction run;
};

std::span<const Harness> harnesses();
// nullptr for an unknown name.
HarnessFunction findHarness(std::string_view name);

int launchLog(const std::uint8_t* data, std::size_t size);
int catalogue(const std::uint8_t* data, std::size_t size);
int recordFile(const std::uint8_t* data, std::size_t size);
int settings(const std::uint8_t* data, std::size_t size);
int script(const std::uint8_t* data, std::size_t size);
int delimiters(const std::uint8_t* data, std::size_t size);
int selection(const std::uint8_t* data, std::size_t size);

} // namespace skyledger::fuzz
