// Window tests: each scene below is opened in a real window (Xvfb when there is no display),
// captured to PNG under build/captures/, and checked for a picture that is not blank and for
// its known interface widget where its rect is.
#include "CaptureSupport.h"
#include "SampleScenes.h"
#include "VirtualDisplay.h"

#include "platform/desktop/DesktopBackend.h"
#include "platform/render/ScreenCapture.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using engine::Color;

// Finds the scenes that each registration function puts at indexes 0 to 127 and draws them one at
// a time. A probe engine per source only answers which indexes are taken; each scene found then
// gets an engine and backend of its own, so no state carries over from the one before. After a few
// frames the picture is saved and checked for size and contrast, and the small sample scene is
// also checked pixel by pixel against the constants it was built from.
struct SceneSource {
    const char* name;
    void (*registerScenes)(engine::Engine&);
};

// Every registered scene of each source is captured.
const SceneSource kSources[] = {
    {"sample", sample_scenes::Register},
    {"game", scenes::RegisterGameScenes},
};

using desktop_test::BrightnessVariance;
using desktop_test::CaptureDir;
using desktop_test::CaptureToFile;
using desktop_test::Near;

TEST(DesktopCapture, EveryRegisteredSceneDrawsAPictureWithItsWidgets) {
    KES_REQUIRE_DISPLAY();
    for (const SceneSource& source : kSources) {
        testing_support::TestEngine probe;
        source.registerScenes(*probe);
        for (int index = 0; index < 128; ++index) {
            if (!probe->scenes().IsRegistered(index)) continue;
            SCOPED_TRACE(std::string(source.name) + " scene " + std::to_string(index));
            // Declared before the backend, which is built on it, so the backend is destroyed first
            // at the end of each pass.
            testing_support::TestEngine e;
            source.registerScenes(*e);
            desktop::DesktopBackend backend(*e, {.audio = false});
            // A failed ASSERT returns from the whole test, so the remaining scenes are not tried.
            ASSERT_TRUE(backend.Open()) << backend.error();
            e->scenes().LoadSceneNow(index);
            for (int i = 0; i < 3; ++i)
                backend.Step(1.0 / 60);
            fs::path file =
                CaptureDir() / (std::string(source.name) + "-" + std::to_string(index) + ".png");
            auto picture = CaptureToFile(*e, backend, file);
            ASSERT_TRUE(picture) << "no capture at " << file;
            // At this size one reference pixel is one picture pixel, which lets the widget check
            // below use kWidgetRect unscaled.
            EXPECT_EQ(picture->width(), 1280);
            EXPECT_EQ(picture->height(), 720);
            EXPECT_GT(BrightnessVariance(*picture), 0.002) << "a blank picture";

            // The source is compared too, because another source may use the same index for a
            // different scene.
            if (index == sample_scenes::kSmallScene && std::string(source.name) == "sample") {
                const engine::Rect r = sample_scenes::kWidgetRect;
                // Nine points at 10, 50 and 90 percent of each side, x about 160, 240 and 320 and
                // y about 520, 560 and 600, so a shifted or wrongly sized widget misses some of
                // them.
                for (float fx : {0.1f, 0.5f, 0.9f})
                    for (float fy : {0.1f, 0.5f, 0.9f}) {
                        Color c = picture->GetPixel(static_cast<int>(r.x + r.width * fx),
                                                    static_cast<int>(r.y + r.height * fy));
                        EXPECT_TRUE(Near(c, sample_scenes::kWidgetColor))
                            << "widget pixel " << c.r << " " << c.g << " " << c.b;
                    }
                // 20 pixels beyond the right edge, at (360, 510): a picture filled with the
                // widget's colour would pass the nine points but fails here.
                Color outside =
                    picture->GetPixel(static_cast<int>(r.x + r.width + 20), static_cast<int>(r.y));
                EXPECT_FALSE(Near(outside, sample_scenes::kWidgetColor));
            }
        }
    }
}

} // namespace
