// A procedural driving course for tests, benchmarks and the headless demo: hilly seeded
// terrain (a TerrainCollider and a matching render mesh) with a closed loop of road through
// it, levelled across its width, and the loop's waypoints in driving order.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

#include <cstdint>
#include <vector>

namespace engine {
class TerrainCollider;
}

namespace vehicle {

struct CourseLayout {
    uint32_t seed = 1;
    int samples = 97;          // height samples along each side
    float spacing = 4.f;       // metres between samples
    float hillHeight = 8.f;    // metres from the lowest valley to the highest top, about
    float loopRadius = 120.f;  // mean distance of the road from the middle
    float roadHalfWidth = 5.f; // levelled across this far from the road's centre line
    int waypointCount = 24;
};

struct TestCourse {
    engine::GameObject* terrain = nullptr;
    engine::TerrainCollider* collider = nullptr;
    // The loop on the road surface; waypoint 0 is the start. Driving them in order and back
    // to 0 is one lap.
    std::vector<engine::Vector3> waypoints;
    engine::Vector3 startPosition;    // above waypoint 0, for a car's origin
    engine::Quaternion startRotation; // facing waypoint 1
    float SurfaceHeight(float worldX, float worldZ) const;
};

TestCourse BuildTestCourse(engine::Scene& scene, const CourseLayout& tuning = {});

} // namespace vehicle
