// The libFuzzer entry of one fuzz program; SKYLEDGER_FUZZ_HARNESS names its harness.

#include "harness/harness.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const skyledger::fuzz::HarnessFunction harness = [] {
        const auto h = skyledger::fuzz::findHarness(SKYLEDGER_FUZZ_HARNESS);
        if (!h) {
            std::fprintf(stderr, "no fuzz harness named %s\n", SKYLEDGER_FUZZ_HARNESS);
            std::abort();
        }
        return h;
    }();
    return harness(data, size);
}
