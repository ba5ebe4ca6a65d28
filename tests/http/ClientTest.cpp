// The game's HTTP client against a real server on loopback, and against sockets that never
// answer, polled the way the engine polls it.
#include "platform/http/Client.h"
#include "http/PollUntilDone.h"
#include "http/SilentListener.h"
#include "server/LoopbackServer.h"
#include "server/lib/Endpoints.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

using http_test::PollUntilDone;
using http_test::SilentListener;
using server_test::LoopbackServer;

// Exercises the client by starting requests and then polling until they finish, since nothing
// completes without a call to Poll. A request object carries the outcome: success means that an
// HTTP answer arrived, whatever its status code, while a transport failure leaves status 0 and a
// short error text. Real answers come from a loopback server, and the timeouts and cancellation
// are tested against a socket that stays silent.
TEST(HttpClient, GetReadsTheTextAndAnyStatusCountsAsSuccess) {
    LoopbackServer server;
    http::Client client;
    auto time = client.Get(server.baseUrl() + std::string(server::kServerTimePath));
    auto missing = client.Get(server.baseUrl() + "/nothing/here");
    // No Poll has run yet, so the request is still open however quick the server is.
    EXPECT_FALSE(time->isDone());
    ASSERT_TRUE(PollUntilDone(client, *time));
    ASSERT_TRUE(PollUntilDone(client, *missing));

    EXPECT_TRUE(time->succeeded()) << time->error();
    EXPECT_EQ(time->status(), 200);
    // Date and time are joined by a slash, as in 2024-02-29/23:59:59.
    EXPECT_TRUE(std::regex_match(time->text(), std::regex(R"(\d{4}-\d\d-\d\d/\d\d:\d\d:\d\d)")))
        << time->text();
    EXPECT_TRUE(missing->succeeded()) << missing->error();
    EXPECT_EQ(missing->status(), 404);
    EXPECT_EQ(client.requestsInFlight(), 0u);
}

TEST(HttpClient, PostFormSendsTheUsedCodeForm) {
    LoopbackServer server;
    server.AddCode("gift50", 50);
    http::Client client;
    std::string url = server.baseUrl() + std::string(server::kUseGiftCodePath);
    http::FormFields form = {{"IsUsePost", "1"}, {"namePost", "gift50"}, {"valuePost", "50"}};

    auto first = client.PostForm(url, form);
    ASSERT_TRUE(PollUntilDone(client, *first));
    EXPECT_TRUE(first->succeeded()) << first->error();
    EXPECT_EQ(first->status(), 200);

    // The same form again is answered with 409, because the first post used the code up. That is
    // still an answer, not a transport failure.
    auto second = client.PostForm(url, form);
    ASSERT_TRUE(PollUntilDone(client, *second));
    EXPECT_EQ(second->status(), 409);

    auto list = client.Get(server.baseUrl() + std::string(server::kGiftCodeListPath));
    ASSERT_TRUE(PollUntilDone(client, *list));
    // IsUse:1 shows that the server recorded the use, and that the refused second post changed
    // nothing in the entry.
    EXPECT_EQ(list->text(), "IsUse:1|Name:gift50|Value:50;");
}

TEST(HttpClient, TransportFailuresCarryAShortError) {
    // The temporary server is destroyed at the end of this statement, leaving a port number that
    // was valid a moment ago.
    int closedPort = LoopbackServer().port(); // nothing listens there once the server is gone
    http::Client client;
    struct Case {
        const char* what;
        std::string url;
    };
    // One case fails while connecting, one for its scheme and one because the URL cannot be
    // parsed. All three must end the request in the same way, without throwing.
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/"},
        {"not http", "file:///etc/hostname"},
        {"malformed", "http://["},
    };
    for (const Case& c : cases) {
        auto request = client.Get(c.url);
        ASSERT_TRUE(PollUntilDone(client, *request)) << c.what;
        EXPECT_FALSE(request->succeeded()) << c.what;
        EXPECT_EQ(request->status(), 0) << c.what;
        EXPECT_FALSE(request->error().empty()) << c.what;
        EXPECT_LT(request->error().size(), 200u) << c.what;
    }
}

TEST(HttpClient, TotalTimeoutEndsARequestThatGetsNoAnswer) {
    SilentListener silent(SilentListener::Mode::ConnectsButNeverAnswers);
    // The connection itself succeeds, so the 3000 ms connect limit does not apply and only the
    // total limit can end the request. The error names the limit that was hit.
    http::Client client({.connectTimeoutMs = 3000, .totalTimeoutMs = 800});
    auto request = client.PostForm(silent.url(), {{"a", "1"}});
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->error(), "timed out after 800 ms");
}

TEST(HttpClient, ConnectTimeoutEndsARequestThatCannotConnect) {
    SilentListener silent(SilentListener::Mode::NeverConnects);
    // The total limit is far beyond the polling deadline, so only the connect limit can end it.
    http::Client client({.connectTimeoutMs = 800, .totalTimeoutMs = 600000});
    auto request = client.Get(silent.url());
    // The 600000 ms total limit is ten minutes, well past these 60 seconds.
    ASSERT_TRUE(PollUntilDone(client, *request, std::chrono::seconds(60)));
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->error(), "connect timed out after 800 ms");
}

TEST(HttpClient, DefaultsAreThreeSecondsToConnectAndTenInAll) {
    http::Client client;
    EXPECT_EQ(client.options().connectTimeoutMs, 3000);
    EXPECT_EQ(client.options().totalTimeoutMs, 10000);
}

TEST(HttpClient, ResponsesOverTheSizeLimitFail) {
    LoopbackServer server;
    // Each entry takes at least 23 characters, from its name and value alone, so ten of them pass
    // 230 and are well over the 64 bytes allowed.
    for (int i = 0; i < 10; ++i)
        server.AddCode("code" + std::to_string(i), 1000 + i);
    http::Client client({.maxResponseBytes = 64});
    auto request = client.Get(server.baseUrl() + std::string(server::kGiftCodeListPath));
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("64"), std::string::npos) << request->error();
}

TEST(HttpClient, RequestsInFlightEndWhenTheClientGoes) {
    SilentListener silent(SilentListener::Mode::ConnectsButNeverAnswers);
    // Declared outside the block so that the request outlives its client and can be inspected
    // afterwards.
    std::shared_ptr<http::Request> request;
    {
        http::Client client;
        request = client.Get(silent.url());
        // One poll gets the request under way before the client is destroyed at the closing brace.
        // Its destruction has to finish the request as cancelled, or a holder waiting on isDone
        // would wait forever.
        client.Poll();
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->error(), "cancelled");
}

} // namespace
