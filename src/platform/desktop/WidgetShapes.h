// Where the parts of the controls the backend draws itself sit inside their rects. The painter
// draws these shapes and the pointer maps drags through the same ones.
#pragma once

#include "platform/ui/RectTransform.h"

namespace desktop {

struct SliderShape {
    engine::Rect track, fill, handle; // the handle is drawn as a disc inside its rect
};
// A slider runs left to right; the handle's centre travels inside the track's ends.
SliderShape ShapeSlider(const engine::Rect& rect, float normalizedValue);
float SliderValueAt(const engine::Rect& rect, engine::Vector2 point); // 0..1

struct ScrollbarShape {
    bool horizontal = true; // a bar wider than tall runs left to right, else bottom to top
    engine::Rect handle;
    float travel = 0; // reference pixels the handle moves from value 0 to 1
};
ScrollbarShape ShapeScrollbar(const engine::Rect& rect, float value, float size);

} // namespace desktop
