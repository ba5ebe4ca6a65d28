// Where the 1280x720 reference screen sits in the window: scaled to fit, aspect kept, centred
// with black bars (letterbox or pillarbox). Converts window points to reference pixels.
#pragma once

#include "platform/engine/Math.h"

namespace desktop {

struct Viewport {
    int x = 0, y = 0, width = 1280, height = 720; // window pixels, origin bottom left
    float scale = 1.f;                            // window pixels per reference pixel

    static Viewport Fit(int windowWidth, int windowHeight);
    // A window point (SDL: origin top left) in reference pixels, origin bottom left.
    engine::Vector2 ToReference(float windowX, float windowY, int windowHeight) const;
};

} // namespace desktop
