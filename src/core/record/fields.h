#pragma once
// Field ids (the table's columns), their headings, and the two texts of a field.

#include "record/launchrecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

enum class FieldId : int {
    Success = 0,
    Launch = 1,
    Date = 2,
    Time = 3,
    Cospar = 4,
    Payload = 5,
    AlternateName = 6,
    Satcat = 7,
    Vehicle = 8,
    VehicleNumber = 9,
    Site = 10,
    Reference = 11,
    Year = 12,
    Family = 13,
    Model = 14,
    Nation = 15,
    Spaceport = 16,
    Orbit = 17,
    OrbitStatus = 18,
    Period = 19,
    Reentry = 20,
    SuccessRate = 21,
};

inline constexpr int kFieldCount = 22;
inline constexpr int kTableColumns = 21; // every field but the success rate is a column of the table view

constexpr int fieldIndex(FieldId id)
{
    return static_cast<int>(id);
}
// The field of column or list index `index`; callers keep 0 <= index < kFieldCount.
constexpr FieldId fieldAt(int index)
{
    return static_cast<FieldId>(index);
}
// A field id read from a file or a dialog: nothing outside 0..21.
std::optional<FieldId> fieldFromIndex(long index);

// One value per field, indexed by field id (or by its number where a loop counts columns).
template <typename T> struct ByField : std::array<T, kFieldCount> {
    using std::array<T, kFieldCount>::operator[];
    T& operator[](FieldId id) { return (*this)[static_cast<std::size_t>(id)]; }
    const T& operator[](FieldId id) const { return (*this)[static_cast<std::size_t>(id)]; }
};

enum class Language { English = 0, German = 1 };

// CP1252 bytes (the German headings hold umlauts).
std::string_view fieldHeading(FieldId id, Language language);

// The text the table view shows for a field, in UTF-8: the success mark "\u221A" has no CP1252
// byte, and every place that shows these texts (table view, clipboard, terminal) speaks UTF-8.
std::string fieldText(FieldId id, const LaunchRecord& record);
// The stored CP1252 text of the plain text fields 1 to 19 (no copy); empty for 0, 20 and 21.
std::string_view storedFieldText(FieldId id, const LaunchRecord& record);

// Appends the date key of fieldKey (year, month and day digits, time, then the launch tag or "Z").
void appendDateKey(std::string& out, const LaunchRecord& record);

// The text by which records are selected, sorted and grouped on a field; case as stored.
std::string fieldKey(FieldId id, const LaunchRecord& record);

// Re-entry date as the table shows it: short date when valid, else eight blanks.
std::string reentryText(const LaunchRecord& record);

} // namespace skyledger
