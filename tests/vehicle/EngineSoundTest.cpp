// The engine sound every assembled car has follows the engine: silent when off, rising in pitch
// with the revs.
#include "platform/vehicle/EngineSound.h"
#include "VehicleTestWorld.h"
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace vehicle;

TEST(EngineSound, PlaysWhileTheEngineRunsAndRisesWithTheRevs) {
    vehicle_testing::FlatGround w;
    ASSERT_NE(w.car.root->GetComponent<EngineSound>(), nullptr);
    w.Seconds(1);
    auto* source = w.car.root->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->loop);

    w.controller().StartEngine();
    w.Seconds(1);
    EXPECT_TRUE(source->isPlaying());
    float idle = source->pitch;
    w.controller().control.throttle = 1;
    w.Seconds(2);
    EXPECT_GT(source->pitch, idle + 0.3f);

    w.controller().StopEngine();
    w.Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}
