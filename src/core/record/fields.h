#pragma once
// Field ids (the table's columns), their headings, and the two texts of a field.

#include "record/satztyp.h"

#include <string>
#include <string_view>

namespace skyledger {

enum Feldid : int {
    FeldErfolg = 0,
    FeldLaunch = 1,
    FeldDatum = 2,
    FeldUhrzeit = 3,
    FeldCospar = 4,
    FeldPayload = 5,
    FeldOrginal = 6,
    FeldSatcat = 7,
    FeldLv = 8,
    FeldLvnum = 9,
    FeldSite = 10,
    FeldRef = 11,
    FeldLaunchdate = 12,
    FeldFamilie = 13,
    FeldSubmodell = 14,
    FeldNation = 15,
    FeldHafen = 16,
    FeldOrbit = 17,
    FeldOrbitstatus = 18,
    FeldUmlaufszeit = 19,
    FeldWiedereintritt = 20,
    FeldErfolgsquote = 21,
};

inline constexpr int kFieldCount = 22;
inline constexpr int kTableColumns = 21;

enum class Language { English = 0, German = 1 };

// CP1252 bytes (the German headings hold umlauts).
std::string_view FieldHeading(int id, Language language);

// The text the table view shows for a field, in UTF-8: the success mark "\u221A" has no CP1252
// byte, and every place that shows these texts (table view, clipboard, terminal) speaks UTF-8.
std::string FieldText(int id, const Satztyp& record);
// The stored CP1252 text of the plain text fields 1 to 19 (no copy); empty for 0, 20 and 21.
std::string_view StoredFieldText(int id, const Satztyp& record);

// Appends the date key of FieldKey (year, month and day digits, time, then the launch tag or "Z").
void AppendDateKey(std::string& out, const Satztyp& record);

// The text by which records are selected, sorted and grouped on a field; case as stored.
std::string FieldKey(int id, const Satztyp& record);

// Re-entry date as the table shows it: short date when valid, else eight blanks.
std::string ReentryText(const Satztyp& record);

} // namespace skyledger
