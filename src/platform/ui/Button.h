// A pressable control. A press on an inactive or non-interactable button does nothing.
#pragma once

#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Component {
    KES_COMPONENT(Button, Component)

public:
    bool interactable = true;
    UiEvent onClick;

    bool CanPress() const { return interactable && isActiveAndEnabled(); }
    // A player's press: true when it went through.
    bool Press();
};

} // namespace engine
