// What the window tests share for looking at a frame: where captures go, a capture of the next
// frame to a PNG file read back, and simple measures of the picture.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "flow/LevelManager.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/engine/Engine.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace desktop_test {

inline std::filesystem::path CaptureDir() {
    std::filesystem::path dir = std::filesystem::path(KESTRION_BINARY).parent_path() / "captures";
    std::filesystem::create_directories(dir);
    return dir;
}

// Variance of the pixels' brightness: a blank or one-colour frame has none.
inline double BrightnessVariance(const engine::Texture2D& t) {
    double sum = 0, sumSq = 0;
    size_t n = 0;
    for (int y = 0; y < t.height(); y += 2)
        for (int x = 0; x < t.width(); x += 2) {
            engine::Color c = t.GetPixel(x, y);
            double l = (c.r + c.g + c.b) / 3.0;
            sum += l, sumSq += l * l, ++n;
        }
    double mean = sum / n;
    return sumSq / n - mean * mean;
}

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

inline std::shared_ptr<engine::Texture2D> CaptureToFile(engine::Engine& engine,
                                                        desktop::DesktopBackend& backend,
                                                        const std::filesystem::path& file) {
    std::filesystem::remove(file);
    engine.Service<engine::ScreenCapture>().CaptureScreenshot(file);
    backend.Step(1.0 / 60);
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        usleep(10000);
    return engine::Texture2D::LoadFile(file);
}

// Starts level `levelId` of the first map from the level map in the window, as a player does,
// and runs frames until its clock runs; null, with the test failed, when it does not get there.
inline kestrion::GamePlayMAnager* StartFirstMapLevel(testing_support::GameSceneEngine& e,
                                                     desktop::DesktopBackend& backend,
                                                     int levelId) {
    engine::Engine& engine = *e;
    engine.scenes().LoadSceneNow(1);
    backend.Step(1.0 / 60);
    auto* levels = e.Find<kestrion::LevelManager>();
    auto* start = engine.Find("/MenuCanvas/LevelMap/LevelDetail/StartButton");
    if (!levels || !levels->levels[levelId]->Press() || !start ||
        !start->GetComponent<engine::Button>()->Press()) {
        ADD_FAILURE() << "level " << levelId << " did not start from the level map";
        return nullptr;
    }
    for (int i = 0; i < 900 && engine.scenes().GetActiveScene().buildIndex != 2; ++i)
        backend.Step(1.0 / 60);
    auto* level = e.Find<kestrion::GamePlayMAnager>();
    for (int i = 0; i < 600 && level && !level->StatedTimer; ++i)
        backend.Step(1.0 / 60);
    if (!level || !level->StatedTimer) {
        ADD_FAILURE() << "the clock of level " << levelId << " never started";
        return nullptr;
    }
    return level;
}

} // namespace desktop_test
