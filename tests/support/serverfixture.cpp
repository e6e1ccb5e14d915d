/*
 * Builds the one shared fixture. It fills a temp root with the served files, starts the plain
 * server when it is built, and makes the certificate and TLS server on first request, keeping both
 * for the rest of the process.
 */
#include "support/serverfixture.h"

#include "net/version.h"

namespace skyledger::test {

namespace {

void put(const fs::path& root, const std::string& path, const std::string& bytes)
{
    // The paths begin with '/', which is dropped. Otherwise root / path would replace root with
    // the absolute path and write outside it.
    const fs::path file = root / path.substr(1);
    fs::create_directories(file.parent_path());
    writeFileAtomic(file, bytes);
}

// The first `count` lines of `text`, line ends included.
std::string firstLines(const std::string& text, int count)
{
    // For example, "a\nb\n" with a count of 1 gives "a\n". A text with fewer line ends than the
    // count comes back whole.
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t lf = text.find('\n', end);
        if (lf == std::string::npos)
            return text;
        end = lf + 1;
    }
    return text.substr(0, end);
}

} // namespace

ServerFixture& ServerFixture::instance()
{
    // The function-local static is built once, on the first call, and lives until the process
    // ends.
    static ServerFixture fixture;
    return fixture;
}

ServerFixture::ServerFixture()
{
    const fs::path& root = m_root.path();
    m_files.log = readFileBytes(testData("mini-log.txt"));
    m_files.shortLog = firstLines(m_files.log, 5);
    m_files.catalogue = readFileBytes(testData("mini-satcat.txt"));
    // 300 numbered text lines give the archive a size to download; their content is no real
    // archive.
    for (int i = 0; i < 300; ++i)
        m_files.archive += "PK\x03\x04 not really an archive " + std::to_string(i) + "\n";
    put(root, kLog, m_files.log);
    put(root, "/space/log/skyledgery.txt", m_files.shortLog);
    put(root, kCatalogue, m_files.catalogue);
    put(root, std::string("/notalog") + kLog, "Hello\nthis is no launch log\n");
    put(root, std::string("/notalog") + kCatalogue, m_files.catalogue);
    std::string badDate = firstLines(m_files.log, 3);
    // The first three lines must contain "1957 Oct  4", with two spaces. Otherwise find gives npos
    // and replace throws std::out_of_range.
    badDate.replace(badDate.find("1957 Oct  4"), 11, "1957 Feb 30");
    put(root, std::string("/baddate") + kLog, badDate);
    put(root, std::string("/baddate") + kCatalogue, m_files.catalogue);
    put(root, kVersionFile, "7,9 text\r\n");
    put(root, "/download/skyledgerconverter.zip", m_files.archive);
    put(root, kNoNumberVersionFile, "v7,9\r\n");
    put(root, kSameVersionFile, versionNumberText(installedVersion(), ','));
    // The server starts only after every file is in place.
    m_http = std::make_unique<FixtureServer>(root);
}

const Certificate& ServerFixture::certificate()
{
    // Built once; later calls return the same certificate.
    if (!m_certificate)
        m_certificate = std::make_unique<Certificate>(makeLoopbackCertificate(m_keys.path()));
    return *m_certificate;
}

FixtureServer& ServerFixture::https()
{
    // The TLS server serves the same root as the plain one.
    if (!m_https) {
        const Certificate& c = certificate();
        m_https = std::make_unique<FixtureServer>(m_root.path(), c.cert, c.key);
    }
    return *m_https;
}

} // namespace skyledger::test
