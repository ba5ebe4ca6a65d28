// Game objects: activation, components and their place in the scene tree.
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/World.h"

namespace engine {

// Field exposes name and tag as plain members, while the active flag goes through a getter and
// setter.
KES_REFLECT(GameObject) {
    t.Field("name", &GameObject::name);
    t.Field("tag", &GameObject::tag);
    // A write lands in SetActive, so the world hears of a change made by reflection just as it
    // does of one made in code. activeInHierarchy below gets no setter, because it is a result
    // rather than a choice.
    t.Property<bool>(
        "activeSelf", [](GameObject& g) { return g.activeSelf(); },
        [](GameObject& g, bool on) { g.SetActive(on); });
    t.Property<bool>("activeInHierarchy", [](GameObject& g) { return g.activeInHierarchy(); });
}

GameObject::GameObject(World& world, Scene& scene, std::string objectName)
    : name(std::move(objectName)), world_(world), scene_(&scene) {
    // The transform is put in by hand, not through Attach, so OnAttached is not called for it. It
    // becomes components_[0], ahead of whatever is attached later.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->owner_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
    return world_.engine();
}

void GameObject::SetActive(bool active) {
    // Setting the value it already has stops here, so the world is told only of real changes.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.OnActiveChanged(*this);
}

GameObject& GameObject::CreateChild(std::string childName) {
    return world_.Create(*scene_, std::move(childName), transform_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // The reference is taken before the move empties the pointer. The component itself stays where
    // it is on the heap, so the world can be handed c after the list owns it.
    Component& c = *component;
    components_.push_back(std::move(component));
    world_.OnAttached(c);
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
    // The first match in attachment order wins, and the transform stands at the front.
    for (const auto& c : components_)
        if (c->Type().IsA(typeName)) return c.get();
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path;
    // Walks from this object up to the root and puts each name in front: first "/Child", then
    // "/Root/Child".
    for (const Transform* t = transform_; t; t = t->parent())
        path = "/" + t->gameObject().name + path;
    return path;
}

} // namespace engine
