// The launch log, the catalogue and the record file: the three ways records come in.

#include "harness.h"
#include "support.h"

#include "base/cp1252.h"
#include "base/errors.h"
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "io/recordfile.h"

#include <memory>

namespace skyledger::fuzz {

namespace {

// A table that was written must load back as it was: an import that writes what "Load Data"
// refuses would lose the user's data.
void checkRecordFileRoundTrip(const LaunchTable& table)
{
    const std::string bytes = encodeRecords(table);
    try {
        check(encodeRecords(decodeRecords(bytes)) == bytes, "a record file loads back as written");
    } catch (const Error& e) {
        check(false, e.what());
    }
}

} // namespace

int launchLog(const std::uint8_t* data, std::size_t size)
{
    const std::string text = decodeTextFileBytes(std::string(asText(data, size)));
    CollectingSink sink;
    LaunchLogResult read;
    try {
        read = readLaunchLines(splitLineViews(text), sink);
    } catch (const Error&) {
        return 0; // reported to the user; nothing read
    }
    // What the records then go through is the record-file target's part.
    (void)orbitStatusList(read.records);
    exerciseRecordTexts(read.records);
    checkRecordFileRoundTrip(read.records);
    return 0;
}

int catalogue(const std::uint8_t* data, std::size_t size)
{
    // As Catalogue::load reads a file: decoded text, line views into it.
    auto text = std::make_unique<const std::string>(decodeTextFileBytes(std::string(asText(data, size))));
    std::vector<std::string_view> lines = splitLineViews(*text);
    const Catalogue catalogue(TextLines{{}, std::move(text), std::move(lines)});

    LaunchTable table = fixtureTable();
    CollectingSink sink;
    mergeCatalogue(table, catalogue, sink);
    (void)orbitStatusList(table);
    exerciseRecords(table, true);
    checkRecordFileRoundTrip(table);
    return 0;
}

int recordFile(const std::uint8_t* data, std::size_t size)
{
    LaunchTable table;
    try {
        table = decodeRecords(asText(data, size));
    } catch (const Error&) {
        return 0; // "not a Skyledger record file": nothing loaded
    }
    checkRecordFileRoundTrip(table);
    exerciseRecords(table);
    return 0;
}

} // namespace skyledger::fuzz
