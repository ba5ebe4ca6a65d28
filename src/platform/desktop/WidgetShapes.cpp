// Control geometry.
#include "platform/desktop/WidgetShapes.h"

#include "platform/engine/Math.h"

#include <algorithm>

namespace desktop {

namespace {
// Half the height, but at most a quarter of the width, so the handle never covers more than half
// of a short slider.
float HandleRadius(const engine::Rect& r) {
    return std::min(r.height * 0.5f, r.width * 0.25f);
}
} // namespace

SliderShape ShapeSlider(const engine::Rect& r, float t) {
    t = engine::mathf::Clamp01(t);
    float radius = HandleRadius(r);
    float trackHeight = r.height * 0.4f;
    float centreY = r.y + r.height * 0.5f;
    // For a 200x40 rect at x 0 the radius is 20 and the centre runs from 20 to 180; t 0.5 puts it
    // at 100.
    float handleX = r.x + radius + t * (r.width - 2 * radius);
    SliderShape s;
    s.track = {r.x, centreY - trackHeight * 0.5f, r.width, trackHeight};
    s.fill = {r.x, s.track.y, handleX - r.x, trackHeight};
    s.handle = {handleX - radius, centreY - radius, 2 * radius, 2 * radius};
    return s;
}

// Inverse of the handle position in ShapeSlider; both must use the same radius, or the handle
// would drift from the pointer. A rect without width gives 0.
float SliderValueAt(const engine::Rect& r, engine::Vector2 p) {
    float radius = HandleRadius(r);
    float span = r.width - 2 * radius;
    return span > 0 ? engine::mathf::Clamp01((p.x - r.x - radius) / span) : 0.f;
}

ScrollbarShape ShapeScrollbar(const engine::Rect& r, float value, float size) {
    ScrollbarShape s;
    s.horizontal = r.width >= r.height;
    float length = s.horizontal ? r.width : r.height;
    float handleLength = std::clamp(size, 0.f, 1.f) * length;
    // The handle is never shorter than the bar is thick: on a 200x20 bar, size 0.05 asks for 10
    // and gets 20, leaving a travel of 180.
    handleLength = std::max(handleLength, std::min(length, s.horizontal ? r.height : r.width));
    s.travel = length - handleLength;
    float offset = engine::mathf::Clamp01(value) * s.travel;
    s.handle = s.horizontal ? engine::Rect{r.x + offset, r.y, handleLength, r.height}
                            : engine::Rect{r.x, r.y + offset, r.width, handleLength};
    return s;
}

} // namespace desktop
