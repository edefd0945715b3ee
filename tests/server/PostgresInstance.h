#pragma once

// A throw-away PostgreSQL server for tests: initdb and pg_ctl from Debian's postgresql package
// on a temporary folder, listening on a free loopback port, trusted logins for the user
// "wagtide". When the binaries are missing, Available() is false and Why() says so.

#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace servertest {

class PostgresInstance {
  public:
    PostgresInstance() {
        bin_ = FindBinaries();
        if (bin_.empty()) {
            why_ =
                "PostgreSQL is not installed (no initdb and pg_ctl under "
                "/usr/lib/postgresql/*/bin); scripts/setup installs it";
            return;
        }
        char pattern[] = "/tmp/wagtide-pg-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            why_ = "cannot make a temporary folder";
            return;
        }
        dir_ = pattern;
        // PostgreSQL refuses to run as root: then it runs as the postgres user.
        if (::geteuid() == 0) {
            passwd* user = ::getpwnam("postgres");
            if (user == nullptr) {
                why_ = "running as root and there is no postgres user to run PostgreSQL as";
                return;
            }
            asUser_ = "runuser -u postgres -- ";
            [[maybe_unused]] int rc = ::chown(dir_.c_str(), user->pw_uid, user->pw_gid);
        }
        port_ = FreePort();
        const std::string data = (dir_ / "data").string();
        options_ = "-p " + std::to_string(port_) + " -k '" + dir_.string() +
                   "' -c listen_addresses=127.0.0.1 -c fsync=on -c synchronous_commit=on";
        if (!Run(bin_ + "/initdb -D '" + data +
                 "' -U wagtide --auth=trust -E UTF8 --no-instructions --no-sync") ||
            !Start()) {
            why_ = "PostgreSQL did not start: " + Log();
            return;
        }
    }
    ~PostgresInstance() {
        if (running_) Stop();
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    PostgresInstance(const PostgresInstance&) = delete;
    PostgresInstance& operator=(const PostgresInstance&) = delete;

    bool Available() const { return running_; }
    const std::string& Why() const { return why_; }

    // A new empty database and its URL.
    std::string NewDatabase() {
        // Shared by all instances in the process, while the process id keeps parallel test
        // programs apart: process 4711 gets uploads_4711_0, then uploads_4711_1.
        static std::atomic<int> next{0};
        std::string name = "uploads_" + std::to_string(::getpid()) + "_" + std::to_string(next++);
        // Goes through the "postgres" database, which initdb creates. Exec reports no errors, so a
        // failed creation shows only when the URL is used.
        Exec("postgres", "CREATE DATABASE " + name);
        return Url(name);
    }
    std::string Url(const std::string& database) const {
        return "postgresql://wagtide@127.0.0.1:" + std::to_string(port_) + "/" + database;
    }
    // Runs one statement in the database; the first value of the answer, or "" (errors too).
    std::string Exec(const std::string& database, const std::string& sql) const {
        PGconn* connection = PQconnectdb(Url(database).c_str());
        std::string value;
        if (PQstatus(connection) == CONNECTION_OK) {
            PGresult* result = PQexec(connection, sql.c_str());
            if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0)
                value = PQgetvalue(result, 0, 0);
            // PQgetvalue points into the result, so value takes its copy before this call.
            // PQfinish below is needed even when connecting failed.
            PQclear(result);
        }
        PQfinish(connection);
        return value;
    }

    void Stop() {
        // Fast mode drops open connections and rolls back their transactions instead of waiting
        // for clients to leave; -w waits until the server is down.
        Run(bin_ + "/pg_ctl -D '" + (dir_ / "data").string() + "' -m fast -w stop");
        running_ = false;
    }
    bool Start() {
        // -w waits up to 30 seconds for the server to be ready, so clients can connect as soon as
        // this returns true.
        running_ = Run(bin_ + "/pg_ctl -D '" + (dir_ / "data").string() + "' -l '" +
                       (dir_ / "log").string() + "' -w -t 30 -o \"" + options_ + "\" start");
        return running_;
    }

  private:
    static std::string FindBinaries() {
        std::error_code error;
        std::filesystem::path best;
        for (const auto& entry :
             std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
            auto bin = entry.path() / "bin";
            if (std::filesystem::exists(bin / "initdb") &&
                std::filesystem::exists(bin / "pg_ctl") && bin > best)
                best = bin;
        }
        return best.string();
    }
    static int FreePort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }
    bool Run(const std::string& command) const {
        std::string full = "cd /tmp && " + asUser_ + command + " >>'" +
                           (dir_ / "commands.log").string() + "' 2>&1";
        return std::system(full.c_str()) == 0;
    }
    std::string Log() const {
        std::string text;
        for (const char* name : {"commands.log", "log"}) {
            std::ifstream in(dir_ / name);
            text += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return text;
    }

    std::string bin_;
    std::filesystem::path dir_;
    std::string asUser_;
    std::string options_;
    std::string why_;
    int port_ = 0;
    // Set by Start and cleared by Stop; the destructor relies on it to decide whether there is a
    // server to stop.
    bool running_ = false;
};

}  // namespace servertest
