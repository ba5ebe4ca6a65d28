// The physics layer through the headless engine: bodies falling and resting, freezing,
// trigger and collision events, and ray casts in 3D and on the screen.
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScreenCollider2D.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::TestEngine;

namespace {

// Notes what the physics tells its object.
struct ContactLog : Component {
    KES_COMPONENT(ContactLog, Component)

public:
    std::vector<std::string> triggers;   // tags of the other colliders
    std::vector<std::string> collisions; // tags of the other colliders
    std::vector<Collision> hits;
    // The tag is stored as text, so the log can still be read if the other collider goes away.
    void OnTriggerEnter(Collider& other) override { triggers.push_back(other.tag()); }
    // The collision is copied because the reference belongs to the caller. Both lists grow
    // together, so the same index in each describes the same impact.
    void OnCollisionEnter(Collision& c) override {
        collisions.push_back(c.collider->tag());
        hits.push_back(c);
    }
};
KES_REFLECT(ContactLog) {}

// GoogleTest builds a new fixture for each test, so each starts with its own engine and an empty
// world.
class PhysicsTest : public ::testing::Test {
protected:
    TestEngine e;

    // The slab is 1 m thick with its centre at -0.5, so its top is at y = 0. A 1 m box lying on it
    // has its centre at 0.5, the height the tests expect.
    GameObject& Ground() {
        auto& go = e.scene().CreateObject("Ground");
        go.tag = "Ground";
        go.transform().SetPosition({0, -0.5f, 0});
        go.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        return go;
    }
    // A 1 m box body at a height.
    Rigidbody& Box(Vector3 at, std::string tag = "Box") {
        // The object's name is fixed; only the tag varies, and the tag is what ContactLog records.
        auto& go = e.scene().CreateObject("Box");
        go.tag = std::move(tag);
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider>();
        auto& body = go.AddComponent<Rigidbody>();
        body.SetMass(10);
        return body;
    }
    // Adding one half rounds to the nearest frame: 0.2 s gives 12.5, cut to 12. Without it a
    // product just under a whole number would lose a frame.
    void Seconds(float s) { e.Frames(int(s * 60 + 0.5f)); }
    PhysicsWorld& physics() { return e->Service<PhysicsWorld>(); }
};

TEST_F(PhysicsTest, BoxFallsAndComesToRestOnStaticGround) {
    Ground();
    Rigidbody& box = Box({0, 4, 0});
    Seconds(0.5f);
    // Under ordinary gravity half a second of falling covers about 1.2 m, which takes the box from
    // 4 to about 2.8.
    EXPECT_LT(box.transform().position().y, 3.f);
    EXPECT_LT(box.velocity().y, -1.f);
    Seconds(3);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(box.velocity().Length(), 0.05f);
    // Sleeping comes later than resting, since a body has to stay still for a while first.
    Seconds(3);
    EXPECT_TRUE(box.IsSleeping());
}

TEST_F(PhysicsTest, KinematicBodyStaysWithZeroVelocityAndResumesFromRest) {
    Ground();
    Rigidbody& box = Box({0, 4, 0});
    box.SetVelocity({6, 0, 0});
    Seconds(0.2f);
    float x = box.transform().position().x;
    box.SetKinematic(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(box.transform().position().x, x);
    EXPECT_EQ(box.velocity(), Vector3{});
    // Neither the speed nor the force may take effect now or be saved up for the moment the body
    // is released.
    box.SetVelocity({0, 5, 0});
    box.AddForce({0, 1000, 0});
    Seconds(0.5f);
    EXPECT_EQ(box.velocity(), Vector3{});
    float y = box.transform().position().y;

    // Moved by code while frozen: it stays at the new place.
    box.transform().SetPosition({3, y, 0});
    Seconds(0.5f);
    // The comparison is exact because no step may write to the position of a frozen body.
    EXPECT_EQ(box.transform().position(), (Vector3{3, y, 0}));

    box.SetKinematic(false);
    e.Frames(2);
    EXPECT_NEAR(box.velocity().x, 0, 1e-4f); // the earlier sideways speed is gone
    Seconds(0.4f);
    // The body starts again from rest: about 26 frames of free fall cover some 0.9 m, well past
    // the 0.3 asked for.
    EXPECT_LT(box.transform().position().y, y - 0.3f);
    EXPECT_NEAR(box.transform().position().x, 3, 1e-3f);
}

// Differs from the test above in that the body has never been simulated as a moving one, so
// releasing it cannot rely on an earlier dynamic state.
TEST_F(PhysicsTest, ABodyFrozenBeforeItsFirstStepFallsOnceLetGo) {
    Ground();
    Rigidbody& box = Box({0, 4, 0});
    box.SetKinematic(true); // it enters the world frozen
    Seconds(1);
    EXPECT_FLOAT_EQ(box.transform().position().y, 4);
    box.SetKinematic(false);
    Seconds(0.4f);
    EXPECT_LT(box.transform().position().y, 3.5f);
}

TEST_F(PhysicsTest, DynamicBodyMovedByCodeTeleports) {
    Ground();
    Rigidbody& box = Box({0, 0.5f, 0});
    Seconds(1);
    box.transform().SetPosition({5, 3, 5});
    // One frame is enough to show the jump: the body has hardly begun to fall from 3, so anything
    // above 2.8 means it was not pulled back to its old place.
    e.Frames(1);
    EXPECT_NEAR(box.transform().position().x, 5, 1e-3f);
    EXPECT_GT(box.transform().position().y, 2.8f);
    // The ray shows that the physics world moved the body too, and not only its transform.
    auto hit = physics().Raycast({5, 10, 5}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, &box);
}

// The gate is a trigger 1 m deep round z = 0, and the body starts 5 m before it. The three logs
// separate what is told to the gate, to the child with the collider and to the object with the
// body.
class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        auto& gate = e.scene().CreateObject("Gate");
        gate.tag = "Checkpoint";
        trigger = &gate.AddComponent<BoxCollider>();
        trigger->SetSize({4, 4, 1});
        trigger->SetTrigger(true);
        gateLog = &gate.AddComponent<ContactLog>();

        // A car-like body: the collider that counts sits on a child tagged "Player".
        auto& car = e.scene().CreateObject("Car");
        car.transform().SetPosition({0, 0, -5});
        body = &car.AddComponent<Rigidbody>();
        // There is no ground in these tests, so without gravity the body keeps its height and
        // passes straight through the gate.
        body->SetUseGravity(false);
        auto& chassis = car.CreateChild("Body");
        chassis.tag = "Player";
        chassis.AddComponent<BoxCollider>();
        chassisLog = &chassis.AddComponent<ContactLog>();
        carLog = &car.AddComponent<ContactLog>();
    }
    // Drives the body through the gate along z, at 10 m/s.
    void Pass(float direction) {
        // 10 m/s for one second covers about 10 m, from z = -5 to around +5, which leaves the body
        // wholly clear of the gate on the other side.
        body->SetVelocity({0, 0, 10 * direction});
        Seconds(1);
    }
    BoxCollider* trigger = nullptr;
    Rigidbody* body = nullptr;
    ContactLog *gateLog = nullptr, *chassisLog = nullptr, *carLog = nullptr;
};

