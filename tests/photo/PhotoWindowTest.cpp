// In a real window: the menu's home page, a level's pause menu and the photo preview, each
// captured to build/captures/; the picture photo mode saves is a PNG of the drawn frame, with the
// logo and without the photo controls.
#include "desktop/VirtualDisplay.h"
#include "flow/PauseManu.h"
#include "photo/ScreenShotManager.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Color;

// Compares red, green and blue one by one and ignores alpha. With the default tolerance a green of
// 0.56 accepts about 0.50 to 0.62, and a single channel outside its range is enough to fail.
bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

const Color kAccent{0.95f, 0.56f, 0.12f, 1}; // interface.json's accent

// The engine is declared before the backend because the backend is built on it and must be
// destroyed first. Building a Window opens nothing on the display; the test calls Open itself once
// it knows there is one.
struct Window {
    testing_support::TestEngine e;
    desktop::DesktopBackend backend{*e, {.audio = false}};

    // Scenes have to be registered before a test can load them by number. The screenshot folder is
    // put inside the test's profile, so the picture that photo mode saves lands there.
    Window() {
        scenes::RegisterGameScenes(*e);
        e->application().screenshotFolder = e.profile() / "Pictures";
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            backend.Step(1.0 / 60);
    }
    // Deletes any earlier capture first, so that the file's existence proves a new one was
    // written. The request is served by drawing a frame, hence the single step before the wait.
    // The result is null when no picture could be loaded, which callers must check.
    std::shared_ptr<engine::Texture2D> Capture(const std::string& name) {
        fs::path dir = fs::path(KESTRION_BINARY).parent_path() / "captures";
        fs::create_directories(dir);
        fs::path file = dir / name;
        fs::remove(file);
        e->Service<engine::ScreenCapture>().CaptureScreenshot(file);
        Steps(1);
        // Waits at most 200 times 10 ms, about two seconds, for the file to appear.
        for (int i = 0; i < 200 && !fs::exists(file); ++i)
            usleep(10000);
        return engine::Texture2D::LoadFile(file);
    }
    // False covers three cases: no object at the path, an object without a button, and a button
    // that refused the press.
    bool Press(const std::string& path) {
        engine::GameObject* go = e->Find(path);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->Press();
    }
};

// A point of the 1280x720 picture in reference pixels (origin bottom left).
Color At(const engine::Texture2D& t, float x, float y) {
    return t.GetPixel(static_cast<int>(x), static_cast<int>(y));
}

TEST(PhotoWindow, HomePagePauseMenuAndPhotoPreview) {
    KES_REQUIRE_DISPLAY();
    Window w;
    ASSERT_TRUE(w.backend.Open()) << w.backend.error();
    w.e->scenes().LoadSceneNow(1);
    w.Steps(20);
    auto home = w.Capture("menu-home.png");
    ASSERT_TRUE(home);
    // Positions are written as offsets from the centre of the picture, (640, 360), so this reads
    // the pixel at (875, 400).
    EXPECT_TRUE(Near(At(*home, 640 + 235, 360 + 40), kAccent)) << "the play button";

    w.e->scenes().LoadSceneNow(2);
    w.Steps(5);
    ASSERT_TRUE(w.Press("/MapCanvas/Hud/PauseButton"));
    w.Steps(3);
    auto pause = w.Capture("pause-menu.png");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(Near(At(*pause, 640 + 230, 360 - 60 + 130), kAccent)) << "the resume button";

    auto& menu = *w.e->Find("/MapCanvas")->GetComponent<kestrion::PauseManu>();
    menu.PhotoGraphiManager(0); // records the permission
    // With the permission recorded by the first call, this one opens the photo panel.
    menu.PhotoGraphiManager(0);
    w.Steps(3);
    auto& shots = *w.e->Find("/MapCanvas/PhotoPanel")->GetComponent<kestrion::ScreenShotManager>();
    shots.ScreenShoting();
    // Capturing takes several frames. The limit of 300 keeps a capture that never ends from
    // hanging the test, and the assertion after the loop reports it.
    for (int i = 0; i < 300 && shots.capturing(); ++i)
        w.Steps(1);
    ASSERT_FALSE(shots.capturing());
    // An empty destPath means the picture was not moved to its folder, so there would be nothing
    // to load.
    ASSERT_FALSE(shots.destPath.empty());

    auto photo = engine::Texture2D::LoadFile(shots.destPath);
    ASSERT_TRUE(photo) << "not a PNG: " << shots.destPath;
    EXPECT_EQ(photo->width(), 1280);
    EXPECT_EQ(photo->height(), 720);
    // No shutter where the shutter button is; the logo's emblem where the logo sits.
    EXPECT_FALSE(Near(At(*photo, 640 + 540 - 60, 360 - 60), kAccent))
        << "the shutter is in the picture";
    bool logo = false;
    // Searches x from 20 to 79 and y from 30 to 89 and stops at the first pixel close to the
    // accent colour. One match is enough, and the tolerance is twice the usual.
    for (int x = 640 - 480 - 140; x < 640 - 480 - 80 && !logo; ++x)
        for (int y = 60 - 30; y < 60 + 30 && !logo; ++y)
            logo = Near(photo->GetPixel(x, y), kAccent, 0.12f);
    EXPECT_TRUE(logo) << "no logo in the picture";

    w.Steps(2);
    auto preview = w.Capture("photo-preview.png");
    ASSERT_TRUE(preview);
    EXPECT_TRUE(Near(At(*preview, 640 + 240, 360 + 30 - 215), kAccent)) << "the save button";
    // The same point, (1120, 300), that had to be free of the accent colour in the saved picture:
    // the shutter is hidden only for the capture.
    EXPECT_TRUE(Near(At(*preview, 640 + 540 - 60, 360 - 60), kAccent)) << "the shutter is back";
}

} // namespace
