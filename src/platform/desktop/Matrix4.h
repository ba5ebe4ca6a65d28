// 4x4 matrices for the renderer, column-major as OpenGL takes them. The engine's world is
// left-handed (+Z forward); the view matrix flips Z into OpenGL's right-handed eye space.
#pragma once

#include "platform/engine/Math.h"

#include <array>

namespace desktop {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // m[col * 4 + row]

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    const float* data() const { return m.data(); }

    Matrix4 operator*(const Matrix4& o) const;
    engine::Vector3 TransformPoint(engine::Vector3 p) const; // with the perspective divide
    engine::Vector3 TransformDirection(engine::Vector3 d) const;
    Matrix4 Inverse() const;

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(engine::Vector3 t);
    static Matrix4 TRS(engine::Vector3 position, engine::Quaternion rotation,
                       engine::Vector3 scale);
    // World to eye space for a camera at `position` looking along rotation * +Z.
    static Matrix4 View(engine::Vector3 position, engine::Quaternion rotation);
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearClip,
                               float farClip);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearClip,
                         float farClip);
};

// The upper 3x3 as the normal matrix (inverse transpose), padded for a mat3 uniform.
std::array<float, 9> NormalMatrix(const Matrix4& model);

} // namespace desktop
