// The exports in the programs they are meant for: the SQL scripts loaded by the sqlite3 shell, a
// MariaDB server and a PostgreSQL server that each test starts on a temporary folder with a
// private socket (no network, no fixed port) and stops by its process id; the SQLite file opened
// by the SQLite library; the spreadsheet read back with openpyxl.

#include "base/cp1252.h"
#include "base/dates.h"
#include "base/files.h"
#include "base/strings.h"
#include "cli/cli.h"
#include "io/recordfile.h"
#include "report/sqlexport.h"
#include "report/sqlfixture.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/prctl.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace skyledger;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Who a server runs as: PostgreSQL refuses to run as root.
struct Account {
    // User and group ids the child switches to before exec.
    uid_t uid;
    gid_t gid;
};

// The code is the exit status, or 128 plus the signal number when a signal ended the program; out
// and err hold everything it wrote.
struct ProcessResult {
    int code = -1;
    std::string out;
    std::string err;
};

// Starts `argv` with stdin from `input` (or /dev/null), stdout and stderr into the given files.
pid_t spawn(const std::vector<std::string>& argv, const fs::path& input, const fs::path& out, const fs::path& err,
            const std::vector<std::string>& environment, std::optional<Account> account)
{
    // The parent gets the child's id back, or -1 if fork failed, which is returned as it is;
    // everything below runs only in the child.
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // An empty input path means stdin reads /dev/null, so a program that asks for input sees end
    // of file at once.
    const int in = ::open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit code 126 marks a child whose files or account could not be set up, distinct from 127
    // for a failed exec.
    if (in < 0 || o < 0 || e < 0)
        ::_exit(126);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    // putenv keeps the pointer rather than a copy; the strings live on in the child, which never
    // returns from this function before exec or _exit.
    for (const std::string& variable : environment)
        ::putenv(const_cast<char*>(variable.c_str()));
    // The group is changed first, because once setuid has given up root, setgid would no longer be
    // allowed.
    if (account && (::setgid(account->gid) != 0 || ::setuid(account->uid) != 0))
        ::_exit(126);
    // A server must not outlive a test run that is killed (after the change of user, which clears it).
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // execv wants a null-terminated array of char pointers and does not search PATH, so argv[0]
    // must be a full path.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

class Programs {
public:
    explicit Programs(fs::path scratch) : m_scratch(std::move(scratch)) {}

    // Runs a program to its end.
    ProcessResult run(const std::vector<std::string>& argv, const fs::path& input = {},
                      const std::vector<std::string>& environment = {}, std::optional<Account> account = {}) const
    {
        // Each run overwrites the same two files in the scratch folder; waitpid below blocks, so
        // runs through one object follow each other and each reads only its own output.
        const fs::path out = m_scratch / "stdout.txt", err = m_scratch / "stderr.txt";
        const pid_t pid = spawn(argv, input, out, err, environment, account);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ProcessResult r;
        // Example: a program that exits with 3 gives 3; one ended by SIGKILL (signal 9) gives 137.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = readFileBytes(out);
        r.err = readFileBytes(err);
        return r;
    }

private:
    fs::path m_scratch;
};

// A server started as a child process and stopped by its process id, at the latest when the
// object goes; nothing is left running after a failed test.
class ChildServer {
public:
    // Starting does not wait for the server to be ready; callers poll with waitUntilReady.
    // Standard error goes to the log path with ".err" added.
    ChildServer(const std::vector<std::string>& argv, const fs::path& log, int stopSignal,
                std::optional<Account> account = {})
        : m_log(log), m_stopSignal(stopSignal)
    {
        m_pid = spawn(argv, {}, log, log.string() + ".err", {}, account);
    }
    ~ChildServer() { stop(); }
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    // A non-blocking check that also reaps the child: once waitpid reports its end, the id is
    // cleared so no later kill is sent to that id again.
    bool running()
    {
        if (m_pid <= 0)
            return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return false;
        }
        return true;
    }
    // Joins stdout and stderr of the server for failure messages, skipping a file that was never
    // created.
    std::string log() const
    {
        std::error_code ec;
        std::string text;
        for (const fs::path& file : {m_log, fs::path(m_log.string() + ".err")})
            if (fs::exists(file, ec))
                text += readFileBytes(file);
        return text;
    }
    // Asks the server to stop; kills it when it has not ended after 30 seconds.
    void stop()
    {
        // Returns at once for a server that has already ended or never started, which also makes
        // the destructor's call after an explicit stop harmless.
        if (!running())
            return;
        ::kill(m_pid, m_stopSignal);
        // 300 polls of 100 ms make the 30 seconds; running() reaps the child as soon as it has
        // ended.
        for (int i = 0; i < 300; ++i) {
            if (!running())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    fs::path m_log;
    int m_stopSignal;
    pid_t m_pid = -1;
};

// Polls `ready` until it succeeds, the server has ended, or a minute has passed.
bool waitUntilReady(ChildServer& server, const std::function<bool()>& ready)
{
    // 600 tries of 100 ms make the minute; a server that has died ends the wait at once instead of
    // running out the clock.
    for (int i = 0; i < 600; ++i) {
        if (ready())
            return true;
        if (!server.running())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Only the exact value "true" counts; an unset or other value means a local run, where missing
// programs skip instead of fail.
bool onCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// "a\tb\nc\td\n" as rows of cells.
Rows tabRows(const std::string& text)
{
    Rows rows;
    for (const std::string& line : splitLines(text)) {
        std::vector<std::string>& row = rows.emplace_back();
        std::size_t start = 0;
        // Splits at every tab, so two tabs in a row keep an empty cell, and the text after the
        // last tab is the final cell: "a\t\tb" gives "a", "", "b".
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            row.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        row.push_back(line.substr(start));
    }
    return rows;
}

Rows sqliteRows(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    // Read-only, so the queries cannot change the files being compared.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // On a failed prepare the statement stays null, so the loop below is skipped and the test
    // records the error with the database's message.
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    Rows rows;
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            // A SQL NULL has no text and becomes the word NULL; other values are taken with their
            // byte length, so zero bytes inside a text are kept.
            const auto* text = sqlite3_column_text(statement, c);
            row.push_back(text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, c))
                               : "NULL");
        }
    }
    // sqlite3_finalize does nothing for a null statement, so the cleanup is the same after a
    // failed prepare.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Turns every cell from CP1252 into UTF-8, so that the file the shell loaded, which holds the
// script's CP1252 bytes, can be compared with the file the SQLite export wrote.
Rows cp1252RowsToUtf8(Rows rows)
{
    for (auto& row : rows)
        for (std::string& cell : row)
            cell = cp1252ToUtf8(cell);
    return rows;
}

// Known launches of the 2020 log and their payloads, in table order.
const Rows kKnownLaunches = {
    {"1957 ALP", "Sputnik 8K71PS", "1-y ISZ"},
    {"1961 MU", "Vostok 8K72K", "Vostok"},
    {"2017-044", "Vega", "Optsat 3000"},
    {"2017-044", "Vega", "Venmus"},
};
// Ordered by payload id, which yields the payloads in the order kKnownLaunches lists them.
const char* const kKnownLaunchesQuery =
    "SELECT r.Launchid, r.LaunchVehicle, p.Payload FROM rocket r JOIN payloads p ON p.lid = r.Lid "
    "WHERE r.Launchid IN ('1957 ALP', '1961 MU', '2017-044') ORDER BY p.pid";

// The 2020 log imported into a home of its own; the tests export it with skyledger-cli.
class RealDb : public ::testing::Test {
protected:
    // Each test gets its own home: the sample is imported through the command line, then the
    // record file is read back to count records and launches, the counts the database tables must
    // match.
    void SetUp() override
    {
        // The bundled sample is the real log of February 2020 with the catalogue fixture.
        const auto o = cli({"import", test::sampleData("skyledger.txt").string(), "--satcat",
                            test::sampleData("satcat.txt").string()});
        ASSERT_EQ(o.code, 0) << o.err;
        LaunchTable table;
        CollectingSink sink;
        ASSERT_TRUE(loadRecordFile(home / "launch.ldbf", table, sink));
        for (const LaunchRecord& r : table) {
            ++records;
            // Only records with a non-blank launch id count as launches; the tests expect exactly
            // this many rows in the rocket table.
            launches += trimmed(r.launch.view()).empty() ? 0 : 1;
        }
        ASSERT_GT(launches, 5000);
    }

    ProcessResult cli(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--home", home.path().string(), "--now", "2020-02-15"});
        std::ostringstream out, err;
        const int code = runCli(args, out, err);
        // --now set the global clock; clearing it keeps later calls and other tests on their own
        // clock.
        setClock({});
        return {code, out.str(), err.str()};
    }

    // A program of a Debian package the tests need: missing, the test is skipped with the reason,
    // except in CI, where tools/install-deps.sh has installed it and its absence is a failure.
    bool have(const fs::path& program, const char* package)
    {
        if (fs::exists(program))
            return true;
        m_missing =
            program.string() + " is missing: install the Debian package " + package + " (tools/install-deps.sh)";
        return false;
    }
    std::string m_missing;

    test::TempDir home;
    // Declared after home on purpose: members are initialised in declaration order, so home
    // already exists when its path is taken here.
    Programs programs{home.path()};
    std::size_t records = 0;
    std::size_t launches = 0;
};

// A macro rather than a function, because FAIL and GTEST_SKIP only return from the function they
// are written in. On CI a missing program fails the test; elsewhere it is skipped with the hint
// held in m_missing.
#define REQUIRE_PROGRAM(program, package)                                                                              \
    do {                                                                                                               \
        if (!have(program, package)) {                                                                                 \
            if (onCi())                                                                                                \
                FAIL() << m_missing;                                                                                   \
            GTEST_SKIP() << m_missing;                                                                                 \
        }                                                                                                              \
    } while (false)

} // namespace

