// A scene object: a name, a tag, an active flag, a transform and its components.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
    KES_COMPONENT(GameObject, Object)

public:
    GameObject(World& world, Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    World& world() const { return world_; }

    // A new child object in the same scene.
    GameObject& CreateChild(std::string childName);

    // The object owns the new component, and the returned reference is only a view of it. Attach
    // has already told the world by the time the caller gets the reference, so values set through
    // it come after that call; pass what must be there earlier as constructor arguments.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // The cast also accepts classes derived from T, and the first match in attachment order is
    // returned. Neither the enabled flag nor the object's active state is looked at.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Gathers the whole subtree and keeps the first hit, so it costs as much as the plural form.
    // This object's own components come before those of its children.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Collect<T>(*this, includeInactive, out);
        return out;
    }
    // By registered type name, base names included ("Component", "Button", ...).
    Component* GetComponentByName(std::string_view typeName) const;
    // Attaching a component can reallocate this list, so don't add components while iterating over
    // it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    std::string Describe() const override { return name; }
    // Path from the scene root, "/Root/Child".
    std::string Path() const;

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    // Depth first: an object's own components, then each child's subtree in child order.
    template <class T>
    static void Collect(const GameObject& go, bool includeInactive, std::vector<T*>& out) {
        // An inactive object ends the descent, so nothing below it is visited either. This holds
        // for the starting object too: asked of an inactive one, the default search gives an empty
        // list.
        if (!includeInactive && !go.activeInHierarchy_) return;
        for (const auto& c : go.components_)
            if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : go.transform_->children())
            Collect(child->gameObject(), includeInactive, out);
    }

    World& world_;
    Scene* scene_;
    // Points into components_, which owns the transform; set once in the constructor.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true. The methods of this class only read it;
    // World, as a friend, has access to write it.
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
};

} // namespace engine
