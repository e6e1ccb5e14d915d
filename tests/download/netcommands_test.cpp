/*
 * Tests downloadLaunchLog, the download and version-check options read from settings, checkVersion
 * and fetchArchive against the ServerFixture. The Download fixture seeds a common folder with an
 * old log, an old catalogue and a two-record table, and loads them into a Session. Each test can
 * then tell exactly what a download changed: new files and a seven-record table on success, and on
 * a failure the old bytes, the two old records and no orbit-mode file. NullCharts and
 * CollectingSink give the session its OutputServices without showing anything, while keeping the
 * error messages for checks.
 */
#include "session/netcommands.h"

#include "chart/chartframework.h"
#include "io/recordfile.h"
#include "settings/hosts.h"
#include "support/serverfixture.h"

#include <gtest/gtest.h>

using namespace skyledger;
using test::ServerFixture;

namespace {

ServerFixture& server()
{
    return ServerFixture::instance();
}

// A ChartSink that drops every chart, so OutputServices can be built in a test without a window.
class NullCharts : public ChartSink {
public:
    void show(const ChartDescription&) override {}
    void save(const ChartDescription&, const fs::path&) override {}
};

// A common folder that already holds a log, a catalogue and the table of an earlier import.
class Download : public ::testing::Test {
protected:
    // The files are written before loadStartupData, so the session starts with the two old
    // records.
    void SetUp() override
    {
        writeFileAtomic(folders.launchLogFile(), "the old log");
        writeFileAtomic(folders.catalogueFile(), "the old catalogue");
        LaunchTable old(2);
        old[0].payload = "old one";
        old[1].payload = "old two";
        saveRecordFile(folders.recordFile(), old);
        session.loadStartupData(messages);
        // The snapshot is taken after loading, so anything the load itself rewrites is part of the
        // baseline that expectTableUnchanged compares with.
        oldRecordFile = readFileBytes(folders.recordFile());
    }

    // The log and the catalogue get their own modes, so a test can let one fail while the other
    // succeeds.
    DownloadOptions options(const std::string& logMode, const std::string& catalogueMode)
    {
        DownloadOptions o;
        o.logUrl = server().http().url(logMode, ServerFixture::kLog);
        o.catalogueUrl = server().http().url(catalogueMode, ServerFixture::kCatalogue);
        return o;
    }

    // The message of the download's failure, empty when it did not fail.
    std::string failure(const DownloadOptions& o)
    {
        try {
            // The progress callback is empty. Errors are caught as Error here, and failure
            // messages come back through this catch.
            downloadLaunchLog(session, o, services, {});
        } catch (const Error& e) {
            return e.what();
        }
        return {};
    }

    // These are the marks of an import that did not happen: the record file's old bytes, two
    // records in both the table and the selection, the first old payload, and no orbit-mode file.
    void expectTableUnchanged()
    {
        EXPECT_EQ(readFileBytes(folders.recordFile()), oldRecordFile);
        EXPECT_EQ(session.fullTable().size(), 2u);
        ASSERT_EQ(session.currentSelection().size(), 2u);
        EXPECT_EQ(session.currentSelection()[0].payload, "old one");
        EXPECT_FALSE(fs::exists(folders.orbitModeFile()));
    }

    // After a failure the folder must hold 3 entries (log, catalogue, record file). A success adds
    // orbitmode.txt, making 4.
    std::size_t filesInCommonFolder() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folders.common), fs::directory_iterator()));
    }

    test::TempDir home;
    Folders folders{home.path(), home.path()};
    Session session{folders};
    CollectingSink messages;
    NullCharts charts;
    // Only the chart and message sinks are given; the other two services are left empty.
    OutputServices services{charts, messages, {}, {}};
    std::string oldRecordFile;
};

} // namespace

TEST_F(Download, StoresBothFilesByteForByteAndReadsThem)
{
    // All four modes run in turn over the same folder, and each one must again replace both files
    // and rebuild the table from them.
    for (const char* mode : {"ok", "chunked", "redirect", "slow"}) {
        std::uint64_t lastTotal = 0;
        const CommandResult result = downloadLaunchLog(session, options(mode, mode), services, [&](const auto& p) {
            lastTotal = p.total;
            return true;
        });
        EXPECT_EQ(result.notes,
                  (std::vector<std::string>{"7 Entrys (Payloads) were processed.", "Download finished!"}));
        EXPECT_EQ(readFileBytes(folders.launchLogFile()), server().files().log) << mode;
        EXPECT_EQ(readFileBytes(folders.catalogueFile()), server().files().catalogue) << mode;
        EXPECT_EQ(session.fullTable().size(), 7u);
        EXPECT_EQ(session.currentSelection().size(), 7u);
        // The seven records take 416 bytes each in the record file: 7 × 416 = 2912 bytes.
        EXPECT_EQ(fs::file_size(folders.recordFile()), 7u * 416u);
        // The last progress call belongs to the catalogue, so its announced size is what remains.
        // "chunked" announces none, so its total stays 0.
        EXPECT_EQ(lastTotal, std::string_view(mode) == "chunked" ? 0u : server().files().catalogue.size());
    }
    EXPECT_EQ(filesInCommonFolder(), 4u); // log, catalogue, launch.ldbf, orbitmode.txt
}