TEST_F(RealDb, SqliteLoadsThePlainScriptAndOpensTheExportedFile)
{
    const fs::path shell = "/usr/bin/sqlite3";
    REQUIRE_PROGRAM(shell, "sqlite3");
    ASSERT_EQ(cli({"export-sql", (home / "plain.sql").string(), "--dialect", "1"}).code, 0);
    ASSERT_EQ(cli({"export-sqlite", (home / "export.sqlite").string()}).code, 0);

    const fs::path loaded = home / "loaded.sqlite";
    // -bail stops the shell at the first failing statement with a nonzero code, and foreign keys
    // are switched on before the script runs, so every insert must meet its references.
    const ProcessResult load =
        programs.run({shell.string(), "-bail", "-cmd", "PRAGMA foreign_keys=ON;", loaded.string()}, home / "plain.sql");
    ASSERT_EQ(load.code, 0) << load.err;
    EXPECT_EQ(load.err, "");

    for (const fs::path& db : {loaded, home / "export.sqlite"}) {
        SCOPED_TRACE(db.filename().string());
        EXPECT_EQ(sqliteRows(db, "SELECT count(*) FROM rocket"), (Rows{{std::to_string(launches)}}));
        EXPECT_EQ(sqliteRows(db, "SELECT count(*) FROM payloads"), (Rows{{std::to_string(records)}}));
        EXPECT_EQ(sqliteRows(db, "PRAGMA foreign_key_check"), Rows{});
        EXPECT_EQ(sqliteRows(db, kKnownLaunchesQuery), kKnownLaunches);
        EXPECT_EQ(sqliteRows(db, "SELECT Originalname FROM payloads WHERE Satcat = 'S42901'"),
                  (Rows{{"Venus (Ven{\\mu}s)"}}));
    }
    // The file holds what the script makes: the same columns and the same rows.
    for (const char* sql : {"PRAGMA table_info(rocket)", "PRAGMA table_info(payloads)",
                            "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY name",
                            "SELECT * FROM rocket ORDER BY Lid", "SELECT * FROM payloads ORDER BY pid"})
        EXPECT_TRUE(cp1252RowsToUtf8(sqliteRows(loaded, sql)) == sqliteRows(home / "export.sqlite", sql)) << sql;

    // The hostile texts come back byte for byte (the shell stores the script's CP1252 bytes).
    writeSqlScript(home / "hostile.sql", SqlDialect::Plain, test::hostileLog());
    const fs::path hostile = home / "hostile.sqlite";
    const ProcessResult loadHostile = programs.run(
        {shell.string(), "-bail", "-cmd", "PRAGMA foreign_keys=ON;", hostile.string()}, home / "hostile.sql");
    ASSERT_EQ(loadHostile.code, 0) << loadHostile.err;
    EXPECT_EQ(sqliteRows(hostile, "SELECT Cospar, Payload, Originalname, Satcat, Ref FROM payloads ORDER BY pid"),
              test::hostilePayloadTexts());
    EXPECT_EQ(sqliteRows(hostile, "SELECT Launchid, LaunchVehicle, Nation, Spaceport FROM rocket ORDER BY Lid"),
              test::hostileRocketTexts());
}

