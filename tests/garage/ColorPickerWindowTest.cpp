// The body paint picker in a window: the gradients its two tiny textures draw, and a real mouse
// drag on the hue bar that repaints the square, the swatch and the car's material.
#include "desktop/SampleScenes.h"
#include "desktop/VirtualDisplay.h"
#include "garage/CUIColorPicker.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/FrameRenderer.h"
#include "scenes/garage/ColorPickerWidget.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Color;

void ExpectNear(Color expected, Color actual, const char* what) {
    EXPECT_NEAR(expected.r, actual.r, 0.06f) << what;
    EXPECT_NEAR(expected.g, actual.g, 0.06f) << what;
    EXPECT_NEAR(expected.b, actual.b, 0.06f) << what;
}

// What the square shows at a window point for a pure hue: the blend of its four corners.
Color SquareAt(int x, int y, Color hue) {
    float s = (x - 384) / 384.f, v = (y - 232) / 384.f;
    return {v * (1 - s + s * hue.r), v * (1 - s + s * hue.g), v * (1 - s + s * hue.b)};
}

TEST(ColorPickerWindow, DrawsItsGradientsAndFollowsAMouseDragOnTheHueBar) {
    KES_REQUIRE_DISPLAY();
    testing_support::TestEngine e;
    sample_scenes::Register(*e);
    desktop::DesktopBackend backend(*e, desktop::WindowOptions{.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    e->scenes().LoadSceneNow(sample_scenes::kSmallScene);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            backend.Step(1.0 / 60);
    };
    frames(1);

    // Square x 384..768, y 232..616; hue bar x 832..896; swatch around y 136 (window 1:1).
    auto& canvas = scenes::ui::Canvas(e.scene(), "PickerCanvas");
    auto& root = scenes::garage::ColorPickerWidget(canvas, "Picker", {{0, 0}, {512, 512}});
    auto material = std::make_shared<engine::Material>("Body", "Paint");
    material->SetColor("_BaseColor", {0, 0, 1, 1});
    auto& picker = root.AddComponent<kestrion::CUIColorPicker>();
    picker.CarMat = material;
    frames(2);

    auto shot = backend.renderer()->ReadBack();
    // The knob covers the top-right corner.
    ExpectNear(SquareAt(700, 600, {0, 0, 1}), shot->GetPixel(700, 600), "square near the hue");
    ExpectNear(SquareAt(500, 400, {0, 0, 1}), shot->GetPixel(500, 400), "square middle");
    ExpectNear({1, 1, 1}, shot->GetPixel(390, 610), "square top left: white");
    ExpectNear({0, 0, 0}, shot->GetPixel(576, 236), "square bottom: black");
    ExpectNear({1, 0, 0}, shot->GetPixel(864, 235), "hue bar bottom: red");
    ExpectNear({0, 1, 1}, shot->GetPixel(864, 424), "hue bar middle: cyan");
    ExpectNear({1, 0, 0}, shot->GetPixel(864, 613), "hue bar top: red again");

    // Press and release on the hue bar at hue 2 (green).
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = backend.window().windowId();
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = 864;
        ev.button.y = 720 - 360;
        ev.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&ev);
        frames(2);
    }
    EXPECT_NEAR(2.f, picker.Hue, 0.02f);
    ExpectNear({0, 1, 0}, material->GetColor("_BaseColor"), "material");
    frames(1);
    shot = backend.renderer()->ReadBack();
    ExpectNear(SquareAt(700, 600, {0, 1, 0}), shot->GetPixel(700, 600), "square after the drag");
    ExpectNear({0, 1, 0}, shot->GetPixel(640, 136), "swatch after the drag");
}

} // namespace
