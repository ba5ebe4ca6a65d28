// Low-poly pieces the car models are made of, appended straight into a mesh: prisms across the
// car drawn from a side view, boxes, tubes and turned parts (tyres, rims). Every face is wound
// so that Cross(b - a, c - a) points out of the part, as the renderer expects.
#pragma once

#include "platform/render/MeshKit.h"

#include <memory>
#include <string>
#include <vector>

namespace scenes::carshapes {

using engine::Color;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Corners of a convex outline in the car's side view: x is z (forward), y is y (up).
using Outline = std::vector<Vector2>;

// A half-width that changes linearly with height, so a body can lean in toward its roof.
struct HalfWidth {
    float low = 1, high = 1; // at yLow and at yHigh
    float yLow = 0, yHigh = 1;
    float At(float y) const;
};

using engine::meshkit::AddRenderer;
using engine::meshkit::Box;
using engine::meshkit::Finish;
using engine::meshkit::kAllFaces;
using engine::meshkit::NewMesh;
using engine::meshkit::Quad;
using enum engine::meshkit::BoxFaces;

// A convex prism across the car between its two sides.
void Prism(Mesh& mesh, const Outline& side, HalfWidth halfWidth, Color color);
// A round (or, with few sides, square) bar from a to b.
void Tube(Mesh& mesh, Vector3 a, Vector3 b, float radius, int sides, Color color, bool caps = true);
// A surface turned about the x axis from (x, radius) points; the side on the left of the walk
// from point to point (x to the right, radius up) is its outside.
void Lathe(Mesh& mesh, const std::vector<Vector2>& section, int sides, Color color,
           float uRepeat = 1);

// The part of a convex outline on the side of the line n . p <= offset.
Outline Clip(const Outline& outline, Vector2 n, float offset);
// Planar texture coordinates over `bounds`, by each vertex's main facing: decal pictures then
// lie on the sides, bonnet and roof without seams that matter.
void ProjectUvs(Mesh& mesh, const engine::Bounds& bounds);
// Bounds of a mesh's vertices, computed on the spot.
engine::Bounds MeasureBounds(const Mesh& mesh);

} // namespace scenes::carshapes