TEST_F(TriggerTest, EnterFiresOncePerEntryOnBothSides) {
    Pass(+1);
    ASSERT_GT(body->transform().position().z, 3.f);
    // The tag is that of the child with the collider, not of the body's object, so a checkpoint
    // can look for "Player" directly.
    EXPECT_EQ(gateLog->triggers, std::vector<std::string>{"Player"});
    EXPECT_EQ(chassisLog->triggers, std::vector<std::string>{"Checkpoint"});
    EXPECT_EQ(carLog->triggers, std::vector<std::string>{"Checkpoint"}); // the body's object
    EXPECT_TRUE(gateLog->collisions.empty());

    Pass(-1); // back through: a new entry
    EXPECT_EQ(gateLog->triggers.size(), 2u);
    EXPECT_EQ(chassisLog->triggers.size(), 2u);
}

TEST_F(TriggerTest, StayingInsideOrFreezingInsideIsNotANewEntry) {
    // The front of the 1 m chassis is at z = -1 and the gate begins at -0.5. At 1 m/s the body
    // enters after about half a second and is still inside when the second ends.
    body->transform().SetPosition({0, 0, -1.5f});
    body->SetVelocity({0, 0, 1});
    Seconds(1);
    ASSERT_EQ(gateLog->triggers.size(), 1u);
    body->SetKinematic(true);
    Seconds(0.5f);
    // Release leaves the body at rest inside the gate. Switching between frozen and moving must
    // not make the overlap look new.
    body->SetKinematic(false);
    Seconds(0.5f);
    EXPECT_EQ(gateLog->triggers.size(), 1u);
}

