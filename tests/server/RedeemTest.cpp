// Redeeming a gift code through the used-code form: the answers for every kind of request, and
// exactly one winner when many clients send the same code at once.
#include "server/GameListReader.h"
#include "server/LoopbackServer.h"
#include "server/lib/Endpoints.h"

#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace {

using server_test::LoopbackServer;

constexpr const char* kFormType = "application/x-www-form-urlencoded";

// Opens a new client for each call, so no case depends on the connection state an earlier one left
// behind. A request that gets no response at all yields -1, which matches no expected status and
// so fails the check instead of passing for a refusal.
int Post(const LoopbackServer& server, const std::string& body, const char* type = kFormType) {
    auto response = server.Connect()->Post(std::string(server::kUseGiftCodePath), body, type);
    return response ? response->status : -1;
}

// The code "spent" is redeemed before the table runs, because its first row expects 409 and would
// see 200 on an unused code. That setup step is an ASSERT so that a failure there stops the test.
TEST(GiftCodeRedeem, AnswersByTheStateOfTheCodeAndTheForm) {
    LoopbackServer server;
    server.AddCode("gift50", 50);
    server.AddCode("spent", 20);
    ASSERT_EQ(Post(server, "IsUsePost=1&namePost=spent&valuePost=20"), 200);

    // The type comes last with a default, so a row names it only when it sends something other
    // than a form.
    struct Case {
        const char* what;
        std::string body;
        int status;
        const char* type = kFormType;
    };
    // All rows run in order against one server and share its codes. In "name twice" the first name
    // is spent and the second is open: taking either one would give 409 or 200, so 400 shows that
    // the repeated field itself is refused.
    const Case cases[] = {
        {"spent code", "IsUsePost=1&namePost=spent&valuePost=20", 409},
        {"unknown code", "IsUsePost=1&namePost=nosuch&valuePost=50", 404},
        {"wrong value", "IsUsePost=1&namePost=gift50&valuePost=51", 404},
        {"missing flag", "namePost=gift50&valuePost=50", 400},
        {"flag not 1", "IsUsePost=0&namePost=gift50&valuePost=50", 400},
        {"missing name", "IsUsePost=1&valuePost=50", 400},
        {"missing value", "IsUsePost=1&namePost=gift50", 400},
        {"upper-case name", "IsUsePost=1&namePost=GIFT50&valuePost=50", 400},
        {"value not a number", "IsUsePost=1&namePost=gift50&valuePost=fifty", 400},
        {"negative value", "IsUsePost=1&namePost=gift50&valuePost=-50", 400},
        {"name twice", "IsUsePost=1&namePost=spent&namePost=gift50&valuePost=50", 400},
        {"broken escape", "IsUsePost=1&namePost=gift%5&valuePost=50", 400},
        {"not a form", R"({"namePost":"gift50"})", 400, "application/json"},
        // Last: the open code with the right value, which the cases above must not have spent.
        {"open code", "IsUsePost=1&namePost=gift50&valuePost=50", 200},
        {"open code again", "IsUsePost=1&namePost=gift50&valuePost=50", 409},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Post(server, c.body, c.type), c.status) << c.what;
}

// Each field carries one escape: %31 is "1", %67 is "g" and %30 is "0", so the body reads as flag
// 1, name gift50 and value 50. Without decoding, none of the three would match.
TEST(GiftCodeRedeem, EscapedFieldsAreDecodedBeforeTheLookup) {
    LoopbackServer server;
    server.AddCode("gift50", 50);
    EXPECT_EQ(Post(server, "IsUsePost=%31&namePost=%67ift50&valuePost=5%30"), 200);
}

TEST(GiftCodeRedeem, OneWinnerAmongManyClientsAtOnce) {
    constexpr int kClients = 32;
    constexpr int kRounds = 50;
    LoopbackServer server;
    // Each round needs a new code, since the winner of the round before has used up the last one.
    for (int round = 0; round < kRounds; ++round) {
        std::string name = "race" + std::to_string(round);
        server.AddCode(name, 100);
        std::string body = "IsUsePost=1&namePost=" + name + "&valuePost=100";

        // The counters and the latch are captured by reference, so they are declared before the
        // thread vector: if the scope is left early, the vector is destroyed first and joins the
        // threads while these still exist.
        std::atomic<int> winners = 0;
        std::atomic<int> losers = 0;
        std::latch connected(kClients);
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&] {
                auto client = server.Connect();
                // Keep-alive lets the Post below reuse the connection that the Get opens;
                // otherwise every thread would connect again after the start line.
                client->set_keep_alive(true);
                // Connect before the start line, so the requests leave as close together as
                // the scheduler allows.
                client->Get(std::string(server::kServerTimePath));
                // Blocks until all 32 threads have arrived. The latch counts down only once, which
                // is why every round makes its own.
                connected.arrive_and_wait();
                auto response =
                    client->Post(std::string(server::kUseGiftCodePath), body, kFormType);
                int status = response ? response->status : -1;
                // Any other status, or no response, raises neither counter, so the loser count
                // then falls short of 31 and the round fails.
                if (status == 200) ++winners;
                if (status == 409) ++losers;
            });
        }
        clients.clear(); // joins
        ASSERT_EQ(winners, 1) << "round " << round;
        ASSERT_EQ(losers, kClients - 1) << "round " << round;
    }
}

} // namespace
