#pragma once
// What the core benchmarks share: where the log is, the table read from it once, and a private
// output folder.

#include "base/files.h"
#include "record/launchrecord.h"

namespace skyledger::benchsupport {

// The folder of skyledger.txt and satcat.txt: SKYLEDGER_BENCH_DATA lets the same benchmarks run
// on another log (for example a scaled one), otherwise the bundled sample.
fs::path dataFolder();
fs::path logFile();
fs::path catalogueFile();

// The log read, classified and merged with the catalogue, once per program.
const LaunchTable& fullTable();

// A private folder for the files the benchmarks write, removed when the program ends.
const fs::path& outputFolder();

} // namespace skyledger::benchsupport
