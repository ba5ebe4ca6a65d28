// Every car model on the real physics: it stands on its four wheels with its body where the
// model puts it, pulls away to 30 km/h within a few seconds, and the driving bot takes it once
// round the kit's hilly test course.
#include "CarTestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using cars_testing::CourseLap;
using cars_testing::FlatGround;
using cars_testing::kCars;

namespace {

class EveryCar : public ::testing::TestWithParam<int> {};

TEST_P(EveryCar, StandsOnItsWheelsAndPullsAwayToThirty) {
    FlatGround w(GetParam());
    w.Seconds(2);
    EXPECT_EQ(w.controller->groundedWheels(), 4);
    EXPECT_GT(w.car->transform().up().y, 0.999f);
    // The root stands on the ground, so the body and wheels sit where the model drew them.
    EXPECT_NEAR(w.car->transform().position().y, 0, 0.06f);
    for (auto* wheels : {&w.record->FrontWheel, &w.record->RearWheel})
        for (const auto& wheel : *wheels)
            EXPECT_NEAR(wheel->transform().position().y, w.controller->wheelFL->radius, 0.05f);

    w.controller->StartEngine();
    w.controller->control.throttle = 1;
    float seconds = -1;
    for (int frame = 0; frame < 6 * 60 && seconds < 0; ++frame) {
        w.e.Frames(1);
        if (w.controller->speedKmh() >= 30) seconds = static_cast<float>(frame) / 60.f;
    }
    EXPECT_GT(seconds, 0);
    EXPECT_LT(seconds, 4.f);
    EXPECT_LT(std::fabs(w.car->transform().position().x), 0.5f); // straight on
}

TEST_P(EveryCar, TheBotDrivesItRoundTheHillyCourse) {
    CourseLap run(GetParam());
    float seconds = run.Drive(180);
    EXPECT_GT(seconds, 0) << "stuck before waypoint " << run.bot->nextWaypoint();
    EXPECT_EQ(run.bot->resets(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCar, ::testing::Range(0, kCars));

} // namespace
