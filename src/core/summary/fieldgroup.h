#pragma once
// The summary choice and the key by which records are grouped on a field.

#include "record/satztyp.h"

#include <string>
#include <string_view>

namespace skyledger {

enum GroupMode : int { FirstWord = 0, FirstTwoWords = 1, ByExample = 2, NoGrouping = 3 };

struct Summwationswahl {
    int Index = 0; // field id
    int Wahl = FirstWord;
    std::string Example;
    bool Nosuccess = false;
    bool Newest = false;
    int sort = 0;
    int Maxres = -1;
    int MinRes = -1;
};

Summwationswahl& CurrentSummationChoice();

// The group of a key text by the choice's grouping (first word, first two words, a fixed number
// of characters, or the whole text).
std::string GroupKey(std::string_view text, int wahl, std::string_view example);
std::string RecordGroupKey(const Satztyp& record, const Summwationswahl& choice);

} // namespace skyledger
