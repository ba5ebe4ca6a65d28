// The screen area where a drag turns an orbit camera: the pointer (the first touch, else the
// mouse) counts only while a 2D ray cast at it hits a collider tagged "RotateSpace". The
// garage's camera and photo mode's orbit view both ask it, and wrap and clamp their pitch alike.
#pragma once

#include "platform/engine/Engine.h"

namespace kestrion {

inline constexpr char kRotateSpaceTag[] = "RotateSpace";

bool PointerOverRotateSpace(engine::Engine& engine);

// Wrapped once by 360 either way, then clamped to min..max.
float ClampOrbitAngle(float angle, float min, float max);

} // namespace kestrion
