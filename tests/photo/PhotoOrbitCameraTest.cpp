// Photo mode's orbit view under a finger and the mouse: a drag turns the vehicle camera's orbit
// only when the pointer lay over the rotation area the frame before, the swing fades at the
// camera's smoothing, the pitch keeps to the camera's limits, nothing zooms, and the camera's
// own pointer reading is off only while this view is.
#include "photo/PhotoOrbitCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/ScreenCollider2D.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace kestrion;

namespace {

constexpr double kFrame = 1.0 / 60;
const engine::Vector2 kInside{640, 400}, kOutside{640, 100};

struct Rig {
    testing_support::TestEngine e;
    vehicle::VehicleCamera* camera;
    PhotoOrbitCamera* orbit;

    Rig() {
        auto& go = e.scene().CreateObject("Camera");
        camera = &go.AddComponent<vehicle::VehicleCamera>();
        camera->orbitXSpeed = camera->orbitYSpeed = 20;
        camera->orbitDistance = 5;
        camera->orbitSmoothing = 2;
        camera->orbitPitchMin = -10;
        camera->orbitPitchMax = 80;
        camera->SetView(vehicle::VehicleCamera::Orbit);
        orbit = &go.AddComponent<PhotoOrbitCamera>();
        orbit->RCCCam = *camera;
        orbit->SetEnabled(false); // as the pause menu builds it, until photo mode
        orbit->SetEnabled(true);
        auto& area = e.scene().CreateObject("RotateSpace");
        area.tag = "RotateSpace";
        area.AddComponent<engine::ScreenCollider2D>().rect = {0, 200, 1280, 400};
        e.Frames(1);
    }
    engine::Input& input() { return e->input(); }
    // One frame with one finger at `at`, moved by `moved` since the last frame.
    void Finger(engine::Vector2 at, engine::Vector2 moved) {
        input().touches = {{0, at, moved, engine::Touch::Phase::Moved}};
        e.Frames(1, kFrame);
        input().touches.clear();
    }
};

TEST(PhotoOrbitCamera, ADragOverTheAreaTurnsFromTheNextFrameAndTheSwingFades) {
    Rig rig;
    const float yaw = rig.camera->orbitYaw;
    rig.Finger(kInside, {10, 0}); // the pointer was not over the area the frame before
    EXPECT_FLOAT_EQ(rig.camera->orbitYaw, yaw);
    EXPECT_TRUE(rig.orbit->isMoveing);
    rig.Finger(kInside, {10, 0});
    // 20 x 10 pixels x distance 5 x 0.02
    EXPECT_FLOAT_EQ(rig.camera->orbitYaw, yaw + 20);
    const float decay = 1 - 2 * static_cast<float>(kFrame);
    EXPECT_FLOAT_EQ(rig.orbit->velocityX, 20 * decay);
    rig.e.Frames(1, kFrame);
    EXPECT_FLOAT_EQ(rig.camera->orbitYaw, yaw + 20 + 20 * decay);

    // The mouse with its button held turns it the same way.
    Rig mouse;
    mouse.input().mousePosition = kInside;
    mouse.e.Frames(1, kFrame);
    const float before = mouse.camera->orbitYaw;
    mouse.input().mouseHeld[0] = true;
    mouse.input().SetAxis("Mouse X", 1);
    mouse.e.Frames(1, kFrame);
    EXPECT_FLOAT_EQ(mouse.camera->orbitYaw, before + 20 * 1 * 5 * 0.02f);
}

TEST(PhotoOrbitCamera, ADragOutsideTheAreaDoesNotTurnButASwingKeepsFading) {
    Rig rig;
    rig.Finger(kInside, {10, 0});
    rig.Finger(kInside, {10, 0});
    const float yaw = rig.camera->orbitYaw, swing = rig.orbit->velocityX;
    rig.Finger(kOutside, {50, 0}); // still counted: the flag is the last frame's
    rig.Finger(kOutside, {50, 0});
    EXPECT_FALSE(rig.orbit->isMoveing);
    const float decay = 1 - 2 * static_cast<float>(kFrame);
    const float counted = swing + 20 * 50 * 5 * 0.02f;
    EXPECT_FLOAT_EQ(rig.camera->orbitYaw, yaw + counted + counted * decay);
    EXPECT_FLOAT_EQ(rig.orbit->velocityX, counted * decay * decay);
}

TEST(PhotoOrbitCamera, PitchKeepsToTheLimitsAndNothingZooms) {
    for (float push : {400.f, -400.f}) {
        Rig rig;
        for (int i = 0; i < 30; ++i)
            rig.Finger(kInside, {0, push});
        EXPECT_FLOAT_EQ(rig.camera->orbitPitch, push > 0 ? -10.f : 80.f) << push;
    }
    Rig rig;
    rig.Finger(kInside, {0, 0});
    rig.input().touches = {{0, {600, 400}, {-20, 0}, engine::Touch::Phase::Moved},
                           {1, {680, 400}, {20, 0}, engine::Touch::Phase::Moved}};
    rig.input().scrollDelta = 3;
    rig.e.Frames(5, kFrame);
    EXPECT_FLOAT_EQ(rig.camera->orbitDistance, 5);
    EXPECT_FLOAT_EQ(rig.orbit->velocityX, 0);
}

TEST(PhotoOrbitCamera, TheCameraReadsThePointerItselfOnlyWhileThisViewIsOff) {
    Rig rig;
    EXPECT_FALSE(rig.camera->orbitReadsPointer);
    rig.orbit->SetEnabled(false);
    EXPECT_TRUE(rig.camera->orbitReadsPointer);
    rig.orbit->SetEnabled(true);
    EXPECT_FALSE(rig.camera->orbitReadsPointer);
}

} // namespace
