// A throwaway PostgreSQL cluster for tests and benchmarks: made with initdb in a temporary
// folder, listening only on a Unix socket in that folder (no TCP port), stopped and removed at
// the end. PostgreSQL refuses to run as root, so under root it runs as the user postgres.
#pragma once

#include "server/TempDirectory.h"
#include "server/lib/PostgresConnection.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace server_test {

class PostgresCluster {
public:
    // The folder of initdb and pg_ctl, or nothing when the server binaries are not installed.
    static std::optional<std::filesystem::path> BinaryFolder() {
        std::error_code ignored;
        for (const auto& version :
             std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
            auto bin = version.path() / "bin";
            if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl"))
                return bin;
        }
        return std::nullopt;
    }

    static constexpr const char* kMissingMessage =
        "the PostgreSQL server binaries (initdb, pg_ctl under /usr/lib/postgresql) are not "
        "installed: `make deps` installs them";

    // Throws std::runtime_error when the cluster cannot be made or started. Not durable: no
    // fsync, as the tests stop the database server but never the machine.
    explicit PostgresCluster(bool durable = false) : durable_(durable) {
        auto bin = BinaryFolder();
        if (!bin) throw std::runtime_error(kMissingMessage);
        bin_ = *bin;
        if (geteuid() == 0) {
            asUser_ = "runuser -u postgres -- ";
            Run("chown postgres: '" + folder() + "'");
        }
        Run(asUser_ + "'" + (bin_ / "initdb").string() + "' -D '" + data() +
            "' -A trust -U postgres --no-sync -E UTF8 --locale=C >'" + folder() +
            "/initdb.log' 2>&1");
        Start();
    }
    ~PostgresCluster() {
        if (running_) Stop();
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    void Start() {
        Run(asUser_ + "'" + (bin_ / "pg_ctl").string() + "' -D '" + data() + "' -l '" + folder() +
            "/server.log' -w -t 30 -o \"-k '" + folder() + "' -c listen_addresses= " +
            (durable_ ? "" : "-F ") + "-c max_connections=300\" start >/dev/null");
        running_ = true;
    }
    // A fast stop: open connections are ended, as when a database server goes down.
    void Stop() {
        Run(asUser_ + "'" + (bin_ / "pg_ctl").string() + "' -D '" + data() +
            "' -w -t 30 -m fast stop >/dev/null");
        running_ = false;
    }

    // A keyword/value connection string for a database of this cluster.
    std::string ConnectionString(const std::string& database = "postgres") const {
        return "host=" + folder() + " user=postgres dbname=" + database;
    }
    // The same as a URI.
    std::string Uri(const std::string& database = "postgres") const {
        return "postgresql:///" + database + "?host=" + folder() + "&user=postgres";
    }

    // A new, empty database; returns its name.
    std::string CreateDatabase() {
        static std::atomic<int> made = 0;
        std::string name = "codes" + std::to_string(++made);
        server::PostgresConnection(ConnectionString(), std::chrono::seconds(10))
            .Run("CREATE DATABASE " + name);
        return name;
    }

    std::string folder() const { return directory_.path().string(); }

private:
    std::string data() const { return folder() + "/data"; }

    static void Run(const std::string& command) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    }

    TempDirectory directory_;
    std::filesystem::path bin_;
    std::string asUser_;
    bool durable_;
    bool running_ = false;
};

} // namespace server_test
