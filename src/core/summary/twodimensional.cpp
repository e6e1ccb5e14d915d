/*
 * Cross-counts two fields of the records: ValueList gives each distinct key, compared upper-cased,
 * a row or column position in order of first appearance, and the count grid is filled once all
 * positions are known.
 */
#include "summary/twodimensional.h"

#include "base/strings.h"
#include "selection/keytext.h"

#include <unordered_map>

namespace skyledger {

namespace {

// Values by their upper-cased text, in order of first appearance.
class ValueList {
public:
    explicit ValueList(std::vector<std::string>& values) : m_values(values) {}
    std::size_t position(std::string_view key)
    {
        // try_emplace inserts only an unseen key, with the next free position, and only then is
        // the text stored, so "abc" after "ABC" maps to the first entry and the text stays "ABC".
        const auto [it, added] = m_index.try_emplace(upperAscii(key), m_values.size());
        if (added)
            m_values.emplace_back(key);
        return it->second;
    }

private:
    std::vector<std::string>& m_values;
    std::unordered_map<std::string, std::size_t> m_index;
};

} // namespace

TwoDimensionalTable twoDimensionalCount(const LaunchTable& records, FieldId rowField, FieldId columnField)
{
    TwoDimensionalTable table;
    ValueList rows(table.rowValues);
    ValueList columns(table.columnValues);
    // The grid's size is known only after every record has been seen, so positions are kept here
    // and counted in a second pass.
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    cells.reserve(records.size());
    std::string buffer;
    for (const LaunchRecord& r : records) {
        // The row's key is stored before the column's key is read into the same buffer.
        const std::size_t row = rows.position(keyText(rowField, r, buffer));
        cells.emplace_back(row, columns.position(keyText(columnField, r, buffer)));
    }
    table.counts.assign(table.rowValues.size(), std::vector<std::int32_t>(table.columnValues.size(), 0));
    for (const auto& [row, column] : cells)
        ++table.counts[row][column];
    return table;
}

} // namespace skyledger
