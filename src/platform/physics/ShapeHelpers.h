// Small helpers the collider shapes share.
#pragma once

#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {

inline Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

inline float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

} // namespace engine::shapes
