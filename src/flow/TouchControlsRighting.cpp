// The "right the car" action: which cars need it (on their side or roof, or standing still
// for a while) and putting them back on their wheels with the kit's ResetUpright.
#include "flow/TouchControls.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace kestrion {

void TouchControls::Update() {
    Super::Update();
    // How long each car has stood within `stuckMetres` of one place.
    const double now = engine().time().time;
    for (auto& ref : carControllers) {
        const vehicle::CarController* car = ref.get();
        if (!car) continue;
        engine::Vector3 at = car->transform().position();
        auto [it, added] = stillness_.try_emplace(car, Stillness{at, now});
        engine::Rigidbody* body = car->rigidbody();
        bool frozen = body && body->isKinematic(); // frozen time is no time stuck
        if (frozen || (at - it->second.anchor).Length() > stuckMetres) it->second = {at, now};
    }
}

bool TouchControls::NeedsRighting(const vehicle::CarController& car) const {
    if (!car.isActiveAndEnabled()) return false;
    engine::Rigidbody* body = car.rigidbody();
    if (!body || body->isKinematic()) return false;
    float tilt = std::acos(std::clamp(car.transform().up().y, -1.f, 1.f)) * engine::kRad2Deg;
    if (tilt > onItsSideDegrees) return true;
    auto it = stillness_.find(&car);
    return it != stillness_.end() && engine().time().time - it->second.since >= stuckSeconds;
}

bool TouchControls::CanRightTheCar() const {
    for (const auto& ref : carControllers)
        if (const vehicle::CarController* car = ref.get(); car && NeedsRighting(*car)) return true;
    return false;
}

void TouchControls::RightTheCar() {
    for (auto& ref : carControllers) {
        vehicle::CarController* car = ref.get();
        if (!car || !NeedsRighting(*car)) continue;
        car->ResetUpright();
        engine().log().Info("Righted " + car->gameObject().name);
        stillness_[car] = {car->transform().position(), engine().time().time};
    }
}

} // namespace kestrion