TEST_F(RealDb, MariaDbLoadsTheMariaDbScript)
{
    const fs::path installDb = "/usr/bin/mariadb-install-db", server = "/usr/sbin/mariadbd",
                   client = "/usr/bin/mariadb";
    REQUIRE_PROGRAM(installDb, "mariadb-server");
    REQUIRE_PROGRAM(server, "mariadb-server");
    REQUIRE_PROGRAM(client, "mariadb-client");
    ASSERT_EQ(cli({"export-sql", (home / "launches.sql").string()}).code, 0);
    writeSqlScript(home / "hostile.sql", SqlDialect::MariaDb, test::hostileLog());

    // The server refuses to run as root unless told to.
    std::vector<std::string> asUser;
    // As root, mariadbd and the installer are given --user=root; as another user nothing is added.
    if (::geteuid() == 0)
        asUser.push_back("--user=root");
    const fs::path data = home / "mariadb", socket = home / "mariadb.sock";
    // --no-defaults ignores every option file of the machine, so only these options apply;
    // --skip-test-db leaves out the test database.
    std::vector<std::string> install = {installDb.string(), "--no-defaults", "--datadir=" + data.string(),
                                        "--auth-root-authentication-method=normal", "--skip-test-db"};
    install.insert(install.end(), asUser.begin(), asUser.end());
    const ProcessResult installed = programs.run(install);
    ASSERT_EQ(installed.code, 0) << installed.out << installed.err;

    // --skip-networking with a socket inside the temporary home keeps the server off any port; the
    // small buffer pool keeps its memory low.
    std::vector<std::string> start = {server.string(),
                                      "--no-defaults",
                                      "--datadir=" + data.string(),
                                      "--socket=" + socket.string(),
                                      "--skip-networking",
                                      "--pid-file=" + (home / "mariadb.pid").string(),
                                      "--innodb-buffer-pool-size=16M"};
    start.insert(start.end(), asUser.begin(), asUser.end());
    // The object stops the server with SIGTERM when it goes out of scope, also when an ASSERT
    // below leaves the test early.
    ChildServer mariadb(start, home / "mariadb.log", SIGTERM);

    // The script is CP1252: the client must say latin1 (MariaDB's latin1 is CP1252).
    const auto sql = [&](const std::vector<std::string>& args, const fs::path& input = {}) {
        // --batch, --raw and --skip-column-names print bare tab-separated values with no escaping
        // and no header line, the form tabRows reads.
        std::vector<std::string> argv = {client.string(),
                                         "--no-defaults",
                                         "--socket=" + socket.string(),
                                         "--user=root",
                                         "--default-character-set=latin1",
                                         "--batch",
                                         "--raw",
                                         "--skip-column-names"};
        argv.insert(argv.end(), args.begin(), args.end());
        return programs.run(argv, input);
    };
    // The server counts as ready once a trivial query succeeds; if it never does, its log is
    // printed with the failure.
    ASSERT_TRUE(waitUntilReady(mariadb, [&] { return sql({"-e", "SELECT 1"}).code == 0; })) << mariadb.log();

    // Loaded without naming a database, while the queries below name Skyledger, so the script has
    // to set up that database itself.
    const ProcessResult load = sql({}, home / "launches.sql");
    ASSERT_EQ(load.code, 0) << load.err;
    const auto rows = [&](const std::string& query) { return tabRows(sql({"Skyledger", "-e", query}).out); };
    EXPECT_EQ(rows("SELECT count(*) FROM rocket"), (Rows{{std::to_string(launches)}}));
    EXPECT_EQ(rows("SELECT count(*) FROM payloads"), (Rows{{std::to_string(records)}}));
    // Finds payloads whose lid matches no rocket row; zero means no payload points to a missing
    // launch.
    EXPECT_EQ(rows("SELECT count(*) FROM payloads p LEFT JOIN rocket r ON r.Lid = p.lid WHERE r.Lid IS NULL"),
              (Rows{{"0"}}));
    EXPECT_EQ(rows(kKnownLaunchesQuery), kKnownLaunches);
    EXPECT_EQ(rows("SELECT Originalname FROM payloads WHERE Satcat = 'S42901'"), (Rows{{"Venus (Ven{\\mu}s)"}}));
    // Success + 0 makes the client print the bit column as a number instead of its raw byte.
    EXPECT_EQ(rows("SELECT LaunchDate, LaunchTime, Success + 0 FROM rocket WHERE Launchid = '1957 ALP'"),
              (Rows{{"1957-10-04", "19:28:00", "1"}}));

    // The hostile script replaces the database; every text comes back byte for byte.
    const ProcessResult hostile = sql({}, home / "hostile.sql");
    ASSERT_EQ(hostile.code, 0) << hostile.err;
    EXPECT_EQ(rows("SELECT Cospar, Payload, Originalname, Satcat, Ref FROM payloads ORDER BY pid"),
              test::hostilePayloadTexts());
    EXPECT_EQ(rows("SELECT Launchid, LaunchVehicle, Nation, Spaceport FROM rocket ORDER BY Lid"),
              test::hostileRocketTexts());
    // The hostile log has three launches and four payloads: the second launch carries two, so
    // payloads 2 and 3 share lid 2.
    EXPECT_EQ(rows("SELECT lid FROM payloads ORDER BY pid"), (Rows{{"1"}, {"2"}, {"2"}, {"3"}}));
    EXPECT_EQ(rows("SELECT LaunchTime FROM rocket WHERE Lid = 3"), (Rows{{"00:00:00"}}));

    // Stopped here so that running() can be checked; the destructor's stop then returns at once.
    mariadb.stop();
    EXPECT_FALSE(mariadb.running());
}

