#include "summary/fieldgroup.h"

#include "base/strings.h"
#include "record/fields.h"

namespace skyledger {

namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t RunOf(std::string_view text, std::size_t from, bool (*accept)(char))
{
    while (from < text.size() && accept(text[from]))
        ++from;
    return from;
}

} // namespace

Summwationswahl& CurrentSummationChoice()
{
    static Summwationswahl choice;
    return choice;
}

std::string GroupKey(std::string_view text, int wahl, std::string_view example)
{
    switch (wahl) {
    case FirstWord: return std::string(text.substr(0, RunOf(text, 0, IsLetter)));
    case FirstTwoWords: {
        std::size_t end = RunOf(text, 0, IsLetter);
        end = RunOf(text, end, [](char c) { return !IsLetter(c) && !IsDigit(c); });
        end = RunOf(text, end, [](char c) { return IsLetter(c) || IsDigit(c); });
        return std::string(text.substr(0, end));
    }
    case ByExample: {
        const auto n = ParseInt(example);
        const std::size_t width = n && *n >= 0 ? static_cast<std::size_t>(*n) : example.size();
        std::string key(text.substr(0, width));
        key.resize(width, ' ');
        return key;
    }
    default: return std::string(text);
    }
}

std::string RecordGroupKey(const Satztyp& record, const Summwationswahl& choice)
{
    return GroupKey(FieldKey(choice.Index, record), choice.Wahl, choice.Example);
}

} // namespace skyledger
