/*
 * Downloads the launch log and the satellite catalogue into the common folder and imports them
 * into the session, and separately checks the published program version and fetches its archive.
 * The download path is readNetSettings, then downloadOptions, then downloadLaunchLog, which calls
 * fetchLaunchData and then importDownloadedData and rewraps failures. The version path is
 * versionCheckOptions, then checkVersion, then optionally fetchArchive. Each transfer builds its
 * own HttpClient from the CA file, so calls share nothing but the files named by Folders.
 */
#include "session/netcommands.h"

namespace skyledger {

namespace {

// Only the CA file is set; every other HttpOptions field keeps its default.
HttpClient makeClient(const fs::path& caFile)
{
    HttpOptions options;
    options.caFile = caFile;
    return HttpClient(options);
}

// The size from the HEAD where the GET announces none.
ProgressCallback withExpectedSize(const ProgressCallback& progress, std::optional<std::uint64_t> expected)
{
    // With no callback the wrapper answers true to every report and shows nothing.
    return [progress, expected](const TransferProgress& p) {
        if (!progress)
            return true;
        TransferProgress shown = p;
        // Only a zero total is replaced, so a total the GET reports itself wins; e.g. a HEAD size
        // of 5000 and a report total of 0 shows 5000.
        if (shown.total == 0 && expected)
            shown.total = *expected;
        return progress(shown);
    };
}

} // namespace

NetSettings readNetSettings(const Folders& folders)
{
    NetSettings s;
    readSettings(IniFile(folders.settingsFile()), netSettingEntries(), s);
    return s;
}

DownloadOptions downloadOptions(std::string logUrl, const NetSettings& settings)
{
    DownloadOptions o;
    // The catalogue URL is derived before `logUrl` is moved below; swapping these two lines would
    // derive it from a moved-from string.
    o.catalogueUrl = catalogueUrlFor(logUrl, settings.dataServer);
    o.logUrl = std::move(logUrl);
    o.caFile = settings.caFile;
    return o;
}

void fetchLaunchData(const Folders& folders, const DownloadOptions& options, const ProgressCallback& progress)
{
    // Checked before any client exists, so a bad address makes no request; the message names the
    // data-server setting and the settings file.
    if (!isHttpUrl(options.logUrl))
        throw TransferError("No server in the address \"" + options.logUrl +
                            "\": type http:// or https:// and the server in front of the path, or set \"" +
                            std::string(kDataServerKey.key) + "\" in section \"" + std::string(kDataServerKey.section) +
                            "\" of " + folders.settingsFile().string() + ".");
    HttpClient client = makeClient(options.caFile);
    // The log comes first, on the same client as the catalogue, so a catalogue failure leaves the
    // new log in place.
    fetchToFile(client, options.logUrl, folders.launchLogFile(), progress);
    fetchToFile(client, options.catalogueUrl, folders.catalogueFile(), progress);
}

std::string importDownloadedData(Session& session, MessageSink& sink)
{
    const Folders& folders = session.folders();
    // WrongFormat::Refuse keeps a downloaded file that is not a launch log from changing the
    // session.
    return session.importLaunchLog(folders.launchLogFile(), folders.catalogueFile(), sink, WrongFormat::Refuse);
}

std::string downloadErrorMessage(std::string_view reason)
{
    return std::string(kDownloadErrorText) + "\n" + std::string(reason);
}

CommandResult downloadLaunchLog(Session& session, const DownloadOptions& options, OutputServices& services,
                                const ProgressCallback& progress)
{
    std::string message;
    try {
        fetchLaunchData(session.folders(), options, progress);
        message = importDownloadedData(session, services.messages);
    } catch (const TransferCancelled&) {
        // Rethrown as it is, ahead of the Error handler, so a cancel reaches the caller as
        // TransferCancelled.
        throw;
    } catch (const Error& e) {
        // Transfer and import failures alike get the download heading with the reason on the next
        // line.
        throw Error(downloadErrorMessage(e.what()));
    }
    const Folders& folders = session.folders();
    // The result lists the log, the catalogue and the record file, then the import's count message
    // followed by the finished text.
    return {{folders.launchLogFile(), folders.catalogueFile(), folders.recordFile()},
            {message, std::string(kDownloadFinishedText)}};
}

VersionCheckOptions versionCheckOptions(const NetSettings& settings, const Folders& folders)
{
    // An empty help site fails here, before any URL is built or request made.
    if (settings.helpSite.empty())
        throw Error("No help site is set: the version check needs the setting \"" + std::string(kHelpSiteKey.key) +
                    "\" in section \"" + std::string(kHelpSiteKey.section) + "\" of " +
                    folders.settingsFile().string() + ".");
    return {versionFileUrl(settings.helpSite), settings.caFile};
}

VersionCheck checkVersion(const VersionCheckOptions& options, const ProgressCallback& progress)
{
    HttpClient client = makeClient(options.caFile);
    // The HEAD may give no size; the wrapper then passes the GET's reports through unchanged.
    const std::optional<std::uint64_t> expected = client.head(options.versionUrl);
    const std::string body = client.get(options.versionUrl, withExpectedSize(progress, expected));
    VersionCheck check;
    try {
        check.published = parsePublishedVersion(body);
    } catch (const Error& e) {
        // A parse failure is prefixed with the URL, as in "<url>: <reason>".
        throw Error(options.versionUrl + ": " + e.what());
    }
    check.installed = installedVersion();
    return check;
}

fs::path fetchArchive(const VersionCheckOptions& options, const fs::path& target, const ProgressCallback& progress)
{
    // The target's extension is replaced, so "new.exe" becomes "new.zip".
    const fs::path file = changeFileExt(target, kArchiveExtension);
    const std::string url = archiveUrlFor(options.versionUrl);
    HttpClient client = makeClient(options.caFile);
    const std::optional<std::uint64_t> expected = client.head(url);
    // With no size from the HEAD, 0 is passed.
    fetchToFile(client, url, file, progress, expected.value_or(0));
    return file;
}

} // namespace skyledger
