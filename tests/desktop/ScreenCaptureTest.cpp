// Window tests: each scene below is opened in a real window (Xvfb when there is no display),
// captured to PNG under build/captures/, and checked for a picture that is not blank and for
// its known interface widget where its rect is.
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

struct SceneSource {
    const char* name;
    void (*registerScenes)(engine::Engine&);
};

// Every registered scene of each source is captured.
const SceneSource kSources[] = {
    {"sample", sample_scenes::Register},
    {"game", scenes::RegisterGameScenes},
};

fs::path CaptureDir() {
    fs::path dir = fs::path(KESTRION_BINARY).parent_path() / "captures";
    fs::create_directories(dir);
    return dir;
}

// Variance of the pixels' brightness: a blank or one-colour frame has none.
double BrightnessVariance(const engine::Texture2D& t) {
    double sum = 0, sumSq = 0;
    size_t n = 0;
    for (int y = 0; y < t.height(); y += 2)
        for (int x = 0; x < t.width(); x += 2) {
            Color c = t.GetPixel(x, y);
            double l = (c.r + c.g + c.b) / 3.0;
            sum += l, sumSq += l * l, ++n;
        }
    double mean = sum / n;
    return sumSq / n - mean * mean;
}

bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

std::shared_ptr<engine::Texture2D>
CaptureToFile(engine::Engine& engine, desktop::DesktopBackend& backend, const fs::path& file) {
    fs::remove(file);
    engine.Service<engine::ScreenCapture>().CaptureScreenshot(file);
    backend.Step(1.0 / 60);
    for (int i = 0; i < 200 && !fs::exists(file); ++i)
        usleep(10000);
    return engine::Texture2D::LoadFile(file);
}

TEST(DesktopCapture, EveryRegisteredSceneDrawsAPictureWithItsWidgets) {
    KES_REQUIRE_DISPLAY();
    for (const SceneSource& source : kSources) {
        testing_support::TestEngine probe;
        source.registerScenes(*probe);
        for (int index = 0; index < 128; ++index) {
            if (!probe->scenes().IsRegistered(index)) continue;
            SCOPED_TRACE(std::string(source.name) + " scene " + std::to_string(index));
            testing_support::TestEngine e;
            source.registerScenes(*e);
            desktop::DesktopBackend backend(*e, {.audio = false});
            ASSERT_TRUE(backend.Open()) << backend.error();
            e->scenes().LoadSceneNow(index);
            for (int i = 0; i < 3; ++i)
                backend.Step(1.0 / 60);
            fs::path file =
                CaptureDir() / (std::string(source.name) + "-" + std::to_string(index) + ".png");
            auto picture = CaptureToFile(*e, backend, file);
            ASSERT_TRUE(picture) << "no capture at " << file;
            EXPECT_EQ(picture->width(), 1280);
            EXPECT_EQ(picture->height(), 720);
            EXPECT_GT(BrightnessVariance(*picture), 0.002) << "a blank picture";

            if (index == sample_scenes::kSmallScene && std::string(source.name) == "sample") {
                const engine::Rect r = sample_scenes::kWidgetRect;
                for (float fx : {0.1f, 0.5f, 0.9f})
                    for (float fy : {0.1f, 0.5f, 0.9f}) {
                        Color c = picture->GetPixel(static_cast<int>(r.x + r.width * fx),
                                                    static_cast<int>(r.y + r.height * fy));
                        EXPECT_TRUE(Near(c, sample_scenes::kWidgetColor))
                            << "widget pixel " << c.r << " " << c.g << " " << c.b;
                    }
                Color outside =
                    picture->GetPixel(static_cast<int>(r.x + r.width + 20), static_cast<int>(r.y));
                EXPECT_FALSE(Near(outside, sample_scenes::kWidgetColor));
            }
        }
    }
}

} // namespace
