// Window test of the lose panel over the driving screen, and of the pause key pressed over it,
// which leaves the panel showing and opens no pause menu.
#include "CaptureSupport.h"
#include "VirtualDisplay.h"
#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "flow/PauseManu.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using desktop_test::CaptureDir;
using desktop_test::CaptureToFile;
using desktop_test::Near;

TEST(ResultPanelCapture, ThePauseKeyOverTheLosePanelLeavesItShowing) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    kestrion::GamePlayMAnager* started = desktop_test::StartFirstMapLevel(e, backend, 0);
    ASSERT_TRUE(started);
    auto& level = *started;

    level.LosToContnue_Level(0);
    for (int i = 0; i < 30; ++i) // the card pops in
        backend.Step(1.0 / 60);
    auto lose = CaptureToFile(*e, backend, CaptureDir() / "lose-panel.png");
    ASSERT_TRUE(lose);

    auto& pause = e.Get<kestrion::PauseManu>();
    pause.TogglePauseMenu();
    for (int i = 0; i < 30; ++i)
        backend.Step(1.0 / 60);
    auto paused = CaptureToFile(*e, backend, CaptureDir() / "pause-key-over-lose.png");
    ASSERT_TRUE(paused);
    EXPECT_FALSE(pause.paused());
    EXPECT_FALSE(level.StatedTimer);

    // The lose panel's red title (over the card's top, reference pixels from the bottom left)
    // shows on both pictures: no pause menu came over it.
    const engine::Color red = level.Lose_Screen->transform()
                                  .Find("Panel/Title")
                                  ->gameObject()
                                  .GetComponent<engine::Text>()
                                  ->color;
    auto redPixels = [&](const engine::Texture2D& picture) {
        int count = 0;
        const float scale = picture.width() / 1280.f;
        for (int y = 560; y < 620; y += 2)
            for (int x = 380; x < 900; x += 2)
                if (Near(picture.GetPixel(static_cast<int>(x * scale), static_cast<int>(y * scale)),
                         red, 0.1f))
                    ++count;
        return count;
    };
    const int shown = redPixels(*lose);
    EXPECT_GT(shown, 20) << "the lose panel's title is not where this test looks";
    EXPECT_NEAR(redPixels(*paused), shown, 3) << "something came over the lose panel";
}

} // namespace
