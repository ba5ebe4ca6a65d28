// Component basics: enabling, routines and the reflected `enabled` flag.
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

KES_REFLECT(Component) {
    // The setter goes through SetEnabled, so a reflected write notifies the world just as a direct
    // call does.
    t.Property<bool>(
        "enabled", [](Component& c) { return c.enabled(); },
        [](Component& c, bool on) { c.SetEnabled(on); });
}

// Setting the same value again does nothing, so the world hears only of real changes, and it is
// told after the flag already holds the new value.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->world().OnEnabledChanged(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

RoutineScheduler::Id Component::StartCoroutine(Routine routine) {
    // A routine needs an active owner in a live scene; otherwise an error is logged and 0 is
    // returned in place of an id.
    if (!owner_->activeInHierarchy() || !owner_->scene().live()) {
        engine().log().Error("Coroutine couldn't be started because the game object '" +
                             owner_->name + "' is inactive!");
        return 0;
    }
    // Registered under this component, which is how StopAllCoroutines finds its routines.
    return engine().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineScheduler::Id id) {
    engine().routines().Stop(id);
}
void Component::StopAllCoroutines() {
    engine().routines().StopAll(this);
}

std::string Component::Describe() const {
    return owner_->name + " (" + Type().name() + ")";
}

} // namespace engine
