// The component lifecycle. Every change of activity (an object switched on or off, a component
// enabled, a new parent, a scene going live) ends in Refresh, which brings each component of the
// subtree to the state its flags ask for: Awake once when first active, OnEnable/OnDisable on
// each change, routines stopped when the object leaves the running hierarchy.
#include "platform/engine/World.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace engine {

// Objects belong to objects_, while scenes, child lists and phase lists hold raw pointers to them
// or their components. Destruction therefore has two stages: DestroyNow runs the callbacks,
// unlinks and marks dead, and FlushDestroys later clears the lists and frees the memory.
// OnAttached files a component under the phases it needs, and the Run methods walk those lists and
// call what Refresh has made live. A scene from NewScene sits in building_ until Activate puts it
// live or its destructor reports it through OnSceneGone.
Engine& Scene::engine() const {
    return world_.engine();
}

Scene::~Scene() {
    world_.OnSceneGone(*this);
}

GameObject& Scene::CreateObject(std::string objectName) {
    return world_.Create(*this, std::move(objectName), nullptr);
}

World::World(Engine& engine) : engine_(engine) {
    // An empty live scene stands in until the first load, so activeScene() has something to
    // return.
    active_ = std::make_unique<Scene>(*this, -1, "Empty");
    active_->live_ = true;
    persistent_ = std::make_unique<Scene>(*this, -2, "DontDestroyOnLoad");
    persistent_->live_ = true;
}

World::~World() {
    // Keeps OnSceneGone from flushing, which would free objects whose pointers the loops below
    // still hold.
    tearingDown_ = true;
    // Tear down with the usual callbacks so services can release what components registered.
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (GameObject* root : std::vector<GameObject*>(scene->roots_))
            DestroyNow(*root);
    // A scene still loading may be freed on the way (a routine held its load), so take them
    // one at a time.
    while (!building_.empty()) {
        Scene* scene = building_.back();
        // Taken off the list first: if a callback frees this scene, OnSceneGone no longer finds it
        // and returns.
        building_.pop_back();
        for (GameObject* root : std::vector<GameObject*>(scene->roots_))
            if (root->alive()) DestroyNow(*root);
    }
    objects_.clear();
}

void World::OnSceneGone(Scene& scene) {
    auto it = std::find(building_.begin(), building_.end(), &scene);
    // Scenes that went live have left building_, so there is nothing to do for them here.
    if (it == building_.end()) return;
    building_.erase(it);
    for (GameObject* root : std::vector<GameObject*>(scene.roots_))
        if (root->alive()) DestroyNow(*root);
    if (!tearingDown_) FlushDestroys();
}

std::unique_ptr<Scene> World::NewScene(int buildIndex, std::string name) {
    auto scene = std::make_unique<Scene>(*this, buildIndex, std::move(name));
    building_.push_back(scene.get());
    return scene;
}

void World::Activate(std::unique_ptr<Scene> scene) {
    for (GameObject* root : std::vector<GameObject*>(active_->roots_))
        if (root->alive()) DestroyNow(*root);
    // The old objects are freed, and pending destroys carried out, before the new scene wakes.
    FlushDestroys();
    building_.erase(std::remove(building_.begin(), building_.end(), scene.get()), building_.end());
    active_ = std::move(scene);
    // Must be set before Refresh, which wakes nothing in a scene that is not live.
    active_->live_ = true;
    for (GameObject* root : std::vector<GameObject*>(active_->roots_))
        if (root->alive()) Refresh(*root);
}

GameObject& World::Create(Scene& scene, std::string name, Transform* parent) {
    // A child goes into its parent's scene, whatever scene was passed in.
    auto object = std::make_unique<GameObject>(*this, parent ? parent->gameObject().scene() : scene,
                                               std::move(name));
    GameObject& go = *object;
    objects_.push_back(std::move(object));
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    } else {
        go.scene_->roots_.push_back(&go);
    }
    Refresh(go);
    return go;
}

