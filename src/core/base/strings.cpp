/*
 * Byte-string helpers: 1-based cuts that clamp to the text, blank trimming, ASCII-only case
 * folding and comparison, strict number parsing, and a list that is collected first and then
 * sorted once with case-duplicates removed. Case-insensitive comparison is done by
 * compareTextAscii, which the name list uses for both its sort and its duplicate check.
 */
#include "base/strings.h"

#include <algorithm>
#include <charconv>

namespace skyledger {

std::string_view midText(std::string_view text, long from, long count)
{
    // A start before 1 is moved to 1 without shortening the count: midText("ABC", 0, 2) gives
    // "AB".
    if (from < 1)
        from = 1;
    if (count <= 0 || static_cast<std::size_t>(from) > text.size())
        return {};
    // substr shortens the count to what is left: midText("ABCDE", 4, 9) gives "DE".
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

std::string_view cutText(std::string_view text, long from, long to)
{
    // The end is exclusive, so cutText("ABCDE", 2, 4) is midText(.., 2, 2), "BC"; a `to` at or
    // before `from` gives an empty view.
    return midText(text, from, to - from);
}

std::string_view trimmed(std::string_view text)
{
    // Control characters count as blanks, as the log's tools trim them too.
    std::size_t b = 0, e = text.size();
    // The unsigned cast keeps bytes of 0x80 and above, CP1252 letters among them, from counting as
    // blanks; an all-blank text trims to empty.
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return text.substr(b, e - b);
}

static char upperChar(char c)
{
    // Only A-Z and a-z change; every other byte, CP1252 letters included, is left as it is.
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
static char lowerChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string upperAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = upperChar(c);
    return s;
}

std::string lowerAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = lowerChar(c);
    return s;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps, so a text shorter than the prefix compares unequal; an empty prefix always
    // matches.
    return text.substr(0, prefix.size()) == prefix;
}
bool containsText(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string removeChar(std::string_view text, char c)
{
    std::string s;
    s.reserve(text.size());
    for (char ch : text)
        if (ch != c)
            s += ch;
    return s;
}

int compareTextAscii(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Both sides are folded to upper case and compared as unsigned bytes: "abc" against "ABD"
        // gives -1, and "a" sorts before "_" because 'A' is below '_'.
        const auto ca = static_cast<unsigned char>(upperChar(a[i]));
        const auto cb = static_cast<unsigned char>(upperChar(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // With equal leading parts the shorter text comes first: "ab" against "ABC" gives -1.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool sameTextAscii(std::string_view a, std::string_view b)
{
    // The size check comes first and skips the byte loop for texts of different lengths.
    return a.size() == b.size() && compareTextAscii(a, b) == 0;
}

std::optional<std::int64_t> parseInt(std::string_view text)
{
    // from_chars accepts a leading '-' but not '+', so a '+' is stripped first; "+" alone is left
    // empty and rejected.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, leading spaces and values outside int64 (result_out_of_range) all give
    // nullopt.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseFloat(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    // from_chars ignores the locale, so only "." separates decimals; exponents such as "1e3" are
    // accepted.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void CaseInsensitiveNameList::add(std::string_view name)
{
    // Looked up before it is inserted: most names come again and again, and an insertion
    // allocates its node first.
    if (m_seen.find(name) != m_seen.end())
        return;
    // m_seen holds exact spellings, so "Abc" and "ABC" both reach m_names; sorted() removes the
    // case duplicates.
    m_seen.emplace(name);
    m_names.emplace_back(name);
    m_isSorted = false;
}

const std::vector<std::string>& CaseInsensitiveNameList::sorted() const
{
    if (!m_isSorted) {
        // Stable, so the first of the spellings that differ only in case comes first and stays.
        const auto less = [](const std::string& a, const std::string& b) { return compareTextAscii(a, b) < 0; };
        std::stable_sort(m_names.begin(), m_names.end(), less);
        const auto same = [](const std::string& a, const std::string& b) { return compareTextAscii(a, b) == 0; };
        // std::unique keeps the first of each run of case-equal names, which the stable sort left
        // in the order added: "b", "B", "a" becomes "a", "b".
        m_names.erase(std::unique(m_names.begin(), m_names.end(), same), m_names.end());
        m_isSorted = true;
    }
    return m_names;
}

void CaseInsensitiveNameList::clear()
{
    m_seen.clear();
    m_names.clear();
    // An empty list counts as sorted.
    m_isSorted = true;
}

std::vector<std::string> sortedUniqueIgnoringCase(const std::vector<std::string>& items)
{
    CaseInsensitiveNameList list;
    for (const auto& item : items)
        list.add(item);
    // Returns a copy of the sorted vector, since the list it belongs to is a local.
    return list.sorted();
}

} // namespace skyledger
