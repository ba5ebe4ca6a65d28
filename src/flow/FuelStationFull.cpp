// The fuel station's free refill and its return.
#include "flow/FuelStationFull.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace kestrion {

// Driving in switches off the pump's renderer and collider, asks the free-roam controller for a
// refill at price 0 and starts a coroutine that switches both back on. With the collider off, the
// pump does not trigger again during the wait.
KES_REFLECT(FuelStationFull) {
    t.Field("RiwardSound", &FuelStationFull::RiwardSound);
    t.Field("EnableTime", &FuelStationFull::EnableTime);
    t.Field("FRM", &FuelStationFull::FRM);
}

void FuelStationFull::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    SetAvailable(false);
    if (FRM) {
        // The refill releases the body only when it ends; releasing it here lets the car keep
        // moving meanwhile.
        if (engine::Rigidbody* body = FRM->CarBody()) body->SetKinematic(false);
        FRM->FullFuel(0);
    }
    if (RiwardSound) RiwardSound->Play();
    StartCoroutine(ComeBack());
}

engine::Routine FuelStationFull::ComeBack() {
    co_await engine::WaitForSeconds(EnableTime);
    SetAvailable(true);
}

// Touches the two components, not the object, so this component stays active to finish ComeBack.
void FuelStationFull::SetAvailable(bool available) {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(available);
    if (auto* collider = gameObject().GetComponent<engine::CapsuleCollider>())
        collider->SetEnabled(available);
}

} // namespace kestrion
