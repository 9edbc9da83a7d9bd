/*
 * Starts a throw-away PostgreSQL server in a temporary folder and creates databases in it on
 * request. Shared builds the one server on first use: the constructor runs initdb and then pg_ctl
 * through Run, and the destructor stops the server with pg_ctl again. Databases are created over
 * libpq, through a socket in that same folder.
 */
#include "TempPostgres.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tolvane::server::testing {

namespace {

const std::string kBin = "/usr/lib/postgresql/15/bin/";
constexpr int kPort = 5432; // only names the socket file: the server listens on no TCP address

// PostgreSQL refuses to run as root; then its programs run as "nobody".
struct RunAs {
    bool drop = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

RunAs Identity() {
    RunAs who;
    if (geteuid() != 0) return who;
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) throw std::runtime_error("running as root and there is no user 'nobody'");
    who.drop = true;
    who.uid = nobody->pw_uid;
    who.gid = nobody->pw_gid;
    return who;
}

// Runs a PostgreSQL program and waits for it; its output goes to `log`.
void Run(const RunAs& who, const std::filesystem::path& folder, std::vector<std::string> args,
         const std::string& log) {
    // The pointers lead into args, which must not change from here on. The array is built before
    // the fork because allocating memory in the child would not be async-signal-safe; execv needs
    // the null at its end.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        // The order is fixed: once setuid has given up root, the process may no longer change its
        // groups.
        if (who.drop && (setgroups(0, nullptr) != 0 || setgid(who.gid) != 0 || setuid(who.uid) != 0))
            _exit(126);
        if (chdir(folder.c_str()) != 0) _exit(126);
        // Returns only if it fails. The child then leaves by _exit, which neither runs the
        // parent's exit handlers nor flushes its copied stdio buffers.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::stringstream text;
        // When a start fails, the reason is often in the server's own log rather than in pg_ctl's
        // output. A file that does not exist yet, as server.log during initdb, is skipped.
        for (const auto& file : {log, (folder / "server.log").string()}) {
            std::ifstream in(file);
            if (in) text << in.rdbuf() << '\n';
        }
        throw std::runtime_error("the throw-away PostgreSQL server did not start: " + args[0] + " failed:\n" +
                                 text.str());
    }
}

void Execute(const std::string& uri, const std::string& sql) {
    PGconn* connection = PQconnectdb(uri.c_str());
    const bool connected = PQstatus(connection) == CONNECTION_OK;
    PGresult* result = connected ? PQexec(connection, sql.c_str()) : nullptr;
    // Only statements without a result set pass: a SELECT would end as PGRES_TUPLES_OK and count
    // as a failure.
    const bool ok = result != nullptr && PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied before PQfinish frees the connection and the text with it.
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!ok) throw std::runtime_error("PostgreSQL: " + sql + ": " + message);
}

} // namespace

TempPostgres& TempPostgres::Shared() {
    // Built by the first caller, even if several threads arrive together, and destroyed at program
    // exit. If the constructor throws, the next call tries again.
    static TempPostgres server;
    return server;
}

TempPostgres::TempPostgres() : dir_("tolvane-pg") {
    const RunAs who = Identity();
    // Has to come before initdb, which runs as "nobody" and creates its data folder in here.
    if (who.drop && chown(dir_.Path().c_str(), who.uid, who.gid) != 0) {
        throw std::runtime_error("cannot hand the temporary folder to 'nobody'");
    }
    const std::string data = dir_.File("data");
    // The server writes server.log itself (as its own user); our programs' output goes to other files.
    const std::string log = dir_.File("server.log");
    Run(who, dir_.Path(),
        {kBin + "initdb", "-D", data, "-U", "tolvane", "--auth=trust", "-E", "UTF8", "--no-locale",
         "--no-sync"},
        dir_.File("initdb.log"));
    // With -w, pg_ctl returns only when the server is ready, or fails after 30 seconds, so
    // databases can be created as soon as the constructor is done. The switched-off syncing trades
    // crash recovery for speed, which suits data that is thrown away.
    Run(who, dir_.Path(),
        {kBin + "pg_ctl", "-D", data, "-l", log, "-w", "-t", "30", "-o",
         "-k " + dir_.Path().string() + " -p " + std::to_string(kPort) +
             " -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off",
         "start"},
        dir_.File("pg_ctl.log"));
    started_ = true;
}

TempPostgres::~TempPostgres() {
    if (!started_) return;
    try {
        // An immediate stop skips the final checkpoint. Waiting for it matters because dir_ is
        // destroyed after this body, and the server should no longer be using the folder then.
        Run(Identity(), dir_.Path(),
            {kBin + "pg_ctl", "-D", dir_.File("data"), "-m", "immediate", "-w", "stop"},
            dir_.File("pg_ctl.log"));
    } catch (...) {
        // Leaving at the end of the program; the folder is removed either way.
    }
}

std::string TempPostgres::Uri(const std::string& database) const {
    // libpq takes a host that begins with a slash as the folder of a Unix socket, and the port as
    // part of the socket file's name.
    return "postgresql:///" + database + "?host=" + dir_.Path().string() + "&port=" + std::to_string(kPort) +
           "&user=tolvane";
}

std::string TempPostgres::FreshDatabase() {
    const std::string name = "contract" + std::to_string(next_++);
    // Sent while connected to "postgres", a database initdb creates, and as a statement of its
    // own, since CREATE DATABASE cannot run inside a transaction block.
    Execute(Uri("postgres"), "CREATE DATABASE " + name);
    return Uri(name);
}

} // namespace tolvane::server::testing
