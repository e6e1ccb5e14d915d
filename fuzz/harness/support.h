#pragma once
// What the harnesses share: the scratch folder, the fixture table, the checks on loaded records.

#include "base/files.h"
#include "record/launchrecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skyledger::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A private folder for the files a harness writes, made once per process and emptied on each
// call, so that no input sees what an earlier one left behind.
const fs::path& emptyScratchFolder();

// The records of tests/data/mini-log.txt with tests/data/mini-satcat.txt merged, read once.
const LaunchTable& fixtureTable();

// Known fault, mended on another branch: the orbit field's key takes the last seven characters
// of a six-character text when the orbit's "x" is among its first two characters, and throws.
// The harnesses keep such records away from the orbit key until the mend is merged.
bool hitsKnownOrbitKeyFault(const LaunchRecord& record);

// The texts and keys of every field of every record, as the table view and the selections use
// them.
void exerciseRecordTexts(const LaunchTable& records);

// Everything a loaded table goes through in the table view and the outputs: the texts and keys,
// the sorts by the columns (checked to be in order), the orbital orders and selections, the HTML
// cells of the launch rows, and the date summaries. `onlyOrbitFields` sorts by the catalogue's
// columns only and leaves out the date summaries: a catalogue changes nothing else.
void exerciseRecords(const LaunchTable& records, bool onlyOrbitFields = false);

// Stops the process with `what` when a property of the code under test does not hold.
void check(bool condition, const char* what);

} // namespace skyledger::fuzz