TEST_F(RealDb, PostgreSqlRefusesTheIntegerInTheBitColumn)
{
    // The newest PostgreSQL of the machine (Debian keeps each major version in a folder of its own).
    fs::path bin = "/usr/lib/postgresql/15/bin";
    long newest = 0;
    std::error_code ec;
    // The error_code form keeps a missing /usr/lib/postgresql from throwing; the loop then does
    // nothing and the check below reports the program as missing.
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
        // Names that are not numbers are skipped; of the numbered folders, the highest one that
        // holds a postgres binary wins.
        const auto version = parseInt(entry.path().filename().string());
        if (version && *version > newest && fs::exists(entry.path() / "bin" / "postgres")) {
            newest = static_cast<long>(*version);
            bin = entry.path() / "bin";
        }
    }
    REQUIRE_PROGRAM(bin / "postgres", "postgresql");
    REQUIRE_PROGRAM(bin / "psql", "postgresql-client");

    // PostgreSQL refuses to run as root: as root the server runs as the package's own account.
    std::optional<Account> account;
    if (::geteuid() == 0) {
        const passwd* postgres = ::getpwnam("postgres");
        ASSERT_NE(postgres, nullptr) << "running as root needs the account postgres of the postgresql package";
        account = Account{postgres->pw_uid, postgres->pw_gid};
    }
    const fs::path cluster = home / "cluster";
    fs::create_directory(cluster);
    if (account) {
        // The server's account has to be able to write these folders: initdb creates the data
        // folder inside cluster, and the server puts its socket there.
        ASSERT_EQ(::chown(home.path().c_str(), account->uid, account->gid), 0);
        ASSERT_EQ(::chown(cluster.c_str(), account->uid, account->gid), 0);
    }
    // -A trust lets the local client in without a password, -U names the superuser psql logs in as
    // below, and --no-sync skips flushing the new cluster to disk.
    const ProcessResult init = programs.run({(bin / "initdb").string(), "-D", (cluster / "data").string(), "-A",
                                             "trust", "-U", "skyledger", "-E", "UTF8", "--no-sync"},
                                            {}, {}, account);
    ASSERT_EQ(init.code, 0) << init.out << init.err;
    // An empty listen_addresses turns TCP off, so only the socket in cluster takes clients; SIGINT
    // asks PostgreSQL for its fast shutdown.
    ChildServer postgres({(bin / "postgres").string(), "-D", (cluster / "data").string(), "-k", cluster.string(), "-c",
                          "listen_addresses=", "-c", "fsync=off"},
                         home / "postgres.log", SIGINT, account);

    const auto psql = [&](const std::vector<std::string>& args, const fs::path& input = {}) {
        // -X skips any psqlrc, -A -t -F with a tab give bare tab-separated rows for tabRows, and
        // ON_ERROR_STOP makes the first failing statement end psql with a nonzero code.
        std::vector<std::string> argv = {(bin / "psql").string(),
                                         "-X",
                                         "-q",
                                         "-A",
                                         "-t",
                                         "-F",
                                         "\t",
                                         "-h",
                                         cluster.string(),
                                         "-U",
                                         "skyledger",
                                         "-d",
                                         "postgres",
                                         "-v",
                                         "ON_ERROR_STOP=1"};
        argv.insert(argv.end(), args.begin(), args.end());
        // Tells the server the scripts arrive as CP1252; the database itself was created as UTF-8
        // by initdb.
        return programs.run(argv, input, {"PGCLIENTENCODING=WIN1252"});
    };
    ASSERT_TRUE(waitUntilReady(postgres, [&] { return psql({"-c", "SELECT 1"}).code == 0; })) << postgres.log();
    const auto rows = [&](const std::string& query) { return tabRows(psql({"-c", query}).out); };

    // Without rows the script loads: tables, transaction and indexes are all PostgreSQL's.
    writeSqlScript(home / "empty.sql", SqlDialect::Plain, {});
    const ProcessResult empty = psql({}, home / "empty.sql");
    EXPECT_EQ(empty.code, 0) << empty.err;
    EXPECT_EQ(
        rows("SELECT indexname FROM pg_indexes WHERE schemaname = 'public' AND indexname LIKE '%index' ORDER BY 1"),
        (Rows{{"alternatenameindex"}, {"payloadindex"}, {"rockindex"}}));

    // The first INSERT stops the script: Success is a Bit column and the script writes the number 1,
    // which PostgreSQL does not convert to a bit string.
    ASSERT_EQ(cli({"export-sql", (home / "plain.sql").string(), "--dialect", "1"}).code, 0);
    const ProcessResult load = psql({}, home / "plain.sql");
    EXPECT_NE(load.code, 0);
    EXPECT_NE(load.err.find("column \"success\" is of type bit but expression is of type integer"), std::string::npos)
        << load.err;
    EXPECT_NE(load.err.find("'Sputnik','Russia','Baikonur',1,1);"), std::string::npos) << load.err; // 1957 ALP
    // The load stopped at the first insert and ran in a transaction, so no payload row is left
    // behind.
    EXPECT_EQ(rows("SELECT count(*) FROM payloads"), (Rows{{"0"}}));

    postgres.stop();
    EXPECT_FALSE(postgres.running());
}

