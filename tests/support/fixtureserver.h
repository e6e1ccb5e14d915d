#pragma once
// The download tests' HTTP(S) server (fixtureserver.py) as a child process on 127.0.0.1 and a
// port of the system's choice, stopped by its pid when the object goes; it also ends by itself
// when the test process dies.

#include "base/files.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace skyledger::test {

class FixtureServer {
public:
    // Serves the files below `root`; with a certificate and key it speaks TLS only.
    explicit FixtureServer(const fs::path& root, const fs::path& certificate = {}, const fs::path& key = {});
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:PORT/MODE" (https with TLS): the server's address for one way of serving.
    std::string base(const std::string& mode) const;
    std::string url(const std::string& mode, const std::string& path) const { return base(mode) + path; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
    bool m_tls = false;
};

// Runs a program with arguments (no shell, output discarded) and waits; returns its exit status,
// -1 when it could not run.
int runProgram(const std::vector<std::string>& argv);

// A self-signed certificate for 127.0.0.1 made with openssl in `folder` (cert.pem, key.pem).
struct Certificate {
    fs::path cert;
    fs::path key;
};
Certificate makeLoopbackCertificate(const fs::path& folder);

// A port on 127.0.0.1 that nothing listens on (bound, then closed again).
int unusedPort();

} // namespace skyledger::test
