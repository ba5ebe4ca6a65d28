// How a server instance listens, defends itself and logs.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace server {

class ServerClock;

struct ServerOptions {
    std::string host = "127.0.0.1"; // loopback unless a deployment says otherwise
    int port = 0;                   // 0: any free port
    // Threads that each wait on many connections at once; a request holds one only while it is
    // being answered, so this is also how many store calls run side by side.
    size_t threadCount = 8;
    size_t maxConnections = 4096;
    // Behind a load balancer every client has the balancer's address: 0 turns the limit off.
    size_t maxConnectionsPerAddress = 64;
    // Bounds the request line and headers of one connection; a body has its own cap below.
    size_t connectionMemoryBytes = 32 * 1024;
    size_t maxBodyBytes = 16 * 1024;
    int idleTimeoutSeconds = 5; // nothing received or sent for this long closes the connection
    // A request must have arrived whole and been answered this long after the connection opened
    // or the previous answer went out, however steadily its bytes trickle in.
    int requestTimeoutSeconds = 10;
    size_t keepAliveMaxRequests = 100;
    double rateLimitPerSecond = 20; // per client address; 0 turns the limit off
    double rateLimitBurst = 40;
    bool accessLog = true; // one line per request on stderr
    // What the time endpoint answers: the time source unless a test or script fixed a text.
    std::shared_ptr<ServerClock> clock = nullptr;
};

} // namespace server
