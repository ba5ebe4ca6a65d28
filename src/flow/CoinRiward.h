// A coin on the track: the player's car picks it up (into the wallet and the free-roam tally),
// it vanishes, and it comes back after `EnableTime` seconds of game time.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace kestrion {

class CoinRiward : public engine::Component {
    KES_COMPONENT(CoinRiward, engine::Component)

public:
    int CoinRiwardValue = 1;
    float EnableTime = 300;
    engine::Ref<engine::AudioSource> RiwardSound;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ComeBack();
    void SetAvailable(bool available);
};

} // namespace kestrion
