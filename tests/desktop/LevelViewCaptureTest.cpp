// Window test of a level being played: level 1 started from the level map in a real window,
// captured from the chase view once the clock runs, looking down the road at the next gate
// with the beacon over it and the route map in its corner, and from the first-person view,
// which must show the way ahead: the middle of that picture is not the car's own paint.
#include "CaptureSupport.h"
#include "VirtualDisplay.h"
#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "flow/RouteGuide.h"
#include "flow/RouteMap.h"
#include "foundation/CarSportiManager.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenes/tracks/TrackRoute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using desktop_test::BrightnessVariance;
using desktop_test::CaptureDir;
using desktop_test::CaptureToFile;
using desktop_test::Near;
using engine::Vector2;
using engine::Vector3;

// Where a world point shows in a picture of `size` (bottom-left origin), through the camera
// that draws; none behind it.
std::optional<Vector2> OnScreen(engine::Engine& e, Vector3 world, Vector2 size) {
    const engine::Camera* camera = engine::Camera::Current(e.world());
    if (!camera) return std::nullopt;
    Vector3 v = camera->transform().InverseTransformPoint(world);
    if (v.z <= 0.1f) return std::nullopt;
    float halfHeight = std::tan(camera->fieldOfView * engine::kDeg2Rad * 0.5f) * v.z;
    float halfWidth = halfHeight * size.x / size.y;
    return Vector2{(v.x / halfWidth + 1) * 0.5f * size.x, (v.y / halfHeight + 1) * 0.5f * size.y};
}

// Whether some pixel within `radius` of `at` is near `colour`.
bool ShowsNear(const engine::Texture2D& t, Vector2 at, engine::Color colour, int radius,
               float tolerance) {
    for (int y = int(at.y) - radius; y <= int(at.y) + radius; ++y)
        for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x)
            if (x >= 0 && y >= 0 && x < t.width() && y < t.height() &&
                Near(t.GetPixel(x, y), colour, tolerance))
                return true;
    return false;
}

// The car on the road some way before the next gate, facing it, and the camera behind it.
void FaceTheNextGate(kestrion::GamePlayMAnager& level, Vector3 gate) {
    auto* route = level.Levels[level.levelIDTemp]->GetComponent<scenes::TrackRoute>();
    ASSERT_NE(route, nullptr);
    size_t nearest = 0;
    for (size_t i = 0; i < route->waypoints.size(); ++i)
        if ((route->waypoints[i] - gate).Length() < (route->waypoints[nearest] - gate).Length())
            nearest = i;
    size_t back = nearest;
    while (back > 0 && (route->waypoints[back] - gate).Length() < 35)
        --back;
    Vector3 at = route->waypoints[back], ahead = gate - at;
    float yaw = std::atan2(ahead.x, ahead.z) * engine::kRad2Deg;
    level.CurrentCar->GetComponent<vehicle::CarController>()->ResetTo(
        at + Vector3{0, 0.3f, 0}, engine::Quaternion::Euler(0, yaw, 0));
}

TEST(LevelViewCapture, ChaseAndFirstPersonViewsOfALevel) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    kestrion::GamePlayMAnager* started = desktop_test::StartFirstMapLevel(e, backend, 0);
    ASSERT_TRUE(started);
    auto& level = *started;

    auto& guide = e.Get<kestrion::RouteGuide>();
    ASSERT_NE(guide.Target(), nullptr);
    auto& camera = e.Get<vehicle::VehicleCamera>();
    FaceTheNextGate(level, guide.Target()->position());
    camera.ResetView();
    for (int i = 0; i < 30; ++i)
        backend.Step(1.0 / 60);
    auto chase = CaptureToFile(*e, backend, CaptureDir() / "level-chase.png");
    ASSERT_TRUE(chase);
    EXPECT_GT(BrightnessVariance(*chase), 0.002) << "a blank picture";
    const Vector2 size{float(chase->width()), float(chase->height())};

    // The beacon, bright orange and unlit, stands where its place projects; nothing else in
    // the scene (grass, dirt, trees, sky) is that saturated.
    std::optional<Vector2> beaconAt = OnScreen(*e, guide.Marker->transform().position(), size);
    ASSERT_TRUE(beaconAt) << "the beacon is behind the camera";
    bool beaconSeen = false;
    for (int y = int(beaconAt->y) - 8; y <= int(beaconAt->y) + 8; ++y)
        for (int x = int(beaconAt->x) - 8; x <= int(beaconAt->x) + 8; ++x)
            if (x >= 0 && y >= 0 && x < chase->width() && y < chase->height()) {
                engine::Color c = chase->GetPixel(x, y);
                beaconSeen |= c.r > 0.75f && c.r - c.g > 0.4f && c.b < 0.3f;
            }
    EXPECT_TRUE(beaconSeen) << "no beacon at " << beaconAt->x << "," << beaconAt->y;

    // The route map: its road drawn in its corner, the car's arrow on it.
    auto& map = e.Get<kestrion::RouteMap>();
    const float scale = size.x / engine::RectTransform::kReferenceWidth;
    engine::Rect r = map.MapImage->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    int routePixels = 0;
    for (int y = int(r.y * scale); y < int((r.y + r.height) * scale); ++y)
        for (int x = int(r.x * scale); x < int((r.x + r.width) * scale); ++x)
            routePixels += Near(chase->GetPixel(x, y), map.RouteColour, 0.06f);
    EXPECT_GT(routePixels, 150) << "the route map's road is not drawn";
    engine::Rect arrow = map.CarArrow->WorldRect();
    Vector2 arrowAt{(arrow.x + arrow.width / 2) * scale, (arrow.y + arrow.height / 2) * scale};
    EXPECT_TRUE(ShowsNear(*chase, arrowAt,
                          map.CarArrow->gameObject().GetComponent<engine::Image>()->color, 2, 0.1f))
        << "no car arrow on the route map";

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
