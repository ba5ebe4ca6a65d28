// A fuel station of free roam: the player's car drives through it for a free refill; the pump
// goes dark and comes back after `EnableTime` seconds of game time.
#pragma once

#include "flow/FreeRoamManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace kestrion {

class FuelStationFull : public engine::Component {
    KES_COMPONENT(FuelStationFull, engine::Component)

public:
    engine::Ref<engine::AudioSource> RiwardSound;
    float EnableTime = 200;
    engine::Ref<FreeRoamManager> FRM;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ComeBack();
    void SetAvailable(bool available);
};

} // namespace kestrion
