// Resolving and writing animated properties through the reflection registry.
#include "platform/anim/AnimatedProperty.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <cmath>

namespace engine {

// Carries one sampled number to a reflected property. Write looks the target up through Resolve
// when it has none, reads the present value to learn its type, replaces the animated part and sets
// the result. The target and its property info are kept between frames, and a destroyed target
// leads to a new lookup on the next Write.
AnimatedProperty::AnimatedProperty(const PropertyTrack& track)
    : key_{track.path, track.component, track.property, track.channel, {}} {}

bool AnimatedProperty::Resolve(GameObject& root, Log& log) {
    GameObject* object = &root;
    // An empty path means the animator's own object, a leading '/' searches through the engine,
    // and any other path is looked up from the root's transform.
    if (!key_.path.empty()) {
        if (key_.path.front() == '/') {
            object = root.engine().Find(key_.path);
        } else {
            Transform* found = root.transform().Find(key_.path);
            object = found ? &found->gameObject() : nullptr;
        }
    }
    Object* target = nullptr;
    if (object)
        target = key_.component == "GameObject" ? static_cast<Object*>(object)
                                                : object->GetComponentByName(key_.component);
    const PropertyInfo* info = target ? target->Type().FindProperty(key_.property) : nullptr;
    // Both accessors are needed because Write reads the value before it sets it.
    if (!info || !info->set || !info->get) {
        if (!reported_)
            log.Warning("Animator on " + root.Path() + ": nothing to animate at '" + key_.path +
                        "' " + key_.component + "." + key_.property);
        // Silences further warnings only: the lookup is repeated on each Write, so a target
        // created later is still picked up.
        reported_ = true;
        return false;
    }
    // Set together with info_, so a live target_ means that info_ is valid too.
    target_ = Ref<Object>(target);
    info_ = info;
    return true;
}

void AnimatedProperty::Write(GameObject& root, float value, Log& log) {
    if (!target_ && !Resolve(root, log)) return;
    Object& target = *target_;
    Value current = info_->get(target);
    const int c = key_.channel;
    Value next;
    // The other channels keep their present values, so separate tracks can drive x and y of the
    // same vector.
    if (auto* v = std::get_if<Vector3>(&current)) {
        Vector3 out = *v;
        (c == 0 ? out.x : c == 1 ? out.y : out.z) = value;
        next = out;
    } else if (auto* col = std::get_if<Color>(&current)) {
        Color out = *col;
        (c == 0 ? out.r : c == 1 ? out.g : c == 2 ? out.b : out.a) = value;
        next = out;
    } else if (std::holds_alternative<bool>(current)) {
        next = value >= 0.5f;
    } else if (std::holds_alternative<int>(current)) {
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        next = static_cast<int>(std::lround(value));
    } else if (std::holds_alternative<double>(current)) {
        next = static_cast<double>(value);
    } else {
        next = value;
    }
    // An unchanged value skips the setter and its side effects. The comparison needs `next` to
    // hold the same type as `current`, hence the branches above.
    if (next != current) info_->set(target, next);
}

} // namespace engine
