#include "base/strings.h"

#include <algorithm>
#include <charconv>

namespace skyledger {

std::string_view Mid(std::string_view text, long from, long count)
{
    if (from < 1)
        from = 1;
    if (count <= 0 || static_cast<std::size_t>(from) > text.size())
        return {};
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

std::string_view Cut(std::string_view text, long from, long to)
{
    return Mid(text, from, to - from);
}

std::string_view Trim(std::string_view text)
{
    // Control characters count as blanks, as the log's tools trim them too.
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return text.substr(b, e - b);
}

static char UpperChar(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
static char LowerChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string UpperAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = UpperChar(c);
    return s;
}

std::string LowerAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = LowerChar(c);
    return s;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}
bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string RemoveChar(std::string_view text, char c)
{
    std::string s;
    s.reserve(text.size());
    for (char ch : text)
        if (ch != c)
            s += ch;
    return s;
}

int CompareTextAscii(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(UpperChar(a[i]));
        const auto cb = static_cast<unsigned char>(UpperChar(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SameTextAscii(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareTextAscii(a, b) == 0;
}

std::optional<std::int64_t> ParseInt(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseFloat(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void CaseInsensitiveNameList::add(std::string_view name)
{
    const auto it =
        std::lower_bound(m_sorted.begin(), m_sorted.end(), name,
                         [](const std::string& a, std::string_view b) { return CompareTextAscii(a, b) < 0; });
    if (it != m_sorted.end() && CompareTextAscii(*it, name) == 0)
        return;
    m_sorted.emplace(it, name);
}

void CaseInsensitiveNameList::clear()
{
    m_sorted.clear();
}

std::vector<std::string> SortedUniqueIgnoringCase(const std::vector<std::string>& items)
{
    CaseInsensitiveNameList list;
    for (const auto& item : items)
        list.add(item);
    return list.sorted();
}

} // namespace skyledger
