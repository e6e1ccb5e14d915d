#include "selection/criterion.h"

#include "base/errors.h"
#include "base/strings.h"
#include "selection/wildcard.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace skyledger {

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string engineMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    return length < 0 ? "regular expression error " + std::to_string(code)
                      : std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

} // namespace

struct CriterionMatcher::Regex {
    pcre2_code* code = nullptr;
    pcre2_match_data* match = nullptr;
    ~Regex()
    {
        pcre2_match_data_free(match);
        pcre2_code_free(code);
    }
};

CriterionMatcher::CriterionMatcher(std::string_view criterion, SearchMode searchMode, bool ignoreCase)
    : m_criterion(ignoreCase ? lowerAscii(criterion) : std::string(criterion)), m_mode(searchMode),
      m_ignoreCase(ignoreCase)
{
    if (m_mode != SearchMode::Regex)
        return;
    // Ignoring case is left to the engine: lower-casing the expression itself would turn
    // escapes such as \D, \W or \S into their opposites.
    int code = 0;
    PCRE2_SIZE offset = 0;
    m_regex = std::make_unique<Regex>();
    m_regex->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(criterion.data()), criterion.size(),
                                  ignoreCase ? PCRE2_CASELESS : 0u, &code, &offset, nullptr);
    if (!m_regex->code)
        throw Error(engineMessage(code) + " at offset " + std::to_string(offset));
    pcre2_jit_compile(m_regex->code, PCRE2_JIT_COMPLETE); // without JIT the interpreter runs
    m_regex->match = pcre2_match_data_create_from_pattern(m_regex->code, nullptr);
    if (!m_regex->match)
        throw Error("Out of memory for the regular expression");
}

CriterionMatcher::~CriterionMatcher() = default;

bool CriterionMatcher::matches(std::string_view text)
{
    if (m_ignoreCase) {
        m_folded.assign(text);
        for (char& c : m_folded)
            c = lowerChar(c);
        text = m_folded;
    }
    const std::string_view c = m_criterion;
    const std::size_t n = c.size();
    switch (m_mode) {
    case SearchMode::StartsWith: return text.substr(0, n) == c;
    case SearchMode::EndsWith:
        // The last character is left out: most stored texts end in one blank.
        if (n == 0)
            return true;
        return text.size() > n && text.substr(text.size() - 1 - n, n) == c;
    case SearchMode::Contains: return n > 0 && text.find(c) != std::string_view::npos;
    case SearchMode::Word: {
        if (n == 0)
            return false;
        // The blanks put around the text make its ends count as boundaries; only the first
        // occurrence is examined.
        m_padded.assign(1, ' ');
        m_padded.append(text);
        m_padded.push_back(' ');
        const std::size_t at = m_padded.find(c);
        if (at == std::string::npos)
            return false;
        const bool before = at == 0 || !isAsciiAlnum(m_padded[at - 1]);
        const bool after = at + n >= m_padded.size() || !isAsciiAlnum(m_padded[at + n]);
        return before && after;
    }
    case SearchMode::Wildcard: return compareWildString(c, trimmed(text));
    case SearchMode::Regex: return matchesRegex(text);
    default: return false;
    }
}

bool CriterionMatcher::matchesRegex(std::string_view text)
{
    // An empty view may carry a null pointer, which older engines refuse even with length 0.
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
    int rc = pcre2_match(m_regex->code, subject, text.size(), 0, 0, m_regex->match, nullptr);
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
        rc = pcre2_match(m_regex->code, subject, text.size(), 0, PCRE2_NO_JIT, m_regex->match, nullptr);
    if (rc >= 0)
        return true;
    if (rc == PCRE2_ERROR_NOMATCH)
        return false;
    throw Error(engineMessage(rc));
}

} // namespace skyledger
