// The Bullet world and the bookkeeping between it and the scene: which collider belongs to
// which body, moving what code moved, writing back what Bullet moved, and turning contact
// manifolds into enter events.
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScreenCollider2D.h"
#include "platform/physics/SurfacePatch.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using bullet::FromBt;
using bullet::ToBt;
using namespace physics_detail;

namespace {

// World position and rotation in one walk up the parents (statics are checked every step).
void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation) {
    position = t.localPosition();
    rotation = t.localRotation();
    // Each parent scales, then rotates, then shifts the position so far: local (1, 0, 0) under an
    // unrotated parent at (10, 0, 0) with scale 2 ends at (12, 0, 0). The object's own scale plays
    // no part in its pose.
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        position =
            p->localPosition() + p->localRotation() * Vector3::Scale(p->localScale(), position);
        rotation = p->localRotation() * rotation;
    }
}

template <class T> void EraseValue(std::vector<T*>& list, T* value) {
    // Keeps the order of the rest and does nothing when the value is not listed.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // The world keeps raw pointers to these four helpers, so they are made before it and must
    // outlive it.
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get());
    world_->setGravity(ToBt(gravity_));
    // Static objects are put to sleep and their bounds updated only when code moves them.
    world_->setForceUpdateAllAabbs(false);
    engine.OnFixedStep([this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    // Remove edits the lists, so both loops walk copies. Clearing each back pointer stops a
    // collider that outlives the world from calling into it.
    for (Collider* c : std::vector<Collider*>(colliders_))
        Remove(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_))
        Remove(*b);
    // Screen colliders and patches have nothing in the Bullet world, so cutting the link is
    // enough.
    for (ScreenCollider2D* s : screenColliders_)
        s->world_ = nullptr;
    for (SurfacePatch* p : surfacePatches_)
        p->world_ = nullptr;
}

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet stores gravity per body, and a sleeping body would not react until woken. Bodies not
    // yet inserted get the current value in InsertBody.
    for (Rigidbody* b : bodies_)
        if (b->inWorld_ && b->useGravity_) {
            b->body_->setGravity(ToBt(g));
            b->WakeUp();
        }
}

// --- registration -------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    // Registration only lists the collider under a fresh id; SyncTransforms builds the shape and
    // finds its home. Contacts are tracked by id, so a collider that is removed and added again
    // counts as newly touching.
    collider.world_ = this;
    collider.id_ = nextId_++;
    colliders_.push_back(&collider);
    topologyDirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    Detach(collider);
    EraseValue(colliders_, &collider);
    const uint32_t id = collider.id_;
    // Drops each pair with this id in either half of its key.
    std::erase_if(touching_,
                  [id](uint64_t key) { return uint32_t(key >> 32) == id || uint32_t(key) == id; });
    collider.world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.world_ = this;
    body.compoundDirty_ = true;
    bodies_.push_back(&body);
    topologyDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    // The body leaves Bullet before its colliders are released. They then have neither a body nor
    // a static object, which the next sync recognises as unplaced.
    RemoveBodyFromWorld(body);
    for (Collider* c : body.colliders_)
        c->body_ = nullptr; // re-homed (static, or to a body further up) at the next sync
    body.colliders_.clear();
    EraseValue(bodies_, &body);
    body.world_ = nullptr;
    topologyDirty_ = true;
}

void PhysicsWorld::Add(ScreenCollider2D& collider) {
    collider.world_ = this;
    screenColliders_.push_back(&collider);
}

