/*
 * Tests HttpClient and fetchToFile against the shared ServerFixture, where the mode word at the
 * start of each URL path ("ok", "chunked", "slow", "redirect", "404", "cut", "stall" and others)
 * selects how the server answers. Each test builds a URL from a mode and a served file, then
 * compares the body, the reported length, the progress calls or the error text with the fixture's
 * files. Two helpers keep each case to one expression: getBody uses a fresh client per request,
 * and messageOf turns the exception into its text.
 */
#include "net/download.h"
#include "net/httpclient.h"
#include "support/serverfixture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace skyledger;
using test::ServerFixture;

namespace {

// Every test goes through the one fixture instance, so its servers and files are shared for the
// whole run.
ServerFixture& server()
{
    return ServerFixture::instance();
}

// A new client is made for each call, so the options given (a caFile, a lowSpeedSeconds) apply to
// this one request only.
std::string getBody(const std::string& url, HttpOptions options = {})
{
    HttpClient client(options);
    return client.get(url);
}

// The message of the error `f` throws, empty when it throws none.
template <typename E, typename F> std::string messageOf(F f)
{
    // Only E is caught. Any other exception passes up and fails the test, so an error of the wrong
    // type never reads as an empty message.
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(HttpClient, WholeBodyWithAndWithoutLengthAndAfterARedirect)
{
    const std::string& log = server().files().log;
    // All five ways of serving must give the same bytes. "chunked" sends no Content-Length, "slow"
    // sends the body in pieces, and "redirect" and "cookie" reach the log through a second
    // request.
    for (const char* mode : {"ok", "chunked", "slow", "redirect", "cookie"})
        EXPECT_EQ(getBody(server().http().url(mode, ServerFixture::kLog)), log) << mode;
}

TEST(HttpClient, HeadGivesTheContentLength)
{
    HttpClient client;
    EXPECT_EQ(client.head(server().http().url("ok", ServerFixture::kLog)), server().files().log.size());
    EXPECT_EQ(client.head(server().http().url("redirect", ServerFixture::kLog)), server().files().log.size());
    // A chunked reply announces no length, so head gives nullopt rather than zero.
    EXPECT_EQ(client.head(server().http().url("chunked", ServerFixture::kLog)), std::nullopt);
    // The same client GETs after a HEAD.
    EXPECT_EQ(client.get(server().http().url("ok", ServerFixture::kLog)), server().files().log);
}

TEST(HttpClient, OurUserAgentAndAcceptHeader)
{
    EXPECT_EQ(getBody(server().http().url("headers", "/x")), userAgent() + "\n" + std::string(kAcceptHeader) + "\n");
}

TEST(HttpClient, FailuresNameTheUrlAndWhatWentWrong)
{
    const auto& http = server().http();
    const std::string missing = http.url("ok", "/no/such/file");
    const struct {
        std::string url;
        std::string part; // of the message
    } cases[] = {
        {http.url("404", ServerFixture::kLog), "/404/space/log/skyledger.txt: HTTP status 404"},
        {http.url("500", ServerFixture::kLog), "/500/space/log/skyledger.txt: HTTP status 500"},
        {missing, missing + ": HTTP status 404"},
        {http.url("cut", ServerFixture::kLog), "transfer closed"},
        {http.url("loop", ServerFixture::kLog), "Maximum (10) redirects followed"},
        {"http://127.0.0.1:" + std::to_string(test::unusedPort()) + "/ok/x", "Failed to connect"},
        {"file:///etc/passwd", "not an http:// or https:// address"},
    };
    for (const auto& c : cases) {
        // getBody's result is dropped. Only the text of a TransferError counts, and an empty
        // message would fail both checks below.
        const std::string message = messageOf<TransferError>([&] { getBody(c.url); });
        EXPECT_NE(message.find(c.part), std::string::npos) << c.url << ": " << message;
        EXPECT_EQ(message.rfind(c.url, 0), 0u) << message;
    }
    // head reports a failing status the same way get does, by throwing a TransferError that names
    // the status.
    HttpClient client;
    EXPECT_NE(messageOf<TransferError>([&] { client.head(http.url("404", ServerFixture::kLog)); }).find("404"),
              std::string::npos);
}

TEST(HttpClient, ProgressCountsUpToTheAnnouncedSize)
{
    std::vector<TransferProgress> seen;
    HttpClient client;
    const std::string body =
        client.get(server().http().url("slow", ServerFixture::kLog), [&](const TransferProgress& p) {
            seen.push_back(p);
            return true;
        });
    EXPECT_EQ(body, server().files().log);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().received, body.size());
    EXPECT_EQ(seen.back().total, body.size());
    // This counts callbacks that come after the first and report a count strictly between zero and
    // the full size. Progress must therefore be reported while the "slow" body arrives, not only
    // at its start and end.
    std::size_t between = 0;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].received, seen[i - 1].received);
        between += seen[i].received > 0 && seen[i].received < body.size() ? 1 : 0;
    }
    EXPECT_GT(between, 0u) << "no progress while the body came";
}

