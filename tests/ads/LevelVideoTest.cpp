// The level's videos: the continue video after every loss by time, the level waiting behind
// the full-screen advert (clock, car, slow motion and keys as they were until it is closed), the
// double-coin video that pays a finish again once per level ever (the win text counting up from
// the first step), and a video that fails or is closed early paying nothing and saying why.
#include "AdTestSupport.h"
#include "levelrun/LevelRunFixture.h"

#include "flow/TapselVideo_LevelMode.h"
#include "flow/TouchControls.h"
#include "foundation/RewardedVideoFlow.h"
#include "platform/ads/RewardedAdPlayer.h"
#include "platform/vehicle/VehicleCamera.h"

#include <gtest/gtest.h>

using namespace kestrion;
using Kind = ads::AdOutcome::Kind;
using levelrun_test::LevelRun;

namespace {

constexpr int kLevel = 4;
const char* kContinue = "/MapCanvas/LoseScreen/Panel/ContinueButton";
const char* kDoubleCoins = "/MapCanvas/WinScreen/DoubleCoinButton";

// A level worth 200 coins whose limits are 60, 80 and 100 s, its clock running.
struct VideoRun : LevelRun {
    VideoRun() : LevelRun(kLevel) {
        prefs::PrefStore& p = (*this)->prefs();
        p.SetInt(keys::Time_1nd(kLevel), 60);
        p.SetInt(keys::Time_2nd(kLevel), 80);
        p.SetInt(keys::Time_3nd(kLevel), 100);
        p.SetInt(keys::LevelRiward(kLevel), 200);
        RunUntilClock();
        video = &Get<TapselVideo_LevelMode>();
    }
    void LoseByTime() {
        level->time = 99.95f;
        for (int i = 0; i < 30 && level->StatedTimer; ++i)
            Frames(1);
    }
    // Pressed with the network's answers queued; the answers come over the next frames.
    void PressWith(const char* button, std::initializer_list<Kind> answers) {
        for (Kind k : answers)
            ads_test::Next(**this, k, k == Kind::Error ? "no network" : "");
        ASSERT_TRUE(Press(button));
        Frames(3);
    }
    TapselVideo_LevelMode* video = nullptr;
};

TEST(LevelVideos, TheContinueVideoGivesFifteenSecondsBackAfterEveryLoss) {
    VideoRun run;
    for (int loss = 0; loss < 3; ++loss) {
        SCOPED_TRACE(loss);
        run.LoseByTime();
        ASSERT_FALSE(run.level->StatedTimer);
        const float lostAt = run.level->time;
        run.PressWith(kContinue, {Kind::Fill, Kind::Reward});
        EXPECT_EQ(run.video->Mode_ID, TapselVideo_LevelMode::kContinue);
        run.RunGameSeconds(1.05);
        EXPECT_TRUE(run.level->StatedTimer);
        EXPECT_FALSE(run.level->Lose_Screen->activeSelf());
        EXPECT_NEAR(run.level->time, lostAt - 15, 0.1f);
    }
    EXPECT_TRUE(ads_test::Logged(*run, "onReward " + run.video->LevelFailed_ZONE_ID));
}

TEST(LevelVideos, TheLevelWaitsBehindTheAdvertUntilItIsClosed) {
    VideoRun run;
    run.LoseByTime();
    const float lostAt = run.level->time;
    run.Get<TouchControls>().SlowMotionMode();
    const float slow = (*run).time().timeScale;
    ASSERT_LT(slow, 1.f);
    run.PressWith(kContinue, {Kind::Fill, Kind::Play});
    engine::GameObject* advert = (*run).Find("/RewardedAdvert");
    ASSERT_NE(advert, nullptr);
    auto& player = *advert->GetComponent<ads::RewardedAdPlayer>();

    // Watched to its end: the continue is paid behind the advert. The car is set rolling, as
    // it is once the level goes on...
    const double gameTime = (*run).time().time;
    while (!player.rewarded())
        run.Frames(1);
    run.Frames(2); // the network's answer comes a frame later
    ASSERT_TRUE(ads_test::Logged(*run, "onReward " + run.video->LevelFailed_ZONE_ID));
    EXPECT_EQ(player.secondsLeft(), 0);
    run.CarBody().SetKinematic(false);
    const engine::Vector3 push = run.level->CurrentCar->transform().forward() * 8.f;
    run.CarBody().SetVelocity(push);
    const engine::Vector3 carAt = run.level->CurrentCar->transform().position();
    // ...but while the advert stays up, nothing of the level moves.
    run.Frames(180);
    EXPECT_EQ((*run).time().time, gameTime);
    EXPECT_EQ(run.level->time, lostAt);
    EXPECT_FALSE(run.level->StatedTimer);
    EXPECT_EQ(run.level->CurrentCar->transform().position(), carAt);
    EXPECT_EQ((*run).time().timeScale, slow);
    EXPECT_EQ(run.video->state->text, kRewardReceived);
    // The game's keys do not reach it either: the camera key changes no view.
    const int view = run.Get<vehicle::VehicleCamera>().view();
    (*run).input().keysDown.insert(engine::Key::C);
    run.Frames(1);
    (*run).input().keysDown.clear();
    EXPECT_EQ(run.Get<vehicle::VehicleCamera>().view(), view);

    // Closed: everything goes on where it was, slow motion included.
    ASSERT_TRUE(run.Press("/RewardedAdvert/CloseButton"));
    run.Frames(2);
    EXPECT_EQ((*run).Find("/RewardedAdvert"), nullptr);
    EXPECT_EQ(run.video->state->text, kRewardReceived); // not a plea to watch it all
    EXPECT_EQ((*run).time().timeScale, slow);
    EXPECT_GT(engine::Vector3::Dot(run.CarBody().velocity(), push),
              0.8f * engine::Vector3::Dot(push, push));
    run.RunGameSeconds(1.05);
    EXPECT_TRUE(run.level->StatedTimer);
    EXPECT_NEAR(run.level->time, lostAt - 15, 0.1f);
    EXPECT_GT(engine::Vector3::Distance(run.level->CurrentCar->transform().position(), carAt), 2.f);
}

TEST(LevelVideos, AVideoThatFailsOrClosesEarlyPaysNothingAndSaysWhy) {
    struct Case {
        const char* what;
        std::vector<Kind> answers;
        std::string notice;
    };
    const Case cases[] = {
        {"no advert to give", {Kind::Error}, "no network"},
        {"closed early", {Kind::Fill, Kind::CloseEarly}, kWatchTheWholeVideo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VideoRun run;
        run.LoseByTime();
        for (Kind k : c.answers)
            ads_test::Next(*run, k, "no network");
        ASSERT_TRUE(run.Press(kContinue));
        EXPECT_TRUE(run.video->loading2->activeSelf()); // waiting for the network
        run.Frames(3);
        EXPECT_FALSE(run.video->loading->activeSelf());
        EXPECT_FALSE(run.video->loading2->activeSelf());
        for (engine::Text* notice : {run.video->state.get(), run.video->state2.get()}) {
            EXPECT_TRUE(notice->gameObject().activeSelf());
            EXPECT_EQ(notice->text, c.notice);
        }
        run.RunGameSeconds(2);
        EXPECT_FALSE(run.level->StatedTimer); // no continue
        EXPECT_FALSE(run.video->state->gameObject().activeSelf());
    }
}

TEST(LevelVideos, TheDoubleCoinVideoPaysTheFinishAgainOncePerLevelEver) {
    VideoRun run;
    run.PassAllCheckpoints();
    run.FinishAt(70); // a first two-star finish: 140 coins
    ASSERT_EQ(run.level->LevelRiwardTemp, 140);
    ASSERT_TRUE((*run).Find(kDoubleCoins)->activeSelf());
    const int before = run.Pref(keys::Coin);
    run.PressWith(kDoubleCoins, {Kind::Fill, Kind::Reward});
    EXPECT_EQ(run.Pref(keys::Coin), before + 140); // stored at once
    EXPECT_EQ(run.level->WinCoinValue->text, std::to_string(before + 140));
    EXPECT_EQ(run.level->Win_Riwarded_Txt->text, "+147"); // the count-up's first step
    std::vector<std::string> shown{run.level->Win_Riwarded_Txt->text};
    for (int i = 0; i < 60; ++i) {
        run.Frames(1);
        if (shown.back() != run.level->Win_Riwarded_Txt->text)
            shown.push_back(run.level->Win_Riwarded_Txt->text);
    }
    EXPECT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.back(), "+280");
    EXPECT_EQ(run.Pref(keys::LevelVideoRiwarded(kLevel)), 2);
    EXPECT_FALSE((*run).Find(kDoubleCoins)->activeSelf());
    EXPECT_EQ(run.video->state->text, kRewardReceived); // the close after the reward keeps it

    // A second reward for the same level (a video asked for twice) pays nothing more.
    run.video->RiwardWithID(TapselVideo_LevelMode::kDoubleCoins);
    EXPECT_EQ(run.Pref(keys::Coin), before + 140);

    // Every later finish of that level: no button.
    run.Press("/MapCanvas/WinScreen/Panel/RetryButton");
    run.Frames(2);
    run.level = &run.Get<GamePlayMAnager>();
    run.RunUntilClock();
    run.PassAllCheckpoints();
    run.FinishAt(70);
    EXPECT_TRUE(run.level->Win_Screen->activeSelf());
    EXPECT_FALSE((*run).Find(kDoubleCoins)->activeSelf());
}

} // namespace
