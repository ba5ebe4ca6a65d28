// Full screen and back in a real window smaller than the screen: F11 fills the screen, F11 again
// or Shift+F11 gives the window back, and after each switch the frame is drawn at the size the
// window really has, the game area letterboxed in it with the interface where it belongs.
#include "CaptureSupport.h"
#include "SampleScenes.h"
#include "VirtualDisplay.h"

#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/Viewport.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr int kWindowWidth = 640, kWindowHeight = 360;

void PressF11(desktop::DesktopBackend& backend, bool shift) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.timestamp = SDL_GetTicks();
        ev.key.windowID = backend.window().windowId();
        ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = SDLK_F11;
        ev.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
        SDL_PushEvent(&ev);
    }
}

TEST(FullscreenWindow, EachSwitchDrawsTheFrameAtTheWindowsRealSize) {
    KES_REQUIRE_DISPLAY();
    testing_support::TestEngine e;
    sample_scenes::Register(*e);
    desktop::DesktopBackend backend(
        *e, {.width = kWindowWidth, .height = kWindowHeight, .audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    e->scenes().LoadSceneNow(sample_scenes::kSmallScene);
    backend.Step(1.0 / 60);
    SDL_Rect screen{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(backend.window().sdl()), &screen);
    if (screen.w <= kWindowWidth || screen.h <= kWindowHeight)
        GTEST_SKIP() << "the screen is no bigger than the window";

    struct Switch {
        const char* what;
        bool shift;
        int width, height; // the window's size after it
    } switches[] = {
        {"F11 fills the screen", false, screen.w, screen.h},
        {"F11 again gives the window back", false, kWindowWidth, kWindowHeight},
        {"F11 once more", false, screen.w, screen.h},
        {"Shift+F11 backs out of full screen", true, kWindowWidth, kWindowHeight},
        {"Shift+F11 in a window leaves it a window", true, kWindowWidth, kWindowHeight},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.what);
        PressF11(backend, s.shift);
        int width = 0, height = 0;
        for (int i = 0; i < 200; ++i) { // the X server takes a moment
            backend.Step(1.0 / 60);
            backend.window().DrawableSize(width, height);
            if (width == s.width && height == s.height && i > 5) break;
            SDL_Delay(10);
        }
        ASSERT_EQ(width, s.width);
        ASSERT_EQ(height, s.height);
        auto picture =
            desktop_test::CaptureToFile(*e, backend, desktop_test::CaptureDir() / "fullscreen.png");
        ASSERT_TRUE(picture);
        const desktop::Viewport fit = desktop::Viewport::Fit(s.width, s.height);
        EXPECT_EQ(picture->width(), fit.width);
        EXPECT_EQ(picture->height(), fit.height);
        // The interface widget sits where the reference screen puts it.
        const engine::Rect r = sample_scenes::kWidgetRect;
        engine::Color at = picture->GetPixel(static_cast<int>((r.x + r.width / 2) * fit.scale),
                                             static_cast<int>((r.y + r.height / 2) * fit.scale));
        EXPECT_TRUE(desktop_test::Near(at, sample_scenes::kWidgetColor, 0.05f))
            << at.r << " " << at.g << " " << at.b;
    }
}

} // namespace
