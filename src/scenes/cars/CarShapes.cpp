// The car-part primitives. Faces are flat-shaded except round surfaces (tubes, turned parts),
// whose normals follow the circle so the per-vertex lighting reads them as round.
#include "scenes/cars/CarShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scenes::carshapes {

using engine::meshkit::Triangle;

namespace {

// A convex polygon as a fan from its first corner, flat-shaded.
void Fan(Mesh& mesh, const std::vector<Vector3>& corners, Color color, Vector3 outward) {
    // The caller's direction serves as the normal for the whole fan, even if the polygon leans.
    // Five corners give three triangles; fewer than three give none.
    Vector3 n = outward.Normalized();
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        Triangle(mesh, corners[0], corners[i], corners[i + 1], n, n, n, color, outward);
}

// Two axes across `axis`, at right angles to it and to each other.
void Across(Vector3 axis, Vector3& u, Vector3& v) {
    // The axis must have unit length for the 0.9 test to work. A nearly vertical axis would be
    // almost parallel to Up and give a cross product near zero, so Right is used instead.
    Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    u = Vector3::Cross(helper, axis).Normalized();
    v = Vector3::Cross(axis, u).Normalized();
}

} // namespace

float HalfWidth::At(float y) const {
    // A flat outline has no height to divide by and takes the low width. Otherwise, with widths 1
    // and 0.97 over y 0 to 0.5, y 0.25 gives 0.985, and heights beyond the ends are clamped.
    if (yHigh - yLow < 1e-6f) return low;
    float t = std::clamp((y - yLow) / (yHigh - yLow), 0.f, 1.f);
    return low + (high - low) * t;
}

void Prism(Mesh& mesh, const Outline& side, HalfWidth halfWidth, Color color) {
    const size_t n = side.size();
    if (n < 3) return;
    Vector2 centre;
    for (const Vector2& p : side)
        centre = centre + p;
    centre = centre * (1.f / static_cast<float>(n));
    // The outline's first coordinate becomes z and its second stays y. The index wraps, so
    // corner(i + 1) closes the loop after the last corner.
    auto corner = [&](size_t i, float sign) {
        const Vector2& p = side[i % n];
        return Vector3{sign * halfWidth.At(p.y), p.y, p.x};
    };
    for (size_t i = 0; i < n; ++i) {
        // The line from the centre to an edge's middle points outwards only because the outline is
        // convex. It works whichever way round the corners are listed.
        Vector2 mid = (side[i] + side[(i + 1) % n]) * 0.5f - centre;
        Vector3 outward{0, mid.y, mid.x};
        Quad(mesh, corner(i, -1), corner(i + 1, -1), corner(i + 1, 1), corner(i, 1), color,
             outward);
    }
    for (float sign : {-1.f, 1.f}) {
        std::vector<Vector3> cap;
        for (size_t i = 0; i < n; ++i)
            cap.push_back(corner(i, sign));
        Fan(mesh, cap, color, {sign, 0, 0});
    }
}

void Tube(Mesh& mesh, Vector3 a, Vector3 b, float radius, int sides, Color color, bool caps) {
    Vector3 axis = b - a;
    if (axis.Length() < 1e-5f || sides < 3) return;
    axis = axis.Normalized();
    Vector3 u, v;
    Across(axis, u, v);
    // Square bars stand on a flat side.
    float turn = sides == 4 ? engine::kPi / 4 : 0.f;
    // The radius reaches the corners, not the flats: a square bar of radius 0.03 has sides about
    // 0.042 wide.
    auto radial = [&](int i) {
        float angle = turn + 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(sides);
        return u * std::cos(angle) + v * std::sin(angle);
    };
    // Up to four sides, each face takes its middle direction as a flat normal; above that,
    // neighbouring faces share normals at their common edge.
    bool smooth = sides > 4;
    for (int i = 0; i < sides; ++i) {
        Vector3 r0 = radial(i), r1 = radial(i + 1);
        Vector3 mid = (r0 + r1).Normalized();
        Vector3 n0 = smooth ? r0 : mid, n1 = smooth ? r1 : mid;
        Vector3 p0 = a + r0 * radius, p1 = a + r1 * radius;
        Vector3 q0 = b + r0 * radius, q1 = b + r1 * radius;
        Triangle(mesh, p0, p1, q1, n0, n1, n1, color, mid);
        Triangle(mesh, p0, q1, q0, n0, n1, n0, color, mid);
    }
    if (!caps) return;
    std::vector<Vector3> start, end;
    for (int i = 0; i < sides; ++i) {
        start.push_back(a + radial(i) * radius);
        end.push_back(b + radial(i) * radius);
    }
    Fan(mesh, start, color, -axis);
    Fan(mesh, end, color, axis);
}

