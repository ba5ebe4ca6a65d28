// Sound sources of a scene: one child object per source, with its clip, loop, volume and pitch.
// A looping source plays whenever it is live (music, ambience); a one-shot waits for Play.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

#include <memory>

namespace scenes {

engine::AudioSource& AddSoundSource(engine::GameObject& parent, const char* name,
                                    std::shared_ptr<engine::AudioClip> clip, bool loop = false,
                                    float volume = 1, float pitch = 1);

} // namespace scenes
