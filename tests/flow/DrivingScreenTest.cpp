// The driving screen as a player sees it once the first checkpoint is passed, on both maps, with
// each gearbox and steering control: no two of its buttons and pads lie over each other, the
// reset button among them, and nothing in a button runs into its key hint; the gearbox's mark reads
// once, in the gear readout; and the controls help opens below the top bar, inside the screen.
#include "levelrun/LevelRunFixture.h"

#include "flow/ShownControls.h"
#include "flow/Speedometer.h"
#include "flow/TouchControls.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using levelrun_test::LevelRun;

struct Player {
    int level;
    int gearSet;    // 0 automatic, 1 manual
    int controller; // 0 buttons, 1 tilt, 2 steering wheel
};

const Player kPlayers[] = {{0, 0, 2}, {0, 1, 0}, {18, 0, 0}, {18, 1, 1}, {30, 0, 2}};

using testing_support::Overlap;

TEST(DrivingScreen, AfterTheFirstCheckpointNoTwoControlsOverlap) {
    for (const Player& s : kPlayers) {
        SCOPED_TRACE("level " + std::to_string(s.level) + ", gearbox " + std::to_string(s.gearSet) +
                     ", controller " + std::to_string(s.controller));
        LevelRun run(s.level, [&](prefs::PrefStore& p) {
            p.SetInt(kestrion::keys::GearSet, s.gearSet);
            p.SetInt(kestrion::keys::Controller, s.controller);
            p.SetInt(kestrion::keys::Defer, 2); // the drive button's four-wheel light on
        });
        run.RunUntilClock();
        ASSERT_EQ(run.Enter(run.Checkpoint(0)), "");
        run.Frames(2);
        ASSERT_TRUE(run.level->ResetPoistinBtn->activeInHierarchy());

        std::vector<engine::UiNode> controls = testing_support::ShownControls(
            *run, run.Object("/MapCanvas/Hud"), run.Get<kestrion::TouchControls>());
        bool resetShown = false;
        for (const engine::UiNode& c : controls)
            resetShown |= c.object == run.level->ResetPoistinBtn.get();
        EXPECT_TRUE(resetShown) << "the reset button is not among the shown controls";
        EXPECT_EQ(testing_support::Overlaps(controls), std::vector<std::string>{});

        // Inside a button, its key hint's row along the top is the hint's alone.
        std::vector<engine::UiNode> nodes = engine::CollectUi(run->world());
        for (const engine::UiNode& hint : nodes) {
            if (hint.object->name != "Hint" ||
                !engine::IsWithin(*hint.object, run.Object("/MapCanvas/Hud")))
                continue;
            engine::Transform* button = hint.object->transform().parent();
            for (const engine::UiNode& other : nodes) {
                if (other.object == hint.object || other.object->transform().parent() != button)
                    continue;
                EXPECT_FALSE(Overlap(hint.rect, other.rect))
                    << other.object->Path() << " runs into the key hint";
            }
        }
    }
}

TEST(DrivingScreen, TheGearboxMarkReadsOnceInTheGearReadout) {
    for (int gearSet : {0, 1}) {
        SCOPED_TRACE(gearSet == 0 ? "automatic" : "manual");
        LevelRun run(0, [&](prefs::PrefStore& p) { p.SetInt(kestrion::keys::GearSet, gearSet); });
        run.RunUntilClock();
        auto& gear = *run.Get<kestrion::Speedometer>().GearText;
        EXPECT_EQ(gear.text, gearSet == 0 ? "A1" : "1");
        for (const engine::UiNode& node : engine::CollectUi(run->world())) {
            auto* text = node.object->GetComponent<engine::Text>();
            if (text && text != &gear) {
                EXPECT_NE(text->text, "A") << node.object->Path() << " shows a second mark";
            }
        }
    }
}

TEST(DrivingScreen, TheControlsHelpOpensBelowTheTopBar) {
    LevelRun run(0);
    run.RunUntilClock();
    ASSERT_TRUE(run.Press("/MapCanvas/Hud/HelpButton"));
    engine::GameObject& help = run.Object("/MapCanvas/Hud/ControlsHelp");
    ASSERT_TRUE(help.activeInHierarchy());
    const engine::Rect top =
        run.Object("/MapCanvas/Hud/TopBar").GetComponent<engine::RectTransform>()->WorldRect();
    for (const engine::UiNode& node : engine::CollectUi(run->world()))
        if (engine::IsWithin(*node.object, help)) {
            const engine::Rect& r = node.rect;
            EXPECT_FALSE(Overlap(r, top)) << node.object->Path() << " lies over the top bar";
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1280 && r.y + r.height <= 720)
                << node.object->Path() << " runs off the screen";
        }
}

} // namespace
