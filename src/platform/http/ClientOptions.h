// Limits of the game's HTTP client. libcurl's own defaults (five minutes to connect, no total
// limit) would leave a routine waiting on a dead network for good.
#pragma once

#include <cstddef>

namespace http {

struct ClientOptions {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 10000;
    size_t maxResponseBytes = 1024 * 1024; // the game only reads short texts
};

} // namespace http
