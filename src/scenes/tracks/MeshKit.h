// Low-poly primitives in vertex colours, appended into a mesh so that many props share one draw:
// boxes, upright cylinders and cones, rough rocks, flat discs and quads. Triangles wind
// counter-clockwise seen from outside.
#pragma once

#include "platform/render/Mesh.h"

#include <cstdint>
#include <memory>

namespace scenes::meshkit {

using engine::Color;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;

// A mesh with normals and bounds ready; the builders below keep both up to date as they go.
std::shared_ptr<Mesh> NewMesh(std::string name);
// Recomputes the bounds after a batch of appends.
void Finish(Mesh& mesh);

void Box(Mesh& mesh, Vector3 centre, Vector3 size, Color color, Quaternion rotation = {});
// Upright, standing on `base`.
void Cylinder(Mesh& mesh, Vector3 base, float radius, float height, int sides, Color color);
void Cone(Mesh& mesh, Vector3 base, float radius, float height, int sides, Color color);
// A lumpy ball of about `radius`, its shape drawn from `seed`, flattened by `squash` (0..1).
void Rock(Mesh& mesh, Vector3 centre, float radius, uint32_t seed, Color color,
          float squash = 0.4f);
// A disc in the plane across `axis` (a coin stands on its edge with axis along x).
void Disc(Mesh& mesh, Vector3 centre, float radius, float thickness, int sides, Color color,
          Quaternion rotation = {});
// One two-sided-free quad: corners in counter-clockwise order as seen from its front.
void Quad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color,
          engine::Vector2 uvMin = {0, 0}, engine::Vector2 uvMax = {1, 1});

} // namespace scenes::meshkit
