// What the ground is like under a point: surface patches, their fading edges and ends, how
// overlapping ones combine, standing water, and patches that come and go with their objects.
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SurfacePatch.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Patches {
    testing_support::TestEngine e;
    PhysicsWorld& world() { return e->Service<PhysicsWorld>(); }
    // A strip along +z from z = 0 to z = 40 round x = 0, 4 m to either side.
    SurfacePatch& Strip(std::string name, Vector3 at, float grip, float resistance) {
        GameObject& go = e.scene().CreateObject(std::move(name));
        go.transform().SetPosition(at);
        auto& patch = go.AddComponent<SurfacePatch>();
        patch.path = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}};
        patch.halfWidth = 4;
        patch.edgeMetres = 2;
        patch.grip = grip;
        patch.rollingResistance = resistance;
        e.Frames(1);
        return patch;
    }
};

struct PointCase {
    const char* where;
    Vector3 point;
    float weight;
};

TEST(GroundSurface, AStripFadesInAtItsSidesAndEnds) {
    Patches p;
    SurfacePatch& mud = p.Strip("Mud", {10, 0, 0}, 0.4f, 0.2f);
    const PointCase cases[] = {
        {"on the path", {10, 0, 20}, 1},
        {"well inside its width", {12, 5, 30}, 1}, // heights do not matter
        {"half way through the side fade", {13, 0, 20}, 0.5f},
        {"on its side", {14, 0, 20}, 0},
        {"beside it", {20, 0, 20}, 0},
        {"half way through the fade of an end", {10, 0, 39}, 0.5f},
        {"past its end", {10, 0, 41}, 0},
        {"before its start", {10, 0, -3}, 0},
    };
    for (const PointCase& c : cases) {
        EXPECT_NEAR(mud.WeightAt(c.point), c.weight, 1e-4f) << c.where;
        GroundSurface s = p.world().SurfaceAt(c.point);
        EXPECT_NEAR(s.grip, 1 - 0.6f * c.weight, 1e-4f) << c.where;
        EXPECT_NEAR(s.rollingResistance, 0.2f * c.weight, 1e-4f) << c.where;
        EXPECT_EQ(s.waterDepth, 0) << c.where;
    }
}

TEST(GroundSurface, OverlapsCombineAndWaterIsAsDeepAsItsLevelOverTheGround) {
    Patches p;
    p.Strip("Mud", {0, 0, 0}, 0.5f, 0.1f);
    SurfacePatch& ford = p.Strip("Ford", {0, 0, 20}, 0.8f, 0.05f);
    ford.hasWater = true;
    ford.waterLevel = 0.4f;
    GroundSurface both = p.world().SurfaceAt({0, 0.1f, 30});
    EXPECT_NEAR(both.grip, 0.4f, 1e-5f);
    EXPECT_NEAR(both.rollingResistance, 0.15f, 1e-5f);
    EXPECT_NEAR(both.waterDepth, 0.3f, 1e-5f);
    // A bank above the water's level stays dry; the mud alone before the ford has no water.
    EXPECT_EQ(p.world().SurfaceAt({0, 0.6f, 30}).waterDepth, 0);
    EXPECT_EQ(p.world().SurfaceAt({0, 0, 10}).waterDepth, 0);
    EXPECT_EQ(p.world().SurfaceAt({50, 0, 30}), GroundSurface{});
}

TEST(GroundSurface, PatchesCountOnlyWhileTheirObjectIsActive) {
    Patches p;
    SurfacePatch& mud = p.Strip("Mud", {0, 0, 0}, 0.5f, 0.1f);
    const Vector3 inside{0, 0, 20};
    EXPECT_LT(p.world().SurfaceAt(inside).grip, 1);
    mud.gameObject().SetActive(false);
    EXPECT_EQ(p.world().SurfaceAt(inside), GroundSurface{});
    // Enabled again somewhere else: the strip is taken where its object now stands.
    mud.transform().SetPosition({100, 0, 0});
    mud.gameObject().SetActive(true);
    EXPECT_EQ(p.world().SurfaceAt(inside), GroundSurface{});
    EXPECT_LT(p.world().SurfaceAt({100, 0, 20}).grip, 1);
    p.e->Destroy(mud.gameObject());
    p.e.Frames(1);
    EXPECT_EQ(p.world().SurfaceAt({100, 0, 20}), GroundSurface{});
}

} // namespace
