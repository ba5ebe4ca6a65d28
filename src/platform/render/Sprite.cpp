// Sprite reflection.
#include "platform/render/Sprite.h"

namespace engine {

KES_REFLECT(Sprite) {
    t.Field("name", &Sprite::name);
}

} // namespace engine
