// The engine's voice: a looping engine clip on an AudioSource of the car, its pitch following
// the engine speed and its volume the throttle; silent while the engine is off.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

class EngineSound : public engine::Component {
    KES_COMPONENT(EngineSound, engine::Component)

public:
    engine::Ref<CarController> car; // the controller on this object when empty
    float idlePitch = 0.6f, maxPitch = 2.f;
    // The clip is made to the loudness of the game's signals: at idle the engine sits a few
    // decibels under a countdown beep, at full throttle a little over it.
    float idleVolume = 0.55f, fullVolume = 1.f;

    void Start() override;
    void Update() override;

private:
    engine::AudioSource* source_ = nullptr;
};

} // namespace vehicle
