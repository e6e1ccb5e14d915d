#include "cli/commandhelp.h"

#include <vector>

namespace skyledger::cli {

namespace {

std::size_t indentOf(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

// The command names an entry line starts with: "name ...", or "a OUT | b OUT | c OUT".
bool entryNames(std::string_view line, std::string_view command)
{
    line.remove_prefix(indentOf(line));
    if (line.empty() || line.front() == '-')
        return false;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (line.substr(start, end - start) == command)
            return true;
        const std::size_t bar = line.find(" | ", end);
        if (bar == std::string_view::npos)
            return false;
        start = bar + 3;
    }
    return false;
}

// An entry line of any command: its first word is made of lower case letters and dashes.
bool isEntry(std::string_view line)
{
    line.remove_prefix(indentOf(line));
    const std::string_view word = line.substr(0, line.find(' '));
    if (word.size() < 3 || word.front() == '-' || word.find('-') == std::string_view::npos)
        return false;
    for (const char c : word)
        if (!((c >= 'a' && c <= 'z') || c == '-'))
            return false;
    return true;
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace

std::string commandHelp(std::string_view usage, std::string_view command)
{
    const std::vector<std::string_view> lines = linesOf(usage);
    // Groups start at a heading (a line without indent that ends in ':'); entries and notes are
    // indented by two, their continuation lines deeper.
    std::size_t groupStart = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!line.empty() && indentOf(line) == 0)
            groupStart = i;
        if (indentOf(line) != 2 || !entryNames(line, command))
            continue;
        std::string help = "Usage: skyledger-cli [OPTIONS] [STEP ...] " + std::string(command) + " ARGS\n\n";
        help += std::string(lines[groupStart]) + '\n';
        bool inEntry = false;
        bool inNotes = false;
        for (std::size_t k = groupStart + 1; k < lines.size(); ++k) {
            const std::string_view l = lines[k];
            if (l.empty() || indentOf(l) == 0)
                break;
            if (indentOf(l) == 2) {
                inEntry = entryNames(l, command);
                inNotes = !inEntry && !isEntry(l);
            }
            if (inEntry || inNotes)
                help += std::string(l) + '\n';
        }
        return help + "\nSteps and options before the command: skyledger-cli --help\n";
    }
    return std::string(command) + ": see skyledger-cli --help\n";
}

} // namespace skyledger::cli