TEST_F(Download, AFailedLogChangesNoFile)
{
    // A port with nothing listening on it, so the connection is refused.
    const std::string closed = "http://127.0.0.1:" + std::to_string(test::unusedPort()) + "/ok";
    const struct {
        DownloadOptions options;
        std::string reason;
    } cases[] = {
        {options("404", "ok"), "/404/space/log/skyledger.txt: HTTP status 404"},
        {options("500", "ok"), "/500/space/log/skyledger.txt: HTTP status 500"},
        {options("cut", "ok"), "transfer closed"},
        {options("loop", "ok"), "redirects"},
        {{closed + ServerFixture::kLog, closed + ServerFixture::kCatalogue, {}}, "Failed to connect"},
        {{"/space/log/skyledger.txt", "/space/log/satcat.txt", {}},
         "No server in the address \"/space/log/skyledger.txt\""},
    };
    for (const auto& c : cases) {
        const std::string message = failure(c.options);
        // Every failure starts with the heading line, followed by the reason from the transfer or
        // the reader.
        EXPECT_EQ(message.rfind("Error while Downloading Data\n", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(readFileBytes(folders.launchLogFile()), "the old log");
        EXPECT_EQ(readFileBytes(folders.catalogueFile()), "the old catalogue");
        expectTableUnchanged();
    }
    // No temporary file is left by any of the failed cases.
    EXPECT_EQ(filesInCommonFolder(), 3u);
}

TEST_F(Download, AFailedCatalogueKeepsTheNewLogButNotTheTable)
{
    const std::string closed = "http://127.0.0.1:" + std::to_string(test::unusedPort());
    for (const std::string& catalogue :
         {server().http().url("404", ServerFixture::kCatalogue), server().http().url("500", ServerFixture::kCatalogue),
          server().http().url("cut", ServerFixture::kCatalogue), closed + ServerFixture::kCatalogue}) {
        // The old log is put back first, so the check at 314 proves this pass's download wrote the
        // new one.
        writeFileAtomic(folders.launchLogFile(), "the old log");
        DownloadOptions o = options("ok", "ok");
        o.catalogueUrl = catalogue;
        const std::string message = failure(o);
        // Right after the heading comes the catalogue URL that failed, showing which of the two
        // files caused it.
        EXPECT_EQ(message.rfind("Error while Downloading Data\n" + catalogue, 0), 0u) << message;
        EXPECT_EQ(readFileBytes(folders.launchLogFile()), server().files().log);
        EXPECT_EQ(readFileBytes(folders.catalogueFile()), "the old catalogue");
        expectTableUnchanged();
    }
}

TEST_F(Download, ALogTheReaderRefusesLeavesTheTable)
{
    // Both logs are served in full, but the reader refuses them. Only the badly formatted one also
    // sends "Wrong File Format!" to the message sink; the bad date is reported through the thrown
    // message alone.
    const struct {
        const char* mode;
        const char* reason;
        std::vector<std::string> messages;
    } cases[] = {
        {"ok/notalog", "is no launch log in the expected format", {"Wrong File Format!"}},
        {"ok/baddate", "Line 3", {}},
    };
    for (const auto& c : cases) {
        // The collected errors are cleared so that each case's messages are compared on their own.
        messages.errors.clear();
        const std::string message = failure(options(c.mode, c.mode));
        EXPECT_EQ(message.rfind("Error while Downloading Data\n", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(messages.errors, c.messages);
        expectTableUnchanged();
    }
}

TEST_F(Download, CancelChangesNoFile)
{
    const auto cancelAtFirstByte = [](const TransferProgress& p) { return p.received == 0; };
    // A cancel comes out as TransferCancelled, not as an Error with the download heading, and
    // changes no file.
    EXPECT_THROW(downloadLaunchLog(session, options("stall", "ok"), services, cancelAtFirstByte), TransferCancelled);
    EXPECT_EQ(readFileBytes(folders.launchLogFile()), "the old log");
    EXPECT_EQ(readFileBytes(folders.catalogueFile()), "the old catalogue");
    expectTableUnchanged();
    EXPECT_EQ(filesInCommonFolder(), 3u);
}

TEST_F(Download, OverHttpsWithTheCertificateOnly)
{
    DownloadOptions o;
    o.logUrl = server().https().url("ok", ServerFixture::kLog);
    // The catalogue URL is derived from the log URL, so both requests go to the https server.
    o.catalogueUrl = catalogueUrlFor(o.logUrl, "");
    const std::string message = failure(o);
    EXPECT_NE(message.find("certificate"), std::string::npos) << message;
    expectTableUnchanged();
    EXPECT_EQ(readFileBytes(folders.launchLogFile()), "the old log");

    // With the fixture's certificate, the same options download and import all seven records.
    o.caFile = server().certificate().cert;
    downloadLaunchLog(session, o, services);
    EXPECT_EQ(session.fullTable().size(), 7u);
}

TEST_F(Download, OptionsFromTheSettings)
{
    IniFile ini(folders.settingsFile());
    // The data server is stored with a trailing slash. The check at 372 shows readNetSettings
    // returns it without the slash.
    ini.writeString(kDataServerKey.section, kDataServerKey.key, server().http().base("ok") + "/");
    ini.writeString(kCaFileKey.section, kCaFileKey.key, "/etc/company-ca.pem");
    ini.save();
    const NetSettings settings = readNetSettings(folders);
    EXPECT_EQ(settings.dataServer, server().http().base("ok"));
    EXPECT_EQ(settings.caFile, "/etc/company-ca.pem");
    const DownloadOptions o = downloadOptions(defaultLogUrl(settings.dataServer, true), settings);
    EXPECT_EQ(o.logUrl, server().http().base("ok") + "/space/log/skyledgery.txt");
    // Both download URLs are built on the data server read from the settings, and the CA file is
    // passed through unchanged.
    EXPECT_EQ(o.catalogueUrl, server().http().base("ok") + "/space/log/satcat.txt");
    EXPECT_EQ(o.caFile, "/etc/company-ca.pem");
}

TEST(VersionCheck, PublishedAndInstalledVersion)
{
    // The brace initialiser gives the version URL and an empty CA file.
    const VersionCheck check = checkVersion({server().http().url("ok", ServerFixture::kVersionFile), {}});
    EXPECT_DOUBLE_EQ(check.published, 7.9);
    EXPECT_DOUBLE_EQ(check.installed, installedVersion());
}

TEST(VersionCheck, FailuresSayWhat)
{
    const std::string noNumber = server().http().url("ok", ServerFixture::kNoNumberVersionFile);
    try {
        checkVersion({noNumber, {}});
        ADD_FAILURE();
    } catch (const Error& e) {
        // When the file holds no number, the message starts with the URL and quotes the empty text
        // that failed to parse.
        EXPECT_EQ(std::string(e.what()), noNumber + ": '' is not a valid floating point value");
    }
    EXPECT_THROW(checkVersion({server().http().url("404", ServerFixture::kVersionFile), {}}), TransferError);
    // Over https, a missing CA file is a TransferError; the same request with the certificate
    // succeeds.
    EXPECT_THROW(checkVersion({server().https().url("ok", ServerFixture::kVersionFile), {}}), TransferError);
    EXPECT_DOUBLE_EQ(
        checkVersion({server().https().url("ok", ServerFixture::kVersionFile), server().certificate().cert}).published,
        7.9);
}

TEST(VersionCheck, WithoutAHelpSiteNoRequestIsMade)
{
    test::TempDir home;
    const Folders folders{home.path(), home.path()};
    try {
        // Without a HelpSite setting, versionCheckOptions throws, naming the key and section, so
        // no URL is ever formed.
        versionCheckOptions(readNetSettings(folders), folders);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"HelpSite\" in section \"Einstellungen\""), std::string::npos);
    }
    IniFile ini(folders.settingsFile());
    ini.writeString(kHelpSiteKey.section, kHelpSiteKey.key, "https://help.example/");
    ini.save();
    // The version URL is the help site plus "download/skyledgerconverter.ver", and the site's
    // trailing slash is not doubled.
    EXPECT_EQ(versionCheckOptions(readNetSettings(folders), folders).versionUrl,
              "https://help.example/download/skyledgerconverter.ver");
}

TEST(VersionCheck, TheArchiveIsStoredWithZipAndNeverHalf)
{
    test::TempDir dir;
    const VersionCheckOptions options{server().http().url("slow", ServerFixture::kVersionFile), {}};
    std::uint64_t total = 0;
    // Given "skyledger.exe", fetchArchive writes "skyledger.zip" beside it and returns that path.
    // Given "other", it aims at "other.zip".
    const fs::path written = fetchArchive(options, dir / "skyledger.exe", [&](const TransferProgress& p) {
        total = p.total;
        return true;
    });
    EXPECT_EQ(written, dir / "skyledger.zip");
    EXPECT_EQ(readFileBytes(written), server().files().archive);
    EXPECT_EQ(total, server().files().archive.size());

    const VersionCheckOptions broken{server().http().url("cut", ServerFixture::kVersionFile), {}};
    EXPECT_THROW(fetchArchive(broken, dir / "other", {}), TransferError);
    EXPECT_FALSE(fs::exists(dir / "other.zip"));
    // The cut transfer leaves no file at all, so the folder still holds only the first archive.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}
