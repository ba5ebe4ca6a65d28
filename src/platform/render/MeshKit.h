// The mesh toolkit every builder shares: flat faces and boxes appended into a mesh in vertex
// colours, a ready box mesh, and the one-line way to draw a mesh on an object. Every face is
// wound so that Cross(b - a, c - a) points out of it, as the renderer expects.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::meshkit {

// An empty named mesh to append into.
std::shared_ptr<Mesh> NewMesh(std::string name);
// Bounds and a new version after a batch of appends (the appends keep neither).
void Finish(Mesh& mesh);

// One vertex with its normal, colour and texture coordinate; returns its index.
uint32_t AddVertex(Mesh& mesh, Vector3 p, Vector3 n, Color c, Vector2 uv = {});
// A triangle with its own normals, turned to face `outward`; slivers are dropped.
void Triangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 na, Vector3 nb, Vector3 nc,
              Color color, Vector3 outward, Vector2 ua = {}, Vector2 ub = {}, Vector2 uc = {});
// A flat-shaded triangle, facing the way its corners wind.
void Facet(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Color color);
// One flat face. It faces `outward` whatever order the corners come in; with no `outward` it
// faces the way a, b, c wind. Texture coordinates run from uvMin at a to uvMax at c.
void Quad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector3 outward = {},
          Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});

// Faces of a box by their outward axis before rotation, for boxes whose back is never seen.
enum BoxFaces : unsigned { kPosX = 1, kNegX = 2, kPosY = 4, kNegY = 8, kPosZ = 16, kNegZ = 32 };
constexpr unsigned kAllFaces = 63;
void Box(Mesh& mesh, Vector3 centre, Vector3 size, Color color, Quaternion rotation = {},
         unsigned faces = kAllFaces);
// A finished box of `size` around the origin.
std::shared_ptr<Mesh> BoxMesh(Vector3 size, Color color = Color::White());

// Draws `mesh` on `go` with one material.
MeshRenderer& AddRenderer(GameObject& go, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material);

} // namespace engine::meshkit
