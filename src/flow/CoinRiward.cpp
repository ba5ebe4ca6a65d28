// Coin pickup and its return.
#include "flow/CoinRiward.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MeshRenderer.h"

namespace kestrion {

// Pays the player for touching a coin, hides the coin and brings it back after EnableTime seconds,
// so it can be collected again.
KES_REFLECT(CoinRiward) {
    t.Field("CoinRiwardValue", &CoinRiward::CoinRiwardValue);
    t.Field("EnableTime", &CoinRiward::EnableTime);
    t.Field("RiwardSound", &CoinRiward::RiwardSound);
}

void CoinRiward::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    // Switched off first, so the coin cannot pay again during the wait.
    SetAvailable(false);
    if (RiwardSound) RiwardSound->Play();
    prefs::PrefStore& store = engine().prefs();
    store.SetInt(keys::Coin, store.GetInt(keys::Coin) + CoinRiwardValue);
    // Both counts grow by the same value: a coin worth 5 takes 120 to 125 and 10 to 15.
    store.SetInt(keys::NewCollected, store.GetInt(keys::NewCollected) + CoinRiwardValue);
    StartCoroutine(ComeBack());
}

engine::Routine CoinRiward::ComeBack() {
    co_await engine::WaitForSeconds(EnableTime);
    SetAvailable(true);
}

// Only the renderer and the collider are switched; the object stays active to run ComeBack.
void CoinRiward::SetAvailable(bool available) {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(available);
    if (auto* collider = gameObject().GetComponent<engine::BoxCollider>())
        collider->SetEnabled(available);
}

} // namespace kestrion
