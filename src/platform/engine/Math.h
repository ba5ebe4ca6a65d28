// Vectors, quaternions and colours: the plain value types the engine and the game share.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// The standard trigonometric functions take radians, while angles in this interface are degrees.
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Compares components exactly, with no tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // A vector too short to have a direction gives zero instead of dividing by almost nothing.
    // LookRotation relies on this to detect a missing direction.
    Vector3 Normalized() const {
        float l = Length();
        return l > 1e-9f ? *this / l : Vector3{};
    }
    // Multiplies component by component and returns a vector, unlike Dot, which sums the products.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(Up, Forward) is Right, and swapping them
    // gives its opposite.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // t is not clamped here, unlike in mathf::Lerp: t = 2 lands as far beyond b as b is from a.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
};
// Lets the scalar stand on the left as well.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Unit quaternion; Euler angles in degrees, applied in the order Z, X, Y (roll, pitch, yaw).
struct Quaternion {
    // The default is the identity rotation, hence w = 1 and not 0.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {}; }
    // The axis may have any length above zero, since it is normalised first. A quaternion stores
    // half the angle: 180 degrees about Y gives h = 90 degrees and so about (0, 1, 0, 0).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // The rightmost factor acts first, so roll stands last in the product. EulerAngles undoes
    // exactly this order; change the two together.
    static Quaternion Euler(float pitchX, float yawY, float rollZ) {
        return AngleAxis(yawY, Vector3::Up()) * AngleAxis(pitchX, Vector3::Right()) *
               AngleAxis(rollZ, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    Vector3 EulerAngles() const;
    // Negating the vector part is the inverse only at unit length, so normalise first if the
    // quaternion may have drifted.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        // A quaternion of almost no length falls back to the identity.
        return l > 1e-9f ? Quaternion{x / l, y / l, z / l, w / l} : Quaternion{};
    }
    // a * b rotates by b first and then by a, so the operands cannot be swapped.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v with two cross products and no matrix; this holds for unit quaternions only. For a
    // quarter turn about Y applied to Forward, u is (0, 0.707, 0) and t is (1.414, 0, 0). Then v +
    // t * w is (1, 0, 1), the last product adds (0, 0, -1), and the result is Right.
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Compares components, not rotations: q and -q turn a vector the same way yet are unequal.
    constexpr bool operator==(const Quaternion&) const = default;
};

struct Color {
    // Alpha starts at 1, so a default colour is opaque black; Clear is the one with alpha 0.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace mathf {
inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
// With t clamped, the result stays between a and b: Lerp(0, 10, 1.5) is 10.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// maxDelta is a step size and must not be negative; the direction comes from the target. Moving
// towards 10 by at most 3, a value of 0 becomes 3.
inline float MoveTowards(float current, float target, float maxDelta) {
    // The last step lands exactly on the target instead of overshooting: from 9 towards 10 with a
    // step of 3 the result is 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
} // namespace mathf

} // namespace engine
