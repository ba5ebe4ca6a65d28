// The menu's adverts: the coin video pays exactly 400 coins per watched video (stored before
// the count-up ends), an early close pays nothing, and the close that follows a reward
// leaves its notice; the native banner stays hidden with no advert, shows a shaped title in
// both copies, renews 20 s after it is shown, and a failed renewal leaves the old advert up
// but no longer clickable.
#include "AdTestSupport.h"

#include "flow/GameSceneFixture.h"
#include "foundation/ProfileKeys.h"
#include "foundation/RewardedVideoFlow.h"
#include "platform/android/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/text/RtlShaper.h"
#include "platform/ui/Button.h"
#include "rewards/TapsellNative.h"
#include "rewards/TapsellVideo.h"

#include <gtest/gtest.h>

using namespace kestrion;
using Kind = ads::AdOutcome::Kind;

namespace {

const char* kVideoButton = "/MenuCanvas/Pages/ShopPage/Offers/CoinVideoButton";

struct Menu : testing_support::GameSceneEngine {
    // `first`: what the network answers the banner's first request.
    explicit Menu(std::initializer_list<Kind> first = {}, int coins = 1000) {
        TapsellNative::nativeAd.reset();
        (*this)->prefs().SetInt(keys::Coin, coins);
        for (Kind k : first)
            ads_test::Next(**this, k, "no fill");
        Open(1);
        Frames(1);
        video = &Get<TapsellVideo>();
        native = &Get<TapsellNative>();
    }
    bool Press(const std::string& path) {
        auto* b = (*this)->Find(path)->GetComponent<engine::Button>();
        return b && b->Press();
    }
    int Coins() { return (*this)->prefs().GetInt(keys::Coin); }
    void RunGameSeconds(double s) {
        double until = (*this)->time().time + s;
        while ((*this)->time().time < until - 1e-9)
            Frames(1);
    }
    TapsellVideo* video = nullptr;
    TapsellNative* native = nullptr;
};

TEST(CoinVideo, AWatchedVideoPaysFourHundredOnceAndStoresItAtOnce) {
    Menu menu;
    ads_test::Next(*menu, Kind::Fill);
    ads_test::Next(*menu, Kind::Reward);
    ASSERT_TRUE(menu.Press(kVideoButton));
    EXPECT_TRUE(menu.video->loading->activeSelf());
    menu.Frames(2);
    EXPECT_EQ(menu.Coins(), 1400); // before the count-up has got far
    EXPECT_EQ(menu.video->CoinTxt->text, "1020");
    EXPECT_FALSE(menu.video->loading->activeSelf());
    menu.RunGameSeconds(1);
    EXPECT_EQ(menu.video->CoinTxt->text, "1400");
    EXPECT_EQ(menu.Coins(), 1400); // once, though opened, rewarded and closed all came
    // The close came after the reward: the reward notice stands, not a plea to watch it all...
    EXPECT_EQ(menu.video->state->text, kRewardReceived);
    // ...and its timer hides it 2 s after the reward.
    menu.RunGameSeconds(1.05);
    EXPECT_FALSE(menu.video->state->gameObject().activeSelf());
}

TEST(CoinVideo, AnEarlyCloseOrAFailurePaysNothing) {
    struct Case {
        const char* what;
        std::vector<Kind> answers;
        std::string notice;
    };
    const Case cases[] = {
        {"closed early", {Kind::Fill, Kind::CloseEarly}, kWatchTheWholeVideo},
        {"no advert", {Kind::Error}, "no fill"},
        {"failed while showing", {Kind::Fill, Kind::Error}, "no fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu;
        for (Kind k : c.answers)
            ads_test::Next(*menu, k, "no fill");
        ASSERT_TRUE(menu.Press(kVideoButton));
        menu.Frames(2);
        EXPECT_EQ(menu.Coins(), 1000);
        EXPECT_FALSE(menu.video->loading->activeSelf());
        EXPECT_TRUE(menu.video->state->gameObject().activeSelf());
        EXPECT_EQ(menu.video->state->text, c.notice);
    }
}

TEST(NativeBanner, NothingShowsWhenNoAdvertIsAvailable) {
    Menu menu({Kind::Error});
    menu.Frames(3);
    EXPECT_FALSE(menu.native->NativeAdObject->activeSelf());
    EXPECT_FALSE(menu.native->NativeAdObject2->activeSelf());
    EXPECT_TRUE(ads_test::Logged(*menu, "Error no fill"));
}

TEST(NativeBanner, BothCopiesShowTheShapedAdvertAndRenewEveryTwentySeconds) {
    Menu menu;
    menu.Frames(2);
    ASSERT_TRUE(menu.native->NativeAdObject->activeSelf());
    ASSERT_TRUE(menu.native->NativeAdObject2->activeSelf());
    ASSERT_NE(TapsellNative::nativeAd, nullptr);
    const std::string shaped = text::ShapeForDisplay(TapsellNative::nativeAd->title);
    EXPECT_NE(shaped, TapsellNative::nativeAd->title); // Persian: shaped, not as it came
    EXPECT_EQ(menu.native->Title->text, shaped);
    EXPECT_EQ(menu.native->Title2->text, shaped);
    EXPECT_EQ(menu.native->Icon->texture, TapsellNative::nativeAd->iconImage);
    const std::string first = menu.native->Title->text;

    ASSERT_TRUE(menu.Press("/MenuCanvas/Pages/HomePage/NativeAd/ActionButton"));
    EXPECT_EQ((*menu).Service<android::UrlOpener>().opened().size(), 1u);

    // 20 s later a new request; it answers with the next advert.
    menu.RunGameSeconds(19.9);
    EXPECT_EQ(menu.native->Title->text, first);
    menu.RunGameSeconds(0.2);
    EXPECT_NE(menu.native->Title->text, first);
    EXPECT_EQ(menu.native->Title2->text, menu.native->Title->text);

    // A renewal that fails: the advert stays up, but a click goes nowhere.
    ads_test::Next(*menu, Kind::Error, "no fill");
    menu.RunGameSeconds(20.1);
    EXPECT_EQ(TapsellNative::nativeAd, nullptr);
    EXPECT_TRUE(menu.native->NativeAdObject->activeSelf());
    ASSERT_TRUE(menu.Press("/MenuCanvas/Pages/ShopPage/Offers/NativeAd/ActionButton"));
    EXPECT_EQ((*menu).Service<android::UrlOpener>().opened().size(), 1u);
    menu.RunGameSeconds(25); // and no new request is made
    EXPECT_EQ(TapsellNative::nativeAd, nullptr);
}

} // namespace
