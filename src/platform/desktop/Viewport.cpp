// Letterbox arithmetic.
#include "platform/desktop/Viewport.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Viewport Viewport::Fit(int windowWidth, int windowHeight) {
    constexpr float refW = engine::RectTransform::kReferenceWidth;
    constexpr float refH = engine::RectTransform::kReferenceHeight;
    // A zero-sized window would make the scale 0, and ToReference divides by it.
    windowWidth = std::max(1, windowWidth);
    windowHeight = std::max(1, windowHeight);
    Viewport v;
    // The tighter axis decides: a 1600x720 window gives min(1.25, 1) = 1, a 1280 wide picture and
    // 160 pixel bars left and right.
    v.scale = std::min(windowWidth / refW, windowHeight / refH);
    v.width = std::max(1, static_cast<int>(std::lround(refW * v.scale)));
    v.height = std::max(1, static_cast<int>(std::lround(refH * v.scale)));
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

// Points on the bars are not clamped and land outside the reference screen.
engine::Vector2 Viewport::ToReference(float windowX, float windowY, int windowHeight) const {
    float fromBottom = static_cast<float>(windowHeight) - windowY;
    return {(windowX - x) / scale, (fromBottom - y) / scale};
}

} // namespace desktop
