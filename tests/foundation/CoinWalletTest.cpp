// The coin wallet as a carrier owns it: count-ups on real time, the direct form, spending and
// notices that an earlier notice may cut short.
#include "foundation/CoinWallet.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::TestEngine;

namespace {

// Hosts a CoinWallet inside a plain component, as a game screen would, and follows its balance,
// texts and notices frame by frame. The wallet stores the balance under keys::Coin at once, while
// the shown text may catch up later, so stored and shown values are checked separately. Count-ups
// advance on real time and notices expire on game time, which is why some cases set the time scale
// to zero. The fixture connects both texts before a test calls the wallet.
struct Carrier : engine::Component {
    KES_COMPONENT(Carrier, engine::Component)

public:
    CoinWallet wallet{*this};
};
// These bindings expose fields of the nested wallet as properties of the carrier itself, so they
// are found under the carrier's names.
KES_REFLECT(Carrier) {
    BindWalletField(t, "CoinTxt", &Carrier::wallet, &CoinWallet::coinText);
    BindWalletField(t, "state", &Carrier::wallet, &CoinWallet::noticeText);
}

struct Fixture {
    TestEngine e;
    Carrier* carrier;
    engine::Text* coins;
    engine::Text* notice;

    Fixture() {
        auto& root = e.scene().CreateObject("Carrier");
        carrier = &root.AddComponent<Carrier>();
        coins = &root.CreateChild("CoinTxt").AddComponent<engine::Text>();
        auto& noticeObject = root.CreateChild("State");
        notice = &noticeObject.AddComponent<engine::Text>();
        // The notice starts hidden, so finding it active later proves that the wallet showed it.
        noticeObject.SetActive(false);
        carrier->wallet.coinText = coins;
        carrier->wallet.noticeText = notice;
    }
    // The texts shown frame by frame until `seconds` of real time have passed, repeats dropped.
    std::vector<std::string> Watch(double seconds, double frame = 1.0 / 60) {
        // The list begins with the text already on screen, so a step shown inside AddCoin is
        // counted too. A frame must be shorter than a step, or a value replaced within one frame
        // would be missed.
        std::vector<std::string> shown{coins->text};
        // The deadline uses real time, so the loop also ends when the time scale is zero.
        double until = e->time().realtimeSinceStartup + seconds;
        while (e->time().realtimeSinceStartup < until) {
            e.Frames(1, frame);
            if (coins->text != shown.back()) shown.push_back(coins->text);
        }
        return shown;
    }
    int Stored() { return e->prefs().GetInt(keys::Coin); }
};

// Each gain is a running total added to the starting balance, not to the previous entry.
std::vector<std::string> Steps(int coin, std::initializer_list<int> gains) {
    std::vector<std::string> out;
    for (int g : gains)
        out.push_back(std::to_string(coin + g));
    return out;
}

TEST(CoinWallet, CountUpStoresAtOnceAndShowsTwentyStepsOverRealTime) {
    Fixture f;
    f.e->prefs().SetInt(keys::Coin, 1000);
    f.carrier->wallet.AddCoin(400);
    EXPECT_EQ(f.Stored(), 1400); // stored before a single step was shown
    // A gain of 400 in twenty steps is 20 a step. The first is shown by AddCoin itself, before a
    // frame has run, and the next is still not due after 0.039 seconds.
    EXPECT_EQ(f.coins->text, "1020");
    f.e.Frames(1, 0.039);
    EXPECT_EQ(f.coins->text, "1020");
    std::vector<std::string> shown = f.Watch(1.0, 0.01);
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown[1], "1040");
    EXPECT_EQ(shown.back(), "1400");
}

TEST(CoinWallet, CountUpTruncatesSinglePrecisionParts) {
    Fixture f;
    f.carrier->wallet.AddCoin(150); // no "Coin" key: counts from 0
    EXPECT_EQ(f.Stored(), 150);
    std::vector<std::string> shown = f.Watch(1.0);
    ASSERT_EQ(shown.size(), 20u);
    std::vector<std::string> first(shown.begin(), shown.begin() + 4);
    // A step is 150 / 20 = 7.5, so the exact totals 7.5, 15, 22.5 and 30 show as 7, 15, 22 and 30.
    // Only the shown number is cut: adding up truncated sevens would end at 140 instead of 150.
    EXPECT_EQ(first, Steps(0, {7, 15, 22, 30}));
    EXPECT_EQ(shown.back(), "150");
}

TEST(CoinWallet, CountUpRunsOnRealTimeWhenTheGameIsPaused) {
    Fixture f;
    f.e->prefs().SetInt(keys::Coin, 10);
    f.e->time().timeScale = 0;
    f.carrier->wallet.countUpPrefix = "+";
    f.carrier->wallet.AddCoin(20);
    f.Watch(1.0);
    EXPECT_EQ(f.coins->text, "+30");
}

