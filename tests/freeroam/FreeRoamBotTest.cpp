// The driving bot on the real physics takes the selected car round the dirt loop of every start
// point for ten minutes of game time: it stays on the map, keeps moving (the fuel stations on
// each loop keep the tank from running dry) and never needs more than a few rescues.
#include "FreeRoamFixture.h"

#include "platform/vehicle/DrivingBot.h"
#include "scenes/freeroam/FreeRoamDesign.h"
#include "scenes/tracks/TrackRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kestrion;
using freeroam_test::FreeRoam;

namespace {

constexpr double kMinutes = 10;

// The loop whose line passes nearest `p`, rotated to start at its nearest waypoint.
std::vector<engine::Vector3> LoopFrom(FreeRoam& roam, engine::Vector3 p) {
    std::vector<engine::Vector3> best;
    float nearest = 1e9f;
    size_t at = 0;
    for (scenes::TrackRoute* route : roam.FindAll<scenes::TrackRoute>())
        for (size_t i = 0; i < route->waypoints.size(); ++i) {
            engine::Vector3 d = route->waypoints[i] - p;
            float flat = std::sqrt(d.x * d.x + d.z * d.z);
            if (flat < nearest) nearest = flat, best = route->waypoints, at = i;
        }
    std::rotate(best.begin(), best.begin() + static_cast<long>(at), best.end());
    return best;
}

TEST(FreeRoamBot, TenMinutesFromEveryStartPointOnTheMapAndMoving) {
    FreeRoam roam;
    const float half = scenes::LoadFreeRoamDesign(*roam).HalfSize();
    const size_t starts = roam.manager->StartPoint.size();
    ASSERT_GE(starts, 2u);
    for (size_t s = 0; s < starts; ++s) {
        SCOPED_TRACE("start " + std::to_string(s));
        if (s > 0) roam.Enter();
        engine::Transform& start = *roam.manager->StartPoint[s];
        engine::GameObject& car = *roam.manager->CurrentCar;
        roam.Car().ResetTo(start.position(), start.rotation());
        auto& bot = car.AddComponent<vehicle::DrivingBot>();
        bot.waypoints = LoopFrom(roam, start.position());
        bot.loop = true;
        bot.maxSpeedKmh = 80;
        double travelled = 0, stillFor = 0, longestStill = 0;
        engine::Vector3 last = car.transform().position();
        const int frames = static_cast<int>(kMinutes * 60 * 30);
        for (int i = 0; i < frames; ++i) {
            roam.Frames(1, 1.0 / 30);
            engine::Vector3 p = car.transform().position();
            ASSERT_LT(std::max(std::fabs(p.x), std::fabs(p.z)), half - 30) << "left the map";
            float step =
                std::sqrt((p.x - last.x) * (p.x - last.x) + (p.z - last.z) * (p.z - last.z));
            travelled += step;
            stillFor = step < 0.02f ? stillFor + 1.0 / 30 : 0;
            longestStill = std::max(longestStill, stillFor);
            last = p;
        }
        EXPECT_GT(travelled, 4000) << "metres in ten minutes";
        EXPECT_LT(longestStill, 10) << "seconds without moving";
        EXPECT_LE(bot.resets(), 3);
        EXPECT_FALSE(roam.manager->Fuel_IsEnd);
        bot.SetEnabled(false); // the car goes on to the next visit without its driver
    }
}

} // namespace
