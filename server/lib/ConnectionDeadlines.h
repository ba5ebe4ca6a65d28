// Cuts connections whose request is taking too long in total. The HTTP library closes only
// connections that go quiet, so a client sending one byte now and then could otherwise hold a
// connection, and its memory, for as long as it liked.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace server {

class ConnectionDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    // What the server knows about one open connection.
    struct Connection {
        int socket = -1; // our own duplicate: it cannot be closed and reused under us
        Clock::time_point deadline;
        size_t requests = 0; // requests begun on this connection
        bool cut = false;
    };

    // Each request gets this long from the moment the connection opened or the previous answer
    // was sent. A check runs every tick.
    explicit ConnectionDeadlines(std::chrono::milliseconds allowance,
                                 std::chrono::milliseconds tick = std::chrono::milliseconds(200));
    // Stops the checks. Call only when no connection is open any more.
    ~ConnectionDeadlines();
    ConnectionDeadlines(const ConnectionDeadlines&) = delete;
    ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

    // For a newly accepted socket; nothing when it cannot be watched (out of descriptors).
    Connection* Opened(int socket);
    // An answer went out: the next request starts with a full allowance.
    void Answered(Connection& connection);
    void Closed(Connection* connection);

    size_t openCount() const;

private:
    void CutLateConnections();

    const std::chrono::milliseconds allowance_;
    const std::chrono::milliseconds tick_;
    mutable std::mutex mutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
    std::unordered_set<Connection*> open_;
    std::thread checker_;
};

} // namespace server
