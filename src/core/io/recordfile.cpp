/*
 * Converts launch records to and from fixed 416-byte binary slots and stores them as a headerless
 * file. encode and decode share one table of byte offsets, so a field moved in one must be moved
 * in the other. Texts are stored as a length byte followed by the slot bytes, and numbers as raw
 * host bytes. Saving encodes chunks of kRecordsPerChunk records into an AtomicFileWriter and
 * commits only at the end; loading decodes chunks into a separate table, rejects any record with
 * an out-of-range length, flag or date, and replaces the caller's table only once everything has
 * decoded.
 */
#include "io/recordfile.h"

#include "base/errors.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace skyledger {

// Numbers are copied as raw host bytes, so the file layout holds only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "the record file is little-endian");

namespace {

// The slot as the string holds it: one copy of fixed size, which the compiler inlines (a copy call
// per field of the text's length cost more than all the rest of the save).
template <std::size_t N> void putText(char* record, std::size_t offset, const BoundedString<N>& text)
{
    std::memcpy(record + offset, text.slotBytes(), N + 1);
}

// About 100 KB: large writes and reads, little memory.
constexpr std::size_t kRecordsPerChunk = 256;

// Thrown inside decoding; the caller names the file and the record.
struct DamagedRecord {};

template <std::size_t N> void getRecordText(const char* record, std::size_t offset, BoundedString<N>& text)
{
    // The first byte is the length. A value above N cannot come from putText and marks the record
    // as damaged, for example 40 in the 30-character payload slot at offset 46.
    const std::size_t length = static_cast<unsigned char>(record[offset]);
    if (length > N)
        throw DamagedRecord{};
    text.assignSlot(record + offset + 1, length);
}

bool getBool(const char* record, std::size_t offset)
{
    // Only 0 or 1 is accepted, the two values encode writes.
    if (record[offset] != 0 && record[offset] != 1)
        throw DamagedRecord{};
    return record[offset] != 0;
}

// Day numbers from 0001-01-01 to 9999-12-31.
double getDate(const char* record, std::size_t offset)
{
    double value;
    std::memcpy(&value, record + offset, sizeof value);
    // The negated test also rejects NaN, which fails every comparison.
    if (!(value >= -693593.0 && value < 2958466.0))
        throw DamagedRecord{};
    return value;
}

template <typename T> void putValue(char* record, std::size_t offset, T value)
{
    std::memcpy(record + offset, &value, sizeof value);
}

template <typename T> T getValue(const char* record, std::size_t offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// Each text slot spans N+1 bytes from its offset; for example, launch covers 0 to 12 and date
// starts at 13. Bytes no field covers keep what the buffer held, and both callers zero it first.
void encode(const LaunchRecord& r, char* p)
{
    putText(p, 0, r.launch);
    putText(p, 13, r.date);
    putText(p, 24, r.time);
    putText(p, 30, r.cospar);
    putText(p, 46, r.payload);
    putText(p, 77, r.alternateName);
    putText(p, 103, r.satcat);
    putText(p, 112, r.vehicle);
    putText(p, 133, r.vehicleNumber);
    putText(p, 150, r.site);
    putText(p, 181, r.reference);
    putText(p, 204, r.family);
    putText(p, 220, r.model);
    putText(p, 251, r.year);
    putText(p, 256, r.nation);
    putText(p, 277, r.spaceport);
    putValue(p, 312, r.dayNumber);
    p[320] = r.success ? 1 : 0;
    putText(p, 321, r.orbit);
    putText(p, 352, r.orbitStatus);
    putValue(p, 372, r.apogee);
    putValue(p, 376, r.perigee);
    putValue(p, 384, r.inclination);
    putText(p, 392, r.period);
    putValue(p, 400, r.reentry);
    p[408] = r.inOrbit ? 1 : 0;
}

// Reads the same offsets as encode; the first out-of-range field throws DamagedRecord and leaves r
// partly filled.
void decode(const char* p, LaunchRecord& r)
{
    getRecordText(p, 0, r.launch);
    getRecordText(p, 13, r.date);
    getRecordText(p, 24, r.time);
    getRecordText(p, 30, r.cospar);
    getRecordText(p, 46, r.payload);
    getRecordText(p, 77, r.alternateName);
    getRecordText(p, 103, r.satcat);
    getRecordText(p, 112, r.vehicle);
    getRecordText(p, 133, r.vehicleNumber);
    getRecordText(p, 150, r.site);
    getRecordText(p, 181, r.reference);
    getRecordText(p, 204, r.family);
    getRecordText(p, 220, r.model);
    getRecordText(p, 251, r.year);
    getRecordText(p, 256, r.nation);
    getRecordText(p, 277, r.spaceport);
    r.dayNumber = getDate(p, 312);
    r.success = getBool(p, 320);
    getRecordText(p, 321, r.orbit);
    getRecordText(p, 352, r.orbitStatus);
    r.apogee = getValue<std::int32_t>(p, 372);
    r.perigee = getValue<std::int32_t>(p, 376);
    r.inclination = getValue<double>(p, 384);
    getRecordText(p, 392, r.period);
    r.reentry = getDate(p, 400);
    r.inOrbit = getBool(p, 408);
}

} // namespace

std::string encodeRecords(const LaunchTable& table)
{
    // Zero-filled, so bytes between fields come out as zero.
    std::string bytes(table.size() * kRecordSize, '\0');
    for (std::size_t i = 0; i < table.size(); ++i)
        encode(table[i], bytes.data() + i * kRecordSize);
    return bytes;
}

void writeRecords(AtomicFileWriter& file, const LaunchTable& table)
{
    // Encoded a chunk at a time, so that the file's bytes never sit in memory beside the table.
    std::string chunk(std::min(table.size(), kRecordsPerChunk) * kRecordSize, '\0');
    for (std::size_t first = 0; first < table.size(); first += kRecordsPerChunk) {
        const std::size_t count = std::min(kRecordsPerChunk, table.size() - first);
        // Only the part about to be refilled is zeroed. The last chunk may hold fewer records, and
        // only its count * kRecordSize bytes are written.
        std::memset(chunk.data(), 0, count * kRecordSize);
        for (std::size_t i = 0; i < count; ++i)
            encode(table[first + i], chunk.data() + i * kRecordSize);
        file.write(std::string_view(chunk).substr(0, count * kRecordSize));
    }
}

namespace {

// Decodes the whole records of `bytes` onto the end of `table`.
void decodeInto(std::string_view bytes, LaunchTable& table)
{
    // Only whole records are taken; a tail shorter than kRecordSize ends the loop.
    for (std::size_t offset = 0; offset + kRecordSize <= bytes.size(); offset += kRecordSize) {
        LaunchRecord& r = table.emplace_back();
        try {
            decode(bytes.data() + offset, r);
        } catch (const DamagedRecord&) {
            // table.size() already counts the record just added, so the number is 1-based across
            // all chunks: the file's third record reports record 3.
            throw Error("This is not a Skyledger record file: record " + std::to_string(table.size()) +
                        " is damaged. Nothing was loaded.");
        }
    }
}

} // namespace

LaunchTable decodeRecords(std::string_view bytes)
{
    LaunchTable table;
    table.reserve(bytes.size() / kRecordSize);
    decodeInto(bytes, table);
    return table;
}

void saveRecordFile(const fs::path& path, const LaunchTable& table)
{
    AtomicFileWriter file(path);
    writeRecords(file, table);
    file.commit();
}

bool loadRecordFile(const fs::path& path, LaunchTable& table, MessageSink& sink)
{
    std::error_code ec;
    // An error while testing counts as absent, so the call returns false with the table untouched.
    if (!fs::exists(path, ec))
        return false;
    if (fs::is_directory(path, ec))
        throw Error("Cannot read record file " + path.string() + ": it is a folder");
    std::size_t ignored = 0;
    LaunchTable loaded;
    try {
        // A chunk of whole records at a time: the file's bytes never sit in memory whole.
        const std::uintmax_t size = fs::file_size(path, ec);
        // When the size cannot be read, nothing is reserved and reading still goes on.
        loaded.reserve(ec ? 0 : static_cast<std::size_t>(size / kRecordSize));
        // Chunks are requested in whole multiples of kRecordSize, which decodeInto needs because
        // it drops any partial tail of a chunk.
        const std::size_t read = readFileChunks(path, kRecordsPerChunk * kRecordSize,
                                                [&](std::string_view chunk) { decodeInto(chunk, loaded); });
        // `read` is the total byte count: 840 bytes hold two records of 416 and leave 8 ignored.
        ignored = read % kRecordSize;
    } catch (const Error& e) {
        // Any Error, including a damaged record, gets the path in front; the partly filled
        // `loaded` is discarded, so `table` is unchanged.
        throw Error(path.string() + ":\n" + e.what());
    }
    // The caller's table is replaced only after every record decoded.
    table = std::move(loaded);
    if (ignored != 0)
        sink.error(path.string() + ": the last " + std::to_string(ignored) + " bytes are no whole record of " +
                   std::to_string(kRecordSize) + " bytes and were ignored.");
    return true;
}

} // namespace skyledger
