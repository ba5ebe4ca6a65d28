// A checkpoint of a level layout: clears the run's checkpoint marks when the scene starts, and
// when the player's car passes, marks itself passed, becomes the reset target and leaves the
// track, so it cannot be passed twice.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "platform/engine/Component.h"

namespace kestrion {

class Checkpoint_Trigger : public engine::Component {
    KES_COMPONENT(Checkpoint_Trigger, engine::Component)

public:
    // Only the marks 0 to 5 are cleared: a layout has at most six checkpoints.
    static constexpr int kMaxCheckpoints = 6;

    engine::Ref<GamePlayMAnager> GPManager;
    int CheckPointId = 0; // 0..5 within its layout

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace kestrion