TEST_F(RealDb, SpreadsheetReadsBackAsTheTable)
{
    const fs::path python = "/usr/bin/python3";
    REQUIRE_PROGRAM(python, "python3");
    // python3 alone is not enough; openpyxl is checked with the same rule, a failure on CI and a
    // skip elsewhere.
    if (programs.run({python.string(), "-c", "import openpyxl"}).code != 0) {
        m_missing = "openpyxl is missing: install the Debian package python3-openpyxl (tools/install-deps.sh)";
        if (onCi())
            FAIL() << m_missing;
        GTEST_SKIP() << m_missing;
    }
    // Every cell of the one sheet, tab-separated, an empty cell as an empty text.
    const char* const reader = R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
assert len(book.worksheets) == 1, book.sheetnames
out = sys.stdout.buffer
for row in book.worksheets[0].iter_rows(values_only=True):
    out.write("\t".join("" if v is None else v for v in row).encode("utf-8") + b"\n")
)";
    struct Case {
        std::vector<std::string> fields; // none: the visible columns (all, without a settings file)
        std::vector<std::string> steps;
    };
    // The first case exports every visible column with no steps; the second uses German headings,
    // a selection and four chosen fields, so the choice and order of columns are covered as well.
    const Case cases[] = {
        {{}, {}},
        {{"--fields", "20,5,0,2"}, {"--lang", "de", "--select-field", "13:start:Falcon"}},
    };
    for (const Case& c : cases) {
        // Export and listing get the same steps and the same fields, so the sheet read back and
        // the listing with its header must match text for text.
        std::vector<std::string> exportArgs = c.steps, listArgs = c.steps;
        exportArgs.insert(exportArgs.end(), {"export-xlsx", (home / "table.xlsx").string()});
        exportArgs.insert(exportArgs.end(), c.fields.begin(), c.fields.end());
        listArgs.insert(listArgs.end(), {"list", "--header"});
        listArgs.insert(listArgs.end(), c.fields.begin(), c.fields.end());
        ASSERT_EQ(cli(exportArgs).code, 0);
        const ProcessResult read = programs.run({python.string(), "-c", reader, (home / "table.xlsx").string()});
        ASSERT_EQ(read.code, 0) << read.err;
        const ProcessResult list = cli(listArgs);
        ASSERT_EQ(list.code, 0);
        // More than 100 lines guards against both sides being empty and so equal for no reason.
        EXPECT_GT(splitLines(list.out).size(), 100u);
        // Compared with == so that a mismatch prints only this message, not two very long texts.
        EXPECT_TRUE(read.out == list.out) << "the spreadsheet differs from the table for " << exportArgs.back();
    }
}
