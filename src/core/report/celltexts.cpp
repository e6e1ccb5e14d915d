/*
 * Builds the three clipboard texts of the marked cells in one pass over cells.rows each: plain
 * joins a row's cells with tabs, formatted writes one "Heading: text" line per cell, and HTML puts
 * escaped headings and cells in a bordered table. Only the HTML form escapes the texts.
 */
#include "report/celltexts.h"

#include "report/reporttext.h"

namespace skyledger {

std::string plainCellsText(const MarkedCells& cells)
{
    std::string text;
    for (const auto& row : cells.rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k)
                text += '\t';
            text += row[k];
        }
        text += "\r\n";
    }
    return text;
}

std::string formattedCellsText(const MarkedCells& cells)
{
    std::string text;
    for (const auto& row : cells.rows)
        for (std::size_t k = 0; k < row.size() && k < cells.headings.size(); ++k)
            text += cells.headings[k] + ": " + row[k] + "\r\n";
    return text;
}

std::string htmlCellsText(const MarkedCells& cells)
{
    std::string text = "<table border=\"1\"><tr>";
    for (const std::string& heading : cells.headings)
        text += "<th>" + htmlEscape(heading) + "</th>\r\n";
    text += "</tr>";
    for (const auto& row : cells.rows) {
        text += "<tr>";
        for (const std::string& cell : row)
            text += "<td>" + htmlEscape(cell) + "</td>\r\n";
        text += "</tr>";
    }
    return text + "</table>";
}

} // namespace skyledger
