// A video's notice over the lose panel, as a player meets it after closing the continue video
// early: it shows on a plate of its own over the dimmed top bar, and both go together.
#include "ads/AdTestSupport.h"
#include "levelrun/LevelRunFixture.h"

#include "flow/TapselVideo_LevelMode.h"

#include <gtest/gtest.h>

namespace {

using Kind = ads::AdOutcome::Kind;

engine::Rect RectOf(engine::GameObject& go) {
    return go.GetComponent<engine::RectTransform>()->WorldRect();
}

TEST(ResultNotice, TheNoticeComesAndGoesOnItsOwnPlate) {
    levelrun_test::LevelRun run(0);
    run.RunUntilClock();
    run.level->time = static_cast<float>(run.level->LimitSeconds(3)) - 0.05f;
    run.Frames(10);
    ASSERT_TRUE(run.level->Lose_Screen->activeSelf());
    ads_test::Next(*run, Kind::Fill);
    ads_test::Next(*run, Kind::CloseEarly);
    ASSERT_TRUE(run.Press("/MapCanvas/LoseScreen/Panel/ContinueButton"));
    run.Frames(3);

    engine::GameObject& notice = run.Get<kestrion::TapselVideo_LevelMode>().state2->gameObject();
    engine::GameObject& plate = run.Object("/MapCanvas/LoseScreen/VideoStatePlate");
    ASSERT_TRUE(notice.activeInHierarchy());
    EXPECT_TRUE(plate.activeInHierarchy());
    const engine::Rect n = RectOf(notice), p = RectOf(plate);
    EXPECT_TRUE(n.x >= p.x && n.y >= p.y && n.x + n.width <= p.x + p.width &&
                n.y + n.height <= p.y + p.height)
        << "the notice runs off its plate";
    const engine::Rect t = RectOf(run.Object("/MapCanvas/Hud/TopBar"));
    EXPECT_TRUE(p.x <= t.x && p.y <= t.y && p.x + p.width >= t.x + t.width &&
                p.y + p.height >= t.y + t.height)
        << "the dimmed clock shows beside the notice";

    run.RunGameSeconds(3);
    EXPECT_FALSE(notice.activeSelf());
    EXPECT_FALSE(plate.activeSelf());
}

} // namespace
