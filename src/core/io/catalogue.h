#pragma once
// The satellite catalogue: orbit status, re-entry date, period and orbit per catalogued object.

#include "base/errors.h"
#include "base/files.h"
#include "record/launchrecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyledger {

class Catalogue {
public:
    // Lines as read; each is used as "S" followed by its characters from position 3 on.
    explicit Catalogue(std::vector<std::string> lines);
    explicit Catalogue(TextLines file);
    // The line views point into the owned text: moving keeps them valid, copying would not.
    Catalogue(Catalogue&&) = default;
    Catalogue& operator=(Catalogue&&) = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    static Catalogue load(const fs::path& path); // throws Error naming the file

    std::size_t size() const { return m_lines.size(); }
    // Index of the line whose 7-character key equals `key`, or -1.
    long find(std::string_view key) const;
    // 1-based positions of the rewritten line, clamped to it.
    std::string_view field(std::size_t index, long from, long to) const;

private:
    std::vector<std::string> m_owned;
    TextLines m_file;
    std::vector<std::string_view> m_lines;
};

// Fills the orbit fields of every record from the catalogue. A re-entry text that is no date
// reports the catalogue line's 0-based index to `sink` and skips the rest of that record. A
// catalogue that matched none of the records with a catalogue number ("S...") says so to `sink`
// (noCatalogueMatchMessage).
void mergeCatalogue(LaunchTable& table, const Catalogue& catalogue, MessageSink& sink);
std::string noCatalogueMatchMessage(std::size_t lines, std::size_t payloads);

// Trimmed orbit statuses of the table, sorted without regard to case, each once.
std::vector<std::string> orbitStatusList(const LaunchTable& table);

} // namespace skyledger
