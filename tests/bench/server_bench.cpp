// Requests per second on the server time endpoint: 64 keep-alive connections on loopback, one
// per benchmark thread, against a server with a thread for each and no rate limit.
// Run pinned to two cores as `taskset -c 0,1 kestrion-bench --benchmark_filter=ServerTime`.
#include "server/lib/EmbeddedServer.h"
#include "server/lib/Endpoints.h"
#include "server/lib/Httplib.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kConnections = 64;

// The database is unused by this endpoint, but the server always opens one.
class BenchServer {
public:
    BenchServer()
        : databasePath_(std::filesystem::temp_directory_path() /
                        ("kestrion-bench-" + std::to_string(getpid()) + ".db")),
          server_(databasePath_, Options()) {}
    ~BenchServer() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(databasePath_.string() + suffix);
    }
    int port() const { return server_.port(); }

private:
    static server::ServerOptions Options() {
        server::ServerOptions options = server::EmbeddedServer::InGameOptions();
        options.threadCount = kConnections;
        options.rateLimitPerSecond = 0;
        options.keepAliveMaxRequests = 1000000; // as a browser or wrk keeps its connection
        return options;
    }

    std::filesystem::path databasePath_;
    server::EmbeddedServer server_;
};

void ServerTimeRequests(benchmark::State& state) {
    // Shared by all benchmark threads; the first one to arrive starts it.
    static BenchServer server;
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

BENCHMARK(ServerTimeRequests)->Threads(kConnections)->UseRealTime()->MinTime(3);

} // namespace
