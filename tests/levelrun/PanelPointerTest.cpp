// An open panel takes the pointer: over the win and lose panels and the pause menu nothing of
// the driving interface under them answers a click or a finger, neither the buttons of the top
// bar nor the pedals the driving controls read touches from.
#include "LevelRunFixture.h"

#include "flow/PauseManu.h"
#include "flow/TouchControls.h"
#include "platform/ui/UiRaycast.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using levelrun_test::LevelRun;

struct OpenPanel {
    const char* name;
    std::function<engine::GameObject&(LevelRun&)> open; // shows it, returns its root
};

const OpenPanel kPanels[] = {
    {"lose panel",
     [](LevelRun& run) -> engine::GameObject& {
         run.level->LosToContnue_Level(0);
         return *run.level->Lose_Screen;
     }},
    {"win panel",
     [](LevelRun& run) -> engine::GameObject& {
         run.PassAllCheckpoints();
         run.FinishAt(1);
         return *run.level->Win_Screen;
     }},
    {"pause menu",
     [](LevelRun& run) -> engine::GameObject& {
         auto& pause = run.Get<kestrion::PauseManu>();
         pause.TogglePauseMenu();
         return *pause.PauseMenu;
     }},
};

engine::Vector2 Centre(engine::GameObject& go) {
    engine::Rect r = go.GetComponent<engine::RectTransform>()->WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(PanelPointer, AnOpenPanelIsTheTopMostTargetAllOverTheScreen) {
    for (const OpenPanel& p : kPanels) {
        SCOPED_TRACE(p.name);
        LevelRun run(0);
        run.RunUntilClock();
        engine::GameObject& panel = p.open(run);
        run.Frames(30); // the panel has popped in
        ASSERT_TRUE(panel.activeInHierarchy());
        std::vector<engine::UiNode> nodes = engine::CollectUi(run->world());
        for (float y = 4; y < 720; y += 24)
            for (float x = 4; x < 1280; x += 24) {
                const engine::UiNode* hit = engine::HitTest(nodes, {x, y});
                ASSERT_TRUE(hit && engine::IsWithin(*hit->object, panel))
                    << "at " << x << "," << y << " the pointer reaches "
                    << (hit ? hit->object->Path() : std::string("nothing"));
            }
    }
}

TEST(PanelPointer, AFingerOnAPedalUnderAnOpenPanelDoesNotDrive) {
    for (const OpenPanel& p : kPanels) {
        SCOPED_TRACE(p.name);
        LevelRun run(0);
        run.RunUntilClock();
        auto& controls = run.Get<kestrion::TouchControls>();
        const engine::Vector2 gas = Centre(run.Object("/MapCanvas/Hud/Controls/Pedals/Gas"));
        using Phase = engine::Touch::Phase;
        run->input().touches = {{0, gas, {}, Phase::Began}};
        run.Frames(1);
        run->input().touches[0].phase = Phase::Stationary;
        run.Frames(1);
        ASSERT_EQ(controls.current().throttle, 1.f) << "the pedal does not take a finger";

        p.open(run);
        run.Frames(1);
        EXPECT_EQ(controls.current().throttle, 0.f);
        run->input().touches = {{1, gas, {}, Phase::Began}}; // a new press there
        run.Frames(1);
        EXPECT_EQ(controls.current().throttle, 0.f);
        run->input().touches.clear();
    }
}

} // namespace
