/*
 * Parses INI text into a preamble and a list of sections whose entries keep each original line in
 * raw, so text() rebuilds the file line by line and only written entries change. Sections and keys
 * are matched ASCII case-insensitively and the first match wins. Writes go through section(),
 * which appends a missing section, and writeString, which replaces or inserts an entry and
 * regenerates its raw line. A file that exists but fails to read sets m_readFailed, and save()
 * then throws instead of overwriting it.
 */
#include "settings/inifile.h"

#include "base/cp1252.h"
#include "base/dates.h"
#include "base/errors.h"
#include "base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace skyledger {

namespace {

// Values are read trimmed, so a value with blanks at either end (a blank as CSV delimiter) is
// written in quotes; one pair of enclosing quotes is taken off on reading.
std::string decodeValue(std::string_view text)
{
    std::string_view v = trimmed(text);
    // Only one pair of quotes is taken off: ` "a " ` reads as "a " with its blank, and `""x""`
    // reads as `"x"`.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string encodeValue(std::string_view value)
{
    // A value already enclosed in quotes is quoted again so that the one pair taken off on reading
    // gives it back: `"x"` is written as `""x""`, and a single blank as `" "`.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (quoted || trimmed(value).size() != value.size())
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

// A line break inside a value would split the entry and could fake a section line.
std::string singleLine(std::string_view value)
{
    std::string s(value);
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return s;
}

template <class Entries> auto findEntry(Entries& entries, std::string_view key)
{
    // Lines without a key (comments, blanks) never match; with a key repeated, the first entry is
    // used.
    return std::find_if(entries.begin(), entries.end(),
                        [key](const auto& e) { return !e.key.empty() && sameTextAscii(e.key, key); });
}

} // namespace

IniFile::IniFile(fs::path path) : m_path(std::move(path))
{
    std::error_code ec;
    const bool exists = fs::exists(m_path, ec);
    // An error while testing for the file counts as a failed read; a missing file stays empty but
    // keeps its path, so save() creates it.
    if (ec) {
        m_readFailed = true;
        return;
    }
    if (!exists)
        return;
    try {
        parse(decodeTextFileBytes(readFileBytes(m_path)));
    } catch (const std::exception&) {
        // Parts parsed before the failure are dropped, so a failed read leaves an empty file.
        m_preamble.clear();
        m_sections.clear();
        m_readFailed = true;
    }
}

IniFile IniFile::fromText(std::string_view text)
{
    IniFile ini;
    ini.parse(text);
    return ini;
}

void IniFile::parse(std::string_view text)
{
    for (std::string& line : splitLines(text)) {
        const std::string_view t = trimmed(line);
        if (!t.empty() && t.front() == '[') {
            // The name is the trimmed text between "[" and the first "]"; a "[" line without "]"
            // falls through and is kept as an ordinary line.
            if (const std::size_t close = t.find(']'); close != std::string_view::npos) {
                m_sections.push_back(Section{std::string(trimmed(t.substr(1, close - 1))), {}, line});
                continue;
            }
        }
        // Lines before the first section, key=value lines too, only go into the preamble and are
        // never found by lookups.
        if (m_sections.empty()) {
            m_preamble.push_back(std::move(line));
            continue;
        }
        Entry entry;
        // Comment lines (";"), lines without "=" and lines with an empty key get an empty key and
        // live only in raw.
        if (!t.empty() && t.front() != ';') {
            if (const std::size_t eq = t.find('='); eq != std::string_view::npos) {
                entry.key = trimmed(t.substr(0, eq));
                if (!entry.key.empty())
                    entry.value = decodeValue(t.substr(eq + 1));
            }
        }
        entry.raw = std::move(line);
        m_sections.back().entries.push_back(std::move(entry));
    }
}

IniFile::Section* IniFile::findSection(std::string_view name)
{
    const auto it = std::find_if(m_sections.begin(), m_sections.end(),
                                 [name](const Section& s) { return sameTextAscii(s.name, name); });
    return it == m_sections.end() ? nullptr : &*it;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const
{
    // Shares the lookup with the non-const overload and hands the result back as const.
    return const_cast<IniFile*>(this)->findSection(name);
}

IniFile::Section& IniFile::section(std::string_view name)
{
    if (Section* s = findSection(name))
        return *s;
    // A blank line before a new section, for whoever edits the file by hand.
    std::string_view last;
    bool hasContent = !m_preamble.empty();
    if (!m_sections.empty()) {
        const Section& s = m_sections.back();
        last = s.entries.empty() ? std::string_view(s.raw) : std::string_view(s.entries.back().raw);
        hasContent = true;
    } else if (!m_preamble.empty()) {
        last = m_preamble.back();
    }
    // Example: when the file ends in "a=1", a blank entry goes in before the new "[x]"; when it
    // already ends in a blank line, or is empty, none is added.
    if (hasContent && !trimmed(last).empty()) {
        if (m_sections.empty())
            m_preamble.emplace_back();
        else
            m_sections.back().entries.push_back(Entry{});
    }
    m_sections.push_back(Section{std::string(name), {}, "[" + std::string(name) + "]"});
    return m_sections.back();
}

bool IniFile::hasSection(std::string_view section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const
{
    return value(section, key).has_value();
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> names;
    // A section name that occurs twice is listed once, in the spelling of its first occurrence.
    for (const Section& s : m_sections)
        if (std::none_of(names.begin(), names.end(), [&s](const std::string& n) { return sameTextAscii(n, s.name); }))
            names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> names;
    const Section* s = findSection(section);
    if (!s)
        return names;
    for (const Entry& e : s->entries)
        if (!e.key.empty() &&
            std::none_of(names.begin(), names.end(), [&e](const std::string& n) { return sameTextAscii(n, e.key); }))
            names.push_back(e.key);
    return names;
}

void IniFile::eraseSection(std::string_view section)
{
    // Removes every section of that name, duplicates included; eraseKey likewise clears the key in
    // each of them, while reads only see the first.
    std::erase_if(m_sections, [section](const Section& s) { return sameTextAscii(s.name, section); });
}

void IniFile::eraseKey(std::string_view section, std::string_view key)
{
    for (Section& s : m_sections)
        if (sameTextAscii(s.name, section))
            std::erase_if(s.entries, [key](const Entry& e) { return !e.key.empty() && sameTextAscii(e.key, key); });
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = findEntry(s->entries, key);
    if (it == s->entries.end())
        return std::nullopt;
    return it->value;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const
{
    const auto v = value(section, key);
    return v ? *v : std::string(def);
}

long IniFile::readInteger(std::string_view section, std::string_view key, long def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    const auto n = parseInt(*v);
    // A number outside the range of long gives the default, as unparsable text does.
    if (!n || *n < std::numeric_limits<long>::min() || *n > std::numeric_limits<long>::max())
        return def;
    return static_cast<long>(*n);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    // Example: "2" reads as true, while "yes" does not parse and gives `def`.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::readFloat(std::string_view section, std::string_view key, double def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    return settingTextToFloat(*v).value_or(def);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    if (key.empty())
        return; // would read back as no entry at all
    Section& s = this->section(section);
    const std::string v = singleLine(value);
    if (const auto it = findEntry(s.entries, key); it != s.entries.end()) {
        // The raw line is regenerated, so spacing or text that line had in the file is lost; the
        // key keeps the file's spelling.
        it->value = v;
        it->raw = it->key + "=" + encodeValue(v);
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay there.
    auto pos = s.entries.end();
    // Example: with entries "a=1", "", "", pos stops after "a=1"; the new entry goes there and
    // both blank lines stay before the next section.
    while (pos != s.entries.begin() && trimmed(std::prev(pos)->raw).empty())
        --pos;
    s.entries.insert(pos, Entry{std::string(key), v, std::string(key) + "=" + encodeValue(v)});
}

void IniFile::writeInteger(std::string_view section, std::string_view key, long value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void IniFile::writeFloat(std::string_view section, std::string_view key, double value)
{
    writeString(section, key, floatToSettingText(value));
}

std::string IniFile::text() const
{
    // Preamble first, then each section line followed by its entries in stored order.
    std::vector<std::string> lines = m_preamble;
    for (const Section& s : m_sections) {
        lines.push_back(s.raw);
        for (const Entry& e : s.entries)
            lines.push_back(e.raw);
    }
    return joinLinesCrLf(lines);
}

void IniFile::save() const
{
    // A file that could not be read is never overwritten, even when it has a path.
    if (m_readFailed)
        throw Error("Cannot write file " + m_path.string() + ": it could not be read before");
    if (m_path.empty())
        throw Error("Cannot write the settings: no file name");
    saveAs(m_path);
}

void IniFile::saveAs(const fs::path& path) const
{
    writeFileAtomic(path, text());
}

std::string floatToSettingText(double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // On a conversion error the text is empty.
    std::string text(buffer, ec == std::errc() ? end : buffer);
    const char separator = getFormatSettings().decimalSeparator;
    // Example with "," as separator: 1.5 becomes "1,5".
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::optional<double> settingTextToFloat(std::string_view text)
{
    std::string t(trimmed(text));
    const char separator = getFormatSettings().decimalSeparator;
    // Example with ",": "1,5" becomes "1.5"; a text already holding "." reads as well.
    if (separator != '.')
        std::replace(t.begin(), t.end(), separator, '.');
    const auto value = parseFloat(t);
    // Infinity and NaN are rejected, so readFloat returns its default for them.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace skyledger
