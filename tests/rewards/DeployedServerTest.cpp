// The rewards against a kestrion-server process of their own, as a deployed game reaches its
// server: a daily reward check and a gift-code redemption over real HTTP, then a server that
// stops answering in the middle of a request, which the client's timeouts end.
#include "rewards/RewardsFixture.h"

#include "foundation/ProfileKeys.h"
#include "server/ServerProcess.h"

#include <csignal>

namespace rewards_test {

namespace keys = kestrion::keys;

class DeployedServerTest : public RewardsFixture {
protected:
    DeployedServerTest() {
        std::string db = (serverDir.path() / "deployed.db").string();
        for (auto [name, value] : {std::pair{"winter", "60"}}) {
            auto outcome = server::AddGiftCode(db, name, value);
            EXPECT_TRUE(outcome.ok) << outcome.message;
        }
        deployed = std::make_unique<server_test::ServerProcess>(std::vector<std::string>{
            "serve", "--port", "0", "--db", db, "--rate-limit", "0", "--quiet"});
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(deployed->port()); }

    std::unique_ptr<server_test::ServerProcess> deployed;
};

TEST_F(DeployedServerTest, DailyRewardAndGiftCodeOverRealHttp) {
    ASSERT_GT(deployed->port(), 0) << deployed->output();
    kestrion::TimeManager& manager = MakeTimeManager(url());
    kestrion::DailyReward& reward = MakeDailyReward(24, 100);
    kestrion::GiftCodeManager& gifts = MakeGiftCodes(url());
    engine.Frames(1);
    ASSERT_TRUE(reward.timerButton->Press());
    ASSERT_TRUE(RunUntilLogged("==> Time check complete!"));
    EXPECT_TRUE(manager.hasServerTime());
    EXPECT_EQ(prefs().GetString(keys::_timer), manager._currentTime);
    EXPECT_TRUE(reward._timerIsReady);

    gifts.Input->Type("WINTER");
    gifts.CheckBtn();
    ASSERT_TRUE(RunUntil([&] { return gifts.RiwardPopUpPanel->activeSelf(); }));
    gifts.RiwardBtn(1);
    ASSERT_TRUE(RunUntilLogged("Sended!"));
    EXPECT_EQ(prefs().GetInt(keys::Coin), 160);
}

// A server that has taken the connection and then says nothing: the request ends at the
// client's 10 s total timeout, the player is told to check the connection, nothing changes.
TEST_F(DeployedServerTest, AServerThatStopsAnsweringEndsAsNoConnection) {
    ASSERT_GT(deployed->port(), 0) << deployed->output();
    kestrion::TimeManager& manager = MakeTimeManager(url());
    kestrion::GiftCodeManager& gifts = MakeGiftCodes(url());
    engine.Frames(1);
    ASSERT_TRUE(RunUntil([&] { return manager.hasServerTime(); }));
    gifts.Input->Type("winter");
    gifts.CheckBtn();
    ASSERT_TRUE(RunUntil([&] { return gifts.RiwardPopUpPanel->activeSelf(); }));

    ASSERT_TRUE(deployed->Pause());
    // Whatever happens below, the server must run again to be stopped at the end.
    std::shared_ptr<void> resume(nullptr, [this](void*) { deployed->Resume(); });
    gifts.RiwardBtn(1);
    // The form ends at the client's timeout; a notice hides again after its time, so the log
    // is what is waited for.
    ASSERT_TRUE(RunUntil(
        [&] { return LoggedStartingWith("Not Send!") || LoggedStartingWith("Sended!"); }, 60));
    EXPECT_TRUE(LoggedStartingWith("Not Send!"));
    EXPECT_EQ(gifts.wallet.noticeText->text, "!ﺪﯿﻨﮐ ﮏﭼ ﺍﺭ ﺖﻧﺮﺘﻨﯾﺍ ﻝﺎﺼﺗﺍ");
    EXPECT_EQ(prefs().GetInt(keys::Coin), 0);
}

} // namespace rewards_test
