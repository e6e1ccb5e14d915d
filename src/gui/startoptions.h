#pragma once
// The desktop program's own command line: --help, --version, --home DIR, --lang en|de. Read
// before any window exists, so that --help and --version work without a display.

#include "base/files.h"
#include "record/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace skyledger {

struct StartOptions {
    bool help = false;
    bool version = false;
    std::optional<fs::path> home;
    std::optional<Language> language; // "Output in &German" for this run
    std::string error;                // a wrong command line, for stderr; exit code 2
};

// Qt's own options (-platform, -style, ...) pass through untouched.
StartOptions parseStartOptions(const std::vector<std::string>& args);
std::string startHelpText();
std::string versionLine();

// Name, desktop file, window icon and style of the running application. No display name: Qt
// would append it to every window's title.
void configureApplication();

} // namespace skyledger
