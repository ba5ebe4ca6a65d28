// The free-roam driving screen as a player sees it, with each gearbox and steering control,
// driving and with the tank run dry (the quick paid refill under the gauge and the empty-tank
// panel shown): no two of the shown buttons and pads lie over each other.
#include "freeroam/FreeRoamFixture.h"

#include "flow/ShownControls.h"
#include "flow/TouchControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using freeroam_test::FreeRoam;

struct Player {
    int gearSet;    // 0 automatic, 1 manual
    int controller; // 0 buttons, 1 tilt, 2 steering wheel
    bool emptyTank;
};

const Player kPlayers[] = {{0, 2, true}, {1, 0, true}, {0, 1, true}, {1, 2, false}, {0, 0, false}};

TEST(FreeRoamScreen, NoTwoShownControlsOverlap) {
    for (const Player& s : kPlayers) {
        SCOPED_TRACE("gearbox " + std::to_string(s.gearSet) + ", controller " +
                     std::to_string(s.controller) + (s.emptyTank ? ", tank empty" : ", driving"));
        FreeRoam roam([&](prefs::PrefStore& p) {
            p.SetInt(kestrion::keys::GearSet, s.gearSet);
            p.SetInt(kestrion::keys::Controller, s.controller);
            p.SetFloat(kestrion::keys::Fuel_Value(0), s.emptyTank ? 0.f : 80.f);
        });
        roam.Frames(2);
        ASSERT_EQ(roam.EmptyTankShown(), s.emptyTank);
        std::vector<engine::UiNode> controls = testing_support::ShownControls(
            *roam, roam.Object("/FreeRoamCanvas"), roam.Get<kestrion::TouchControls>());
        bool quickRefillShown = false, hornShown = false;
        for (const engine::UiNode& c : controls) {
            quickRefillShown |= c.object == roam.manager->Empty_FuelBtn.get();
            hornShown |= c.object->name == "HornButton";
        }
        EXPECT_EQ(quickRefillShown, s.emptyTank);
        EXPECT_TRUE(hornShown);
        EXPECT_EQ(testing_support::Overlaps(controls), std::vector<std::string>{});
    }
}

} // namespace
