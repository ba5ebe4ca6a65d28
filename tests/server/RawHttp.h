// Hand-written bytes to a loopback port and what comes back, for requests that well-behaved
// clients would never send, and for many connections from many loopback addresses.
#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace server_test {

// A connected socket from the loopback address `source` (any of 127.0.0.0/8), or -1. The
// server limits connections per address, so a crowd of clients comes from many addresses.
inline int ConnectFrom(const std::string& source, int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline int Connect(int port) {
    return ConnectFrom("127.0.0.1", port);
}

// True while the peer has neither closed nor reset the connection.
inline bool StillOpen(int fd) {
    char byte;
    ssize_t n = recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

inline void SendAll(int fd, const std::string& bytes) {
    // The server may answer and close before taking everything; what was sent is enough.
    for (size_t sent = 0; sent < bytes.size();) {
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
}

struct RawReply {
    int status = -1;
    std::string head; // status line and headers
    std::string body;
};

// Reads replies until `count` whole ones are in (bodies measured by Content-Length), the
// server closes, or nothing arrives for `patience`.
inline std::vector<RawReply>
ReadReplies(int fd, size_t count,
            std::chrono::milliseconds patience = std::chrono::milliseconds(20000)) {
    std::string text;
    std::vector<RawReply> replies;
    auto parse = [&] {
        while (replies.size() < count) {
            size_t headEnd = text.find("\r\n\r\n");
            if (headEnd == std::string::npos || !text.starts_with("HTTP/1.1 ")) return;
            std::string head = text.substr(0, headEnd);
            size_t length = 0;
            if (size_t at = head.find("\r\nContent-Length: "); at != std::string::npos)
                length = std::stoul(head.substr(at + 18));
            if (text.size() < headEnd + 4 + length) return;
            replies.push_back(
                {std::stoi(head.substr(9, 3)), head, text.substr(headEnd + 4, length)});
            text.erase(0, headEnd + 4 + length);
        }
    };
    char buffer[65536];
    pollfd readable{fd, POLLIN, 0};
    while (replies.size() < count && poll(&readable, 1, static_cast<int>(patience.count())) > 0) {
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        parse();
    }
    return replies;
}

// One request on a fresh connection that asks for "Connection: close"; the status of the
// reply, or -1 when none came back.
inline int RawExchangeStatus(int port, const std::string& request) {
    int fd = Connect(port);
    if (fd < 0) return -1;
    SendAll(fd, request);
    auto replies = ReadReplies(fd, 1);
    close(fd);
    return replies.empty() ? -1 : replies.front().status;
}

} // namespace server_test
