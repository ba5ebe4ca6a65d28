// How a server instance listens, defends itself and logs.
#pragma once

#include <cstddef>
#include <string>

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1"; // loopback unless a deployment says otherwise
    int port = 0;                   // 0: any free port
    size_t threadCount = 64;        // a thread serves one connection at a time, idle or not
    size_t maxBodyBytes = 16 * 1024;
    int readTimeoutSeconds = 5;
    int writeTimeoutSeconds = 5;
    size_t keepAliveMaxRequests = 100;
    double rateLimitPerSecond = 20; // per client address; 0 turns the limit off
    double rateLimitBurst = 40;
    bool accessLog = true; // one line per request on stderr
};

} // namespace server
