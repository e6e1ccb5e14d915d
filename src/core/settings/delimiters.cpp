#include "settings/delimiters.h"

#include <cctype>
#include <optional>

namespace skyledger {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

// The code of a run of digits in `base`; nullopt when it is empty or no character code (a code
// above 255 would name no single byte, so it inserts nothing).
std::optional<char> charCode(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    int code = 0;
    for (const char c : digits) {
        code = code * base + hexValue(c);
        if (code > 255)
            return std::nullopt;
    }
    return static_cast<char>(code);
}

} // namespace

const SettingTable<CsvDelimiters>& delimiterSettings()
{
    static const SettingTable<CsvDelimiters> table = {
        {kStringDelimiterKey, SettingKind::Text,
         [](const IniFile& ini, CsvDelimiters& d) {
             applyDelimiterText(ini.readString(kStringDelimiterKey.section, kStringDelimiterKey.key, "\""),
                                d.stringDelimiter);
         }},
        {kFieldSeparatorKey, SettingKind::Text,
         [](const IniFile& ini, CsvDelimiters& d) {
             applyDelimiterText(ini.readString(kFieldSeparatorKey.section, kFieldSeparatorKey.key, ";"),
                                d.fieldSeparator);
         }},
    };
    return table;
}
std::string decodeDelimiterText(std::string_view text)
{
    std::string s(text);

    // Control characters never are "^", so one scan equals taking the leftmost again and again.
    for (std::size_t p = s.find('^'); p != std::string::npos; p = s.find('^', p)) {
        s.erase(p, 1);
        if (p >= s.size())
            break;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[p])));
        if (c >= 64 && c <= 95)
            s[p++] = static_cast<char>(c - 64);
        else
            s.erase(p, 1);
    }

    // The search goes on after an inserted character, so "#35" gives "#" instead of being
    // decoded a second time.
    for (std::size_t p = s.find('#'); p != std::string::npos; p = s.find('#', p)) {
        s.erase(p, 1);
        std::size_t end = p;
        std::optional<char> code;
        if (end < s.size() && s[end] == '$') {
            ++end;
            while (end < s.size() && hexValue(s[end]) >= 0)
                ++end;
            code = charCode(std::string_view(s).substr(p + 1, end - p - 1), 16);
        } else {
            while (end < s.size() && isDigit(s[end]))
                ++end;
            code = charCode(std::string_view(s).substr(p, end - p), 10);
        }
        s.erase(p, end - p);
        if (code)
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(p++), *code);
    }
    return s;
}

std::string encodeDelimiterText(std::string_view text)
{
    std::string out;
    bool afterCode = false;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // A digit right after "#NN" would be read as part of that code, so it is encoded too.
        if (code < 32 || (afterCode && isDigit(c))) {
            out += '#';
            out += static_cast<char>('0' + code / 10);
            out += static_cast<char>('0' + code % 10);
            afterCode = true;
        } else {
            out += c;
            afterCode = false;
        }
    }
    return out;
}

void applyDelimiterText(std::string_view text, char& delimiter)
{
    const std::string decoded = decodeDelimiterText(std::string(text) + ' ');
    if (decoded.size() > 1)
        delimiter = decoded.front();
}

std::optional<std::string> delimiterProblem(char stringDelimiter, char fieldSeparator)
{
    for (const char c : {stringDelimiter, fieldSeparator})
        if (c == '\0' || c == '\r' || c == '\n' || c == ' ')
            return "A delimiter cannot be a blank, a line end or the character 0.";
    if (stringDelimiter == fieldSeparator)
        return "The string delimiter and the field separator must differ.";
    return std::nullopt;
}

} // namespace skyledger
