// A level in a real window driven from the keyboard and from a game controller: a key press
// for each action of the driving screen reaches its handler, and so does a button of a
// controller attached as an SDL virtual joystick, whose sticks and triggers steer and drive.
#include "VirtualController.h"
#include "VirtualDisplay.h"
#include "levelrun/LevelRunFixture.h"

#include "flow/TouchControls.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleCamera.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using levelrun_test::LevelRun;

// Plays a level in a real window and checks that keyboard and controller input arrives at the
// game. One table of actions serves both tests: each entry prepares the level and hands back a
// check, which must be false before the press and true after it. Input goes in as SDL events or
// through the virtual controller, and takes effect as the backend steps frames of 1/60 second.
// GoogleTest makes a new fixture for each test, so both start from a fresh level.
class DrivingControlsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        KES_REQUIRE_DISPLAY();
        run = std::make_unique<LevelRun>(12);
        run->RunUntilClock();
        backend = std::make_unique<desktop::DesktopBackend>(**run,
                                                            desktop::WindowOptions{.audio = false});
        ASSERT_TRUE(backend->Open()) << backend->error();
        Frames(2);
    }
    // Goes from user to used: the pad was given the backend, and the backend the engine of the
    // run. This also runs after a SetUp that stopped early, when resetting an empty pointer does
    // nothing.
    void TearDown() override {
        pad.reset();
        backend.reset();
        run.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            backend->Step(1.0 / 60);
    }
    void Key(Uint32 type, SDL_Keycode code) {
        // Zeroed so that the fields not set below, such as the key modifiers and the repeat flag,
        // read as none.
        SDL_Event ev{};
        ev.type = type;
        // Addresses the event to this window, as SDL does for a real key press.
        ev.key.windowID = backend->window().windowId();
        ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = code;
        ev.common.timestamp = SDL_GetTicks();
        // SDL copies the event into its queue, so the local may go out of scope before a frame
        // handles it.
        SDL_PushEvent(&ev);
    }
    void TapKey(SDL_Keycode code) {
        Key(SDL_KEYDOWN, code);
        // The frame between press and release lets the game see the key held down; the one after
        // the release lets it see the key up before the caller checks.
        Frames(1);
        Key(SDL_KEYUP, code);
        Frames(1);
    }
    bool AttachController() {
        pad = std::make_unique<desktop_test::VirtualController>(*backend);
        return pad->Attach();
    }
    void TapButton(SDL_GameControllerButton button) { pad->Tap(button); }

    // The actions of the driving screen, with what shows that each reached its handler.
    struct Action {
        const char* name;
        SDL_Keycode key;
        SDL_GameControllerButton button;
        // Works in two stages: the call puts the level in the state the action needs and notes any
        // earlier value, and the function it returns can then be asked before and after the press.
        std::function<std::function<bool()>(LevelRun&)> arrange;
    };
    static std::vector<Action> Actions() {
        return {
            {"reset after a checkpoint", SDLK_r, SDL_CONTROLLER_BUTTON_Y,
             [](LevelRun& r) -> std::function<bool()> {
                 r.Enter(r.Checkpoint(0));
                 engine::Vector3 gate = r.Checkpoint(0).transform().position();
                 // Puts the car about 57 m from the gate, far outside the 1.5 m that counts as
                 // returned.
                 r.level->CurrentCar->transform().SetPosition(gate + engine::Vector3{40, 5, 40});
                 // The gate is captured by value because the local is gone when the check runs;
                 // the run outlives the check, so a reference is enough.
                 return [&r, gate] {
                     return (r.level->CurrentCar->transform().position() - gate).Length() < 1.5f;
                 };
             }},
            {"camera", SDLK_c, SDL_CONTROLLER_BUTTON_BACK,
             [](LevelRun& r) -> std::function<bool()> {
                 auto* camera = &r.Get<vehicle::VehicleCamera>();
                 int before = camera->view();
                 return [camera, before] { return camera->view() != before; };
             }},
            {"horn", SDLK_h, SDL_CONTROLLER_BUTTON_LEFTSTICK,
             [](LevelRun& r) -> std::function<bool()> {
                 // Asked after the key is up and another frame has run, so the horn must still be
                 // sounding then.
                 return [&r] { return r.level->CurrentHorn->isPlaying(); };
             }},
            {"slow motion", SDLK_t, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
             [](LevelRun& r) -> std::function<bool()> {
                 return [&r] { return r->time().timeScale == 0.2f; };
             }},
            {"four-wheel drive", SDLK_f, SDL_CONTROLLER_BUTTON_DPAD_UP,
             [](LevelRun& r) -> std::function<bool()> {
                 auto* car = r.level->CurrentCar->GetComponent<vehicle::CarController>();
                 return [car] { return car->driveType == vehicle::DriveType::AllWheel; };
             }},
        };
    }

    std::unique_ptr<LevelRun> run;
    std::unique_ptr<desktop::DesktopBackend> backend;
    std::unique_ptr<desktop_test::VirtualController> pad;
};

TEST_F(DrivingControlsWindow, AKeyPressForEachActionReachesItsHandler) {
    // The actions share one level, so whatever state one leaves behind is carried into the next.
    for (const Action& a : Actions()) {
        SCOPED_TRACE(a.name);
        std::function<bool()> reached = a.arrange(*run);
        // Without this, a state that already held would pass even if the key did nothing.
        ASSERT_FALSE(reached()) << "already so before the key";
        TapKey(a.key);
        EXPECT_TRUE(reached());
    }
}

TEST_F(DrivingControlsWindow, AGameControllerSteersDrivesAndReachesEachHandler) {
    ASSERT_TRUE(AttachController()) << SDL_GetError();
    auto& controls = run->Get<kestrion::TouchControls>();

    // Half of the stick's range to the left: -16384 / 32768 = -0.5.
    pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -16384);
    pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frames(2);
    EXPECT_NEAR(controls.current().steer, -0.5f, 0.02f);
    EXPECT_NEAR(controls.current().throttle, 1.f, 0.01f);
    pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    // A released trigger rests at -32768, the bottom of its range, while a centred stick rests at
    // 0. The throttle must then be exactly 0, and the actions below start with no steering or
    // drive applied.
    pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    Frames(2);
    EXPECT_EQ(controls.current().throttle, 0.f);

    for (const Action& a : Actions()) {
        SCOPED_TRACE(a.name);
        std::function<bool()> reached = a.arrange(*run);
        ASSERT_FALSE(reached()) << "already so before the button";
        TapButton(a.button);
        EXPECT_TRUE(reached());
    }
}

} // namespace
