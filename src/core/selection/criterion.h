#pragma once
// Matching one text against the criterion of a field selection by one of its six search options.

#include <memory>
#include <string>
#include <string_view>

namespace skyledger {

enum class SearchMode : int {
    StartsWith = 0,
    EndsWith = 1,
    Contains = 2,
    Word = 3,
    Wildcard = 4,
    Regex = 5,
};

// Prepared once per selection run: the criterion folded, the expression compiled.
class CriterionMatcher {
public:
    // Throws Error with the engine's message when a regular expression does not compile.
    CriterionMatcher(std::string_view criterion, SearchMode searchMode, bool ignoreCase);
    ~CriterionMatcher();
    CriterionMatcher(const CriterionMatcher&) = delete;
    CriterionMatcher& operator=(const CriterionMatcher&) = delete;

    // Throws Error for a wildcard pattern with too many "*" and when the regular-expression
    // engine gives up on a text (rather than calling that a mismatch). An unknown search
    // option matches nothing.
    bool matches(std::string_view text);

private:
    bool matchesRegex(std::string_view text);

    std::string m_criterion;
    SearchMode m_mode;
    bool m_ignoreCase;
    std::string m_folded; // buffers reused for each text
    std::string m_padded;
    struct Regex;
    std::unique_ptr<Regex> m_regex;
};

} // namespace skyledger
