// A loopback socket that never answers, for the client's timeouts. With room in its backlog
// the kernel completes the handshake and the client waits for a reply that never comes; with
// the backlog filled the kernel drops further handshakes and the client never connects.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace http_test {

class SilentListener {
public:
    enum class Mode { ConnectsButNeverAnswers, NeverConnects };

    explicit SilentListener(Mode mode) {
        listener_ = OpenLoopback();
        sockaddr_in address = LoopbackAddress(0);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            listen(listener_, mode == Mode::NeverConnects ? 0 : 16) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(address.sin_port);
        // A backlog of 0 still holds one finished handshake; a few more make sure it is full.
        if (mode == Mode::NeverConnects) {
            for (int i = 0; i < 3; ++i)
                fillers_.push_back(ConnectWithoutWaiting());
        }
    }
    ~SilentListener() {
        for (int filler : fillers_)
            close(filler);
        close(listener_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    static int OpenLoopback() {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) throw std::runtime_error("cannot open a socket");
        return fd;
    }
    static sockaddr_in LoopbackAddress(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    int ConnectWithoutWaiting() const {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(port_);
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return fd;
    }

    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

} // namespace http_test
