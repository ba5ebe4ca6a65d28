// A real server on a free loopback port with its own database, and plain HTTP clients for it.
#pragma once

#include "server/Httplib.h"
#include "server/TempDirectory.h"
#include "server/lib/EmbeddedServer.h"
#include "server/lib/GiftCodeCommands.h"

#include <gtest/gtest.h>
#include <memory>

namespace server_test {

// Most tests send many requests from one address; the rate limit has tests of its own.
inline server::ServerOptions UnlimitedOptions() {
    server::ServerOptions options = server::EmbeddedServer::InGameOptions();
    options.rateLimitPerSecond = 0;
    options.threadCount = 40;
    return options;
}

class LoopbackServer {
public:
    explicit LoopbackServer(server::ServerOptions options = UnlimitedOptions())
        : server_(databasePath(), options) {}

    std::filesystem::path databasePath() const { return directory_.path() / "codes.db"; }
    int port() const { return server_.port(); }
    std::string baseUrl() const { return server_.baseUrl(); }

    void AddCode(const std::string& name, int value) {
        auto outcome = server::AddGiftCode(databasePath(), name, std::to_string(value));
        ASSERT_TRUE(outcome.ok) << outcome.message;
    }

    // Generous timeouts: a loaded CI machine can be slow, and a hang fails the test anyway.
    std::unique_ptr<httplib::Client> Connect() const {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", port());
        client->set_connection_timeout(10);
        client->set_read_timeout(20);
        client->set_write_timeout(20);
        client->set_tcp_nodelay(true); // else each request waits out the delayed ACK
        return client;
    }

private:
    TempDirectory directory_; // declared first: it must outlive the server's database
    server::EmbeddedServer server_;
};

} // namespace server_test
