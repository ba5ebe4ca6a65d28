// Shows another object exactly while this one is shown: a plate behind a notice text that
// code switches on and off by the text's own object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {

class ShownTogether : public Component {
    KES_COMPONENT(ShownTogether, Component)

public:
    Ref<GameObject> companion;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
