// A loopback HTTP server that answers every request with one fixed body, for lists the real
// server would never send (duplicates, broken records, more than thirty).
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace rewards_test {

// Answers HTTP from a thread of its own, one connection at a time, with the body given at
// construction. The constructor returns only once the socket listens and the port is known, so a
// client may connect at once. The serving thread shares the body, the listening socket and the
// stop flag with the thread that owns the object, and the destructor ends it before any of them
// goes away.
class FixedAnswerServer {
public:
    explicit FixedAnswerServer(std::string body) : body_(std::move(body)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero here, so the system picks a free one and getsockname reads it back.
        // Several servers can then run side by side.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            listen(listener_, 8) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FixedAnswerServer() {
        stopping_ = true;
        // This wakes a thread blocked in accept, which then fails and lets Serve return. Without
        // it the join below could wait forever.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    FixedAnswerServer(const FixedAnswerServer&) = delete;
    FixedAnswerServer& operator=(const FixedAnswerServer&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void Serve() {
        while (!stopping_) {
            int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            (void)!read(client, request, sizeof request); // one small request per connection
            // The length is counted in bytes, so a body with multi-byte characters still arrives
            // whole.
            std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" +
                                body_;
            (void)!write(client, reply.data(), reply.size());
            close(client);
        }
    }

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace rewards_test
