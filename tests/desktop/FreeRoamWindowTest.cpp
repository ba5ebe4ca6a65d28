// Free roam in a real window, entered from the menu: the drone's view over the car, then the
// refuel video of an empty tank playing as the desktop network's full-screen advert with its
// countdown, each captured to build/captures/.
#include "CaptureSupport.h"
#include "VirtualDisplay.h"

#include "flow/FreeRoamManager.h"
#include "flow/GameSceneFixture.h"
#include "flow/QuadQupterController.h"
#include "foundation/ProfileKeys.h"
#include "platform/ads/RewardedAdPlayer.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FreeRoamWindow, TheDroneViewAndARewardedAdvertPlaying) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    e->prefs().SetFloat(kestrion::keys::Fuel_Value(0), 0); // the tank ran dry last time
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i)
            backend.Step(1.0 / 60);
    };
    auto press = [&](const std::string& path) {
        engine::GameObject* go = e->Find(path);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->Press();
    };
    e->scenes().LoadSceneNow(1);
    steps(2);
    ASSERT_TRUE(press("/MenuCanvas/Pages/HomePage/FreeRoamButton"));
    for (int i = 0; i < 600 && e->scenes().GetActiveScene().buildIndex != 4; ++i)
        steps(1);
    ASSERT_EQ(e->scenes().GetActiveScene().buildIndex, 4);
    steps(2);

    // The camera button's way to the drone, which follows the car three seconds behind.
    auto& drone = e.Get<kestrion::QuadQupterController>();
    for (int i = 0; i < 4 && !drone.droneView(); ++i)
        ASSERT_TRUE(press("/FreeRoamCanvas/Hud/Buttons/CameraButton"));
    ASSERT_TRUE(drone.droneView());
    steps(200);
    auto& manager = e.Get<kestrion::FreeRoamManager>();
    engine::Vector3 toCar =
        manager.CurrentCar->transform().position() - drone.QuadCamera->transform().position();
    EXPECT_GT(engine::Vector3::Dot(drone.QuadCamera->transform().forward(), toCar.Normalized()),
              0.99f);
    auto dronePicture =
        desktop_test::CaptureToFile(*e, backend, desktop_test::CaptureDir() / "freeroam-drone.png");
    ASSERT_TRUE(dronePicture);
    EXPECT_GT(desktop_test::BrightnessVariance(*dronePicture), 0.002) << "a blank picture";

    // The empty-tank panel's video: the advert over the whole screen, counting down.
    ASSERT_TRUE(manager.EmptyFuelPanel->activeSelf());
    ASSERT_TRUE(press("/FreeRoamCanvas/EmptyFuelPanel/Panel/VideoButton"));
    ads::RewardedAdPlayer* player = nullptr;
    for (int i = 0; i < 300 && !player; ++i) {
        steps(1);
        engine::GameObject* advert = e->Find("/RewardedAdvert");
        player = advert ? advert->GetComponent<ads::RewardedAdPlayer>() : nullptr;
    }
    ASSERT_NE(player, nullptr) << "no advert came";
    steps(90);
    const int left = player->secondsLeft();
    EXPECT_GE(left, 11);
    EXPECT_LE(left, 14);
    auto advertPicture = desktop_test::CaptureToFile(
        *e, backend, desktop_test::CaptureDir() / "freeroam-rewarded-advert.png");
    ASSERT_TRUE(advertPicture);
    EXPECT_GT(desktop_test::BrightnessVariance(*advertPicture), 0.002) << "a blank picture";
    // Nothing of the game shows through: the advert's frame differs from the drone's almost
    // everywhere.
    int same = 0, samples = 0;
    for (int y = 8; y < 720; y += 32)
        for (int x = 8; x < 1280; x += 32, ++samples)
            same += desktop_test::Near(advertPicture->GetPixel(x, y), dronePicture->GetPixel(x, y),
                                       0.02f);
    EXPECT_LT(same, samples / 10) << "the game shows through the advert";
    engine::GameObject* countdown = e->Find("/RewardedAdvert/Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->activeInHierarchy());
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, std::to_string(left));
}

} // namespace
