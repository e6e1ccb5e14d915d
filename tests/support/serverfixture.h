#pragma once
// One test server for all download tests of a program, with the files it serves: the small
// launch log and catalogue of tests/data, a short log, logs the reader refuses, the version file
// and a program archive.

#include "base/files.h"
#include "support/fixtureserver.h"
#include "support/testsupport.h"

#include <memory>
#include <string>

namespace skyledger::test {

struct ServedFiles {
    std::string log;       // tests/data/mini-log.txt: 7 entries
    std::string shortLog;  // its first three launches
    std::string catalogue; // tests/data/mini-satcat.txt
    std::string archive;
};

class ServerFixture {
public:
    // Starts the plain server at once and the TLS one (with its certificate) on first use.
    static ServerFixture& instance();

    const ServedFiles& files() const { return m_files; }
    FixtureServer& http() { return *m_http; }
    FixtureServer& https();
    const Certificate& certificate();

    // Paths below the root.
    static constexpr const char* kLog = "/space/log/skyledger.txt";
    static constexpr const char* kCatalogue = "/space/log/satcat.txt";
    // "/notalog" + kLog is a text that is no launch log; "/baddate" + kLog has 1957 Feb 30.
    static constexpr const char* kVersionFile = "/download/skyledgerconverter.ver";                  // "7,9 text"
    static constexpr const char* kNoNumberVersionFile = "/vversion/download/skyledgerconverter.ver"; // "v7,9"
    // The installed version, as the help site would publish it with a comma (below "/ok" too).
    static constexpr const char* kSameVersionFile = "/same/download/skyledgerconverter.ver";

private:
    ServerFixture();

    TempDir m_root;
    TempDir m_keys;
    ServedFiles m_files;
    std::unique_ptr<FixtureServer> m_http;
    std::unique_ptr<Certificate> m_certificate;
    std::unique_ptr<FixtureServer> m_https;
};

} // namespace skyledger::test
