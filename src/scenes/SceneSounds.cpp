// Sound sources as scene objects.
#include "scenes/SceneSounds.h"

namespace scenes {

engine::AudioSource& AddSoundSource(engine::GameObject& parent, const char* name,
                                    std::shared_ptr<engine::AudioClip> clip, bool loop,
                                    float volume, float pitch) {
    auto& source = parent.CreateChild(name).AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    // Looping sources start by themselves, while one-shots stay silent until Play. A looping sound
    // that should wait needs this flag cleared on the returned source.
    source.playOnAwake = loop;
    source.volume = volume;
    source.pitch = pitch;
    return source;
}

} // namespace scenes
