// Requests per second on the server time endpoint: 64 keep-alive connections on loopback, one
// per benchmark thread, no rate limit. The server as it serves now, and for comparison the
// thread-per-connection server it replaced (a thread for each of the 64 connections), built
// here on cpp-httplib only for this measurement.
// Run pinned to two cores as `taskset -c 0,1 kestrion-bench --benchmark_filter=ServerTime`.
#include "server/lib/EmbeddedServer.h"
#include "server/lib/Endpoints.h"
#include "server/lib/ServerTime.h"
#include "tests/server/Httplib.h"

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

} // namespace
