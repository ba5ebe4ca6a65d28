// The test course: a few seeded waves make the hills, a wobbly circle makes the road.
#include "platform/vehicle/TestCourse.h"

#include "platform/physics/TerrainCollider.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace vehicle {

using engine::Vector3;

namespace {

// Turns a CourseLayout into terrain, a matching mesh and one lap of waypoints. BuildTestCourse
// draws waves and road wobble from the seed, samples points around the loop, smooths their
// heights, then blends each grid sample between road height and hill height. One height array
// feeds both the collider and the mesh, so what is drawn is what is driven on. Waypoints come
// last, because SurfaceHeight needs the terrain placed and the collider filled.
struct Wave {
    float dirX, dirZ, frequency, phase, amplitude;
};

// Content, not run state: the same seed gives the same course on every machine.
class CourseRandom {
public:
    explicit CourseRandom(uint32_t seed) : rng_(seed) {}
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the fraction stays below
    // 1. The standard fixes mt19937's sequence but not what its distributions return, hence the
    // scaling by hand.
    float Next(float lo, float hi) { return lo + (hi - lo) * float(rng_() >> 8) / float(1 << 24); }

private:
    std::mt19937 rng_;
};

} // namespace

// Only the terrain's position is taken off, so this holds while the terrain is neither rotated nor
// scaled. Both pointers must be set.
float TestCourse::SurfaceHeight(float worldX, float worldZ) const {
    Vector3 origin = terrain->transform().position();
    return origin.y + collider->SampleHeight(worldX - origin.x, worldZ - origin.z);
}