TEST(HttpClient, CancelStopsATransferThatHangs)
{
    HttpClient client;
    const auto start = std::chrono::steady_clock::now();
    // The callback lets the transfer go on only while nothing has arrived. Once the stalled server
    // has sent any byte, false is returned and the transfer must end at once, well inside the ten
    // seconds checked below.
    const std::string message = messageOf<TransferCancelled>([&] {
        client.get(server().http().url("stall", ServerFixture::kLog),
                   [](const TransferProgress& p) { return p.received == 0; });
    });
    EXPECT_NE(message.find("cancelled"), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(HttpClient, ATransferThatReceivesNothingTimesOut)
{
    HttpOptions options;
    // One second of too little data is enough to abort, so the stalled transfer fails quickly
    // instead of hanging.
    options.lowSpeedSeconds = 1;
    const std::string message =
        messageOf<TransferError>([&] { getBody(server().http().url("stall", ServerFixture::kLog), options); });
    EXPECT_NE(message.find("Operation too slow"), std::string::npos) << message;
}

TEST(HttpClient, ASinkThatFailsStopsTheTransferWithItsError)
{
    HttpClient client;
    // In this overload, body bytes go to the sink instead of a string. The sink's own Error ends
    // the transfer and comes out unchanged, with its message as it was thrown.
    const std::string message = messageOf<Error>([&] {
        client.get(server().http().url("ok", ServerFixture::kLog), [](std::string_view) { throw Error("disk full"); },
                   {});
    });
    EXPECT_EQ(message, "disk full");
}

TEST(HttpClient, HttpsVerifiesTheCertificate)
{
    const std::string url = server().https().url("ok", ServerFixture::kLog);
    HttpOptions trusted;
    // The fixture's certificate file is trusted, so the https server's certificate is accepted.
    trusted.caFile = server().certificate().cert;
    EXPECT_EQ(getBody(url, trusted), server().files().log);
    // Without our certificate the server is refused, whatever it sends.
    const std::string message = messageOf<TransferError>([&] { getBody(url); });
    EXPECT_NE(message.find("certificate"), std::string::npos) << message;
    // Nor does a redirect from the trusted server lead anywhere unchecked.
    EXPECT_EQ(getBody(server().https().url("redirect", ServerFixture::kLog), trusted), server().files().log);
}

TEST(FetchToFile, StoresTheBodyWholeOrNotAtAll)
{
    test::TempDir dir;
    const fs::path target = dir / "skyledger.txt";
    // Presetting "old" shows whether a failed fetch touched the target.
    writeFileAtomic(target, "old");
    HttpClient client;
    // "404" fails before any body arrives and "cut" fails partway through. Both must leave the old
    // content in place.
    for (const char* mode : {"404", "cut"}) {
        EXPECT_THROW(fetchToFile(client, server().http().url(mode, ServerFixture::kLog), target, {}), TransferError);
        EXPECT_EQ(readFileBytes(target), "old") << mode;
    }
    EXPECT_THROW(fetchToFile(client, server().http().url("stall", ServerFixture::kLog), target,
                             [](const TransferProgress& p) { return p.received == 0; }),
                 TransferCancelled);
    EXPECT_EQ(readFileBytes(target), "old");
    fetchToFile(client, server().http().url("chunked", ServerFixture::kLog), target, {});
    EXPECT_EQ(readFileBytes(target), server().files().log);
    // Exactly one entry remains in the folder, the target itself, after three failed fetches and
    // one that worked.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
}