void Lathe(Mesh& mesh, const std::vector<Vector2>& section, int sides, Color color, float uRepeat) {
    if (section.size() < 2 || sides < 3) return;
    float total = 0;
    // The full length of the section comes first so that v can follow distance: pieces of 0.1 and
    // 0.3 meet at v 0.25, and the picture is not stretched on long pieces.
    for (size_t k = 0; k + 1 < section.size(); ++k)
        total += (section[k + 1] - section[k]).Length();
    float along = 0;
    for (size_t k = 0; k + 1 < section.size(); ++k) {
        Vector2 p0 = section[k], p1 = section[k + 1];
        Vector2 d = p1 - p0;
        float length = d.Length();
        // A repeated point has no direction, and dividing by its length would spoil the normal. If
        // all points coincide, this also avoids dividing by a zero total.
        if (length < 1e-6f) continue;
        // Left of the walking direction is outside.
        Vector2 n2{-d.y / length, d.x / length};
        float v0 = along / total, v1 = (along + length) / total;
        along += length;
        for (int i = 0; i < sides; ++i) {
            float t0 = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(sides);
            float t1 = 2 * engine::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
            // A section point is (position along x, radius), turned about the x axis.
            auto at = [](Vector2 p, float t) {
                return Vector3{p.x, p.y * std::cos(t), p.y * std::sin(t)};
            };
            auto normal = [&](float t) {
                return Vector3{n2.x, n2.y * std::cos(t), n2.y * std::sin(t)};
            };
            Vector3 a = at(p0, t0), b = at(p0, t1), c = at(p1, t1), e = at(p1, t0);
            // Normals follow the circle but belong to one piece of the section, so the edge
            // between two pieces stays sharp.
            Vector3 na = normal(t0), nb = normal(t1);
            Vector3 outward = normal((t0 + t1) / 2);
            // u ends at uRepeat instead of wrapping to 0, so the last strip does not run the
            // picture backwards. A whole uRepeat makes a repeating picture meet at the seam.
            float u0 = uRepeat * static_cast<float>(i) / static_cast<float>(sides);
            float u1 = uRepeat * static_cast<float>(i + 1) / static_cast<float>(sides);
            Triangle(mesh, a, b, c, na, nb, nb, color, outward, {u0, v0}, {u1, v0}, {u1, v1});
            Triangle(mesh, a, c, e, na, nb, na, color, outward, {u0, v0}, {u1, v1}, {u0, v1});
        }
    }
}

// Keeps the part where n·p is at most the offset, walking the edges of a convex outline. The
// result is empty when everything lies beyond the line.
Outline Clip(const Outline& outline, Vector2 n, float offset) {
    Outline out;
    const size_t count = outline.size();
    auto side = [&](Vector2 p) { return n.x * p.x + n.y * p.y - offset; };
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % count];
        float sa = side(a), sb = side(b);
        if (sa <= 0) out.push_back(a);
        // Both tests are strict, so a corner exactly on the line is added once, by the line above.
        // With sa = -1 and sb = 3, the cut falls a quarter of the way from a to b.
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) out.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    return out;
}

engine::Bounds MeasureBounds(const Mesh& mesh) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting inside out lets the first vertex set both ends. An empty mesh would keep the
    // infinities, so it is reset below.
    engine::Bounds b{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (const Vector3& v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
    }
    if (mesh.vertices.empty()) b = {};
    return b;
}

void ProjectUvs(Mesh& mesh, const engine::Bounds& bounds) {
    Vector3 size = bounds.size();
    // A mesh with no extent along an axis gets 0 there instead of a division by zero.
    auto share = [](float v, float lo, float extent) {
        return extent > 1e-6f ? (v - lo) / extent : 0.f;
    };
    mesh.uvs.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector3 p = mesh.vertices[i];
        // A vertex without a normal is projected from above.
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::Up();
        float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        float x = share(p.x, bounds.min.x, size.x), y = share(p.y, bounds.min.y, size.y);
        float z = share(p.z, bounds.min.z, size.z);
        // The largest part of the normal picks the projection, and ties go to x, then y. Vertices
        // of one face with differing normals may therefore land in different projections.
        if (ax >= ay && ax >= az)
            mesh.uvs[i] = {n.x > 0 ? 1 - z : z, y}; // both sides read from the front
        else if (ay >= az)
            mesh.uvs[i] = {x, z};
        else
            mesh.uvs[i] = {x, y};
    }
}

} // namespace scenes::carshapes
