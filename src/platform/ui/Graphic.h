// The base of drawn interface elements: a colour and whether pointer presses stop at it.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class Graphic : public Component {
    KES_COMPONENT(Graphic, Component)

public:
    Color color = Color::White();
    bool raycastTarget = true;
};

} // namespace engine
