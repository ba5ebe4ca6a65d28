// The garage's orbit camera under fingers and the mouse: drag gain, the swing's decay, pitch
// limits, pinch zoom within its limits, and the rotation area that both need.
#include "garage/Kestrion_camera.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/ScreenCollider2D.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::TestEngine;

namespace {

// At this step a free swing keeps 1 - 2/60, about 0.967, of its speed per frame, which is the
// factor the decay checks below work out.
constexpr double kFrame = 1.0 / 60;

// The target and the rotation area are in place before the first frame, because that frame starts
// the camera. The area covers y 200 to 600 across x 0 to 1280, so a touch at y 400 is inside it
// and one at y 100 is outside.
struct Rig {
    TestEngine e;
    Kestrion_camera* camera;
    engine::GameObject* area;

    Rig() {
        auto& car = e.scene().CreateObject("Car");
        car.transform().SetPosition({0, 0.75f, 0});
        auto& rig = e.scene().CreateObject("CameraRig");
        camera = &rig.AddComponent<Kestrion_camera>();
        camera->target = car.transform();
        area = &e.scene().CreateObject("RotateSpace");
        area->tag = "RotateSpace";
        area->AddComponent<engine::ScreenCollider2D>().rect = {0, 200, 1280, 400};
        e.Frames(1); // starts the camera
    }
    engine::Input& input() { return e->input(); }
    // One frame with these fingers, each at a position and moved by a delta since the last.
    void Fingers(std::vector<std::pair<engine::Vector2, engine::Vector2>> fingers) {
        // The list is emptied again after the frame, so a plain e.Frames call that follows runs
        // with no finger down. Ids restart at 0 on each call, so fingers passed in the same order
        // keep their ids from frame to frame.
        input().touches.clear();
        int id = 0;
        for (auto [at, moved] : fingers)
            input().touches.push_back({id++, at, moved, engine::Touch::Phase::Moved});
        e.Frames(1, kFrame);
        input().touches.clear();
    }
};

// The drag turns 2 degrees per pixel, and the swing fades after it has been applied: yaw goes to
// 20 with 19.33 left over, then the finger-free frame adds that 19.33 for 39.33 and leaves 18.69.
TEST(OrbitCamera, ATenPixelDragTurnsTwentyDegreesThenTheSwingDecays) {
    Rig rig;
    ASSERT_FLOAT_EQ(rig.camera->distance, 5);
    rig.Fingers({{{640, 400}, {10, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->rotationYAxis, 20);
    float decay = 1 - 2 * static_cast<float>(kFrame);
    EXPECT_FLOAT_EQ(rig.camera->velocityX, 20 * decay);
    rig.e.Frames(1, kFrame);
    EXPECT_FLOAT_EQ(rig.camera->rotationYAxis, 20 + 20 * decay);
    EXPECT_FLOAT_EQ(rig.camera->velocityX, 20 * decay * decay);
    // The camera faces the car from its orbit radius.
    engine::Vector3 toCar = rig.camera->target->position() - rig.camera->transform().position();
    EXPECT_NEAR(toCar.Length(), 5, 1e-3);
}

TEST(OrbitCamera, ADragOutsideTheAreaDoesNotTurnButASwingKeepsFading) {
    Rig rig;
    rig.Fingers({{{640, 400}, {10, 0}}});
    float yaw = rig.camera->rotationYAxis, swing = rig.camera->velocityX;
    // At 2 degrees per pixel this drag would add 100 degrees if it counted. Yaw moves only by the
    // 19.33 left from the first drag.
    rig.Fingers({{{640, 100}, {50, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->velocityX, swing * (1 - 2 * static_cast<float>(kFrame)));
    EXPECT_FLOAT_EQ(rig.camera->rotationYAxis, yaw + swing);
}

TEST(OrbitCamera, PitchStaysWithinItsLimits) {
    for (float push : {400.f, -400.f}) {
        Rig rig;
        for (int i = 0; i < 30; ++i)
            rig.Fingers({{{640, 400}, {0, push}}});
        EXPECT_GE(rig.camera->rotationXAxis, -90) << push;
        EXPECT_LE(rig.camera->rotationXAxis, 90) << push;
        // The two bounds above would also hold if the pitch never moved; this one requires that
        // the push really reaches a limit.
        EXPECT_FLOAT_EQ(std::abs(rig.camera->rotationXAxis), 90) << push;
    }
}

TEST(OrbitCamera, PinchingMovesWithinTheLimitsAndOneFingerNeverZooms) {
    Rig rig;
    rig.Fingers({{{640, 400}, {40, 0}}}); // one finger
    EXPECT_FLOAT_EQ(rig.camera->GlobalDistance, 5);
    // Equal limits: the first pinch jumps to them, later pinches change nothing.
    rig.Fingers({{{600, 400}, {-20, 0}}, {{680, 400}, {20, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->GlobalDistance, 10);
    rig.e.Frames(1, kFrame);
    EXPECT_FLOAT_EQ(rig.camera->distance, 10);

    // With room between the limits one pinch is measurable: the gap grows by 40, so 6 drops by
    // 40/60 to 5.33. Each further pinch takes the same 0.67 until the fifth in all would pass 3
    // and is held there.
    rig.camera->distanceMin = 3;
    rig.camera->distanceMax = 12;
    rig.camera->GlobalDistance = 6;
    // Fingers 80 apart that were 40 apart: spreading moves nearer by the gap's growth.
    rig.Fingers({{{600, 400}, {-20, 0}}, {{680, 400}, {20, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->GlobalDistance, 6 - 40 * static_cast<float>(kFrame));
    for (int i = 0; i < 200; ++i)
        rig.Fingers({{{600, 400}, {-20, 0}}, {{680, 400}, {20, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->GlobalDistance, 3);
}

TEST(OrbitCamera, TheMouseDragsAndItsWheelZoomsOverTheArea) {
    Rig rig;
    // Separate limits leave the wheel room to move nearer than 5; equal ones would fix the
    // distance.
    rig.camera->distanceMin = 3;
    rig.camera->distanceMax = 12;
    rig.input().mousePosition = {640, 400};
    rig.input().mouseHeld[0] = true;
    rig.input().SetAxis("Mouse X", 1);
    rig.e.Frames(1, kFrame);
    EXPECT_FLOAT_EQ(rig.camera->rotationYAxis, 20 * 1 * 5 * 0.02f);
    // Button and axis are reset so that the next frame carries wheel input alone.
    rig.input().mouseHeld[0] = false;
    rig.input().SetAxis("Mouse X", 0);
    rig.input().scrollDelta = 1; // away from the player: nearer
    rig.e.Frames(1, kFrame);
    EXPECT_LT(rig.camera->GlobalDistance, 5);
    rig.input().scrollDelta = 0;
}

TEST(OrbitCamera, WithTheAutomaticRotationDueTheDragOrbitIsOff) {
    Rig rig;
    rig.camera->timeToAutoRotate = 0;
    // The same drag turns the camera 20 degrees in the first test, so zero yaw and zero swing here
    // come from the timer setting.
    rig.Fingers({{{640, 400}, {10, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->rotationYAxis, 0);
    EXPECT_FLOAT_EQ(rig.camera->velocityX, 0);
}

// The fourth case shows the single wrap: -800 + 360 is -440, which is clamped to -360, while a
// second wrap would have given -80. An angle of 100 is not wrapped at all, only clamped to 90.
TEST(OrbitCamera, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    } cases[] = {{-370, -90, 90, -10},
                 {370, -90, 90, 10},
                 {100, -90, 90, 90},
                 {-800, -360, 360, -360},
                 {45, -90, 90, 45}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Kestrion_camera::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST(OrbitCamera, LookAtModeTurnsItsCameraTowardTheCar) {
    Rig rig;
    auto& other = rig.e.scene().CreateObject("PhotoCamera");
    other.transform().SetPosition({4, 1, 0});
    rig.camera->Cam = other.transform();
    rig.camera->SportiCameraMNg(3);
    rig.e.Frames(30, kFrame);
    EXPECT_EQ(rig.camera->PosId, 3);
    // Thirty frames of 1/60 s make 0.5 s, and perc is that time over 5, so 0.1.
    EXPECT_NEAR(rig.camera->perc, 0.5f / 5, 1e-4);
    engine::Vector3 toCar = rig.camera->target->position() - other.transform().position();
    engine::Vector3 forward = other.transform().forward();
    // The forward vector has unit length, so dividing by the length of toCar alone gives the
    // cosine; 1 means the camera points straight at the car.
    float cosine =
        (forward.x * toCar.x + forward.y * toCar.y + forward.z * toCar.z) / toCar.Length();
    EXPECT_NEAR(cosine, 1, 1e-3);
    rig.camera->SportiCameraBackbtn();
    EXPECT_EQ(rig.camera->poosBool, 0);
}

} // namespace
