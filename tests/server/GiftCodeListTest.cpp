// The gift code list as the game downloads and reads it.
#include "server/GameListReader.h"
#include "server/LoopbackServer.h"
#include "server/lib/Endpoints.h"

#include <gtest/gtest.h>

namespace {

using server_test::ListedCode;
using server_test::LoopbackServer;
using server_test::ReadListLikeTheGame;

std::string FetchList(const LoopbackServer& server) {
    auto response = server.Connect()->Get(std::string(server::kGiftCodeListPath));
    EXPECT_TRUE(response);
    if (!response) return {};
    EXPECT_EQ(response->status, 200);
    EXPECT_TRUE(response->get_header_value("Content-Type").starts_with("text/plain"));
    return response->body;
}

TEST(GiftCodeList, EmptyListHasNoRecords) {
    LoopbackServer server;
    EXPECT_EQ(FetchList(server), "");
}

TEST(GiftCodeList, OneCodeIsOneRecordEndedBySemicolon) {
    LoopbackServer server;
    server.AddCode("gift50", 50);
    std::string text = FetchList(server);
    EXPECT_EQ(text, "IsUse:0|Name:gift50|Value:50;");
    EXPECT_EQ(ReadListLikeTheGame(text), (std::vector<ListedCode>{{"0", "gift50", "50"}}));
}

TEST(GiftCodeList, ThirtyOneCodesListTheNewestThirty) {
    LoopbackServer server;
    for (int i = 1; i <= 31; ++i)
        server.AddCode("code" + std::to_string(i), i);
    std::vector<ListedCode> codes = ReadListLikeTheGame(FetchList(server));
    ASSERT_EQ(codes.size(), 30u);
    for (size_t i = 0; i < codes.size(); ++i) {
        std::string number = std::to_string(31 - i);
        EXPECT_EQ(codes[i], (ListedCode{"0", "code" + number, number}));
    }
}

TEST(GiftCodeList, OpenCodesComeBeforeSpentOnes) {
    LoopbackServer server;
    server.AddCode("first", 10);
    server.AddCode("second", 20);
    server.AddCode("third", 30);
    auto response = server.Connect()->Post(std::string(server::kUseGiftCodePath),
                                           "IsUsePost=1&namePost=third&valuePost=30",
                                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200);
    EXPECT_EQ(ReadListLikeTheGame(FetchList(server)),
              (std::vector<ListedCode>{
                  {"0", "second", "20"}, {"0", "first", "10"}, {"1", "third", "30"}}));
}

} // namespace
