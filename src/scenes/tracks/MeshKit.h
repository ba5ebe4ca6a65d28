// Low-poly track props in vertex colours, appended into a mesh so that many props share one
// draw: upright cylinders and cones, rough rocks and flat discs, beside the shared boxes and
// quads. Triangles wind counter-clockwise seen from outside.
#pragma once

#include "platform/render/MeshKit.h"

#include <cstdint>
#include <memory>

namespace scenes::meshkit {

using engine::Color;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;

using engine::meshkit::AddRenderer;
using engine::meshkit::Box;
using engine::meshkit::Finish;
using engine::meshkit::NewMesh;
using engine::meshkit::Quad;

// Upright, standing on `base`. A cylinder whose top is hidden (a trunk inside its crown) can go
// without its lid: the triangles are saved, nothing shows.
enum class Lid { Closed, Open };
void Cylinder(Mesh& mesh, Vector3 base, float radius, float height, int sides, Color color,
              Lid lid = Lid::Closed);
void Cone(Mesh& mesh, Vector3 base, float radius, float height, int sides, Color color);
// A lumpy ball of about `radius`, its shape drawn from `seed`, flattened by `squash` (0..1).
void Rock(Mesh& mesh, Vector3 centre, float radius, uint32_t seed, Color color,
          float squash = 0.4f);
// A disc in the plane across `axis` (a coin stands on its edge with axis along x).
void Disc(Mesh& mesh, Vector3 centre, float radius, float thickness, int sides, Color color,
          Quaternion rotation = {});

} // namespace scenes::meshkit
