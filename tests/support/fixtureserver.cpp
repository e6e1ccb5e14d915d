/*
 * Runs the download tests' fixture server script as a forked child under the configured python3,
 * reads the port it prints as its first line through a pipe, and stops it with SIGTERM in the
 * destructor; base and url build loopback addresses from that port. runProgram forks and runs a
 * command with its output discarded, makeLoopbackCertificate uses it to call openssl, and
 * unusedPort asks the kernel for a free loopback port.
 */
#include "support/fixtureserver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace skyledger::test {

namespace {

// The pointers point into the strings of args, so args must outlive argv and stay unchanged. The
// closing nullptr is the end marker that exec requires.
std::vector<char*> argvOf(std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

} // namespace

FixtureServer::FixtureServer(const fs::path& root, const fs::path& certificate, const fs::path& key)
    : m_tls(!certificate.empty())
{
    // execv does not search PATH, so the python3 macro must name the interpreter by its path.
    std::vector<std::string> args = {SKYLEDGER_PYTHON3, SKYLEDGER_FIXTURE_SERVER, "--root", root.string()};
    if (m_tls)
        args.insert(args.end(), {"--cert", certificate.string(), "--key", key.string()});
    std::vector<char*> argv = argvOf(args);

    int pipeFds[2];
    // O_CLOEXEC keeps the pipe's read end out of the server. dup2 below gives the write end to the
    // server as its stdout without that flag.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for the test server");
    // The parent's pid is taken before the fork, so the child can tell whether its parent already
    // died before prctl took effect.
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid < 0)
        throw std::runtime_error("cannot start the test server");
    if (m_pid == 0) {
        // The server goes with the test process, also when that one dies.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent is already gone, the death signal would never come, so the child quits
        // instead of leaving a server behind.
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);

    // The first line is the port; ten seconds is plenty for a loaded machine.
    std::string line;
    pollfd p{pipeFds[0], POLLIN, 0};
    // Each poll waits up to 10000 ms. The loop ends at the first newline, on a timeout, or when
    // poll fails.
    while (line.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0) {
        char buffer[64];
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        // A read of 0 means the server closed its stdout, for example by exiting, before a full
        // line arrived.
        if (n <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    try {
        // stoi stops at the newline, so "8123\n" gives 8123. An empty or non-numeric text throws,
        // and that counts as port 0.
        m_port = std::stoi(line);
    } catch (const std::exception&) {
        m_port = 0;
    }
    // The destructor does not run when the constructor throws, so the child is killed and reaped
    // here.
    if (m_port <= 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        throw std::runtime_error("the test server did not say its port (python3 " SKYLEDGER_FIXTURE_SERVER ")");
    }
}

FixtureServer::~FixtureServer()
{
    // waitpid is repeated when a signal interrupts it, so the child is always reaped before the
    // object goes.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

std::string FixtureServer::base(const std::string& mode) const
{
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + "/" + mode;
}

int runProgram(const std::vector<std::string>& command)
{
    std::vector<std::string> args = command;
    // execvp searches PATH, so a bare name such as "openssl" is enough.
    std::vector<char*> argv = argvOf(args);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // What openssl says on the way is no news in a test's output.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A program killed by a signal gives -1. A failed exec gives 127, which cannot be told apart
    // from a program that exits with 127 itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Certificate makeLoopbackCertificate(const fs::path& folder)
{
    Certificate c{folder / "cert.pem", folder / "key.pem"};
    const int status =
        runProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-keyout", c.key.string(), "-out", c.cert.string(), "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"});
    if (status != 0 || !fs::exists(c.cert))
        throw std::runtime_error("openssl could not make a test certificate");
    return c;
}

int unusedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed address leaves the port at 0, so bind lets the kernel choose, and getsockname
    // reads the chosen port back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot find a free port");
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace skyledger::test
