#include "io/recordfile.h"

#include "base/errors.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace skyledger {

static_assert(std::endian::native == std::endian::little, "the record file is little-endian");

namespace {

template <std::size_t N> void PutText(char* record, std::size_t offset, const BoundedString<N>& text)
{
    record[offset] = static_cast<char>(text.size());
    std::memcpy(record + offset + 1, text.data(), text.size());
}

// Thrown inside decoding; the caller names the file and the record.
struct DamagedRecord {};

template <std::size_t N> void GetText(const char* record, std::size_t offset, BoundedString<N>& text)
{
    const std::size_t length = static_cast<unsigned char>(record[offset]);
    if (length > N)
        throw DamagedRecord{};
    text.assignSlot(record + offset + 1, length);
}

bool GetBool(const char* record, std::size_t offset)
{
    if (record[offset] != 0 && record[offset] != 1)
        throw DamagedRecord{};
    return record[offset] != 0;
}

// Day numbers from 0001-01-01 to 9999-12-31.
double GetDate(const char* record, std::size_t offset)
{
    double value;
    std::memcpy(&value, record + offset, sizeof value);
    if (!(value >= -693593.0 && value < 2958466.0))
        throw DamagedRecord{};
    return value;
}

template <typename T> void PutValue(char* record, std::size_t offset, T value)
{
    std::memcpy(record + offset, &value, sizeof value);
}

template <typename T> T GetValue(const char* record, std::size_t offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

void Encode(const Satztyp& r, char* p)
{
    PutText(p, 0, r.Launch);
    PutText(p, 13, r.Datum);
    PutText(p, 24, r.Uhrzeit);
    PutText(p, 30, r.Cospar);
    PutText(p, 46, r.Payload);
    PutText(p, 77, r.Orginal);
    PutText(p, 103, r.Satcat);
    PutText(p, 112, r.Lv);
    PutText(p, 133, r.Lvnum);
    PutText(p, 150, r.Site);
    PutText(p, 181, r.Ref);
    PutText(p, 204, r.Familie);
    PutText(p, 220, r.Submodell);
    PutText(p, 251, r.Launchdate);
    PutText(p, 256, r.Nation);
    PutText(p, 277, r.Hafen);
    PutValue(p, 312, r.DecodeDate);
    p[320] = r.Erfolg ? 1 : 0;
    PutText(p, 321, r.Orbit);
    PutText(p, 352, r.Orbitstatus);
    PutValue(p, 372, r.apo);
    PutValue(p, 376, r.peri);
    PutValue(p, 384, r.inkl);
    PutText(p, 392, r.umlaufszeit);
    PutValue(p, 400, r.wiedereintritt);
    p[408] = r.inorbit ? 1 : 0;
}

void Decode(const char* p, Satztyp& r)
{
    GetText(p, 0, r.Launch);
    GetText(p, 13, r.Datum);
    GetText(p, 24, r.Uhrzeit);
    GetText(p, 30, r.Cospar);
    GetText(p, 46, r.Payload);
    GetText(p, 77, r.Orginal);
    GetText(p, 103, r.Satcat);
    GetText(p, 112, r.Lv);
    GetText(p, 133, r.Lvnum);
    GetText(p, 150, r.Site);
    GetText(p, 181, r.Ref);
    GetText(p, 204, r.Familie);
    GetText(p, 220, r.Submodell);
    GetText(p, 251, r.Launchdate);
    GetText(p, 256, r.Nation);
    GetText(p, 277, r.Hafen);
    r.DecodeDate = GetDate(p, 312);
    r.Erfolg = GetBool(p, 320);
    GetText(p, 321, r.Orbit);
    GetText(p, 352, r.Orbitstatus);
    r.apo = GetValue<std::int32_t>(p, 372);
    r.peri = GetValue<std::int32_t>(p, 376);
    r.inkl = GetValue<double>(p, 384);
    GetText(p, 392, r.umlaufszeit);
    r.wiedereintritt = GetDate(p, 400);
    r.inorbit = GetBool(p, 408);
}

} // namespace

std::string EncodeRecords(const Satzarray& table)
{
    std::string bytes(table.size() * kRecordSize, '\0');
    for (std::size_t i = 0; i < table.size(); ++i)
        Encode(table[i], bytes.data() + i * kRecordSize);
    return bytes;
}

Satzarray DecodeRecords(std::string_view bytes)
{
    Satzarray table(bytes.size() / kRecordSize);
    for (std::size_t i = 0; i < table.size(); ++i) {
        try {
            Decode(bytes.data() + i * kRecordSize, table[i]);
        } catch (const DamagedRecord&) {
            throw Error("This is not a Skyledger record file: record " + std::to_string(i + 1) +
                        " is damaged. Nothing was loaded.");
        }
    }
    return table;
}

void SaveRecordFile(const fs::path& path, const Satzarray& table)
{
    WriteFileAtomic(path, EncodeRecords(table));
}

bool LoadRecordFile(const fs::path& path, Satzarray& table)
{
    std::error_code ec;
    if (!fs::exists(path, ec))
        return false;
    if (fs::is_directory(path, ec))
        throw Error("Cannot read record file " + path.string() + ": it is a folder");
    try {
        table = DecodeRecords(ReadFileBytes(path));
    } catch (const Error& e) {
        throw Error(path.string() + ":\n" + e.what());
    }
    return true;
}

} // namespace skyledger
