// The server's speed on loopback.
// Requests per second on the server time endpoint: 64 keep-alive connections, one per
// benchmark thread, no rate limit. The server as it serves now, and for comparison the
// thread-per-connection server it replaced (a thread for each of the 64 connections), built
// here on cpp-httplib only for this measurement.
// Run pinned to two cores as `taskset -c 0,1 kestrion-bench --benchmark_filter=ServerTime`.
// Redemptions per second: 64 clients redeeming codes of their own through kestrion-server
// processes on SQLite or on a PostgreSQL cluster of the benchmark's own, which writes to disk
// as a deployed one does. `kestrion-bench --benchmark_filter=Redemptions`.
#include "server/Httplib.h"
#include "server/PostgresCluster.h"
#include "server/ServerProcess.h"
#include "server/lib/EmbeddedServer.h"
#include "server/lib/Endpoints.h"
#include "server/lib/PostgresGiftCodeStore.h"
#include "server/lib/ServerTime.h"
#include "server/lib/SqliteConnection.h"
#include "server/lib/SqliteGiftCodeStore.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kConnections = 64;

// The database is unused by this endpoint, but the server always opens one.
class CurrentServer {
public:
    CurrentServer()
        : databasePath_(std::filesystem::temp_directory_path() /
                        ("kestrion-bench-" + std::to_string(getpid()) + ".db")),
          server_(databasePath_, Options()) {}
    ~CurrentServer() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(databasePath_.string() + suffix);
    }
    int port() const { return server_.port(); }

private:
    static server::ServerOptions Options() {
        server::ServerOptions options;
        options.accessLog = false;
        options.rateLimitPerSecond = 0;
        options.keepAliveMaxRequests = 1000000; // as a browser or wrk keeps its connection
        return options;
    }

    std::filesystem::path databasePath_;
    server::EmbeddedServer server_;
};

// The time endpoint as the earlier server answered it: a thread per connection, and a listen
// backlog widened past httplib's 5 (Linux lets a listening socket be listened on again).
class ThreadPerConnectionServer : private httplib::Server {
public:
    ThreadPerConnectionServer() {
        new_task_queue = [] { return new httplib::ThreadPool(kConnections); };
        set_keep_alive_max_count(1000000);
        set_tcp_nodelay(true);
        Get(std::string(server::kServerTimePath),
            [](const httplib::Request&, httplib::Response& response) {
                response.set_content(server::FormatServerTime(std::chrono::system_clock::now()),
                                     "text/plain; charset=utf-8");
            });
        port_ = bind_to_any_port("127.0.0.1");
        ::listen(svr_sock_, 1024);
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }
    ~ThreadPerConnectionServer() {
        stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    int port_ = 0;
    std::thread thread_;
};

template <typename Server> void ServerTimeRequests(benchmark::State& state) {
    // Shared by all benchmark threads; the first one to arrive starts it.
    static Server server;
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string path(server::kServerTimePath);
    for (auto _ : state) {
        auto response = client.Get(path);
        if (!response || response->status != 200) {
            state.SkipWithError("request failed");
            break;
        }
        benchmark::DoNotOptimize(response->body.data());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(ServerTimeRequests, CurrentServer)
    ->Name("ServerTimeRequests/current")
    ->Threads(kConnections)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK_TEMPLATE(ServerTimeRequests, ThreadPerConnectionServer)
    ->Name("ServerTimeRequests/threadPerConnection")
    ->Threads(kConnections)
    ->UseRealTime()
    ->MinTime(3);

#ifdef KESTRION_SERVER_BINARY

constexpr int kClients = 64;
constexpr int kCodes = 400000; // more than the run can spend
constexpr auto kRedeemFor = std::chrono::seconds(5);

void AddCodes(server::SqliteConnection& db) {
    db.Execute("INSERT INTO gift_codes (name, value) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(kCodes) + ") SELECT 'bench' || i, 50 FROM n");
}

void AddCodes(server::PostgresConnection& db) {
    db.Run("INSERT INTO gift_codes (name, value) SELECT 'bench' || n, 50 FROM generate_series(1, " +
           std::to_string(kCodes) + ") n");
}

// Every client redeems the next unspent code until the time is up; every answer must be 200.
void RedeemFromAll(benchmark::State& state, const std::vector<int>& ports) {
    for (auto _ : state) {
        std::atomic<int> next = 1;
        std::atomic<int> redeemed = 0;
        std::atomic<bool> failed = false;
        std::string failure; // the first, written once
        auto start = std::chrono::steady_clock::now();
        {
            std::vector<std::jthread> clients;
            for (int i = 0; i < kClients; ++i) {
                clients.emplace_back([&, i] {
                    httplib::Client client("127.0.0.1", ports[i % ports.size()]);
                    client.set_keep_alive(true);
                    client.set_tcp_nodelay(true);
                    while (std::chrono::steady_clock::now() - start < kRedeemFor && !failed) {
                        int code = next++;
                        auto response = client.Post(std::string(server::kUseGiftCodePath),
                                                    "IsUsePost=1&namePost=bench" +
                                                        std::to_string(code) + "&valuePost=50",
                                                    "application/x-www-form-urlencoded");
                        if (!response || response->status != 200 || code > kCodes) {
                            if (!failed.exchange(true))
                                failure = response ? "answered " + std::to_string(response->status)
                                                   : httplib::to_string(response.error());
                        } else {
                            ++redeemed;
                        }
                    }
                });
            }
        }
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (failed) state.SkipWithError(("a redemption failed: " + failure).c_str());
        state.SetIterationTime(seconds);
        state.counters["redemptions_per_second"] = redeemed / seconds;
    }
}

std::vector<std::string> Serve(const std::string& database) {
    // The clients stand for many players but share one address.
    return {"serve", "--port", "0",     "--quiet", "--rate-limit", "0", "--max-per-address",
            "0",     "--db",   database};
}

void RedemptionsOnSqlite(benchmark::State& state) {
    server_test::TempDirectory directory;
    std::string database = (directory.path() / "codes.db").string();
    server::SqliteGiftCodeStore store(database); // makes the table
    server::SqliteConnection db(database);
    AddCodes(db);
    server_test::ServerProcess process(Serve(database));
    RedeemFromAll(state, {process.port()});
}

void RedemptionsOnPostgres(benchmark::State& state) {
    if (!server_test::PostgresCluster::BinaryFolder()) {
        state.SkipWithError(server_test::PostgresCluster::kMissingMessage);
        return;
    }
    server_test::PostgresCluster cluster(/*durable=*/true);
    std::string database = cluster.Uri();
    server::PostgresGiftCodeStore store(database, {}); // makes the table
    server::PostgresConnection db(cluster.ConnectionString(), std::chrono::seconds(60));
    AddCodes(db);
    std::vector<std::unique_ptr<server_test::ServerProcess>> processes;
    std::vector<int> ports;
    for (int i = 0; i < state.range(0); ++i) {
        processes.push_back(std::make_unique<server_test::ServerProcess>(Serve(database)));
        ports.push_back(processes.back()->port());
    }
    RedeemFromAll(state, ports);
}

BENCHMARK(RedemptionsOnSqlite)
    ->Name("Redemptions/sqlite/processes:1")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(RedemptionsOnPostgres)
    ->Name("Redemptions/postgres")
    ->ArgName("processes")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime();

#endif

} // namespace
