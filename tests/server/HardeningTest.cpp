// What the server does with requests it should not serve: oversized bodies, floods from one
// address, and paths it does not know.
#include "server/LoopbackServer.h"
#include "server/RawHttp.h"
#include "server/lib/Endpoints.h"
#include "server/lib/SqliteConnection.h"

#include <gtest/gtest.h>

namespace {

using server_test::LoopbackServer;

TEST(ServerHardening, BodiesOverSixteenKibibytesAreRefused) {
    LoopbackServer server;
    const std::string form = "IsUsePost=1&namePost=nosuch&valuePost=5&pad=";
    struct Case {
        size_t bodyBytes;
        int status;
    };
    for (Case c : {Case{16 * 1024, 404}, Case{16 * 1024 + 1, 413}, Case{1024 * 1024, 413}}) {
        std::string body = form + std::string(c.bodyBytes - form.size(), 'x');
        auto response = server.Connect()->Post(std::string(server::kUseGiftCodePath), body,
                                               "application/x-www-form-urlencoded");
        ASSERT_TRUE(response) << c.bodyBytes;
        EXPECT_EQ(response->status, c.status) << c.bodyBytes;
    }
}

TEST(ServerHardening, BodiesWithoutALengthAreHeldToTheSameLimit) {
    LoopbackServer server;
    const std::string head = "POST " + std::string(server::kUseGiftCodePath) +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Connection: close\r\n";
    const std::string form = "IsUsePost=1&namePost=nosuch&valuePost=5&pad=";
    auto chunked = [&](size_t bodyBytes) {
        std::string chunk = form + std::string(bodyBytes - form.size(), 'x');
        char size[32];
        std::snprintf(size, sizeof size, "%zx", chunk.size());
        return head + "Transfer-Encoding: chunked\r\n\r\n" + size + "\r\n" + chunk +
               "\r\n0\r\n\r\n";
    };
    auto unannounced = [&](size_t bodyBytes) {
        return head + "\r\n" + form + std::string(bodyBytes - form.size(), 'x');
    };
    EXPECT_EQ(server_test::RawExchangeStatus(server.port(), chunked(1000)), 404);
    EXPECT_EQ(server_test::RawExchangeStatus(server.port(), chunked(20000)), 413);
    // Without a length or chunks a request has no body; the form is refused unread.
    EXPECT_EQ(server_test::RawExchangeStatus(server.port(), unannounced(200000)), 411);
}

TEST(ServerHardening, FloodFromOneAddressGetsTooManyRequestsWithRetryAfter) {
    server::ServerOptions options = server::EmbeddedServer::InGameOptions();
    options.rateLimitBurst = 3;
    options.rateLimitPerSecond = 0.01; // no token comes back while the test runs
    LoopbackServer server(options);
    auto client = server.Connect();
    for (int i = 0; i < 3; ++i) {
        auto response = client->Get(std::string(server::kServerTimePath));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200) << "request " << i;
    }
    for (std::string path : {std::string(server::kServerTimePath), std::string("/elsewhere")}) {
        auto response = client->Get(path);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 429) << path;
        int retryAfterSeconds = std::stoi("0" + response->get_header_value("Retry-After"));
        EXPECT_GE(retryAfterSeconds, 1);
        EXPECT_LE(retryAfterSeconds, 100);
    }
}

TEST(ServerHardening, UnknownPathsAndMethodsAreNotFound) {
    LoopbackServer server;
    auto client = server.Connect();
    const std::string paths[] = {"/", "/kestriondata/Gift/", "/kestriondata/Gift/InternetTimeXphp",
                                 "/kestriondata/Gift/InternetTime.php/x",
                                 "/kestriondata/gift/internettime.php"};
    for (const std::string& path : paths) {
        auto response = client->Get(path);
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->status, 404) << path;
    }
    auto postToTime = client->Post(std::string(server::kServerTimePath), "", "text/plain");
    ASSERT_TRUE(postToTime);
    EXPECT_EQ(postToTime->status, 404);
}

TEST(ServerHardening, ABrokenDatabaseAnswersServerErrorAndTheServerGoesOn) {
    LoopbackServer server;
    server::SqliteConnection(server.databasePath()).Execute("DROP TABLE gift_codes");
    auto client = server.Connect();
    auto list = client->Get(std::string(server::kGiftCodeListPath));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 500);
    EXPECT_EQ(list->body.find("gift_codes"), std::string::npos) << "no details for the client";
    auto time = client->Get(std::string(server::kServerTimePath));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
}

TEST(ServerHardening, ListensOnLoopbackByDefault) {
    LoopbackServer server;
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(server::ServerOptions().host, "127.0.0.1");
}

} // namespace
