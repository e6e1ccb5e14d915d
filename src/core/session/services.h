#pragma once
// What a command needs from the face that runs it to present its results, and what it reports
// back. The desktop program shows charts in the chart window, messages in message boxes and uses
// the clipboard and the desktop; the command line saves charts as pictures, prints messages and
// has neither clipboard nor desktop.

#include "base/errors.h"
#include "base/files.h"
#include "chart/chartframework.h"

#include <functional>
#include <string>
#include <vector>

namespace skyledger {

struct OutputServices {
    ChartSink& charts;
    MessageSink& messages;
    // A text for the clipboard (CP1252); empty where there is no clipboard.
    std::function<void(const std::string& text)> copyToClipboard;
    // Hands a written file to the desktop's application for it; empty where there is none.
    std::function<void(const fs::path& file)> openFile;
};

struct CommandResult {
    std::vector<fs::path> written;  // the files the command wrote, in order
    std::vector<std::string> notes; // what the command says when it is done ("Skyledger files from ...")
};

} // namespace skyledger
