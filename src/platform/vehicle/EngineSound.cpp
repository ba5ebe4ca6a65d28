// Engine sound: the synthesised engine loop, bent by the rpm.
#include "platform/vehicle/EngineSound.h"

#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace vehicle {

// Start settles which car to listen to and which AudioSource to play through, and Update then
// drives that source from the car's engine each frame. Update does nothing until both are present.
KES_REFLECT(EngineSound) {
    t.Field("car", &EngineSound::car);
    t.Field("idlePitch", &EngineSound::idlePitch);
    t.Field("maxPitch", &EngineSound::maxPitch);
}

void EngineSound::Start() {
    if (!car) car = gameObject().GetComponent<CarController>();
    source_ = gameObject().GetComponent<engine::AudioSource>();
    if (!source_) source_ = &gameObject().AddComponent<engine::AudioSource>();
    // A clip already set on the source is kept; the stock loop only fills a gap.
    if (!source_->clip)
        source_->clip = engine().Service<engine::AudioClips>().Get(engine::Sound::EngineLoop);
    source_->loop = true;
}

void EngineSound::Update() {
    CarController* c = car.get();
    if (!c || !source_) return;
    if (!c->engineRunning()) {
        if (source_->isPlaying()) source_->Stop();
        return;
    }
    if (!source_->isPlaying() && source_->isActiveAndEnabled()) source_->Play();
    const DrivetrainTuning& tuning = c->drivetrain().tuning();
    // Clamped, so an engine still climbing from 0 to idle holds idlePitch. Halfway between idle
    // and maxRpm, the default pitches give 1.3.
    float n = std::clamp((c->rpm() - tuning.idleRpm) / (tuning.maxRpm - tuning.idleRpm), 0.f, 1.f);
    source_->pitch = idlePitch + (maxPitch - idlePitch) * n;
    source_->volume = idleVolume + (fullVolume - idleVolume) * c->control.throttle;
}

} // namespace vehicle
