// Owns every game object and runs the component lifecycle: activation, the per-frame phases,
// deferred destruction and the hand-over from one scene to the next.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }

    Scene& activeScene() const { return *active_; }
    Scene& persistentScene() const { return *persistent_; }
    // A scene to build into; it stays dormant until Activate.
    std::unique_ptr<Scene> NewScene(int buildIndex, std::string name);
    // Replaces the active scene: every object not marked to persist is destroyed now.
    void Activate(std::unique_ptr<Scene> scene);

    GameObject& Create(Scene& scene, std::string name, Transform* parent);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    // Live objects in hierarchy order: the active scene, then the persistent one.
    void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // "/Root/Child/..." from a scene root, or a bare name searched among active objects.
    GameObject* Find(std::string_view path) const;

    // Frame phases.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();

    size_t objectCount() const { return objects_.size(); }

private:
    friend class Component;
    friend class Scene;
    friend class GameObject;
    friend class Transform;
    void OnAttached(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);
    void OnParentChanged(GameObject& object);
    void Refresh(GameObject& object);
    void SetScene(GameObject& object, Scene& scene);
    void RemoveRoot(GameObject& object);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    // A scene dropped before it went live (an abandoned load) takes its objects with it.
    void OnSceneGone(Scene& scene);
    // Calls `fn` on each live component of `list` present when the walk began, and drops
    // what `fn` says is done with (returns true for) and what has been destroyed.
    template <class Fn> void RunList(std::vector<Component*>& list, Fn&& fn);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // creation order: the order phases call them in
    // The components each phase calls, in creation order: those not yet started, and those
    // with their own fixed, frame and late steps (most have none).
    std::vector<Component*> unstarted_, fixedUpdaters_, updaters_, lateUpdaters_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Scene*> building_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    bool componentsDirty_ = false;
    bool tearingDown_ = false;
};

} // namespace engine
