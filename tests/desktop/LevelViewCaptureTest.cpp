// Window test of a level being played: level 1 started from the level map in a real window,
// captured from the chase view once the clock runs and from the first-person view, which must
// show the way ahead: the middle of that picture is not the car's own paint.
#include "CaptureSupport.h"
#include "VirtualDisplay.h"
#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "flow/LevelManager.h"
#include "foundation/CarSportiManager.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleCamera.h"

#include <gtest/gtest.h>

namespace {

using desktop_test::BrightnessVariance;
using desktop_test::CaptureDir;
using desktop_test::CaptureToFile;
using desktop_test::Near;

TEST(LevelViewCapture, ChaseAndFirstPersonViewsOfALevel) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    e->scenes().LoadSceneNow(1);
    backend.Step(1.0 / 60);
    ASSERT_TRUE(e.Get<kestrion::LevelManager>().levels[0]->Press());
    auto* start = e->Find("/MenuCanvas/LevelMap/LevelDetail/StartButton");
    ASSERT_TRUE(start && start->GetComponent<engine::Button>()->Press());
    for (int i = 0; i < 900 && e->scenes().GetActiveScene().buildIndex != 2; ++i)
        backend.Step(1.0 / 60);
    ASSERT_EQ(e->scenes().GetActiveScene().buildIndex, 2);
    auto& level = e.Get<kestrion::GamePlayMAnager>();
    for (int i = 0; i < 600 && !level.StatedTimer; ++i)
        backend.Step(1.0 / 60);
    ASSERT_TRUE(level.StatedTimer) << "the clock never started";

    auto chase = CaptureToFile(*e, backend, CaptureDir() / "level-chase.png");
    ASSERT_TRUE(chase);
    EXPECT_GT(BrightnessVariance(*chase), 0.002) << "a blank picture";

    auto& camera = e.Get<vehicle::VehicleCamera>();
    camera.SetView(vehicle::VehicleCamera::FirstPerson);
    for (int i = 0; i < 3; ++i)
        backend.Step(1.0 / 60);
    auto inside = CaptureToFile(*e, backend, CaptureDir() / "level-first-person.png");
    ASSERT_TRUE(inside);
    EXPECT_GT(BrightnessVariance(*inside), 0.002) << "a blank picture";
    const engine::Color paint =
        level.CurrentCar->GetComponent<kestrion::CarSportiManager>()->CarBody->color();
    const engine::Color middle = inside->GetPixel(inside->width() / 2, inside->height() / 2);
    EXPECT_FALSE(Near(middle, paint, 0.12f)) << "the view ahead shows the car's paint " << middle.r
                                             << " " << middle.g << " " << middle.b;
}

} // namespace
