// Programmer-art meshes for the kit's test car and course.
#pragma once

#include "platform/render/Mesh.h"

#include <memory>

namespace vehicle {

// A box of `size` around the origin.
std::shared_ptr<engine::Mesh> BoxMesh(engine::Vector3 size);
// A wheel: a cylinder along X around the origin.
std::shared_ptr<engine::Mesh> WheelMesh(float radius, float width, int segments = 16);

} // namespace vehicle
