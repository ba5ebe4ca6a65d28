// On the real physics: a car tuned in the garage arrives tuned in a level started from the
// menu, and engine stage 2 gets it to 60 km/h sooner than the stock car.
#include "flow/GameSceneFixture.h"
#include "foundation/ProfileKeys.h"
#include "garage/SportiMenuManager.h"
#include "menu/MenuManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

// Finds the handler by name in the type's own table, so the test needs no direct access to the
// method. A failed ASSERT leaves just this helper and the calling test runs on.
void Call(engine::Object& target, const char* handler, engine::Value argument = {}) {
    const engine::HandlerInfo* h = target.Type().FindHandler(handler);
    ASSERT_NE(h, nullptr) << handler;
    h->invoke(target, argument);
}

void Press(GameSceneEngine& e, const char* path) {
    engine::GameObject* button = e->Find(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press()) << path;
}

// The time stays at -1 if the car does not reach 60 km/h, which the test tells apart from a real
// result by asking for more than 0.
struct LevelRun {
    float maxEngineTorque = 0;
    double secondsTo60 = -1;
};

// From the menu into the first level, then full throttle off the grid.
LevelRun DriveFirstLevel(int engineStages) {
    // Both runs start from an engine of their own with the same coins, so the bought stages are
    // the one difference between them.
    GameSceneEngine e;
    e->prefs().SetInt(keys::Coin, 100000);
    e.Open(1);
    auto& menu = e.Get<MenuManager>();
    if (engineStages > 0) {
        Call(menu, "ToGarageButton", 0);
        e.Frames(2);
        auto& garage = e.Get<SportiMenuManager>();
        Call(garage, "EngineUpManager", 0);
        // Stages are bought one after the other because a stage cannot be skipped.
        for (int stage = 1; stage <= engineStages; ++stage) {
            Call(garage, "EngineUp", stage);
            Call(garage, "SportiBuySystem");
        }
        EXPECT_EQ(e->prefs().GetInt(keys::EngineStage(0)), engineStages);
        Call(garage, "EngineUpManager", 1);
        Call(menu, "ToGarageButton", 1);
        e.Frames(30);
    }
    Press(e, "/MenuCanvas/LevelMap/MapPanel/FirstMap/OffRoad/Level00");
    Press(e, "/MenuCanvas/LevelMap/LevelDetail/StartButton");
    EXPECT_TRUE(e.RunUntilScene(2));
    e.Frames(1);
    engine::GameObject* car = e->FindWithTag("PlayerCar");
    // This function returns a value, and the fatal assertions of GoogleTest work only in void
    // functions, so the failure is recorded and an empty run is returned.
    if (!car) {
        ADD_FAILURE() << "no player car in the level";
        return {};
    }
    auto* controller = car->GetComponent<vehicle::CarController>();
    LevelRun run{controller->maxEngineTorque};
    e.Frames(200); // the countdown
    e->input().SetAxis("throttle", 1);
    // Gives the car up to 20 seconds at 60 frames each. The time counts from full throttle, so
    // reaching the speed at frame 300 means 5 seconds.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        e.Frames(1);
        if (controller->speedKmh() >= 60) {
            run.secondsTo60 = frame / 60.0;
            break;
        }
    }
    return run;
}

TEST(TunedCar, EngineStageTwoReachesSixtySoonerInALevelStartedFromTheMenu) {
    LevelRun stock = DriveFirstLevel(0);
    LevelRun tuned = DriveFirstLevel(2);
    ASSERT_GT(stock.secondsTo60, 0) << "the stock car never reached 60 km/h";
    ASSERT_GT(tuned.secondsTo60, 0) << "the tuned car never reached 60 km/h";
    // Two stages make 1.1 * 1.2 = 1.32 times the stock torque. The limit of 1.1 is what stage 1
    // alone would give, so both stages must have arrived in the level.
    EXPECT_GT(tuned.maxEngineTorque, stock.maxEngineTorque * 1.1f);
    EXPECT_LT(tuned.secondsTo60, stock.secondsTo60);
}

} // namespace
