// An interface text, drawn as stored (player texts are already shaped, in visual order).
#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
    KES_COMPONENT(Text, Graphic)

public:
    std::string text;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    int fontSize = 28;
    // Drawn smaller, or broken at a space into two lines, when it would not fit its rect at
    // `fontSize`: the labels of buttons.
    bool fitToRect = false;
};

} // namespace engine
