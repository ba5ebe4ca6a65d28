// Finish line. It stays active: the finish freezes the car, so it does not cross again.
#include "flow/FinishTrigger.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace kestrion {

KES_REFLECT(FinishTrigger) {
    t.Field("GPManager", &FinishTrigger::GPManager);
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    if (GPManager) GPManager->Finished_Level();
    engine().log().Info("LevelFinished!!");
}

} // namespace kestrion
