/*
 * Turns a field's key text into the group key that the summaries count by, following the chosen
 * GroupMode.
 */
#include "summary/fieldgroup.h"

#include "base/strings.h"
#include "record/fields.h"

namespace skyledger {

namespace {

// Accepts only the ASCII letters A-Z and a-z.
bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t runOf(std::string_view text, std::size_t from, bool (*accept)(char))
{
    while (from < text.size() && accept(text[from]))
        ++from;
    return from;
}

} // namespace

std::string groupKey(std::string_view text, GroupMode grouping, std::string_view example)
{
    switch (grouping) {
    // Takes the leading letters only, so "Titan3E" gives "Titan".
    case GroupMode::FirstWord: return std::string(text.substr(0, runOf(text, 0, isAsciiLetterOrDigit)));
    // Takes letters, then any run of characters that are neither letters nor digits, then letters
    // or digits. "Delta II 7925" gives "Delta II".
    case GroupMode::FirstTwoWords: {
        std::size_t end = runOf(text, 0, isAsciiLetterOrDigit);
        end = runOf(text, end, [](char c) { return !isAsciiLetterOrDigit(c) && !isDigit(c); });
        end = runOf(text, end, [](char c) { return isAsciiLetterOrDigit(c) || isDigit(c); });
        return std::string(text.substr(0, end));
    }
    case GroupMode::ByExample: {
        const auto n = parseInt(example);
        // A non-negative number parsed from the example sets the width; otherwise the example's
        // length does. The key is cut or space-padded to that width, so width 4 turns "Soyuz" into
        // "Soyu".
        const std::size_t width = n && *n >= 0 ? static_cast<std::size_t>(*n) : example.size();
        std::string key(text.substr(0, width));
        key.resize(width, ' ');
        return key;
    }
    default: return std::string(text);
    }
}

std::string recordGroupKey(const LaunchRecord& record, const SummaryChoice& choice)
{
    // With no field chosen, every record gets the same empty key.
    return choice.field ? groupKey(fieldKey(*choice.field, record), choice.grouping, choice.example) : std::string();
}

} // namespace skyledger
