// Checkpoint marks and passing.
#include "flow/Checkpoint_Trigger.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Records the player's passing in the preferences and tells the level manager, if one is set.
KES_REFLECT(Checkpoint_Trigger) {
    t.Field("GPManager", &Checkpoint_Trigger::GPManager);
    t.Field("CheckPointId", &Checkpoint_Trigger::CheckPointId);
}

void Checkpoint_Trigger::Start() {
    // Clears all six marks, not just its own, so none is left from a layout with more checkpoints.
    for (int i = 0; i < kMaxCheckpoints; ++i)
        engine().prefs().SetInt(keys::Checkpoint(i), 0);
}

void Checkpoint_Trigger::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    engine().prefs().SetInt(keys::Checkpoint(CheckPointId), 2);
    if (GPManager) GPManager->lastCheckPoint = &gameObject();
    gameObject().SetActive(false);
    // Called last, when the mark, the reset target and the deactivation are all in place.
    if (GPManager) GPManager->CheckPointChecker();
}

} // namespace kestrion
