// The base of every behaviour attached to a game object, with the lifecycle the engine calls
// and the routines it owns.
#pragma once

#include "platform/engine/Reflection.h"
#include "platform/engine/RoutineScheduler.h"

#include <string>

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;
struct Collision;

class Component : public Object {
    KES_COMPONENT(Component, Object)

public:
    Component() = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    // Runs the routine at once up to its first wait. Routines end with their object's
    // deactivation or destruction, not when only the component is disabled.
    RoutineScheduler::Id StartCoroutine(Routine routine);
    void StopCoroutine(RoutineScheduler::Id id);
    void StopAllCoroutines();

    std::string Describe() const override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false; // awake, enabled and active in hierarchy: OnEnable has run
    bool started_ = false;
    bool destroyPending_ = false;
};

} // namespace engine
