#pragma once
// The settings and script files: INI text with case-insensitive sections and keys. Content the
// program does not know (other sections, keys, comments) is kept as it is.

#include "base/files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

// Where a value lives in a settings file: section and key as the file spells them.
struct SettingKey {
    std::string_view section;
    std::string_view key;
};

// "Einstellungen": the section that program-wide values share (table colours, CSV delimiters,
// hosts, the date selection's range), beside the sections the windows keep their controls in.
inline constexpr std::string_view kGeneralSection = "Einstellungen";

class IniFile {
public:
    IniFile() = default;
    // Reads `path` when it exists (a missing or unreadable file gives an empty one); the text is
    // CP1252 unless a byte-order mark says otherwise.
    explicit IniFile(fs::path path);
    static IniFile fromText(std::string_view text);

    const fs::path& path() const { return m_path; }
    // The file exists but could not be read; save() then refuses to overwrite it.
    bool readFailed() const { return m_readFailed; }

    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;
    void eraseSection(std::string_view section);
    void eraseKey(std::string_view section, std::string_view key);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Typed reads: the default on a missing key or a text that does not convert.
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    long readInteger(std::string_view section, std::string_view key, long def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const; // any integer but 0 is true
    // Floats (also dates) in the user's number format (FormatSettings::decimalSeparator).
    double readFloat(std::string_view section, std::string_view key, double def) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, long value);
    void writeBool(std::string_view section, std::string_view key, bool value); // "1" / "0"
    void writeFloat(std::string_view section, std::string_view key, double value);

    std::string text() const; // CR LF line ends
    // Writes to path() (or `path`) through a temporary file; throws Error on failure.
    void save() const;
    void saveAs(const fs::path& path) const;

private:
    struct Entry {
        std::string key; // empty for a line that is no entry (comment, blank), kept in `raw`
        std::string value;
        std::string raw;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::string raw; // the section line as read
    };
    void parse(std::string_view text);
    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;
    Section& section(std::string_view name);

    fs::path m_path;
    std::vector<std::string> m_preamble; // lines before the first section
    std::vector<Section> m_sections;
    bool m_readFailed = false;
};

// Float texts as the settings file holds them: shortest form that reads back exactly, with the
// user's decimal separator.
std::string floatToSettingText(double value);
std::optional<double> settingTextToFloat(std::string_view text);

} // namespace skyledger
