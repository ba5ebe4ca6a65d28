// The free-coins panel: three one-time rewards paid on the press, links and the share sheet
// opened every time.
#include "rewards/RewardsFixture.h"

#include "foundation/ProfileKeys.h"
#include "platform/android/Intents.h"
#include "platform/android/UrlOpener.h"

namespace rewards_test {

namespace keys = kestrion::keys;
using kestrion::FreeCoinManager;

// Presses the panel's buttons by number and compares the saved coins, the coin label, the marks,
// and the lists of opened addresses and shared intents. Buttons 2 and 4 open a link and button 5
// opens the share sheet, and each pays 150 coins the first time. Payment comes some frames after
// the press, so the tests press, run frames and only then look at the coins.
class FreeCoinTest : public RewardsFixture {
protected:
    FreeCoinManager& MakePanel() {
        auto& free = engine.scene().CreateObject("FreeCoin").AddComponent<FreeCoinManager>();
        free.TelegramChannelUrl = "https://t.me/kestrion";
        free.InstagramPageUrl = "https://www.instagram.com/kestrion";
        free.GameTitle = "کسترین";
        free.StorePageUrl = "https://kestrion.example/store";
        free.wallet.coinText = MakeText("CoinTxt");
        free.ShareTelegramRiwardIcon = engine.scene().CreateObject("TelegramMark");
        free.ShareInstagramRiwardIcon = engine.scene().CreateObject("InstagramMark");
        free.ShareGameRiwardIcon = engine.scene().CreateObject("ShareMark");
        // Nothing above hides the three marks, yet a test expects them hidden as soon as this
        // returns, so the panel has to do it within this frame.
        engine.Frames(1);
        return free;
    }
    const std::vector<std::string>& Opened() {
        return engine->Service<android::UrlOpener>().opened();
    }
    const std::vector<android::ShareIntent>& Shared() {
        return engine->Service<android::Intents>().shared();
    }
};

TEST_F(FreeCoinTest, EachRewardPaysOnceAndShowsItsMark) {
    FreeCoinManager& free = MakePanel();
    EXPECT_FALSE(free.ShareTelegramRiwardIcon->activeSelf());
    EXPECT_FALSE(free.ShareInstagramRiwardIcon->activeSelf());
    EXPECT_FALSE(free.ShareGameRiwardIcon->activeSelf());

    struct Press {
        int button;
        const char* key;
        // A pointer to member lets one loop look at the mark that belongs to the pressed button.
        engine::Ref<engine::GameObject> FreeCoinManager::*mark;
    } presses[] = {{2, keys::telegramShare, &FreeCoinManager::ShareTelegramRiwardIcon},
                   {4, keys::instagramShare, &FreeCoinManager::ShareInstagramRiwardIcon},
                   {5, keys::ShareGame, &FreeCoinManager::ShareGameRiwardIcon}};
    // The expected total after each press is 150, then 300, then 450.
    int coins = 0;
    for (const Press& p : presses) {
        free.FreeCoinButtons(p.button);
        // The reward's key reads 0 right after the press and 2 once it has paid. The ten frames
        // that follow have to cover the delay.
        EXPECT_EQ(prefs().GetInt(p.key), 0) << "paid 0.1 s after the press";
        engine.Frames(10);
        coins += 150;
        EXPECT_EQ(prefs().GetInt(keys::Coin), coins);
        EXPECT_EQ(free.wallet.coinText->text, std::to_string(coins)) << "no count-up";
        EXPECT_EQ(prefs().GetInt(p.key), 2);
        EXPECT_TRUE((free.*p.mark)->activeSelf());
    }
    EXPECT_EQ(coins, 450);

    // Paid rewards still open their link or the share sheet, and pay nothing.
    for (const Press& p : presses)
        free.FreeCoinButtons(p.button);
    // Without these frames a second payment still waiting on its delay would go unnoticed.
    engine.Frames(10);
    EXPECT_EQ(prefs().GetInt(keys::Coin), 450);
    EXPECT_EQ(Opened(), (std::vector<std::string>{
                            "https://t.me/kestrion", "https://www.instagram.com/kestrion",
                            "https://t.me/kestrion", "https://www.instagram.com/kestrion"}));
    // Button 5 was pressed once in each of the two rounds.
    EXPECT_EQ(Shared().size(), 2u);
}

TEST_F(FreeCoinTest, PressesWhileThePaymentWaitsPayOnce) {
    FreeCoinManager& free = MakePanel();
    // No frame runs between the three presses, so the first payment is still pending at the second
    // and third. If each press started its own, the total would be 450 rather than 150.
    free.FreeCoinButtons(5);
    free.FreeCoinButtons(5);
    free.FreeCoinButtons(5);
    engine.Frames(10);
    EXPECT_EQ(prefs().GetInt(keys::Coin), 150);
    EXPECT_EQ(Shared().size(), 3u) << "the share sheet opens on every press";
}

TEST_F(FreeCoinTest, TheShareTextIsThreeLinesInLogicalOrder) {
    FreeCoinManager& free = MakePanel();
    free.FreeCoinButtons(5);
    ASSERT_EQ(Shared().size(), 1u);
    // The title set in MakePanel ends the first line and the store address is the whole third
    // line. Logical order means the letters are stored as they are read, unlike the notices on the
    // game's own labels.
    EXPECT_EQ(Shared()[0].text, "بازی زیبا و جذاب کسترین\nلینک دانلود بازی:\n"
                                "https://kestrion.example/store");
    EXPECT_EQ(Shared()[0].mimeType, "image/png");
    EXPECT_TRUE(Shared()[0].attachment.empty());
}

TEST_F(FreeCoinTest, OtherButtonsDoNothing) {
    FreeCoinManager& free = MakePanel();
    // The values lie below, between and above the working buttons; 3 sits between 2 and 4.
    for (int button : {-1, 3, 6, 99})
        free.FreeCoinButtons(button);
    engine.Frames(10);
    EXPECT_EQ(prefs().GetInt(keys::Coin), 0);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(Shared().empty());
}

} // namespace rewards_test
