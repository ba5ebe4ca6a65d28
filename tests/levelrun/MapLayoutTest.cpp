// The map data behind the levels: every road stays inside its map and never comes back near
// itself (so no gate or finish can be reached by a short cut), and the ground the renderer
// draws is the ground the car drives on.
#include "scenes/tracks/MapData.h"
#include "scenes/tracks/MapGround.h"
#include "scenes/tracks/TrackPlanner.h"
#include "support/TestEngine.h"

#include "platform/physics/TerrainCollider.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace scenes;

TEST(MapLayouts, EveryRoadStaysOnItsMapAndClearOfItself) {
    testing_support::TestEngine e;
    for (int map = 0; map < 2; ++map) {
        MapDesign design = LoadMapDesign(*e, map);
        ASSERT_EQ(design.layouts.size(), static_cast<size_t>(kLayoutsPerMap));
        const float bound = design.terrain.size() / 2 - design.terrain.margin;
        for (int i = 0; i < kLayoutsPerMap; ++i) {
            SCOPED_TRACE(testing::Message() << "map " << map << " layout " << i);
            const LayoutDesign& layout = design.layouts[i];
            EXPECT_EQ(layout.kind, i < 12 ? RoadKind::OffRoad : RoadKind::Rally);
            TrackLine line = PlanTrack(layout, design.Road(layout.kind), design.terrain.size() / 2,
                                       design.terrain.margin);
            EXPECT_GE(line.length(), layout.lengthMetres);
            float nearest = 1e9f, outside = 0;
            const int skip = static_cast<int>(2.5f * kTrackClearanceMetres / line.step);
            for (size_t a = 0; a < line.points.size(); ++a) {
                engine::Vector2 p = line.points[a];
                outside = std::max({outside, std::fabs(p.x) - bound, std::fabs(p.y) - bound});
                for (size_t b = a + skip; b < line.points.size(); ++b)
                    nearest = std::min(nearest, (p - line.points[b]).Length());
            }
            EXPECT_LE(outside, 0.f);
            EXPECT_GE(nearest, kTrackClearanceMetres);
        }
    }
}

TEST(MapLayouts, TheDrawnGroundIsTheGroundTheCarDrivesOn) {
    testing_support::TestEngine e;
    MapDesign design = LoadMapDesign(*e, 1);
    std::vector<TrackLine> tracks;
    for (const LayoutDesign& layout : design.layouts)
        tracks.push_back(PlanTrack(layout, design.Road(layout.kind), design.terrain.size() / 2,
                                   design.terrain.margin));
    MapGround ground(design, tracks);
    auto& collider = e.scene().CreateObject("Ground").AddComponent<engine::TerrainCollider>();
    collider.SetHeights(ground.samples(), ground.samples(), ground.spacing(), ground.heights());
    const engine::Vector3 origin = ground.origin();
    for (float x : {-300.3f, -12.7f, 0.f, 41.9f, 377.1f})
        for (float z : {-250.6f, -3.1f, 88.8f, 301.4f})
            EXPECT_NEAR(ground.Height(x, z), collider.SampleHeight(x - origin.x, z - origin.z),
                        1e-3f)
                << x << " " << z;
    // Rally roads are smoothed flat under the car; off-road ones keep humps of their own.
    for (const TrackLine& track : tracks) {
        engine::Vector2 p = track.At(track.length() / 2);
        EXPECT_LT(ground.Clearance(p.x, p.y), 0.f);
    }
}

} // namespace