TEST_F(TriggerTest, DisabledColliderSendsNothingAndReenablingInsideIsAnEntry) {
    trigger->SetEnabled(false);
    Pass(+1);
    EXPECT_TRUE(gateLog->triggers.empty());
    EXPECT_TRUE(chassisLog->triggers.empty());

    body->transform().SetPosition({0, 0, 0});
    body->SetVelocity({});
    Seconds(0.2f);
    EXPECT_TRUE(gateLog->triggers.empty());
    // Nothing moves here: an overlap that begins because a collider is enabled counts as an entry
    // like any other.
    trigger->SetEnabled(true);
    Seconds(0.2f);
    EXPECT_EQ(gateLog->triggers.size(), 1u);
}

TEST_F(TriggerTest, ATriggerOnTheBodyMeetsOthersButNotItsOwnBody) {
    auto& sensor = body->gameObject().CreateChild("Sensor");
    auto& zone = sensor.AddComponent<BoxCollider>();
    // The 3 m zone encloses the chassis completely, yet the two belong to the same body and must
    // not report each other.
    zone.SetSize({3, 3, 3});
    zone.SetTrigger(true);
    auto& sensorLog = sensor.AddComponent<ContactLog>();
    Seconds(0.2f);
    EXPECT_TRUE(sensorLog.triggers.empty());
    Pass(+1);
    EXPECT_TRUE(sensorLog.triggers.empty()); // triggers do not meet triggers
    // The body is stopped first so that it does not run into the post.
    body->SetVelocity({});
    auto& post = e.scene().CreateObject("Post");
    post.tag = "Post";
    // The post's near face is 1 m from the body's centre. That is inside the zone, which reaches
    // 1.5 m, but clear of the chassis, which ends at 0.5 m.
    post.transform().SetPosition(body->transform().position() + Vector3{0, 0, 1.5f});
    post.AddComponent<Rigidbody>().SetUseGravity(false);
    post.AddComponent<BoxCollider>();
    Seconds(0.2f);
    EXPECT_EQ(sensorLog.triggers, std::vector<std::string>{"Post"});
}

TEST_F(TriggerTest, FrozenBodyMovedIntoTriggerEntersIt) {
    body->SetKinematic(true);
    // Lets the body enter the world outside the gate, so the entry that follows comes from the
    // move. A frozen body has no velocity, so the overlap alone must be noticed.
    Seconds(0.1f);
    body->transform().SetPosition({0, 0, 0});
    Seconds(0.1f);
    EXPECT_EQ(gateLog->triggers, std::vector<std::string>{"Player"});
}

TEST_F(PhysicsTest, CollisionEnterOnImpactOnlyOnce) {
    auto& ground = Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    Rigidbody& box = Box({0, 3, 0});
    auto& boxLog = box.gameObject().AddComponent<ContactLog>();
    Seconds(3);
    // The box lies on the ground for most of the three seconds, and that lasting contact must not
    // be reported again.
    ASSERT_EQ(groundLog.collisions, std::vector<std::string>{"Box"});
    ASSERT_EQ(boxLog.collisions, std::vector<std::string>{"Ground"});
    const Collision& hit = groundLog.hits.front();
    // Each side receives the other's data: the ground's record names the box as the body it met.
    EXPECT_EQ(hit.rigidbody, &box);
    EXPECT_GT(hit.relativeVelocity.Length(), 3.f); // it fell about 2.5 m
    EXPECT_NEAR(hit.point.y, 0, 0.1f);
    // The normal is given from the receiver's side, so in the box's record it points up, away from
    // the ground.
    EXPECT_GT(boxLog.hits.front().normal.y, 0.9f); // pushes the box up
    EXPECT_TRUE(groundLog.triggers.empty());
}