TestCourse BuildTestCourse(engine::Scene& scene, const CourseLayout& tuning) {
    CourseRandom random(tuning.seed);
    // The floor of 8 also keeps n - 1 above zero for the uv division. With the defaults, half is
    // 96 * 4 * 0.5 = 192, so the grid runs from -192 to 192 m.
    const int n = std::max(tuning.samples, 8);
    const float half = (n - 1) * tuning.spacing * 0.5f;

    std::vector<Wave> waves;
    for (int i = 0; i < 5; ++i) {
        float angle = random.Next(0, 2 * engine::kPi);
        float wavelength = random.Next(70, 180);
        // Each wave gets a fifth of hillHeight, so the five together stay within plus or minus
        // hillHeight. The order of the random draws is part of the course: adding or moving one
        // changes what a seed gives.
        waves.push_back({std::cos(angle), std::sin(angle), 2 * engine::kPi / wavelength,
                         random.Next(0, 2 * engine::kPi), tuning.hillHeight / 5});
    }
    auto hills = [&](float x, float z) {
        float h = 0;
        for (const Wave& w : waves)
            h += w.amplitude * std::sin((w.dirX * x + w.dirZ * z) * w.frequency + w.phase);
        return h;
    };

    // The road: a circle whose radius wobbles, for bends of several sharpness.
    float wobble[2] = {random.Next(0, 2 * engine::kPi), random.Next(0, 2 * engine::kPi)};
    auto roadPoint = [&](float angle) {
        // Whole multiples of the angle make the radius repeat after a full turn, which closes the
        // loop. The radius stays within 0.76 to 1.24 of loopRadius, or 91.2 to 148.8 m with the
        // default 120.
        float r = tuning.loopRadius * (1 + 0.16f * std::sin(2 * angle + wobble[0]) +
                                       0.08f * std::sin(3 * angle + wobble[1]));
        return Vector3{r * std::cos(angle), 0, r * std::sin(angle)};
    };
    constexpr int kRoadSteps = 360;
    std::vector<Vector3> line;
    for (int i = 0; i < kRoadSteps; ++i) {
        Vector3 p = roadPoint(2 * engine::kPi * i / kRoadSteps);
        p.y = hills(p.x, p.z);
        line.push_back(p);
    }
    // Smooth the road's rise and fall along its length, so crests do not throw cars off.
    for (int pass = 0; pass < 40; ++pass) {
        // Each pass reads the old heights and writes a copy, so no point sees a neighbour already
        // smoothed. The indices wrap, so the start is smoothed with the end. A lone 4 m bump
        // between zeros becomes 2 m.
        std::vector<Vector3> smoothed = line;
        for (int i = 0; i < kRoadSteps; ++i)
            smoothed[i].y = (line[(i + kRoadSteps - 1) % kRoadSteps].y + 2 * line[i].y +
                             line[(i + 1) % kRoadSteps].y) /
                            4;
        line = std::move(smoothed);
    }

    std::vector<float> heights(size_t(n) * n);
    std::vector<bool> onRoad(size_t(n) * n);
    const float blend = tuning.roadHalfWidth * 2;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            float wx = x * tuning.spacing - half, wz = z * tuning.spacing - half;
            float best = 1e9f, roadY = 0;
            // Takes the height of the nearest road point, so samples across the road share nearly
            // one height and it comes out level. Distances stay squared until the nearest is
            // known.
            for (const Vector3& p : line) {
                float dx = p.x - wx, dz = p.z - wz, d = dx * dx + dz * dz;
                if (d < best) best = d, roadY = p.y;
            }
            float distance = std::sqrt(best), h = hills(wx, wz);
            float t = std::clamp((distance - tuning.roadHalfWidth) / blend, 0.f, 1.f);
            // Eases the blend so that it has no crease at either end. With a half width of 5 m the
            // ground is all road up to 5 m, half and half at 10 m and all hill from 15 m.
            t = t * t * (3 - 2 * t);
            heights[size_t(z) * n + x] = roadY + (h - roadY) * t;
            onRoad[size_t(z) * n + x] = distance < tuning.roadHalfWidth;
        }

    TestCourse course;
    auto& terrain = scene.CreateObject("TestCourse");
    // Sample (0, 0) is the terrain's corner, so this shift puts the course's middle at the world
    // origin and matches wx and wz above.
    terrain.transform().SetPosition({-half, 0, -half});
    course.terrain = &terrain;
    course.collider = &terrain.AddComponent<engine::TerrainCollider>();
    course.collider->SetHeights(n, n, tuning.spacing, heights);

    // The render mesh splits each cell on the same diagonal as the collider.
    auto mesh = std::make_shared<engine::Mesh>("TestCourse");
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            size_t i = size_t(z) * n + x;
            mesh->vertices.push_back({x * tuning.spacing, heights[i], z * tuning.spacing});
            mesh->uvs.push_back({float(x) / (n - 1), float(z) / (n - 1)});
            mesh->colors.push_back(onRoad[i] ? engine::Color{0.55f, 0.45f, 0.32f, 1}
                                             : engine::Color{0.35f, 0.5f, 0.25f, 1});
        }
    for (int z = 0; z + 1 < n; ++z)
        for (int x = 0; x + 1 < n; ++x) {
            uint32_t a = z * n + x, b = a + 1, c = a + n, d = c + 1;
            for (uint32_t k : {a, c, b, b, c, d})
                mesh->triangles.push_back(k);
        }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    auto& renderer = terrain.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetMaterial(std::make_shared<engine::Material>("TestCourse", "Terrain"));
    renderer.castShadows = false;

    for (int i = 0; i < tuning.waypointCount; ++i) {
        // With 24 waypoints this takes every 15th road point. At least two are needed, since the
        // start rotation reads waypoint 1.
        Vector3 p = line[size_t(i) * kRoadSteps / tuning.waypointCount];
        // The collider's height is used because its grid only approximates the smoothed line.
        p.y = course.SurfaceHeight(p.x, p.z);
        course.waypoints.push_back(p);
    }
    Vector3 toNext = course.waypoints[1] - course.waypoints[0];
    course.startPosition = course.waypoints[0] + Vector3{0, 1.2f, 0};
    course.startRotation =
        engine::Quaternion::Euler(0, std::atan2(toNext.x, toNext.z) * engine::kRad2Deg, 0);
    return course;
}

} // namespace vehicle
