// An obstacle that makes the phone vibrate when the player's car hits it, if the player has
// vibration switched on.
#pragma once

#include "platform/engine/Component.h"

#include <cstdint>

namespace kestrion {

class ObjectVivrate : public engine::Component {
    KES_COMPONENT(ObjectVivrate, engine::Component)

public:
    static constexpr int kContactMilliseconds = 100;

    void OnCollisionEnter(engine::Collision& collision) override;
    void Vibrate(int Value); // milliseconds
};

} // namespace kestrion
