// The server running inside another process on threads of its own: the game's offline default,
// and the tests' real server. Listens on a free loopback port unless told otherwise.
#pragma once

#include "ServerOptions.h"
#include "ServerTime.h"

#include <filesystem>
#include <memory>
#include <string>

namespace server {

class RewardServer;

class EmbeddedServer {
public:
    // For the game's own use: a few threads for its one or two requests at a time, and quiet,
    // because the game has its own log and a line per request would drown it.
    static ServerOptions InGameOptions() {
        return ServerOptions{.threadCount = 2, .accessLog = false};
    }

    // Opens (or creates) the gift code database and starts serving. Throws std::runtime_error
    // when the database cannot be opened or the port cannot be bound.
    explicit EmbeddedServer(const std::filesystem::path& databasePath,
                            ServerOptions options = InGameOptions(), TimeSource now = SystemTime);
    // Stops serving and waits for answers under way.
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT", the base the game's server addresses are built on.
    std::string baseUrl() const;

private:
    std::string host_;
    std::unique_ptr<RewardServer> server_;
    int port_ = 0;
};

} // namespace server
