// Delivering scripted contacts to the components of both objects.
#include "platform/headless/ScriptedContacts.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace headless {

using namespace engine;

namespace {

// Hands contact callbacks straight to the components of the player and of a named object, without
// moving either one. PlayerCollider picks the first active collider on an object tagged Player,
// and ForEachReceiver spreads a callback over the collider's own object and its rigidbody's
// object. EnterTrigger and Collide check both colliders first, then notify the named object's side
// before the player's. They return an empty string on success or the reason nothing was delivered.
Collider* PlayerCollider(Engine& engine) {
    Collider* found = nullptr;
    engine.world().ForEachObject(
        [&](GameObject& go) {
            if (go.tag != "Player") return true;
            for (const auto& c : go.components())
                if (auto* col = dynamic_cast<Collider*>(c.get());
                    col && col->isActiveAndEnabled()) {
                    found = col;
                    return false;
                }
            return true;
        },
        false);
    return found;
}

// The objects whose components hear about a collider's contacts: its own, and its body's.
template <class Fn> void ForEachReceiver(Collider& collider, Fn&& fn) {
    // The body's object is added only when it differs from the collider's, so components there do
    // not hear the same contact twice.
    std::vector<GameObject*> objects{&collider.gameObject()};
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != objects[0])
        objects.push_back(&body->gameObject());
    for (GameObject* go : objects) {
        // Handlers may add, remove or disable components, so the list is copied as references
        // first, and each entry is checked again just before its call.
        std::vector<Ref<Component>> live;
        for (const auto& c : go->components())
            if (c->isActiveAndEnabled()) live.emplace_back(c.get());
        for (auto& ref : live)
            if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*c);
    }
}

} // namespace

std::string EnterTrigger(Engine& engine, GameObject& trigger) {
    Collider* player = PlayerCollider(engine);
    if (!player) return "no active collider tagged Player in the scene";
    auto* own = trigger.GetComponent<Collider>();
    if (!own || !own->isActiveAndEnabled()) return trigger.Path() + " has no active collider";
    // A handler may destroy either collider. The references are asked again before each call, so
    // later receivers are skipped instead of being given a dead collider.
    Ref<Collider> playerRef(player), ownRef(own);
    ForEachReceiver(*own, [&](Component& c) {
        if (Collider* p = playerRef.get()) c.OnTriggerEnter(*p);
    });
    if (Collider* p = playerRef.get())
        ForEachReceiver(*p, [&](Component& c) {
            if (Collider* o = ownRef.get()) c.OnTriggerEnter(*o);
        });
    return {};
}

std::string Collide(Engine& engine, GameObject& other) {
    Collider* player = PlayerCollider(engine);
    if (!player) return "no active collider tagged Player in the scene";
    auto* own = other.GetComponent<Collider>();
    if (!own || !own->isActiveAndEnabled()) return other.Path() + " has no active collider";
    Vector3 point = other.transform().position();
    // No contact is computed: the point is the other object's position, and the normals are fixed
    // and opposite, up in what the other object receives and down in what the player receives.
    Collision forOther{player,   player->attachedRigidbody(), &player->gameObject(), {}, point,
                       {0, 1, 0}};
    Collision forPlayer{own, own->attachedRigidbody(), &other, {}, point, {0, -1, 0}};
    Ref<Collider> playerRef(player);
    ForEachReceiver(*own, [&](Component& c) { c.OnCollisionEnter(forOther); });
    // If the first round of handlers removed the player's collider, its own side is not told.
    if (Collider* p = playerRef.get())
        ForEachReceiver(*p, [&](Component& c) { c.OnCollisionEnter(forPlayer); });
    return {};
}

} // namespace headless
