// The backend in a real window (Xvfb when there is no display): events from SDL reaching the
// engine and the interface, GPU copies following their assets, colour grading and 3D text.
#include "SampleScenes.h"
#include "VirtualDisplay.h"

#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/UiPointer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using testing_support::TestEngine;

// Runs the small sample scene in a window and checks what comes out of a stepped frame. Tests
// queue SDL events or change components and assets, call Frames so the backend takes them in and
// draws, then look at the engine's input state or at pixels from Picture. Nothing queued or
// changed shows up before that step. The pixel positions are fixed numbers that assume a 1280x720
// window and the sample scene's camera.
class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp and the test body does not run, but TearDown still does,
        // with backend null; resetting a null pointer does nothing.
        KES_REQUIRE_DISPLAY();
        sample_scenes::Register(*e);
        backend =
            std::make_unique<desktop::DesktopBackend>(*e, desktop::WindowOptions{.audio = false});
        ASSERT_TRUE(backend->Open()) << backend->error();
        e->scenes().LoadSceneNow(sample_scenes::kSmallScene);
        Frames(2);
    }
    // The backend was built on the engine and goes before it. The member order below gives the
    // same result.
    void TearDown() override { backend.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            backend->Step(1.0 / 60);
    }
    std::shared_ptr<engine::Texture2D> Picture() { return backend->renderer()->ReadBack(); }
    // Stamps the event with the current SDL time. SDL copies it into its queue, so pushing the
    // address of a local is fine.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    void Mouse(Uint32 type, int x, int y) { // window coordinates, top left origin
        SDL_Event ev{};
        // For button events only: the button fields below belong to that kind, and a type other
        // than SDL_MOUSEBUTTONDOWN is marked as released.
        ev.type = type;
        ev.button.windowID = backend->window().windowId();
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = x;
        ev.button.y = y;
        Push(ev);
    }
    void Key(Uint32 type, SDL_Keycode code) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.windowID = backend->window().windowId();
        ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Only the key code is filled in; the scancode stays zero, SDL's unknown key.
        ev.key.keysym.sym = code;
        Push(ev);
    }
    // The name must belong to an object in the loaded scene, since the result is dereferenced at
    // once.
    engine::GameObject& Find(const char* name) { return *e->Find(name); }

    TestEngine e;
    std::unique_ptr<desktop::DesktopBackend> backend;
};

TEST_F(DesktopWindow, MouseAndKeysReachTheEngineAndTheInterface) {
    engine::GameObject& widget = Find("Widget");
    auto& button = widget.AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&](const engine::Value&) { ++clicks; });
    const engine::Rect r = sample_scenes::kWidgetRect;
    // SDL counts y from the top and the scene from the bottom. The point 20 pixels inside the
    // widget's corner is (160, 530) in the scene and (160, 190) in the window.
    int x = static_cast<int>(r.x + 20), y = static_cast<int>(720 - (r.y + 20)); // 1:1 window

    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Key(SDL_KEYDOWN, SDLK_w);
    Frames(1);
    const engine::Input& in = e->input();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, engine::Touch::Phase::Began);
    EXPECT_NEAR(in.GetTouch(0).position.x, r.x + 20, 1);
    EXPECT_NEAR(in.GetTouch(0).position.y, r.y + 20, 1);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetKeyDown(engine::Key::W));
    EXPECT_TRUE(backend->pointer().IsPressed(button));

    // No new events this frame: the "down" answers last for one frame, while the held state goes
    // on.
    Frames(1);
    EXPECT_TRUE(in.GetKey(engine::Key::W));
    EXPECT_FALSE(in.GetKeyDown(engine::Key::W));
    EXPECT_TRUE(in.GetMouseButton(0));
    // Released 3 pixels to the side but still on the widget, which must count as a click.
    Mouse(SDL_MOUSEBUTTONUP, x + 3, y);
    Key(SDL_KEYUP, SDLK_w);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_EQ(in.GetTouch(0).phase, engine::Touch::Phase::Ended);
    EXPECT_FALSE(in.GetKey(engine::Key::W));
    // The ended touch is reported for one frame and is gone in the next.
    Frames(1);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(DesktopWindow, GpuCopiesFollowTheirAssets) {
    desktop::FrameRenderer& renderer = *backend->renderer();
    size_t meshes = renderer.meshCache().size();
    ASSERT_GE(meshes, 2u); // ground and cube

    // A mesh whose colours change is uploaded again: the cube turns blue on screen.
    auto* cube = Find("Cube").GetComponent<engine::MeshRenderer>();
    // This pixel lies on the cube, above the middle of the picture.
    Color before = Picture()->GetPixel(640, 520);
    // The cube's red base colour would tint the new vertex colours and hide most of the blue, so
    // it is made white first.
    cube->materials.front()->SetColor("_BaseColor", Color::White());
    for (Color& c : cube->mesh->colors)
        c = {0, 0, 1, 1};
    // The colours were edited in place, so the mesh has to be told before the frame that should
    // upload it.
    cube->mesh->MarkChanged();
    Frames(1);
    Color after = Picture()->GetPixel(640, 520);
    EXPECT_GT(after.b, after.r + 0.2f)
        << "before " << before.r << " " << before.g << " " << before.b;

    // When the object and its mesh are gone, so is the GPU copy.
    e->Destroy(Find("Cube"));
    // The cube pointer is no longer valid here. The test kept no shared pointer to the mesh, which
    // would have held it alive.
    Frames(2);
    EXPECT_EQ(renderer.meshCache().size(), meshes - 1);
}