TEST(CoinWallet, DirectFormAndSpendingRefreshOrRefuse) {
    Fixture f;
    // With counting off, the full balance appears during the call, so no frames are needed before
    // the check.
    f.carrier->wallet.countsUp = false;
    f.carrier->wallet.AddCoin(250);
    EXPECT_EQ(f.coins->text, "250");

    // One coin too many: the refusal leaves the balance untouched and shows the given message.
    EXPECT_FALSE(f.carrier->wallet.Spend(251, kNotEnoughCoinsFreeRoam));
    EXPECT_EQ(f.Stored(), 250);
    EXPECT_TRUE(f.notice->gameObject().activeSelf());
    EXPECT_EQ(f.notice->text, kNotEnoughCoinsFreeRoam);

    EXPECT_TRUE(f.carrier->wallet.Spend(250, kNotEnoughCoinsFreeRoam)); // exactly enough
    EXPECT_EQ(f.Stored(), 0);

    f.carrier->wallet.BuyCoin(40); // the caller checked, or did not: no floor
    EXPECT_EQ(f.Stored(), -40);
    EXPECT_EQ(f.coins->text, "-40");
}

TEST(CoinWallet, EarlierNoticeHidesALaterOneWhenItsOwnTimeIsUp) {
    Fixture f;
    f.carrier->wallet.noticeSeconds = 2.5;
    f.carrier->wallet.ErrorBox("first");
    f.e.Frames(60); // one second
    // On its own this notice would last until 3.5 seconds, but the first one's timer still runs
    // and hides the shared element at 2.5.
    f.carrier->wallet.ErrorBox("second");
    EXPECT_EQ(f.notice->text, "second");
    f.e.Frames(80); // 2.33 s after the first
    EXPECT_TRUE(f.notice->gameObject().activeSelf());
    f.e.Frames(15); // past 2.5 s after the first: the first routine hides the element
    EXPECT_FALSE(f.notice->gameObject().activeSelf());
    EXPECT_EQ(f.notice->text, "second");
}

TEST(CoinWallet, NoticeWaitsForGameTimeToRunAgain) {
    Fixture f;
    f.e->time().timeScale = 0;
    f.carrier->wallet.ErrorBox("paused");
    // Six hundred frames are ten seconds of real time, yet no game time passes, so the notice
    // stays. The 130 frames after the scale returns, about 2.17 seconds, are enough to end it.
    f.e.Frames(600);
    EXPECT_TRUE(f.notice->gameObject().activeSelf());
    f.e->time().timeScale = 1;
    f.e.Frames(130);
    EXPECT_FALSE(f.notice->gameObject().activeSelf());
}

TEST(CoinWallet, CarrierRegistersWalletSettingsUnderItsOwnNames) {
    Fixture f;
    const engine::PropertyInfo* p = f.carrier->Type().FindProperty("CoinTxt");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::get<engine::Object*>(p->get(*f.carrier)), f.coins);
    // Setting the property must reach the wallet's own field. The cast is needed because the
    // property value holds a base Object pointer.
    EXPECT_TRUE(p->set(*f.carrier, static_cast<engine::Object*>(f.notice)));
    EXPECT_EQ(f.carrier->wallet.coinText.get(), f.notice);
}

TEST(CoinWallet, GarageRefusalGoesThroughTheDialogForOneAndAHalfSeconds) {
    Fixture f;
    auto& animator = f.carrier->gameObject().AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInt("ErrorBoxDialog");
    animator.SetController(controller);
    auto& dialog = f.carrier->gameObject().CreateChild("ErrorBoxtext").AddComponent<engine::Text>();
    f.carrier->wallet.dialogAnimator = animator;
    f.carrier->wallet.dialogText = dialog;
    f.e->prefs().SetInt(keys::Coin, 99);

    EXPECT_FALSE(f.carrier->wallet.Spend(100, kNotEnoughCoinsGarage));
    EXPECT_EQ(dialog.text, kNotEnoughCoinsGarage);
    EXPECT_EQ(animator.GetInteger("ErrorBoxDialog"), 2);
    EXPECT_FALSE(f.notice->gameObject().activeSelf()); // the dialog replaces the notice
    // At 60 frames a second, 85 frames are 1.42 seconds, just short of the dialog's time, and ten
    // more reach 1.58, just past it. The parameter goes from 2 while shown to 3 once the time is
    // up.
    f.e.Frames(85);
    EXPECT_EQ(animator.GetInteger("ErrorBoxDialog"), 2);
    f.e.Frames(10);
    EXPECT_EQ(animator.GetInteger("ErrorBoxDialog"), 3);
    EXPECT_EQ(f.Stored(), 99);
}

} // namespace
