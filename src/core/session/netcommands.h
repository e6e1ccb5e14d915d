#pragma once
// "&Download Textfile..." and "Get new &Version": the launch log and the satellite catalogue from
// the data publisher's server, read as "&Open TextFile..." reads them; the published program
// version from the help site and, on request, its archive. Nothing downloaded is ever run.
//
// The transfers touch no session state, so the desktop program runs them on a worker thread and
// the import afterwards on its own thread.

#include "net/download.h"
#include "net/version.h"
#include "session/services.h"
#include "session/session.h"
#include "settings/hosts.h"

#include <string>

namespace skyledger {

// The network settings as the settings file holds them now (section "Einstellungen").
NetSettings readNetSettings(const Folders& folders);

struct DownloadOptions {
    std::string logUrl;       // what the URL box holds
    std::string catalogueUrl; // the catalogue, usually catalogueUrlFor(logUrl, dataServer)
    fs::path caFile;
};
// The log URL and the catalogue beside it, with the settings' CA file.
DownloadOptions downloadOptions(std::string logUrl, const NetSettings& settings);

// The two GETs: the log stored byte for byte as "skyledger.txt" in the common folder, then the
// catalogue as "satcat.txt", each through a temporary file. Throws TransferError (a failed log
// changes no file; a failed catalogue keeps the new log) or TransferCancelled (no file changed by
// the transfer that was cancelled).
void fetchLaunchData(const Folders& folders, const DownloadOptions& options, const ProgressCallback& progress = {});

// Reads the stored log with the stored catalogue as "&Open TextFile..." does (full table, current
// selection, "launch.ldbf"); a file that is not a launch log is refused and nothing changes.
// Returns the count message.
std::string importDownloadedData(Session& session, MessageSink& sink);

// "Error while Downloading Data" and the reason on the next line.
std::string downloadErrorMessage(std::string_view reason);

// Both steps; the notes are the count message and "Download finished!". Any failure throws
// Error(downloadErrorMessage(reason)), a cancel TransferCancelled.
CommandResult downloadLaunchLog(Session& session, const DownloadOptions& options, OutputServices& services,
                                const ProgressCallback& progress = {});

struct VersionCheckOptions {
    std::string versionUrl; // the version file; the archive lies beside it (archiveUrlFor)
    fs::path caFile;
};
// The version file on the help site. Without a help site throws Error naming the missing
// setting, so that no request is made.
VersionCheckOptions versionCheckOptions(const NetSettings& settings, const Folders& folders);

struct VersionCheck {
    double installed = 0;
    double published = 0;
};
// HEAD and GET of the version file, parsed as parsePublishedVersion says. Throws TransferError,
// TransferCancelled, or Error when the file holds no number.
VersionCheck checkVersion(const VersionCheckOptions& options, const ProgressCallback& progress = {});

// HEAD and GET of the archive into `target` with the extension ".zip" (through a temporary
// file); returns the path written.
fs::path fetchArchive(const VersionCheckOptions& options, const fs::path& target,
                      const ProgressCallback& progress = {});

} // namespace skyledger
