// The HTTP server of server time and gift codes: the three endpoints the game calls, with the
// connection limits, timeouts, rate limit, size limits and access log around them.
#pragma once

#include "GiftCodeStore.h"
#include "ServerOptions.h"
#include "ServerTime.h"

#include <memory>

namespace server {

class RewardServer {
public:
    RewardServer(std::unique_ptr<GiftCodeStore> store, ServerOptions options,
                 TimeSource now = SystemTime);
    // Stops serving if it still is.
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Binds the port and serves on the server's own threads; returns the port (the chosen one
    // when the options ask for port 0). Throws std::runtime_error when it cannot.
    int Start();
    // Closes the port and every connection, and waits for answers under way. Idempotent.
    void Stop();

private:
    class Daemon;
    std::unique_ptr<Daemon> daemon_;
};

} // namespace server
