// Resolving, binding and listening, with errors that say which address failed and why.
#include "ListeningSocket.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

// Turns a host and port into a listening descriptor by trying each resolved address in turn and
// keeping the first that both binds and listens. The port is then read back from the socket.
// Failures leave the constructor as exceptions, with no descriptor left open.
std::string Describe(const std::string& host, int port) {
    return host + " port " + std::to_string(port);
}

int BoundPort(int fd) {
    // Large enough for either address family; the family field then tells which struct to read the
    // port from.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

} // namespace

ListeningSocket::ListeningSocket(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port is always digits, so no service name lookup is needed.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0) {
        throw std::runtime_error("cannot listen on " + Describe(host, port) + ": " +
                                 gai_strerror(error));
    }
    // Holds the latest failure only, so when several addresses fail the error names the last one's
    // reason.
    std::string reason = "no address";
    for (addrinfo* candidate = found; candidate && fd_ < 0; candidate = candidate->ai_next) {
        int fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC,
                        candidate->ai_protocol);
        if (fd < 0) {
            reason = std::strerror(errno);
            continue;
        }
        // SO_REUSEADDR only lets a restarted server bind past connections in TIME_WAIT; unlike
        // SO_REUSEPORT it never lets two listeners share the port.
        int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 &&
            listen(fd, kBacklogConnections) == 0) {
            fd_ = fd;
        } else {
            // Read errno before close, which may overwrite it.
            reason = std::strerror(errno);
            close(fd);
        }
    }
    // Freed before the throw below, which would otherwise leak the list.
    freeaddrinfo(found);
    if (fd_ < 0)
        throw std::runtime_error("cannot listen on " + Describe(host, port) + ": " + reason);
    // With port 0 the system picks the port, so the requested number cannot be used.
    port_ = BoundPort(fd_);
}

ListeningSocket::~ListeningSocket() {
    if (fd_ >= 0) close(fd_);
}

} // namespace server
