// Obstacle contact and the vibration setting.
#include "flow/ObjectVivrate.h"

#include "foundation/ProfileKeys.h"
#include "platform/android/Vibrator.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Turns a collision with a collider tagged "Player" into a 100 ms vibration, while Vibrate, also
// registered as a handler, takes any length.
KES_REFLECT(ObjectVivrate) {
    t.Handler("Vibrate", &ObjectVivrate::Vibrate);
}

void ObjectVivrate::OnCollisionEnter(engine::Collision& collision) {
    if (collision.collider && collision.collider->tag() == "Player") Vibrate(kContactMilliseconds);
}

void ObjectVivrate::Vibrate(int Value) {
    // Read on every call, so a changed setting counts from the next hit.
    if (engine().prefs().GetInt(keys::Vibratee) == 0) return;
    engine().Service<android::Vibrator>().Vibrate(Value);
    engine().log().Info("Vibrate!!!!!");
}

} // namespace kestrion
