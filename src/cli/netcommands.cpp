/*
 * Provides the network commands: downloading the launch log together with its catalogue, and
 * checking, and optionally fetching, the published program version. Each handler merges its
 * command-line options with the stored network and run settings. It then calls a session network
 * function and passes a progress callback from TerminalProgress. Each progress object lives in its
 * own block, so its destructor ends the progress line on stderr before any result is printed to
 * the output stream.
 */
#include "cli/cliargs.h"

#include "session/netcommands.h"

#include <chrono>
#include <iostream>
#include <ostream>
#include <unistd.h>

namespace skyledger::cli {

const char* const kNetUsage = R"(
Network:
  download [--url URL] [--satcat-url URL] [--short] [--cacert FILE]
                       download the launch log (default: the DataServer setting with
                       /space/log/skyledger.txt, or skyledgery.txt with --short or "Short
                       Skyledger" checked) and the satellite catalogue beside it into the
                       common folder, then read them as import does
  version-check [--url URL] [--get OUT] [--cacert FILE]
                       print the installed and the published program version (default URL:
                       the HelpSite setting with /download/skyledgerconverter.ver); --get
                       saves the program archive beside it as OUT with the extension .zip
                       --cacert: certificates to trust instead of the system's (default: the
                       CaFile setting)
)";

namespace {

// Progress on stderr when it is a terminal, at most ten times a second, on one line.
class TerminalProgress {
public:
    // Progress is enabled only when stderr is a terminal, so redirected error output gets no
    // carriage returns or escape codes.
    explicit TerminalProgress(std::function<std::string(const TransferProgress&)> text)
        : m_text(std::move(text)), m_enabled(::isatty(STDERR_FILENO) == 1)
    {
    }
    ~TerminalProgress()
    {
        // The line is ended only if at least one update was drawn, so the next output starts on a
        // fresh line.
        if (m_shown)
            std::cerr << '\n';
    }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Returns an empty callback when progress is disabled. The lambda captures this, so it must
    // not be called after the TerminalProgress is destroyed.
    ProgressCallback callback()
    {
        if (!m_enabled)
            return {};
        return [this](const TransferProgress& p) {
            const auto now = std::chrono::steady_clock::now();
            // An update less than 100 ms after the last drawn one is skipped. The first update
            // always draws, because m_shown starts false.
            if (m_shown && now - m_last < std::chrono::milliseconds(100))
                return true;
            m_last = now;
            m_shown = true;
            // The '\r' returns to the line start, and the erase-to-end-of-line sequence clears
            // what a longer earlier text left behind.
            std::cerr << '\r' << m_text(p) << "\x1b[K" << std::flush;
            return true;
        };
    }

private:
    std::function<std::string(const TransferProgress&)> m_text;
    bool m_enabled;
    bool m_shown = false;
    // Time of the last drawn update; it is only compared once m_shown is true.
    std::chrono::steady_clock::time_point m_last;
};

fs::path caFileOption(const CommandArgs& a, const NetSettings& settings)
{
    const auto it = a.named.find("--cacert");
    // --cacert overrides the CaFile setting.
    return it != a.named.end() ? fs::path(it->second) : settings.caFile;
}

void download(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--url", "--satcat-url", "--cacert"}, {"--short"});
    if (!a.positional.empty())
        throw UsageError("download takes no positional arguments");
    const Folders& folders = c.session.folders();
    const NetSettings settings = readNetSettings(folders);
    // The short log is chosen by either the switch or the stored flag, so the command line cannot
    // turn a stored flag off.
    const bool shortLog = a.has("--short") || loadRunSettings(folders).flags.shortLog;
    const auto url = a.named.find("--url");
    DownloadOptions options =
        downloadOptions(url != a.named.end() ? url->second : defaultLogUrl(settings.dataServer, shortLog), settings);
    if (const auto satcat = a.named.find("--satcat-url"); satcat != a.named.end())
        options.catalogueUrl = satcat->second;
    // This is set after downloadOptions, so the certificate file given on the command line wins.
    options.caFile = caFileOption(a, settings);

    CommandResult result;
    {
        // The block ends before the notes are printed, so the progress line is finished first.
        TerminalProgress progress(bytesReadText);
        result = downloadLaunchLog(c.session, options, c.services, progress.callback());
    }
    for (const std::string& note : result.notes)
        c.out << note << '\n';
}

void versionCheck(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--url", "--get", "--cacert"}, {});
    if (!a.positional.empty())
        throw UsageError("version-check takes no positional arguments");
    const NetSettings settings = readNetSettings(c.session.folders());
    VersionCheckOptions options;
    // With --url, only the version URL is set and every other option keeps its default. Without
    // it, all options come from the settings and folders.
    if (const auto url = a.named.find("--url"); url != a.named.end())
        options.versionUrl = url->second;
    else
        options = versionCheckOptions(settings, c.session.folders());
    options.caFile = caFileOption(a, settings);

    const auto text = [](const TransferProgress& p) { return bytesDownloadedText(Language::English, p); };
    VersionCheck check;
    {
        TerminalProgress progress(text);
        check = checkVersion(options, progress.callback());
    }
    // The first two lines of the message the desktop program shows after storing the archive.
    const std::string stored = archiveStoredText(Language::English, check.installed, check.published, '.');
    // second is the position of the second '\r', and the substring before it holds the first two
    // lines. With fewer than two '\r', find yields npos and the whole text is kept.
    const std::size_t second = stored.find('\r', stored.find('\r') + 1);
    for (const std::vector<std::string> lines = splitLines(stored.substr(0, second)); const std::string& line : lines)
        c.out << line << '\n';

    // The archive is fetched only after both versions are printed, and it gets a fresh progress
    // line.
    if (const auto get = a.named.find("--get"); get != a.named.end()) {
        fs::path written;
        {
            TerminalProgress progress(text);
            written = fetchArchive(options, get->second, progress.callback());
        }
        c.out << "Archive saved as " << written.string() << '\n';
    }
}

} // namespace

const std::vector<CliCommand>& netCommands()
{
    static const std::vector<CliCommand> commands = {
        {"download", download},
        {"version-check", versionCheck},
    };
    return commands;
}

} // namespace skyledger::cli
