/*
 * Holds the fixed table of named fuzz harnesses and finds one by exact name, returning nullptr
 * when none matches; the fuzz entry resolves its harness this way once per process.
 */
#include "harness.h"

#include <array>

namespace skyledger::fuzz {

namespace {
constexpr std::array kHarnesses = {
    Harness{"launchlog", launchLog}, Harness{"catalogue", catalogue}, Harness{"recordfile", recordFile},
    Harness{"settings", settings},   Harness{"script", script},       Harness{"delimiters", delimiters},
    Harness{"selection", selection},
};
} // namespace

std::span<const Harness> harnesses()
{
    return kHarnesses;
}

HarnessFunction findHarness(std::string_view name)
{
    // A linear scan where the first equal name wins.
    for (const Harness& h : kHarnesses)
        if (h.name == name)
            return h.run;
    return nullptr;
}

} // namespace skyledger::fuzz