void PhysicsWorld::Remove(ScreenCollider2D& collider) {
    EraseValue(screenColliders_, &collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::MarkShapeDirty(Collider& collider) {
    // Both flags are needed: the world's flag makes SyncTransforms scan the colliders, and the
    // collider's own flag tells it which to rebuild. Several changes before a sync cost one
    // rebuild.
    collider.shapeDirty_ = true;
    shapesDirty_ = true;
}

void PhysicsWorld::MarkBodyDirty(Rigidbody& body) {
    body.compoundDirty_ = true;
}

void PhysicsWorld::AddAction(btActionInterface& action) {
    // A second registration is ignored, so an action runs once a step.
    if (std::find(actions_.begin(), actions_.end(), &action) == actions_.end())
        actions_.push_back(&action);
}

void PhysicsWorld::RemoveAction(btActionInterface& action) {
    EraseValue(actions_, &action);
}

// --- colliders ------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::OwnerOf(Collider& collider) const {
    // The search starts at the collider's own object and goes upwards, so the nearest registered
    // body wins. A body removed from this world has another world_ value and is passed over.
    for (Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->world_ == this)
                return body;
    return nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    // The user index says what the untyped user pointer really is, so it must be checked before
    // the cast. InsertStatic and InsertBody set the two together.
    if (object->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject) {
        auto* body = static_cast<Rigidbody*>(object->getUserPointer());
        // A child index is also the position in colliders_, an order RebuildCompound maintains.
        // Without a usable index, the answer is clear only when the body has a single collider.
        if (childIndex >= 0 && childIndex < int(body->colliders_.size()))
            return body->colliders_[childIndex];
        if (body->colliders_.size() == 1) return body->colliders_.front();
    }
    return nullptr;
}

void PhysicsWorld::EnsureShape(Collider& collider, bool forStatic) {
    // A shape is reused only if it exists, is up to date and was made for the same role. A
    // collider that returned no shape is therefore asked again each time.
    if (collider.shape_ && !collider.shapeDirty_ && collider.staticShape_ == forStatic) return;
    // The scale is stored with the shape, so that the offset computed later uses the same scale as
    // the shape itself.
    collider.shapeScale_ = collider.transform().lossyScale();
    collider.shape_ = forStatic ? collider.CreateStaticShape(collider.shapeScale_)
                                : collider.CreateShape(collider.shapeScale_);
    collider.staticShape_ = forStatic;
    collider.shapeDirty_ = false;
}

void PhysicsWorld::Attach(Collider& collider, Rigidbody* owner) {
    if (owner) {
        collider.body_ = owner;
        owner->colliders_.push_back(&collider);
        // The collider joins Bullet only when RebuildCompound runs, later in the same sync.
        owner->compoundDirty_ = true;
    } else {
        InsertStatic(collider);
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    if (Rigidbody* body = collider.body_) {
        EraseValue(body->colliders_, &collider);
        body->compoundDirty_ = true;
        collider.body_ = nullptr;
    }
    // A broadphase handle means the object is in the world. The object itself is kept, and
    // InsertStatic can use it again.
    if (collider.object_ && collider.object_->getBroadphaseHandle())
        world_->removeCollisionObject(collider.object_.get());
}

void PhysicsWorld::InsertStatic(Collider& collider) {
    EnsureShape(collider, true);
    if (!collider.shape_) return; // nothing to collide with yet (no mesh, no heights)
    if (!collider.object_) collider.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object_;
    object.setCollisionShape(collider.shape_.get());
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still makes contacts for such an object but applies no push, which gives
    // CollectContacts its trigger pairs.
    if (collider.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setFriction(collider.friction_);
    object.setRestitution(collider.restitution_);
    // The shape and the pose must be set before the object is added, because Bullet computes its
    // first bounds from them.
    PlaceStatic(collider, true);
    world_->addCollisionObject(&object, collider.isTrigger_ ? kTriggerGroup : kStaticGroup,
                               collider.isTrigger_ ? kTriggerMask : kStaticMask);
    // With automatic bounds updates off, Bullet skips sleeping objects, which saves work for each
    // static one. PlaceStatic updates the bounds itself after a move.
    object.forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::PlaceStatic(Collider& collider, bool force) {
    Vector3 position;
    Quaternion rotation;
    WorldPose(collider.transform(), position, rotation);
    // Runs for each placed static or trigger on every sync, so an unchanged pose returns early.
    // InsertStatic passes force, as a fresh object needs its pose whatever was stored before.
    if (!force && position == collider.placedPosition_ && rotation == collider.placedRotation_)
        return;
    collider.placedPosition_ = position;
    collider.placedRotation_ = rotation;
    // The offset is scaled first and then turned with the object: center (0, 1, 0) at scale 2 lies
    // 2 along the object's own Y axis.
    Vector3 offset = rotation * collider.ShapeOffset(collider.shapeScale_);
    collider.object_->setWorldTransform(ToBt(position + offset, rotation));
    // A forced placement comes before the object has a broadphase entry, so there are no bounds to
    // update yet.
    if (!force) world_->updateSingleAabb(collider.object_.get());
}

// --- bodies -----------------------------------------------------------------------------------

void PhysicsWorld::RebuildCompound(Rigidbody& body) {
    body.compoundDirty_ = false;
    Transform& t = body.transform();
    // Bullet puts a body's origin at its centre of mass, so child shapes are placed relative to
    // that point. With the centre at (0, -0.5, 0) and unit scale, a shape at the object's origin
    // sits at (0, 0.5, 0) in the compound.
    btTransform bodyPose = ToBt(t.TransformPoint(body.centerOfMass_), t.rotation());
    btTransform toBody = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<Collider*> kept;
    for (Collider* c : body.colliders_) {
        EnsureShape(*c, false);
        if (!c->shape_) continue;
        Transform& ct = c->transform();
        Quaternion rotation = ct.rotation();
        Vector3 position = ct.position() + rotation * c->ShapeOffset(c->shapeScale_);
        compound->addChildShape(toBody * ToBt(position, rotation), c->shape_.get());
        kept.push_back(c);
    }
    // Colliders without a shape stay listed but out of the compound, so indices match.
    std::stable_partition(body.colliders_.begin(), body.colliders_.end(),
                          [](Collider* c) { return c->shape_ != nullptr; });
    bool inWorld = body.inWorld_;
    // The body leaves the world before its old compound is freed, because Bullet's cached pairs
    // still refer to that shape.
    if (inWorld) RemoveBodyFromWorld(body);
    body.compound_ = std::move(compound);
    // Bullet needs some shape on a body, so one without usable colliders gets the empty shape.
    btCollisionShape* shape = kept.empty() ? body.emptyShape_.get()
                                           : static_cast<btCollisionShape*>(body.compound_.get());
    body.body_->setCollisionShape(shape);
    // A Bullet body has one friction and one restitution, so the first collider with a shape sets
    // them for the whole compound.
    if (!kept.empty()) {
        body.body_->setFriction(kept.front()->friction_);
        body.body_->setRestitution(kept.front()->restitution_);
    }
    InsertBody(body);
}

void PhysicsWorld::ApplyBodyMode(Rigidbody& body, bool fromRest) {
    btRigidBody& rb = *body.body_;
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.ApplyMassProperties();
    rb.setCollisionFlags(flags); // after the mass: a zero mass marks a body static
    // Insertion passes fromRest as false, so a dynamic body keeps its velocity when its compound
    // is rebuilt.
    if (fromRest || body.isKinematic_) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.clearForces();
        // Bullet derives a kinematic body's velocity from the difference between these two poses,
        // so they are made equal to leave no false speed.
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
    }
    if (body.isKinematic_) {
        // A kinematic body must stay awake for its moves to count. Leaving this state takes
        // forceActivationState, since the ordinary setter refuses to change it.
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
    }
    // A proxy exists only while the body is in the world. Its filters are changed in place here,
    // while InsertBody passes the same values to addRigidBody.
    if (btBroadphaseProxy* proxy = rb.getBroadphaseHandle()) {
        proxy->m_collisionFilterGroup = body.isKinematic_ ? kKinematicGroup : kDynamicGroup;
        proxy->m_collisionFilterMask = body.isKinematic_ ? kKinematicMask : kAllGroups;
    }
}

void PhysicsWorld::RefreshBodyMode(Rigidbody& body) {
    // Switched in place: taking the body out of the world would forget its contacts, and a
    // car frozen inside a trigger would then enter it again.
    if (body.inWorld_) ApplyBodyMode(body, true);
}

void PhysicsWorld::InsertBody(Rigidbody& body) {
    btRigidBody& rb = *body.body_;
    rb.setUserPointer(&body);
    rb.setUserIndex(kBodyObject);
    Transform& t = body.transform();
    body.SetBodyPose(t.position(), t.rotation(), false);
    body.ApplyDamping();
    int flags = rb.getFlags();
    // Without this flag, addRigidBody would give a dynamic body the world's gravity.
    if (body.useGravity_)
        flags &= ~BT_DISABLE_WORLD_GRAVITY;
    else
        flags |= BT_DISABLE_WORLD_GRAVITY;
    rb.setFlags(flags);
    ApplyBodyMode(body, false);
    world_->addRigidBody(&rb, body.isKinematic_ ? kKinematicGroup : kDynamicGroup,
                         body.isKinematic_ ? kKinematicMask : kAllGroups);
    // Set here whatever the mode: the world gives no gravity to a body that enters frozen, and
    // it would float once let go.
    rb.setGravity(body.useGravity_ ? ToBt(gravity_) : btVector3(0, 0, 0));
    body.inWorld_ = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& body) {
    if (!body.inWorld_) return;
    world_->removeRigidBody(body.body_.get());
    body.inWorld_ = false;
}

void PhysicsWorld::PlaceBody(Rigidbody& body) {
    Transform& t = body.transform();
    // A requested move takes precedence over a changed transform and is used up at once, so it
    // applies to one sync.
    if (body.hasMove_) {
        body.hasMove_ = false;
        body.SetBodyPose(body.movePosition_, body.moveRotation_, body.isKinematic_);
        t.SetPosition(body.movePosition_);
        t.SetRotation(body.moveRotation_);
    } else if (t.localPosition() != body.writtenPosition_ ||
               t.localRotation() != body.writtenRotation_) {
        body.SetBodyPose(t.position(), t.rotation(), false); // moved by code: a teleport
    } else {
        return;
    }
    // Records the pose both sides now agree on. It is read back from the transform because the
    // comparison above is exact, and a rounded value would look like another move.
    body.writtenPosition_ = t.localPosition();
    body.writtenRotation_ = t.localRotation();
    world_->updateSingleAabb(body.body_.get());
    // A sleeping body would otherwise hang where it was put.
    if (!body.isKinematic_) body.WakeUp();
}

// --- the step -------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // The phases depend on each other: shape changes can call for new homes, new homes make
    // compounds dirty, and poses are set once everything is in the world.
    if (shapesDirty_) {
        shapesDirty_ = false;
        for (Collider* c : colliders_) {
            if (!c->shapeDirty_) continue;
            if (c->body_) {
                c->body_->compoundDirty_ = true;
            } else if (c->object_ && c->object_->getBroadphaseHandle()) {
                // A placed static is taken out and inserted again under the same id, so its
                // existing contacts do not count as new.
                Detach(*c);
                InsertStatic(*c);
            } else {
                topologyDirty_ = true; // one that had no shape may have one now
            }
        }
    }
    if (topologyDirty_) {
        topologyDirty_ = false;
        for (Collider* c : colliders_) {
            // Triggers and shapes that cannot move stay on their own even below a body;
            // PlaceStatic then follows their transforms.
            Rigidbody* owner = c->isTrigger_ || !c->CanMove() ? nullptr : OwnerOf(*c);
            bool placed = c->body_ || (c->object_ && c->object_->getBroadphaseHandle());
            // A null owner equals a null body_, so a static already in the world is left alone.
            if (placed && c->body_ == owner) continue;
            Detach(*c);
            Attach(*c, owner);
        }
    }
    for (Rigidbody* b : bodies_)
        if (b->compoundDirty_ || !b->inWorld_) RebuildCompound(*b);
    for (Collider* c : colliders_)
        if (!c->body_ && c->object_ && c->object_->getBroadphaseHandle()) PlaceStatic(*c, false);
    for (Rigidbody* b : bodies_) {
        PlaceBody(*b);
        // DispatchEvents needs the speeds from before the collision, and the step is about to
        // change them.
        b->stepStartVelocity_ = b->velocity();
        b->stepStartAngularVelocity_ = b->angularVelocity();
    }
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    // Actions run before the simulation, so the forces they apply count in this step. The copy
    // allows one to register or remove actions while the loop runs.
    for (btActionInterface* action : std::vector<btActionInterface*>(actions_))
        action->updateAction(world_.get(), dt);
    world_->stepSimulation(dt, 0); // exactly one step of the engine's fixed dt
    ++stepCount_;
    // Poses are written back before events go out, so handlers see objects where the step left
    // them.
    WriteBack();
    DispatchEvents();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) {
        // Code drives kinematic bodies, and sleeping ones have not moved, so neither needs its
        // transform written.
        if (!b->inWorld_ || b->isKinematic_ || !b->body_->isActive()) continue;
        const btTransform& pose = b->body_->getWorldTransform();
        Quaternion rotation = FromBt(pose.getRotation());
        Transform& t = b->transform();
        // Turns Bullet's centre of mass back into the object's origin, undoing the shift in
        // RebuildCompound. An unrotated body at unit scale with centre (0, -0.5, 0) and Bullet
        // height 3 gets height 3.5.
        Vector3 comOffset = rotation * Vector3::Scale(b->centerOfMass_, t.lossyScale());
        t.SetPosition(FromBt(pose.getOrigin()) - comOffset);
        t.SetRotation(rotation);
        // Without this record, PlaceBody would take Bullet's own motion for a teleport by code at
        // the next sync.
        b->writtenPosition_ = t.localPosition();
        b->writtenRotation_ = t.localRotation();
    }
}

} // namespace engine