void World::OnAttached(Component& component) {
    components_.push_back(&component);
    const TypeInfo& type = component.Type();
    // The hook flags describe the registered type only. A component whose real class differs may
    // override more than they tell, so it is entered for every phase.
    const unsigned hooks = type.cppType && *type.cppType == typeid(component) ? type.lifecycleHooks
                                                                              : kAllLifecycleHooks;
    if (hooks != 0) unstarted_.push_back(&component);
    if (hooks & kFixedUpdateHook) fixedUpdaters_.push_back(&component);
    if (hooks & kUpdateHook) updaters_.push_back(&component);
    if (hooks & kLateUpdateHook) lateUpdaters_.push_back(&component);
    Refresh(component.gameObject());
}

void World::OnActiveChanged(GameObject& object) {
    Refresh(object);
}
void World::OnEnabledChanged(Component& component) {
    Refresh(component.gameObject());
}

void World::OnParentChanged(GameObject& object) {
    Transform* parent = object.transform_->parent_;
    // Without a parent the object becomes a root of the scene it was already in.
    Scene& scene = parent ? parent->gameObject().scene() : *object.scene_;
    // Done for every re-parenting, so an object is listed as a root at most once and not at all
    // while it has a parent.
    RemoveRoot(object);
    if (!parent) scene.roots_.push_back(&object);
    SetScene(object, scene);
    Refresh(object);
}

void World::RemoveRoot(GameObject& object) {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        auto& roots = scene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    for (Scene* scene : building_) {
        auto& roots = scene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
}

void World::SetScene(GameObject& object, Scene& scene) {
    object.scene_ = &scene;
    for (Transform* child : object.transform_->children_)
        SetScene(child->gameObject(), scene);
}

void World::Refresh(GameObject& object) {
    // Snapshot the subtree: callbacks may create, move or destroy objects as they run.
    std::vector<Ref<GameObject>> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.emplace_back(go);
        auto& kids = go->transform_->children_;
        // Pushed in reverse so that children come off the stack in order. Parents precede their
        // children in the snapshot, which the activity step below relies on.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    for (auto& ref : subtree) {
        GameObject* go = ref.get();
        if (!go) continue;
        Transform* parent = go->transform_->parent_;
        // Uses the parent's value, already updated in this pass. If the parent is switched off, a
        // child with activeSelf_ on still becomes inactive.
        go->activeInHierarchy_ =
            go->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        // The size is read again each time, since Awake or OnEnable may add components to this
        // object.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c == go->transform_) continue;
            bool running = go->scene_->live_ && go->activeInHierarchy_ && !go->destroyPending_;
            if (running && !c->awoken_) {
                // Set before the call, so a nested Refresh caused by Awake does not call it twice.
                // A disabled component is also woken, as only the object's activity counts here.
                c->awoken_ = true;
                c->Awake();
                if (!ref.get()) break;
                // Awake may have switched the object off or asked for its destruction, in which
                // case OnEnable must not follow.
                running = go->scene_->live_ && go->activeInHierarchy_ && !go->destroyPending_;
            }
            bool wantLive = running && c->enabled_ && !c->destroyPending_;
            if (wantLive && !c->live_) {
                c->live_ = true;
                c->OnEnable();
            } else if (!wantLive && c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            // Tests running, not wantLive: disabling just the component leaves its routines going,
            // while an inactive object stops them.
            if (!running && c->awoken_) engine_.routines().StopAll(c);
            if (!ref.get()) break;
        }
    }
}

void World::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    // Only marks and queues. The object keeps its state, and its live components keep being
    // called, until FlushDestroys; the flag makes repeated calls harmless.
    object.destroyPending_ = true;
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component) {
    // An object cannot do without its transform, so destroying that destroys the whole object.
    if (&component == component.owner_->transform_) {
        Destroy(*component.owner_);
        return;
    }
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Scenes list roots only, so the whole tree above and below the object moves.
    GameObject& root = object.transform_->root().gameObject();
    if (root.scene_ == persistent_.get()) return;
    RemoveRoot(root);
    persistent_->roots_.push_back(&root);
    SetScene(root, *persistent_);
    Refresh(root);
}

void World::DestroyComponentNow(Component& c) {
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) {
        engine_.routines().StopAll(&c);
        c.OnDestroy();
        engine_.routines().StopAll(&c); // OnDestroy may have started one
    }
    // The memory stays until FlushDestroys, so lists still holding the pointer can ask alive().
    c.MarkDead();
    componentsDirty_ = true;
}

