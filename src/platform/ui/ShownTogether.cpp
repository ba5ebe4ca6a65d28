// Following this object's shown state with the companion's.
#include "platform/ui/ShownTogether.h"

namespace engine {

KES_REFLECT(ShownTogether) {
    t.Field("companion", &ShownTogether::companion);
}

void ShownTogether::OnEnable() {
    if (companion) companion->SetActive(true);
}

void ShownTogether::OnDisable() {
    if (companion) companion->SetActive(false);
}

} // namespace engine
