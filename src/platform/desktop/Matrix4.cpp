// Matrix products, inverse and the camera matrices.
#include "platform/desktop/Matrix4.h"

#include <cmath>

namespace desktop {

using engine::Quaternion;
using engine::Vector3;

// Builds, combines and inverts transforms that act on column vectors, so in a product the
// right-hand matrix applies first: projection * view * model takes a model's point to clip space.
// TRS places an object in the world, View goes from world to eye space, and Perspective or Ortho
// goes on from there. The builders start from the default identity and write only the entries that
// differ, except Perspective, which clears the matrix first. NormalMatrix builds on Inverse and
// shares its result for singular input.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vector3 Matrix4::TransformPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // For affine matrices w is 1 and the division changes nothing. When w is almost zero the
    // undivided coordinates are returned rather than infinities.
    return std::fabs(w) > 1e-12f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

// Leaves out the translation column and the divide, so moving an object does not change its
// directions. Scale still applies, so the result may not have unit length.
Vector3 Matrix4::TransformDirection(Vector3 d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
            at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

Matrix4 Matrix4::Inverse() const {
    // Cofactor expansion (the classic 4x4 inverse).
    const auto& a = m;
    // Holds the cofactors, already transposed but not yet divided by the determinant. It starts
    // uninitialised, so each of the 16 entries has to be written below.
    std::array<float, 16> inv;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column of the matrix, reusing the cofactors just computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4 r;
    // A singular matrix yields the identity, with no sign of failure to the caller. The limit is
    // absolute, so a very small scale counts too: a uniform scale of 1e-7 has determinant 1e-21
    // and also gives the identity.
    if (std::fabs(det) < 1e-20f) return r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

Matrix4 Matrix4::Translation(Vector3 t) {
    Matrix4 r;
    r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
    return r;
}

// The columns are the rotated, scaled axes, which equals translation * rotation * scale without
// the two products. With no rotation, scale (2, 1, 1) and position (5, 0, 0), the point (1, 0, 0)
// lands on (7, 0, 0).
Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Vector3 x = rotation * Vector3{scale.x, 0, 0};
    Vector3 y = rotation * Vector3{0, scale.y, 0};
    Vector3 z = rotation * Vector3{0, 0, scale.z};
    Matrix4 r;
    r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
    r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
    r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
    r.at(0, 3) = position.x, r.at(1, 3) = position.y, r.at(2, 3) = position.z;
    return r;
}

// Writes the inverse of the camera's placement directly: the camera's axes become rows, which
// inverts the rotation only if the quaternion has unit length. The camera's scale plays no part.
Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    Vector3 right = rotation * Vector3::Right();
    Vector3 up = rotation * Vector3::Up();
    Vector3 back = rotation * Vector3{0, 0, -1}; // eye space looks down -Z
    Matrix4 r;
    const Vector3 rows[3] = {right, up, back};
    for (int i = 0; i < 3; ++i) {
        r.at(i, 0) = rows[i].x, r.at(i, 1) = rows[i].y, r.at(i, 2) = rows[i].z;
        // Moves the camera to the origin as measured along its own axes. For an unrotated camera
        // at (0, 0, -10), the back row gives -10, so the world origin lies at eye z = -10, ten
        // units ahead.
        r.at(i, 3) = -Vector3::Dot(rows[i], position);
    }
    return r;
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearClip,
                             float farClip) {
    // The cotangent of half the vertical angle: 90 degrees gives 1. A wider angle gives a smaller
    // factor, and so a smaller picture of each object.
    float f = 1.f / std::tan(verticalFovDegrees * engine::kDeg2Rad * 0.5f);
    Matrix4 r;
    // The identity's 1 in the bottom right corner has to go, because w must come from depth alone.
    r.m = {};
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // Maps eye z = -near to -1 and -far to 1 after the divide. With near 1 and far 3 the two
    // entries are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3. The planes must differ,
    // and near must be above zero.
    r.at(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    r.at(2, 3) = 2.f * farClip * nearClip / (nearClip - farClip);
    r.at(3, 2) = -1.f;
    return r;
}

// Maps the box linearly onto -1 to 1 and leaves w at 1, so distance does not change size. With
// left 0 and right 800, x = 0 becomes -1 and x = 800 becomes 1. Each pair of limits must differ,
// or the division is by zero.
Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float nearClip,
                       float farClip) {
    Matrix4 r;
    r.at(0, 0) = 2.f / (right - left);
    r.at(1, 1) = 2.f / (top - bottom);
    // Negative because eye space looks down -Z: z = -nearClip becomes -1 and z = -farClip becomes
    // 1.
    r.at(2, 2) = -2.f / (farClip - nearClip);
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    r.at(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
    return r;
}

// Keeps normals perpendicular to their surface under uneven scale: a scale of (2, 1, 1) gives the
// diagonal (0.5, 1, 1). The results are not unit length, so they need normalising after use.
std::array<float, 9> NormalMatrix(const Matrix4& model) {
    Matrix4 inv = model.Inverse();
    std::array<float, 9> n;
    // Transpose of the inverse's upper 3x3, column-major.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            n[col * 3 + row] = inv.at(col, row);
    return n;
}

} // namespace desktop
