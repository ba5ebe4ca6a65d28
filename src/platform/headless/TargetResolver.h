// Finds what a script line names: `Component.Field`, `Component#n.Field[i]`, `/Root/Child`, and
// chains through object references and components
// (`GamePlayMAnager.CurrentCar.Rigidbody.isKinematic`).
#pragma once

#include "platform/engine/Engine.h"

#include <optional>
#include <string>
#include <vector>

namespace headless {

struct Target {
    engine::Object* object = nullptr; // what the path names, when it names an object
    engine::Object* owner = nullptr;  // the object holding `property`
    const engine::PropertyInfo* property = nullptr;
    std::optional<size_t> index; // list element

    bool isProperty() const { return property != nullptr; }
    engine::Value Read() const;
    bool Write(const engine::Value& value) const;
    // The game object behind the target, if any.
    engine::GameObject* gameObject() const;
    template <class T> T* Find() const;
};

class TargetResolver {
public:
    explicit TargetResolver(engine::Engine& engine) : engine_(engine) {}
    // Empty with `error` set when nothing matches.
    std::optional<Target> Resolve(const std::string& path, std::string& error) const;
    // The n-th component of that type: active ones first in hierarchy order, or the first of
    // all when none is active.
    engine::Component* FindComponent(const std::string& typeName, int nth) const;

private:
    struct Matches {
        std::vector<engine::Component*> active, all; // in hierarchy order
    };
    Matches Matching(const std::string& typeName) const;

    engine::Engine& engine_;
};

template <class T> T* Target::Find() const {
    if (auto t = dynamic_cast<T*>(object)) return t;
    if (auto go = gameObject()) return go->GetComponent<T>();
    return nullptr;
}

} // namespace headless
