// Reflection of audio clips, so dumps and scripts can name them and read their length.
#include "platform/audio/AudioClip.h"

namespace engine {

KES_REFLECT(AudioClip) {
    t.Field("name", &AudioClip::name);
    t.Property<float>("length", [](AudioClip& c) { return c.lengthSeconds(); });
}

} // namespace engine
