// The finish line of a level layout: the player's car crossing it ends the run.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "platform/engine/Component.h"

namespace kestrion {

class FinishTrigger : public engine::Component {
    KES_COMPONENT(FinishTrigger, engine::Component)

public:
    engine::Ref<GamePlayMAnager> GPManager;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace kestrion