TEST_F(DesktopWindow, ColourGradingBlendsTheLookupAndDarkensTheBorder) {
    auto& grading = Find("Camera").AddComponent<engine::ColorGrading>();
    // Every entry is red, so whatever colour is looked up, full blending must give pure red.
    auto lookup = std::make_shared<engine::Texture2D>(256, 16, "AllRed");
    lookup->Fill({1, 0, 0, 1});
    lookup->Apply();
    grading.lookupTexture = lookup;
    // A patch near the top right, away from both the cube and the widget.
    auto sky = [&] { return Picture()->GetPixel(1100, 700); };
    Color plain = sky();

    grading.blend = 1;
    Frames(1);
    Color graded = sky();
    EXPECT_NEAR(graded.r, 1, 0.02f);
    EXPECT_NEAR(graded.g, 0, 0.02f);

    grading.blend = 0.5f;
    Frames(1);
    Color half = sky();
    // Halfway between the plain green and the lookup's 0: a plain 0.6 should become about 0.3.
    EXPECT_NEAR(half.g, plain.g * 0.5f, 0.03f);

    // The interface is not graded.
    Color widget = Picture()->GetPixel(240, 560);
    // Half blending is still on, so a graded widget would show green near 0.45 instead of 0.9.
    EXPECT_NEAR(widget.g, sample_scenes::kWidgetColor.g, 0.02f);

    // The lookup is switched off so that only the vignette can cause a difference.
    grading.blend = 0;
    grading.vignette = true;
    Frames(1);
    auto picture = Picture();
    // Both points are close to the top edge, so they compare similar sky and differ mainly in
    // their distance from the corner.
    Color corner = picture->GetPixel(2, 718), centre = picture->GetPixel(640, 700);
    EXPECT_LT(corner.b, centre.b - 0.15f);
}

TEST_F(DesktopWindow, DrawsNumberPlateTexts) {
    auto& plate = e.scene().CreateObject("Plate");
    plate.transform().SetLocalPosition({0, 3, -5}); // three metres in front of the camera
    // The same tilt as the camera, so the text faces it squarely.
    plate.transform().SetLocalEulerAngles({15, 0, 0});
    auto& text = plate.AddComponent<engine::TextMesh>();
    text.text = "88";
    text.color = {1, 1, 0, 1};
    text.characterSize = 1.f;
    Frames(1);
    auto picture = Picture();
    int yellow = 0;
    for (int y = 260; y < 460; ++y)
        for (int x = 540; x < 740; ++x) {
            Color c = picture->GetPixel(x, y);
            // Adds 1 for a pixel strong in red and green but weak in blue. The test needs over 500
            // of the 40000 pixels searched.
            yellow += c.r > 0.8f && c.g > 0.8f && c.b < 0.3f;
        }
    EXPECT_GT(yellow, 500);
}

} // namespace
