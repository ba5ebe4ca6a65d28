// The real server process against clients that misbehave: crowds of slow or idle connections
// must not keep anyone else waiting, huge headers must not cost memory, and odd but lawful
// requests (ranges, pipelining, half-closing) get whole, ordinary answers.
#include "server/RawHttp.h"
#include "server/ServerProcess.h"
#include "server/lib/Endpoints.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

#ifdef KESTRION_SERVER_BINARY

namespace {

using namespace std::chrono_literals;
using server_test::ServerProcess;
using Clock = std::chrono::steady_clock;

const std::string kTimeRequest = "GET " + std::string(server::kServerTimePath) +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

std::vector<std::string> ServeArguments(std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"serve",        "--port", "0",    "--quiet",
                                          "--rate-limit", "0",      "--db", ":memory:"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// A crowd of connections spread over loopback addresses 127.0.1.x, `perAddress` from each.
struct Crowd {
    Crowd(int port, int connections, int perAddress) {
        for (int i = 0; i < connections; ++i) {
            std::string source = "127.0.1." + std::to_string(1 + i / perAddress);
            sockets.push_back(server_test::ConnectFrom(source, port));
        }
    }
    ~Crowd() {
        for (int fd : sockets)
            if (fd >= 0) close(fd);
    }
    size_t openCount() const {
        return std::count_if(sockets.begin(), sockets.end(),
                             [](int fd) { return fd >= 0 && server_test::StillOpen(fd); });
    }
    std::vector<int> sockets;
};

TEST(ServerConnectionLimits, ACrowdOfSlowOrIdleConnectionsKeepsNoOneWaiting) {
    struct Case {
        const char* what;
        int connections;
        int perAddress;
        std::chrono::milliseconds trickleEvery; // zero: the crowd sends nothing at all
        std::chrono::milliseconds hold;
        size_t openAtTheEnd; // the crowd's connections the server still holds when it ends
    };
    const Case cases[] = {
        // The request timeout (3 s here) cuts them, however steadily the bytes come.
        {"256 connections trickling a byte every 2 s", 256, 32, 2000ms, 5000ms, 0},
        {"1000 idle connections", 1000, 50, 0ms, 2500ms, 1000},
        {"100 idle connections from one address", 100, 100, 0ms, 1000ms, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerProcess server(ServeArguments({"--request-timeout", "3"}));
        ASSERT_GT(server.port(), 0) << server.output();
        Crowd crowd(server.port(), c.connections, c.perAddress);
        // The crowd arrives at once as the test makes it; the server takes the connections in
        // the order they came, so an answer to a request made after them shows that all are
        // held. From then on what is timed is answering beside the crowd, not its arrival.
        ASSERT_EQ(server_test::RawExchangeStatus(server.port(), kTimeRequest), 200);
        const std::string slowRequest = "GET " + std::string(server::kServerTimePath) +
                                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        size_t trickled = 0;
        auto nextTrickle = Clock::now();
        std::chrono::nanoseconds slowest{0};
        int answered = 0;
        for (auto end = Clock::now() + c.hold; Clock::now() < end;) {
            if (c.trickleEvery.count() > 0 && Clock::now() >= nextTrickle) {
                for (int fd : crowd.sockets)
                    if (fd >= 0)
                        send(fd, &slowRequest[trickled % slowRequest.size()], 1, MSG_NOSIGNAL);
                ++trickled;
                nextTrickle += c.trickleEvery;
            }
            auto start = Clock::now();
            int status = server_test::RawExchangeStatus(server.port(), kTimeRequest);
            slowest = std::max(slowest, Clock::now() - start);
            EXPECT_EQ(status, 200);
            answered += status == 200;
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_GT(answered, 5);
        EXPECT_LT(slowest, 1s)
            << "the slowest answer took "
            << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";
        EXPECT_EQ(crowd.openCount(), c.openAtTheEnd);
    }
}

TEST(ServerConnectionLimits, PastTheTotalLimitNewConnectionsAreTurnedAway) {
    // One thread: with several, each accepting at the same moment may pass the limit by one.
    ServerProcess server(ServeArguments({"--max-connections", "100", "--threads", "1"}));
    ASSERT_GT(server.port(), 0) << server.output();
    Crowd crowd(server.port(), 150, 50);
    const std::string request =
        "GET " + std::string(server::kServerTimePath) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int fd : crowd.sockets)
        server_test::SendAll(fd, request);
    // The first hundred are served and kept; the rest wait, unserved, for a free place.
    std::this_thread::sleep_for(1s);
    size_t answered = std::count_if(crowd.sockets.begin(), crowd.sockets.end(), [](int fd) {
        char byte;
        return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
    });
    EXPECT_EQ(answered, 100u);
}

TEST(ServerConnectionLimits, OddButLawfulRequestsGetWholeAnswers) {
    ServerProcess server(ServeArguments());
    ASSERT_GT(server.port(), 0) << server.output();
    const std::string list = std::string(server::kGiftCodeListPath);
    const std::string time = std::string(server::kServerTimePath);
    std::string ranges = "bytes=0-0";
    for (int i = 1; i < 2700; ++i)
        ranges += "," + std::to_string(i) + "-" + std::to_string(i);
    struct Case {
        const char* what;
        std::string request;
        bool halfClose;
        size_t answers;
    };
    const Case cases[] = {
        {"a request for 2700 ranges",
         "GET " + time + " HTTP/1.1\r\nHost: x\r\nRange: " + ranges + "\r\n\r\n", false, 1},
        {"three pipelined requests",
         "GET " + time + " HTTP/1.1\r\nHost: x\r\n\r\nGET " + list +
             " HTTP/1.1\r\nHost: x\r\n\r\nGET " + time + " HTTP/1.1\r\nHost: x\r\n\r\n",
         false, 3},
        {"a request, then the client closes its sending side",
         "GET " + time + " HTTP/1.1\r\nHost: x\r\n\r\n", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int fd = server_test::Connect(server.port());
        ASSERT_GE(fd, 0);
        server_test::SendAll(fd, c.request);
        if (c.halfClose) shutdown(fd, SHUT_WR);
        auto start = Clock::now();
        auto replies = server_test::ReadReplies(fd, c.answers);
        EXPECT_LT(Clock::now() - start, 1s) << "answers must not wait for a timeout";
        close(fd);
        ASSERT_EQ(replies.size(), c.answers);
        for (const auto& reply : replies) {
            EXPECT_EQ(reply.status, 200) << reply.head;
            EXPECT_EQ(reply.head.find("Content-Range"), std::string::npos) << reply.head;
            EXPECT_EQ(reply.head.find("multipart"), std::string::npos) << reply.head;
        }
        if (c.answers == 1) {
            EXPECT_EQ(replies[0].body.size(), 19u) << "the whole time answer";
        }
    }
}

TEST(ServerConnectionLimits, HugeHeaderBlocksAreRefusedAndCostNoLastingMemory) {
    ServerProcess server(ServeArguments());
    ASSERT_GT(server.port(), 0) << server.output();
    auto headerBlock = [](size_t bytes) {
        std::string request =
            "GET " + std::string(server::kServerTimePath) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (size_t i = 0; request.size() < bytes; ++i)
            request += "X-Filler-" + std::to_string(i) + ": " + std::string(100, 'f') + "\r\n";
        return request + "\r\n";
    };
    struct Case {
        const char* what;
        size_t bytes;
        int atOnce;
    };
    for (Case c : {Case{"one 1 MiB header block", 1 << 20, 1},
                   Case{"four 64 MiB header blocks at once", 64 << 20, 4}}) {
        SCOPED_TRACE(c.what);
        const std::string request = headerBlock(c.bytes);
        std::vector<std::future<int>> statuses;
        for (int i = 0; i < c.atOnce; ++i) {
            statuses.push_back(std::async(std::launch::async, [&] {
                return server_test::RawExchangeStatus(server.port(), request);
            }));
        }
        for (auto& status : statuses) {
            int answer = status.get();
            EXPECT_TRUE(answer == 431 || answer == 400) << answer;
        }
    }
    EXPECT_EQ(server_test::RawExchangeStatus(server.port(), kTimeRequest), 200);
    EXPECT_LT(server.residentBytes(), 50u << 20);
}

} // namespace

#endif
