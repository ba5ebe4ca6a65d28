// The server's listening TCP socket. The server opens it itself rather than leaving it to the
// HTTP library, so that a port in use is a clear error and no second process can share the
// port: the socket is never marked for reuse by other listeners.
#pragma once

#include <string>

namespace server {

class ListeningSocket {
public:
    static constexpr int kBacklogConnections = 1024;

    // Binds host (a name or numeric address) and port (0: any free port) and listens. Throws
    // std::runtime_error naming the address and the reason.
    ListeningSocket(const std::string& host, int port);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    int fd() const { return fd_; }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace server
