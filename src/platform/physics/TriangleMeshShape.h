// A static triangle mesh shape that owns its triangles (Bullet only points at them). Private
// to the physics library.
#pragma once

#include "platform/engine/Math.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace engine {

namespace detail {
struct TriangleData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    TriangleData(const std::vector<Vector3>& v, const std::vector<uint32_t>& t, Vector3 scale);
};
} // namespace detail

class TriangleMeshShape : private detail::TriangleData, public btBvhTriangleMeshShape {
public:
    // `triangles` holds three vertex indices a triangle; `scale` multiplies every vertex.
    TriangleMeshShape(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles,
                      Vector3 scale)
        : TriangleData(vertices, triangles, scale), btBvhTriangleMeshShape(&array, true) {}
};

} // namespace engine
