// The car's record of its controls: the ring that keeps the newest fixed steps, and a bot run
// replayed from that record in a fresh engine, which must land where the bot did.
#include "platform/engine/GameObject.h"
#include "platform/vehicle/ControlReplay.h"
#include "platform/vehicle/ControlRing.h"
#include "platform/vehicle/DriveBenchmark.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vehicle;

namespace {

CarControl Throttle(float value) {
    CarControl c;
    c.throttle = value;
    return c;
}

TEST(ControlRing, KeepsTheNewestStepsOldestFirstAndFindsThemByTick) {
    ControlRing ring(4);
    EXPECT_FALSE(ring.At(1).has_value());
    for (uint64_t tick : {1, 2, 3, 5, 6, 7}) // tick 4: a step the car was not driven in
        ring.Record(tick, Throttle(tick / 10.f));
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_EQ(ring[0].tick, 3u);
    EXPECT_EQ(ring.newest().tick, 7u);

    struct Case {
        uint64_t tick;
        bool held;
    };
    for (Case c : {Case{2, false}, Case{3, true}, Case{4, false}, Case{6, true}, Case{7, true},
                   Case{8, false}}) {
        auto found = ring.At(c.tick);
        ASSERT_EQ(found.has_value(), c.held) << c.tick;
        if (found) {
            EXPECT_FLOAT_EQ(found->throttle, c.tick / 10.f);
        }
    }

    ring.SetCapacity(2); // keeps 6 and 7
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(ring[0].tick, 6u);
    ring.Record(8, Throttle(0.8f));
    EXPECT_EQ(ring[0].tick, 7u);
    EXPECT_EQ(ring.newest().tick, 8u);
}

struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

Pose PoseOf(DriveScenario& s) {
    const engine::Transform& t = s.car().root->transform();
    return {t.position(), t.rotation()};
}

float DegreesBetween(engine::Quaternion a, engine::Quaternion b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(dot, 1.f)) * engine::kRad2Deg;
}

TEST(ControlReplay, ABotRunReplayedFromItsRecordLandsOnTheSamePose) {
    constexpr int kFrames = 40 * 60; // 40 s: 2000 fixed steps, within one ring
    DriveScenario recorded;
    for (int i = 0; i < kFrames; ++i)
        recorded.Frame();
    ASSERT_EQ(recorded.bot().resets(), 0) << "a reset is no control: the replay would differ";
    ASSERT_GT(recorded.bot().nextWaypoint(), 3) << "the bot should have got somewhere";
    const ControlRing& record = recorded.car().controller->controlRecord();
    ASSERT_LT(record.size(), record.capacity()) << "the whole run fits in the ring";
    const Pose end = PoseOf(recorded);

    DriveScenario replayed;
    replayed.bot().SetEnabled(false);
    auto& replay = replayed.car().root->AddComponent<ControlReplay>();
    replay.recording = record;
    for (int i = 0; i < kFrames; ++i)
        replayed.Frame();
    const Pose replayEnd = PoseOf(replayed);

    EXPECT_LT((replayEnd.position - end.position).Length(), 0.01f);
    EXPECT_LT(DegreesBetween(replayEnd.rotation, end.rotation), 0.5f);
    // The replay drove: it is far from where both started.
    EXPECT_GT((replayEnd.position - recorded.bot().waypoints.front()).Length(), 20.f);
}

} // namespace