// The grid has 5 by 6 samples 2 m apart, so it covers 8 m along x and 10 m along z. The heights
// are listed row by row with x running fastest.
TEST_F(PhysicsTest, HeightfieldRaycastFindsTheSurfaceHeight) {
    auto& land = e.scene().CreateObject("Land");
    land.transform().SetPosition({10, 1, -3});
    auto& terrain = land.AddComponent<TerrainCollider>();
    std::vector<float> heights;
    for (int z = 0; z < 6; ++z)
        for (int x = 0; x < 5; ++x)
            heights.push_back(0.5f * x + 0.25f * z * z);
    terrain.SetHeights(5, 6, 2.f, heights);

    struct Probe {
        float x, z;
    };
    // The points include a corner, exact grid points, places inside cells and one close to the far
    // corner, where a mistake in the terrain's offset or extent would show.
    for (Probe p : {Probe{0, 0}, {4, 2}, {3, 5}, {5.5f, 7.1f}, {7.9f, 9.9f}, {1.2f, 3.7f}}) {
        auto hit = physics().Raycast({10 + p.x, 50, -3 + p.z}, {0, -1, 0});
        ASSERT_TRUE(hit) << p.x << "," << p.z;
        // SampleHeight takes positions relative to the terrain and leaves out the object's own
        // height, so the 1 m of its position is added.
        EXPECT_NEAR(hit->point.y, 1 + terrain.SampleHeight(p.x, p.z), 1e-3f) << p.x << "," << p.z;
        EXPECT_EQ(hit->collider, &terrain);
        EXPECT_GT(hit->normal.y, 0.5f);
    }
    // At 2 m spacing the local point (4, 2) is sample x = 2, z = 1, which gives 1 + 0.25 = 1.25.
    EXPECT_FLOAT_EQ(terrain.SampleHeight(4, 2), 0.5f * 2 + 0.25f);
    // The terrain spans x from 10 to 18, so 30 lies outside it.
    EXPECT_FALSE(physics().Raycast({30, 50, 0}, {0, -1, 0})); // beside the terrain
}

// The body's own object has no collider; the two boxes are its children. A hit must name the child
// that was struck and, separately, the body it belongs to.
TEST_F(PhysicsTest, RaycastNamesTheChildColliderOfABodyAndSkipsTriggers) {
    auto& root = e.scene().CreateObject("Truck");
    auto& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& cab = root.CreateChild("Cab");
    cab.transform().SetLocalPosition({0, 0, 2});
    auto& cabBox = cab.AddComponent<BoxCollider>();
    auto& bed = root.CreateChild("Bed");
    bed.transform().SetLocalPosition({0, 0, -2});
    auto& bedBox = bed.AddComponent<BoxCollider>();
    auto& zone = e.scene().CreateObject("Zone");
    zone.transform().SetPosition({0, 5, -2});
    zone.AddComponent<SphereCollider>().SetTrigger(true);

    auto cabHit = physics().Raycast({0, 10, 2}, {0, -1, 0});
    ASSERT_TRUE(cabHit);
    EXPECT_EQ(cabHit->collider, &cabBox);
    EXPECT_EQ(cabHit->rigidbody, &body);
    // The ray starts at 10 and the cab's top is at 0.5.
    EXPECT_NEAR(cabHit->distance, 9.5f, 1e-3f);

    auto bedHit = physics().Raycast({0, 10, -2}, {0, -1, 0});
    ASSERT_TRUE(bedHit);
    EXPECT_EQ(bedHit->collider, &bedBox);
    // The last argument lets the ray stop at triggers, so it now meets the zone above the bed
    // first.
    auto zoneHit = physics().Raycast({0, 10, -2}, {0, -1, 0}, 100, true);
    ASSERT_TRUE(zoneHit);
    EXPECT_EQ(zoneHit->collider->gameObject().name, "Zone");
    // A length of 5 from y = 10 ends at y = 5, far above the bed's top at 0.5.
    EXPECT_FALSE(physics().Raycast({0, 10, -2}, {0, -1, 0}, 5)); // too short
}

