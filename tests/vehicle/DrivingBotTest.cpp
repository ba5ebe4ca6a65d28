// The driving bot on the hilly test course: a lap for cars of several sizes, coming back from
// a roll, and waiting out a hold at the start.
#include "platform/vehicle/DrivingBot.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarAssembly.h"
#include "platform/vehicle/TestCourse.h"
#include "platform/vehicle/VehicleOptions.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace engine;
using namespace vehicle;
using testing_support::TestEngine;

namespace {

// Sends the driving bot round a generated hilly course and judges it by the outcome: time, resets,
// gears and laps. BotRun sets the scene in a fixed order, since the car must exist before it can
// be put on the course's start and given a bot. The tests then change the car, the gearbox or the
// waypoints and step the engine, either by a set number of frames or through Drive until the bot
// has finished.
struct BotRun {
    TestEngine e;
    TestCourse course;
    CarAssembly car;
    DrivingBot* bot = nullptr;

    BotRun(const CarTuning& tuning, uint32_t seed) {
        CourseLayout courseLayout;
        courseLayout.seed = seed;
        courseLayout.hillHeight = 12;
        course = BuildTestCourse(e.scene(), courseLayout);
        car = BuildTestCar(e.scene(), tuning);
        car.controller->ResetTo(course.startPosition, course.startRotation);
        car.controller->StartEngine();
        bot = &car.root->AddComponent<DrivingBot>();
        // Start, checkpoints in order, and the finish back at the start.
        bot->waypoints = course.waypoints;
        bot->waypoints.push_back(course.waypoints.front());
    }
    // Game seconds to the finish, or -1.
    float Drive(float limitSeconds) {
        // Sixty frames make one game second, so a limit of 150 allows 9000 frames. The finish is
        // checked before each step, so a bot that is already done costs no further frame.
        for (int frame = 0; frame < limitSeconds * 60; ++frame) {
            if (bot->finished()) return frame / 60.f;
            e.Frames(1);
        }
        return -1;
    }
};

struct CarCase {
    const char* name;
    CarTuning tuning;
    uint32_t seed;
    bool automatic;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name;
// without it a failure would show the struct's raw bytes.
void PrintTo(const CarCase& c, std::ostream* os) {
    *os << c.name;
}

// A heavy, long car with all wheels driven. Its 1700 of torque on 2300 kg is about 0.74 per
// kilogram, against 0.84 for the Buggy. Fields not set keep CarTuning's defaults.
CarTuning Truck() {
    CarTuning s;
    s.massKg = 2300;
    s.maxEngineTorque = 1700;
    s.chassisSize = {2.0f, 0.95f, 4.9f};
    s.wheelBase = 3.1f;
    s.trackWidth = 1.8f;
    s.wheelRadius = 0.44f;
    s.spring = 70000;
    s.damper = 6500;
    s.brakeTorque = 2200;
    s.driveType = DriveType::AllWheel;
    return s;
}

CarTuning Buggy() {
    CarTuning s;
    s.massKg = 950;
    s.maxEngineTorque = 800;
    s.chassisSize = {1.6f, 0.6f, 3.5f};
    s.wheelBase = 2.25f;
    s.trackWidth = 1.45f;
    s.wheelRadius = 0.32f;
    s.spring = 30000;
    s.damper = 2900;
    return s;
}

class DrivingBotLap : public ::testing::TestWithParam<CarCase> {};

TEST_P(DrivingBotLap, FinishesTheHillyLoopWithoutHelp) {
    const CarCase& c = GetParam();
    BotRun run(c.tuning, c.seed);
    // Set before the first frame, so the whole drive uses the chosen gearbox.
    run.e->Service<VehicleOptions>().automaticGearbox = c.automatic;
    run.e.Frames(1);
    EXPECT_EQ(run.bot->nextWaypoint(), 1); // it starts on waypoint 0
    // The limit is well above the 80 s allowed below, so a lap that is merely slow still reports
    // its time, while one that never ends gives -1.
    float seconds = run.Drive(150);
    EXPECT_GT(seconds, 0) << "stuck before waypoint " << run.bot->nextWaypoint();
    EXPECT_LT(seconds, 80);
    EXPECT_EQ(run.bot->resets(), 0);
    EXPECT_LT(Vector3::Distance(run.car.root->transform().position(), run.course.waypoints[0]),
              30.f);
    run.e.Frames(8 * 60);
    EXPECT_LT(run.car.controller->speedKmh(), 1); // and stops there
}

// The last argument makes the test names, which GoogleTest requires to be unique and free of
// spaces and punctuation; a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Cars, DrivingBotLap,
                         ::testing::Values(CarCase{"Stock", CarTuning{}, 1, true},
                                           CarCase{"Truck", Truck(), 2, true},
                                           CarCase{"Buggy", Buggy(), 3, true},
                                           CarCase{"StockManual", CarTuning{}, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrivingBot, RightsACarThatLandedOnItsRoof) {
    BotRun run(CarTuning{}, 1);
    // Lifted by two metres, so that the overturned car drops onto the ground instead of starting
    // inside it.
    run.car.root->transform().SetPosition(run.course.startPosition + Vector3{0, 2, 0});
    // The roll stands on the right of the product and so acts in the car's own frame, which keeps
    // the heading of the start.
    run.car.root->transform().SetRotation(run.course.startRotation * Quaternion::Euler(0, 0, 180));
    run.e.Frames(60);
    // Confirms that the car really is upside down before the bot is asked to recover.
    EXPECT_LT(run.car.root->transform().up().y, 0);
    EXPECT_GT(run.Drive(150), 0);
    EXPECT_GE(run.bot->resets(), 1);
}

// A car held still (its body frozen, as for a countdown) with the bot pressing the throttle is
// waiting, not stuck: once let go it drives off forward, never backing out or being put back.
TEST(DrivingBot, DrivesOffForwardAfterAHold) {
    // Two lengths are tried because a stuck timer that kept running through the hold might run out
    // only in the longer one.
    for (float holdSeconds : {2.5f, 10.f}) {
        SCOPED_TRACE(holdSeconds);
        BotRun run(CarTuning{}, 1);
        run.e.Frames(30); // settled on its wheels
        run.car.body->SetKinematic(true);
        run.e.Frames(static_cast<int>(holdSeconds * 60));
        run.car.body->SetKinematic(false);
        Vector3 from = run.car.root->transform().position();
        // Both values can only fall from here: slowest drops below zero only if the car moves
        // backwards, and lowestGear reaches -1 if reverse is chosen.
        float slowest = 0;
        int lowestGear = 1;
        for (int frame = 0; frame < 2 * 60; ++frame) {
            run.e.Frames(1);
            slowest = std::min(slowest, run.car.controller->forwardSpeedKmh());
            lowestGear = std::min(lowestGear, run.car.controller->gear());
        }
        // Up to 1 km/h backwards is tolerated, enough for a slight roll as the body is let go.
        EXPECT_GT(slowest, -1.f);
        EXPECT_GE(lowestGear, 0);
        EXPECT_EQ(run.bot->resets(), 0);
        Vector3 moved = run.car.root->transform().position() - from;
        // The dot product keeps only the movement along the car's heading, so sliding sideways
        // does not count towards the 5 units.
        EXPECT_GT(Vector3::Dot(moved, run.car.root->transform().forward()), 5.f);
    }
}

TEST(DrivingBot, CountsLapsWhenLooping) {
    BotRun run(CarTuning{}, 5);
    // Replaces the list from BotRun, which repeats the start at its end; in a loop that point
    // would come twice in a row.
    run.bot->waypoints = run.course.waypoints;
    run.bot->loop = true;
    run.e.Frames(150 * 60);
    EXPECT_GE(run.bot->laps(), 2);
    EXPECT_FALSE(run.bot->finished());
}

} // namespace
