/*
 * Tests the URL and text helpers of the download code. They cover the default log address built
 * from a server and a flag that picks one of two file names, and the catalogue address derived
 * from a log address. They also cover the check that a URL is http or https with a host, and the
 * byte-count and user-agent texts.
 */
#include "net/download.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(DownloadUrls, TheUrlBoxStartsWithTheServerAndTheLogPath)
{
    EXPECT_EQ(defaultLogUrl("https://data.example", false), "https://data.example/space/log/skyledger.txt");
    EXPECT_EQ(defaultLogUrl("https://data.example", true), "https://data.example/space/log/skyledgery.txt");
    EXPECT_EQ(defaultLogUrl("", false), "/space/log/skyledger.txt");
}

TEST(DownloadUrls, TheCatalogueLiesBesideTheLog)
{
    const struct {
        const char* logUrl;
        const char* dataServer;
        const char* catalogue;
    } cases[] = {
        {"https://a.example/space/log/skyledger.txt", "", "https://a.example/space/log/satcat.txt"},
        {"https://a.example/mirror/space/log/skyledgery.txt", "https://b.example",
         "https://a.example/mirror/space/log/satcat.txt"},
        {"https://a.example/other/log.txt", "https://b.example/x", "https://b.example/x/space/log/satcat.txt"},
        {"http://a.example:8080/other/log.txt?x=1", "", "http://a.example:8080/space/log/satcat.txt"},
        {"http://a.example", "", "http://a.example/space/log/satcat.txt"},
    };
    // The catalogue goes beside the log when the log path has /space/log/, even if a data server
    // is given. Otherwise it is built from the data server, or, when that is empty, from the log's
    // scheme, host and port, dropping path and query.
    for (const auto& c : cases)
        EXPECT_EQ(catalogueUrlFor(c.logUrl, c.dataServer), c.catalogue) << c.logUrl;
}

TEST(DownloadUrls, OnlyHttpAndHttpsWithAHost)
{
    EXPECT_TRUE(isHttpUrl("http://127.0.0.1:80/x"));
    EXPECT_TRUE(isHttpUrl("HTTPS://example.org"));
    EXPECT_FALSE(isHttpUrl("/space/log/skyledger.txt"));
    EXPECT_FALSE(isHttpUrl("file:///etc/passwd"));
    EXPECT_FALSE(isHttpUrl("ftp://example.org/x"));
    EXPECT_FALSE(isHttpUrl("http:///x"));
    EXPECT_FALSE(isHttpUrl("https://"));
}

TEST(DownloadTexts, BytesReadAndOfHowManyWhenKnown)
{
    EXPECT_EQ(bytesReadText({12345, 0}), "12345 Bytes read");
    // A total of 0 is treated as unknown and leaves out the share; otherwise 500 of 2000 gives
    // 25%.
    EXPECT_EQ(bytesReadText({500, 2000}), "500 Bytes read, 25% of 2000");
    EXPECT_EQ(userAgent(), std::string("Skyledger/") + SKYLEDGER_VERSION);
}