// No frame runs in this test, so each move or resize must be visible to the very next ray without
// a simulation step.
TEST_F(PhysicsTest, StaticColliderFollowsItsObjectAndItsSize) {
    auto& post = e.scene().CreateObject("Post");
    auto& box = post.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 1});
    ASSERT_TRUE(physics().Raycast({0, 10, 0}, {0, -1, 0}));
    post.transform().SetPosition({6, 0, 0});
    EXPECT_FALSE(physics().Raycast({0, 10, 0}, {0, -1, 0}));
    auto hit = physics().Raycast({6, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    // A height of 2 round the object's origin puts the top at 1.
    EXPECT_NEAR(hit->point.y, 1, 1e-3f);
    box.SetSize({1, 6, 1});
    box.SetCenter({0, 1, 0});
    hit = physics().Raycast({6, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    // The centre is now at 1 and half the height is 3, so the top is at 4.
    EXPECT_NEAR(hit->point.y, 4, 1e-3f);
}

TEST_F(PhysicsTest, LargeFloorsAnswerRaysExactly) {
    // Bullet's convex ray test drifts centimetres off on big boxes, or misses them.
    auto& floor = e.scene().CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({4000, 1, 4000});
    for (Vector3 from :
         {Vector3{0.8f, 0.49f, 1.3f}, Vector3{-900, 0.3f, 1500}, Vector3{33, 5, -7}}) {
        // Each ray ends just 0.1 m below the surface, so a small error in the hit can turn into a
        // miss.
        auto hit = physics().Raycast(from, {0, -1, 0}, from.y + 0.1f);
        ASSERT_TRUE(hit) << from.x << "," << from.z;
        EXPECT_NEAR(hit->point.y, 0, 1e-3f);
    }
    Rigidbody& box = Box({10, 2, 10});
    Seconds(3);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, MeshCollidersFromRenderMeshes) {
    // A ramp rising along +z, static; and a convex hull body that lands on it.
    Mesh ramp;
    // The ramp rises 5 m over 10 m, so its height is half of z: 2 at z = 4 and 3 at z = 6, under
    // the crate.
    ramp.vertices = {{-5, 0, 0}, {5, 0, 0}, {-5, 5, 10}, {5, 5, 10}};
    // Both triangles are wound so that their right-hand normals point up.
    ramp.triangles = {0, 2, 1, 1, 2, 3};
    auto& slope = e.scene().CreateObject("Ramp");
    slope.AddComponent<MeshCollider>().SetMesh(ramp);
    auto hit = physics().Raycast({0, 20, 4}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 2, 1e-3f);

    Mesh cube;
    // The three low bits of i choose the sign of x, y and z, which yields the eight corners: i = 5
    // is (0.5, -0.5, 0.5). The hull is built from the points alone, so no triangles are given.
    for (int i = 0; i < 8; ++i)
        cube.vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    auto& crate = e.scene().CreateObject("Crate");
    crate.transform().SetPosition({0, 8, 6});
    auto& hull = crate.AddComponent<MeshCollider>();
    hull.SetMesh(cube);
    // A moving body needs a convex shape here; Bullet's triangle meshes are meant for static
    // ground like the ramp.
    hull.SetConvex(true);
    crate.AddComponent<Rigidbody>();
    Seconds(1.5f);
    EXPECT_LT(crate.transform().position().y, 6.f);
    // The surface under the starting point is at 3, so 2.5 leaves the crate some room to slide
    // down the slope.
    EXPECT_GT(crate.transform().position().y, 2.5f); // on the ramp, not through it
}

// The rectangles are x, y, width and height, so the two overlap for x from 600 to 800 and y from 0
// to 200. There the higher sortingOrder wins, whichever was added first.
TEST_F(PhysicsTest, Raycast2DReturnsTheTopMostEnabledScreenCollider) {
    auto& area = e.scene().CreateObject("Area");
    area.tag = "RotateSpace";
    auto& rotate = area.AddComponent<ScreenCollider2D>();
    rotate.rect = {0, 0, 800, 720};
    auto& panel = e.scene().CreateObject("Panel");
    auto& over = panel.AddComponent<ScreenCollider2D>();
    over.rect = {600, 0, 680, 200};
    over.sortingOrder = 1;

    EXPECT_EQ(physics().Raycast2D({100, 100}), &rotate);
    EXPECT_EQ(physics().Raycast2D({100, 100})->tag(), "RotateSpace");
    EXPECT_EQ(physics().Raycast2D({700, 100}), &over);
    // This point is right of the first area and above the second, and the answer is null, so
    // callers must check before using the result.
    EXPECT_EQ(physics().Raycast2D({1000, 600}), nullptr);
    // Disabling the component and deactivating its object both take a collider out at once, with
    // no frame in between.
    over.SetEnabled(false);
    EXPECT_EQ(physics().Raycast2D({700, 100}), &rotate);
    area.SetActive(false);
    EXPECT_EQ(physics().Raycast2D({100, 100}), nullptr);
}

} // namespace
