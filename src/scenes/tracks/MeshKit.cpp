// Track props built from the shared faces.
#include "scenes/tracks/MeshKit.h"

#include <cmath>
#include <random>

namespace scenes::meshkit {

using engine::meshkit::Facet;

// Shapes are worked out as corner points in the mesh's own space and passed to the shared Facet
// and Quad in counter-clockwise order, so swapping two corners turns a face inside out. Round
// props are rings of flat pieces: piece i spans i/sides to (i+1)/sides of a turn, so with 4 sides
// the second runs from 90 to 180 degrees. Cylinders and cones get no underside. Nothing is kept
// between calls, so one mesh can take props in any order.
void Cylinder(Mesh& mesh, Vector3 base, float radius, float height, int sides, Color color,
              Lid lid) {
    Vector3 top = base + Vector3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * engine::kPi * i / sides, a1 = 2 * engine::kPi * (i + 1) / sides;
        Vector3 r0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vector3 r1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        Quad(mesh, base + r1, base + r0, top + r0, top + r1, color);
        if (lid == Lid::Closed) Facet(mesh, top, top + r1, top + r0, color);
    }
}

void Cone(Mesh& mesh, Vector3 base, float radius, float height, int sides, Color color) {
    Vector3 apex = base + Vector3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * engine::kPi * i / sides, a1 = 2 * engine::kPi * (i + 1) / sides;
        Vector3 r0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vector3 r1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        Facet(mesh, base + r1, base + r0, apex, color);
    }
}

void Rock(Mesh& mesh, Vector3 centre, float radius, uint32_t seed, Color color, float squash) {
    // An octahedron with each corner pushed in or out, its faces split once.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> lump(0.7f, 1.25f);
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    Vector3 corner[6];
    // Each corner lies 0.7 to 1.25 radii out along its axis, and only the height is flattened:
    // radius 1 and squash 0.4 put the top corner 0.42 to 0.75 above the centre.
    for (int i = 0; i < 6; ++i) {
        Vector3 p = axes[i] * (radius * lump(rng));
        p.y *= (1 - squash);
        corner[i] = centre + p;
    }
    // The eight faces as corner triples, counter-clockwise from outside.
    const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0},
                             {4, 3, 0}, {1, 3, 4}, {5, 3, 1}, {0, 3, 5}};
    for (const auto& f : faces) {
        Vector3 a = corner[f[0]], b = corner[f[1]], c = corner[f[2]];
        Vector3 mid = (a + b + c) / 3.f;
        // Each face's middle is pushed outwards and joined to its three corners, so the rock has
        // 24 triangles. The order of the draws from rng fixes the shape for a given seed.
        Vector3 out = (mid - centre).Normalized() * (radius * 0.25f * lump(rng));
        Vector3 m = mid + Vector3{out.x, out.y * (1 - squash), out.z};
        Color shade = color;
        float tone = lump(rng) * 0.25f + 0.75f;
        shade.r *= tone, shade.g *= tone, shade.b *= tone;
        Facet(mesh, a, b, m, shade);
        Facet(mesh, b, c, m, shade);
        Facet(mesh, c, a, m, shade);
    }
}

void Disc(Mesh& mesh, Vector3 centre, float radius, float thickness, int sides, Color color,
          Quaternion rotation) {
    // The thickness runs along x before the rotation, which turns the disc about its centre.
    Vector3 half = rotation * Vector3{thickness * 0.5f, 0, 0};
    auto rim = [&](int i) {
        float a = 2 * engine::kPi * i / sides;
        return rotation * Vector3{0, std::cos(a) * radius, std::sin(a) * radius};
    };
    for (int i = 0; i < sides; ++i) {
        Vector3 r0 = rim(i), r1 = rim(i + 1);
        Facet(mesh, centre + half, centre + half + r0, centre + half + r1, color);
        Facet(mesh, centre - half, centre - half + r1, centre - half + r0, color);
        Quad(mesh, centre - half + r0, centre - half + r1, centre + half + r1, centre + half + r0,
             color);
    }
}

} // namespace scenes::meshkit
