#pragma once
// The three clipboard texts of the table view's marked cells: plain (tab-separated rows),
// formatted ("Heading: text" lines) and as an HTML table. Texts in and out are UTF-8, as the view
// shows them.

#include <string>
#include <vector>

namespace skyledger {

struct MarkedCells {
    std::vector<std::string> headings;          // of the marked columns, in order
    std::vector<std::vector<std::string>> rows; // the marked rows, one text per marked column
};

std::string plainCellsText(const MarkedCells& cells);
std::string formattedCellsText(const MarkedCells& cells);
std::string htmlCellsText(const MarkedCells& cells);

} // namespace skyledger
