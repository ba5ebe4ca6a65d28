// The menus in a real window driven by a game controller (an SDL virtual joystick): the d-pad
// and the left stick move the focus, A presses the focused button and B goes back one panel, on
// the main menu, the garage, the level map, a level's pause menu and its result panel; while the
// car is driven the same buttons stay the car's.
#include "VirtualController.h"
#include "VirtualDisplay.h"
#include "levelrun/LevelRunFixture.h"

#include "flow/PauseManu.h"
#include "menu/MenuManager.h"
#include "platform/desktop/UiPointer.h"
#include "platform/desktop/UiTree.h"
#include "platform/vehicle/CarController.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using desktop_test::VirtualController;

engine::Vector2 Centre(engine::Engine& e, const engine::GameObject& object) {
    for (const desktop::UiNode& n : desktop::CollectUi(e.world()))
        if (n.object == &object)
            return {n.rect.x + n.rect.width * 0.5f, n.rect.y + n.rect.height * 0.5f};
    return {-1, -1};
}

struct PadWindow {
    testing_support::GameSceneEngine& e;
    desktop::DesktopBackend backend;
    VirtualController pad{backend};

    explicit PadWindow(testing_support::GameSceneEngine& engine)
        : e(engine), backend(*engine, {.audio = false}) {}

    engine::Button* Focused() { return backend.pointer().focusedButton(); }
    // The d-pad toward `target` until it has the focus; false when the focus gets stuck.
    bool FocusOn(const engine::GameObject& target) {
        for (int i = 0; i < 24; ++i) {
            engine::Button* focused = Focused();
            if (!focused) {
                pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                continue;
            }
            if (&focused->gameObject() == &target) return true;
            engine::Vector2 d = Centre(*e, target) - Centre(*e, focused->gameObject());
            bool across = std::fabs(d.x) > std::fabs(d.y);
            pad.Tap(
                across
                    ? (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                    : (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN));
            if (Focused() == focused) // nothing nearer that way: try the other axis
                pad.Tap(across ? (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP
                                          : SDL_CONTROLLER_BUTTON_DPAD_DOWN)
                               : (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                          : SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        }
        return Focused() && &Focused()->gameObject() == &target;
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* go = e->Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
};

TEST(MenuGamepadWindow, MainMenuGarageAndLevelMap) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    PadWindow w(e);
    ASSERT_TRUE(w.backend.Open()) << w.backend.error();
    e->scenes().LoadSceneNow(1);
    w.pad.Frames(20);
    ASSERT_TRUE(w.pad.Attach()) << SDL_GetError();
    auto& menu = e.Get<kestrion::MenuManager>();

    // The first press shows the focus; the stick moves it once per push.
    EXPECT_EQ(w.Focused(), nullptr);
    w.pad.Tap(SDL_CONTROLLER_BUTTON_A);
    engine::Button* first = w.Focused();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(menu.FirstmenuAnim->GetBool("MapMenuIntro")) << "pressed without a focus";
    w.pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767); // down
    w.pad.Frames(3);
    engine::Button* second = w.Focused();
    EXPECT_NE(second, first);
    w.pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    w.pad.Frames(2);
    EXPECT_EQ(w.Focused(), second) << "one push, one step";

    // Each panel: A on its button opens it, the d-pad finds a button inside it (none of the
    // home page's below), B closes it.
    struct Panel {
        const char* button;
        const char* shown; // the menu animator's parameter while it is open
    };
    engine::GameObject& home = w.Object("/MenuCanvas/Pages");
    for (Panel p : {Panel{"GarageButton", "TogarageButton"}, Panel{"PlayButton", "MapMenuIntro"}}) {
        SCOPED_TRACE(p.button);
        ASSERT_TRUE(w.FocusOn(w.Object(std::string("/MenuCanvas/Pages/HomePage/") + p.button)));
        w.pad.Tap(SDL_CONTROLLER_BUTTON_A);
        EXPECT_TRUE(menu.FirstmenuAnim->GetBool(p.shown));
        w.pad.Frames(40);
        w.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        ASSERT_NE(w.Focused(), nullptr) << "nothing in the panel takes the focus";
        EXPECT_FALSE(w.Focused()->transform().IsChildOf(home.transform()))
            << w.Focused()->gameObject().name << " lies under the panel";
        w.pad.Tap(SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(menu.FirstmenuAnim->GetBool(p.shown));
        w.pad.Frames(40);
    }
}

TEST(MenuGamepadWindow, PauseMenuAndResultPanelInALevel) {
    KES_REQUIRE_DISPLAY();
    levelrun_test::LevelRun run(0);
    run.RunUntilClock();
    PadWindow w(run);
    ASSERT_TRUE(w.backend.Open()) << w.backend.error();
    w.pad.Frames(2);
    ASSERT_TRUE(w.pad.Attach()) << SDL_GetError();
    auto& pause = run.Get<kestrion::PauseManu>();
    auto* car = run.level->CurrentCar->GetComponent<vehicle::CarController>();
    const vehicle::DriveType drive = car->driveType;

    w.pad.Tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(pause.paused());
    w.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(car->driveType, drive) << "the d-pad still switched the drive under the menu";
    ASSERT_NE(w.Focused(), nullptr);
    ASSERT_TRUE(w.FocusOn(w.Object("/MapCanvas/PauseMenu/Panel/Header/SettingTab")));
    w.pad.Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(pause.SettingMenuPanel->activeSelf());
    w.pad.Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(pause.paused());
    EXPECT_TRUE(run.level->StatedTimer);

    // Driving again: the d-pad is the car's.
    w.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_NE(car->driveType, drive);

    run.PassAllCheckpoints();
    run.FinishAt(10);
    w.pad.Frames(30);
    ASSERT_TRUE(run.level->Win_Screen->activeInHierarchy());
    engine::GameObject* toMap = nullptr;
    run->world().ForEachObject(
        [&](engine::GameObject& go) {
            if (go.name == "LevelMapButton" && go.activeInHierarchy()) toMap = &go;
            return toMap == nullptr;
        },
        false);
    ASSERT_NE(toMap, nullptr);
    ASSERT_TRUE(w.FocusOn(*toMap));
    w.pad.Tap(SDL_CONTROLLER_BUTTON_A);
    for (int i = 0; i < 600 && run->scenes().GetActiveScene().buildIndex != 1; ++i)
        w.pad.Frames(1);
    EXPECT_EQ(run->scenes().GetActiveScene().buildIndex, 1) << "the level map button";
}

} // namespace
