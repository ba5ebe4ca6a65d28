// Window test of the driving screen a new player meets, on a level of each map: after the
// first checkpoint the reset button shows its arrow and its word, and the frame is kept for a
// look (captures/driving-screen-<level>.png).
#include "CaptureSupport.h"
#include "VirtualDisplay.h"
#include "levelrun/LevelRunFixture.h"

#include <gtest/gtest.h>

namespace {

using desktop_test::CaptureDir;
using desktop_test::CaptureToFile;
using levelrun_test::LevelRun;

TEST(DrivingScreenCapture, TheResetButtonAfterTheFirstCheckpoint) {
    KES_REQUIRE_DISPLAY();
    for (int id : {0, 18}) {
        SCOPED_TRACE(id);
        LevelRun run(id);
        run.RunUntilClock();
        desktop::DesktopBackend backend(*run, {.audio = false});
        ASSERT_TRUE(backend.Open()) << backend.error();
        ASSERT_EQ(run.Enter(run.Checkpoint(0)), "");
        for (int i = 0; i < 20; ++i)
            backend.Step(1.0 / 60);
        ASSERT_TRUE(run.level->ResetPoistinBtn->activeInHierarchy());
        auto frame = CaptureToFile(
            *run, backend, CaptureDir() / ("driving-screen-" + std::to_string(id) + ".png"));
        ASSERT_TRUE(frame);

        // Its arrow and word, drawn in the text colour inside the button (the picture's rows
        // run from the bottom, as the reference pixels do).
        const engine::Rect r =
            run.level->ResetPoistinBtn->GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Color ink = run.level->ResetPoistinBtn->transform()
                                      .Find("Label")
                                      ->gameObject()
                                      .GetComponent<engine::Text>()
                                      ->color;
        const float scale = frame->width() / 1280.f;
        int inked = 0;
        for (float y = r.y; y < r.y + r.height; ++y)
            for (float x = r.x; x < r.x + r.width; ++x)
                inked += desktop_test::Near(
                    frame->GetPixel(static_cast<int>(x * scale), static_cast<int>(y * scale)), ink,
                    0.15f);
        EXPECT_GT(inked, 150) << "the reset button's arrow and word hardly show";
    }
}

} // namespace
