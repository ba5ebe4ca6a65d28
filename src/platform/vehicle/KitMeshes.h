// The kit test car's wheel (its body is a box from the mesh toolkit).
#pragma once

#include "platform/render/Mesh.h"

#include <memory>

namespace vehicle {

// A wheel: a cylinder along X around the origin.
std::shared_ptr<engine::Mesh> WheelMesh(float radius, float width, int segments = 16);

} // namespace vehicle
