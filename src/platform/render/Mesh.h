// Triangle mesh data on the CPU side; the renderer uploads it when its version changes.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Bounds {
    Vector3 min, max;
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

class Mesh : public Object {
    KES_COMPONENT(Mesh, Object)

public:
    explicit Mesh(std::string meshName = "Mesh") : name(std::move(meshName)) {}

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors; // optional per-vertex tint
    std::vector<uint32_t> triangles;

    void RecalculateNormals();
    void RecalculateBounds();
    // Appends another mesh moved by `offset`, rotated and scaled: builders merge parts with it.
    void Append(const Mesh& other, Vector3 offset = {}, Quaternion rotation = {},
                Vector3 scale = Vector3::One());
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    const Bounds& bounds() const { return bounds_; }
    size_t triangleCount() const { return triangles.size() / 3; }

    std::string Describe() const override { return name; }

private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

} // namespace engine
