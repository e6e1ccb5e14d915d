/*
 * Finds the program's folders at start and supplies the output-folder defaults and their setting
 * entries. determineFolders takes the common folder from an explicit path, from $SKYLEDGER_HOME or
 * from the XDG data folder, creates it, and then adds the documents folder that documentsFolder
 * reads from the XDG user-dirs file. defaultOutputFolders and the entries of outputFolderSettings
 * both pass folders through withSeparator, so default and stored folders end in a separator alike.
 */
#include "settings/folders.h"

#include "base/errors.h"
#include "base/strings.h"

#include <cstdlib>
#include <fstream>

namespace skyledger {

namespace {

fs::path homeFolder()
{
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the working folder then stands in for it.
    return home && *home ? fs::path(home) : fs::current_path();
}

fs::path envPath(const char* name)
{
    const char* value = std::getenv(name);
    // Unset and empty variables both give an empty path, which the callers test with empty().
    return value && *value ? fs::path(value) : fs::path();
}

// The folder dialog keeps every folder with a trailing separator, as typed paths get one at its
// next start.
fs::path withSeparator(const fs::path& folder)
{
    // Example: "/data/out" has a file name part, so appending "" gives "/data/out/"; "/data/out/"
    // has none and stays as it is, and an empty path stays empty.
    return folder.empty() || !folder.has_filename() ? folder : folder / "";
}

} // namespace

const SettingTable<OutputFolders>& outputFolderSettings()
{
    const auto folder = [](SettingKey key, fs::path OutputFolders::*member) -> SettingEntry<OutputFolders> {
        return {key, SettingKind::Text, [key, member](const IniFile& ini, OutputFolders& f) {
                    const std::string value = ini.readString(key.section, key.key, "");
                    // An empty stored value leaves the member as the caller filled it, e.g. with
                    // defaultOutputFolders.
                    if (!value.empty())
                        f.*member = withSeparator(value);
                }};
    };
    static const SettingTable<OutputFolders> table = {
        folder(kCsvFolderKey, &OutputFolders::csv),
        folder(kHtmlFolderKey, &OutputFolders::html),
        folder(kChartFolderKey, &OutputFolders::chart),
        folder(kScriptFolderKey, &OutputFolders::script),
    };
    return table;
}

OutputFolders defaultOutputFolders(const Folders& folders)
{
    const fs::path documents = withSeparator(folders.documents);
    // In member order: csv, html and chart get the documents folder, script gets the common
    // folder.
    return {documents, documents, documents, withSeparator(folders.common)};
}

fs::path documentsFolder()
{
    const fs::path home = homeFolder();
    fs::path config = envPath("XDG_CONFIG_HOME");
    if (config.empty())
        config = home / ".config";
    // A missing file leaves the stream failed, so the loop reads nothing and the home folder is
    // returned.
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view l = trimmed(line);
        constexpr std::string_view key = "XDG_DOCUMENTS_DIR=";
        if (!startsWith(l, key))
            continue;
        std::string value(l.substr(key.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (startsWith(value, "$HOME"))
            value = home.string() + value.substr(5);
        std::error_code ec;
        // A line naming no existing folder is skipped, so a later matching line or the home folder
        // wins.
        if (!value.empty() && fs::is_directory(value, ec))
            return fs::path(value);
    }
    return home;
}

Folders determineFolders(const std::optional<fs::path>& home)
{
    Folders folders;
    if (home && !home->empty()) {
        folders.common = *home;
    } else if (fs::path env = envPath("SKYLEDGER_HOME"); !env.empty()) {
        folders.common = env;
    } else {
        fs::path data = envPath("XDG_DATA_HOME");
        if (data.empty())
            data = homeFolder() / ".local" / "share";
        folders.common = data / "Tarnwerk" / "skyledger";
    }
    std::error_code ec;
    // Errors are reported through ec instead of thrown; the is_directory test also catches a
    // common path that exists as a plain file.
    fs::create_directories(folders.common, ec);
    if (ec || !fs::is_directory(folders.common))
        throw Error("Cannot create the folder " + folders.common.string() + ": " + ec.message());
    folders.documents = documentsFolder();
    return folders;
}

} // namespace skyledger