void World::DestroyNow(GameObject& object) {
    Ref<GameObject> ref(object);
    object.destroyPending_ = true;
    // Children first, as their callbacks may still look at their parent.
    for (Transform* child : std::vector<Transform*>(object.transform_->children_))
        DestroyNow(child->gameObject());
    // A child's callback may have led to this object being destroyed already.
    if (!ref) return;
    for (size_t i = 0; i < object.components_.size(); ++i)
        DestroyComponentNow(*object.components_[i]);
    if (Transform* parent = object.transform_->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object.transform_),
                       siblings.end());
    }
    RemoveRoot(object);
    object.MarkDead();
    componentsDirty_ = true;
}

void World::FlushDestroys() {
    // Repeats because OnDisable and OnDestroy may queue more.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The batch is moved out so that callbacks add to an empty queue, not to the one being
        // walked.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components)
            if (c->alive()) DestroyComponentNow(*c);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* go : objects)
            if (go->alive()) DestroyNow(*go);
    }
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    auto dead = [](Component* c) { return !c->alive(); };
    // The lists must be cleared before the objects are erased below, as the test reads each
    // component.
    for (auto* list : {&components_, &unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::erase_if(*list, dead);
    for (auto& go : objects_) {
        if (!go->alive()) continue;
        std::erase_if(go->components_, [](const auto& c) { return !c->alive(); });
    }
    std::erase_if(objects_, [](const auto& go) { return !go->alive(); });
}

template <class Fn> void World::RunList(std::vector<Component*>& list, Fn&& fn) {
    // Components added during the walk wait for the next frame; the list is compacted as it
    // is walked, keeping their order.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // With B dead in [A, B, C] and D added during the walk, A and C move to the front, slot 2
        // is erased and [A, C, D] remains. Indexing stays valid if the vector grows.
        Component* c = list[i];
        bool drop = !c->alive();
        // A component that is not live is kept without a call, so a disabled one still gets its
        // Start once enabled.
        if (!drop && c->live_) drop = fn(*c);
        if (!drop) list[kept++] = c;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::RunStart() {
    RunList(unstarted_, [](Component& c) {
        c.started_ = true;
        c.Start();
        // Start runs once, so the component leaves the list.
        return true;
    });
}

void World::RunFixedUpdate() {
    RunList(fixedUpdaters_, [](Component& c) {
        // A component that went live after the last RunStart waits here until its Start has run.
        if (c.started_) c.FixedUpdate();
        return false;
    });
}

void World::RunUpdate() {
    RunList(updaters_, [](Component& c) {
        if (c.started_) c.Update();
        return false;
    });
}

void World::RunLateUpdate() {
    RunList(lateUpdaters_, [](Component& c) {
        if (c.started_) c.LateUpdate();
        return false;
    });
}

void World::ForEachObject(const std::function<bool(GameObject&)>& visit,
                          bool includeInactive) const {
    // An inactive object cuts off its whole subtree unless inactive ones are wanted. One awaiting
    // destruction is then passed over, but its children are still visited. False from visit ends
    // the entire walk.
    std::function<bool(GameObject&)> walk = [&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy_) return true;
        if (!go.destroyPending_ || includeInactive)
            if (!visit(go)) return false;
        for (Transform* child : go.transform_->children_)
            if (!walk(child->gameObject())) return false;
        return true;
    };
    // No copies are taken, so visit must not create, move or destroy objects.
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (GameObject* root : scene->roots_)
            if (!walk(*root)) return;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& go) {
            if (go.tag != tag) return true;
            found = &go;
            return false;
        },
        false);
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject(
        [&](GameObject& go) {
            if (go.tag == tag) found.push_back(&go);
            return true;
        },
        false);
    return found;
}

GameObject* World::Find(std::string_view path) const {
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        for (Scene* scene : {active_.get(), persistent_.get()})
            for (GameObject* root : scene->roots_)
                if (root->name == rootName && root->alive()) {
                    Transform* t = rest.empty() ? root->transform_ : root->transform_->Find(rest);
                    if (t) return &t->gameObject();
                }
        return nullptr;
    }
    // A bare name is compared whole, and the first active match in hierarchy order wins.
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& go) {
            if (go.name != path) return true;
            found = &go;
            return false;
        },
        false);
    return found;
}

} // namespace engine
