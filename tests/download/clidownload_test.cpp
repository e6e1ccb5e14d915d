/*
 * Tests the network commands of the command line against a local test server. download fetches a
 * launch log and a satellite catalogue, stores them in the home and imports them. version-check
 * compares the installed version with a server file and can save the archive. Each test builds the
 * server's addresses from a shared fixture and picks a behaviour by a path prefix such as "ok",
 * "404" or "chunked". Settings are written into skyledger.ini before a run to steer server,
 * certificate and help-site choices.
 */
#include "cli/cli.h"
#include "net/version.h"
#include "settings/hosts.h"
#include "settings/inifile.h"
#include "support/serverfixture.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace skyledger;
using test::ServerFixture;

namespace {

// One server fixture instance is shared by all the tests in this file.
ServerFixture& server()
{
    return ServerFixture::instance();
}

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Unlike MiniLogCli, this fixture imports nothing and leaves HOME alone, so every home starts
// empty.
class CliNet : public ::testing::Test {
protected:
    Outcome run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--home", home.path().string()});
        std::ostringstream out, err;
        const int code = runCli(args, out, err);
        return {code, out.str(), err.str()};
    }
    // Writes one value into the settings file before a run, and saves it so the command line reads
    // it.
    void setting(SettingKey key, const std::string& value)
    {
        IniFile ini(home / "skyledger.ini");
        ini.writeString(key.section, key.key, value);
        ini.save();
    }
    test::TempDir home;
};

} // namespace

TEST_F(CliNet, DownloadPrintsTheCountAndFinished)
{
    const Outcome o = run({"download", "--url", server().http().url("ok", ServerFixture::kLog)});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "7 Entrys (Payloads) were processed.\nDownload finished!\n");
    // Text on stderr does not make the download fail; the exit code is still 0.
    EXPECT_EQ(o.err, "2\n"); // the catalogue's re-entry text that is no date, as the import says
    EXPECT_EQ(readFileBytes(home / "skyledger.txt"), server().files().log);
    EXPECT_EQ(readFileBytes(home / "satcat.txt"), server().files().catalogue);
    // The imported table gives 7 items with 2 failures, so 5 of 7 succeed, which is 71.4.
    EXPECT_EQ(run({"status"}).out, "7 Items, Number of Failures : 2 = 71.4\n");
}

TEST_F(CliNet, DownloadFromTheDataServerSettingShortWhenAsked)
{
    // No --url is given, so the address comes from the data server setting; "chunked" selects the
    // server's chunked replies.
    setting(kDataServerKey, server().http().base("chunked"));
    Outcome o = run({"download", "--short"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "3 Entrys (Payloads) were processed.\nDownload finished!\n");
    EXPECT_EQ(readFileBytes(home / "skyledger.txt"), server().files().shortLog);

    // "Short Skyledger" as the desktop program stores it.
    IniFile ini(home / "skyledger.ini");
    ini.writeBool("skyledgerkonvert", "ShortSkyledger", true);
    ini.writeBool("skyledgerkonvert", "SektionVorhanden", true);
    ini.save();
    // The stored settings alone select the short log, again giving 3 entries.
    o = run({"download"});
    EXPECT_EQ(o.out, "3 Entrys (Payloads) were processed.\nDownload finished!\n");
}

TEST_F(CliNet, DownloadFailuresExitOneAndChangeNothing)
{
    ASSERT_EQ(run({"download", "--url", server().http().url("ok", ServerFixture::kLog)}).code, 0);
    // The table from a good download is kept, so each failing case can be checked to leave it
    // unchanged.
    const std::string table = readFileBytes(home / "launch.ldbf");
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--url", server().http().url("404", ServerFixture::kLog)}, "/404/space/log/skyledger.txt: HTTP status 404"},
        {{"--url", server().http().url("ok", ServerFixture::kLog), "--satcat-url",
          server().http().url("500", ServerFixture::kCatalogue)},
         "/500/space/log/satcat.txt: HTTP status 500"},
        {{"--url", server().http().url("ok/notalog", ServerFixture::kLog)}, "is no launch log"},
        {{}, "No server in the address \"/space/log/skyledger.txt\""},
        {{"--url", server().https().url("ok", ServerFixture::kLog)}, "certificate"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"download"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = run(args);
        EXPECT_EQ(o.code, 1);
        EXPECT_NE(o.err.find("Error while Downloading Data\n"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.reason), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
        // A failed download writes nothing to stdout and leaves the imported table byte for byte
        // as before.
        EXPECT_EQ(readFileBytes(home / "launch.ldbf"), table);
    }
    // Passing the server's certificate with --cacert lets the same HTTPS download succeed.
    EXPECT_EQ(run({"download", "--url", server().https().url("ok", ServerFixture::kLog), "--cacert",
                   server().certificate().cert.string()})
                  .code,
              0);
}

TEST_F(CliNet, VersionCheckPrintsBothVersionsAndGetsTheArchive)
{
    const std::string installed = [] {
        char text[32];
        // The installed version is formatted with two decimals, as the command prints it.
        std::snprintf(text, sizeof text, "%.2f", installedVersion());
        return std::string(text);
    }();
    setting(kHelpSiteKey, server().https().base("ok"));
    setting(kCaFileKey, server().certificate().cert.string());
    // The archive is saved under the given name with its extension replaced, so new.bin becomes
    // new.zip.
    Outcome o = run({"version-check", "--get", (home / "new.bin").string()});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "Installed version " + installed + "\nVersion on the Server 7.90\nArchive saved as " +
                         (home / "new.zip").string() + "\n");
    EXPECT_EQ(readFileBytes(home / "new.zip"), server().files().archive);

    o = run({"version-check", "--url", server().http().url("ok", ServerFixture::kNoNumberVersionFile)});
    EXPECT_EQ(o.code, 1);
    // A version file with no number fails to parse, exiting with 1 and showing the empty text it
    // tried to read.
    EXPECT_NE(o.err.find("'' is not a valid floating point value"), std::string::npos) << o.err;
}

TEST_F(CliNet, VersionCheckWithoutAHelpSiteSaysWhichSetting)
{
    const Outcome o = run({"version-check"});
    EXPECT_EQ(o.code, 1);
    // The error names the missing setting and its section, so the user knows what to set.
    EXPECT_NE(o.err.find("\"HelpSite\" in section \"Einstellungen\""), std::string::npos) << o.err;
    // An unknown option is a usage error with exit code 2.
    EXPECT_EQ(run({"version-check", "--frobnicate"}).code, 2);
}
