// The per-engine physics service: a Bullet world (Y up, gravity -9.81) stepped once per engine
// fixed step, then trigger and collision events dispatched to the components of both objects.
// Also answers 3D ray casts, the 2D screen-space ray casts of pointer input, and what the
// ground is like to roll on at a point (from the enabled surface patches).
#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/GroundSurface.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class btActionInterface;
class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Engine;
class Rigidbody;
class ScreenCollider2D;
class SurfacePatch;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Engine& engine() const { return engine_; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);

    // The closest non-trigger collider along the ray (triggers too when asked), passing
    // through the colliders of `ignore`.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      bool hitTriggers = false, const Rigidbody* ignore = nullptr);
    // The top-most enabled screen collider under a point in reference pixels.
    ScreenCollider2D* Raycast2D(Vector2 screenPoint) const;
    // The ground at a point on it: firm and dry unless surface patches cover the point, whose
    // grips multiply and whose rolling resistances and plough drags add, each by its weight there;
    // the water is as deep as the deepest patch holding water over the point makes it.
    GroundSurface SurfaceAt(Vector3 point) const;

    // One simulation step: sync moved objects, step Bullet, write poses back, send events.
    // The engine's fixed step calls it; tests and tools may too.
    void Step(float dt);
    // Applies pending additions, removals, shape changes and moves made by code.
    void SyncTransforms();

    // For the vehicle kit. Actions run at the start of every step, after the scene's moves are
    // synced and before Bullet integrates, so what they push shows in the same step's motion
    // (run after the integration, as Bullet runs its own actions, a car at rest would read
    // the speed of one step of gravity).
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    void AddAction(btActionInterface& action);
    void RemoveAction(btActionInterface& action);
    // The collider a Bullet object and compound child index stand for.
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;

    uint64_t stepCount() const { return stepCount_; }

    // Registration by the components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(ScreenCollider2D& collider);
    void Remove(ScreenCollider2D& collider);
    void Add(SurfacePatch& patch);
    void Remove(SurfacePatch& patch);
    void MarkShapeDirty(Collider& collider);
    void MarkBodyDirty(Rigidbody& body);
    void RefreshBodyMode(Rigidbody& body);

private:
    struct Contact {
        uint32_t idA, idB;
        Collider* a;
        Collider* b;
        Vector3 point, normal; // normal from b towards a
        float impulse;
    };

    Rigidbody* OwnerOf(Collider& collider) const;
    void Attach(Collider& collider, Rigidbody* owner);
    void Detach(Collider& collider);
    void PlaceStatic(Collider& collider, bool force);
    void InsertStatic(Collider& collider);
    void EnsureShape(Collider& collider, bool forStatic);
    void RebuildCompound(Rigidbody& body);
    void InsertBody(Rigidbody& body);
    void ApplyBodyMode(Rigidbody& body, bool fromRest);
    void RemoveBodyFromWorld(Rigidbody& body);
    void PlaceBody(Rigidbody& body);
    void WriteBack();
    void CollectContacts();
    void DispatchEvents();

    Engine& engine_;
    Vector3 gravity_{0, -9.81f, 0};
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ScreenCollider2D*> screenColliders_;
    std::vector<SurfacePatch*> surfacePatches_;
    std::vector<btActionInterface*> actions_;
    bool topologyDirty_ = false;
    bool shapesDirty_ = false;
    uint32_t nextId_ = 1;
    uint64_t stepCount_ = 0;
    // Pairs touching after the last step, by collider ids; a pair not in it is a new contact.
    std::unordered_set<uint64_t> touching_;
    std::unordered_set<uint64_t> touchingNow_; // reused each step
    std::vector<Contact> contacts_;            // reused each step
};

} // namespace engine
