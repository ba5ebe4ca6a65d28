// Ground chunks in vertex colours, and scenery scattered away from every road: most trees stand
// in woods, the rest alone; trunks and rocks are solid, so the wild ground is slow going.
#include "scenes/tracks/TerrainBuilder.h"

#include "platform/physics/MeshCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/tracks/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Turns a finished MapGround into scene objects: BuildGround makes the drawn chunks and one
// collider from the same heights, and BuildScenery scatters plants and rocks over them. Scenery
// goes through Region pairs, where each prop adds a drawn shape to one mesh and a solid one to the
// other, and each pair that isn't empty ends as a renderer and a collider. One random generator
// runs through all the scenery, so an added or removed draw moves everything placed after it.
// Colours are blended through Mix, whose clamp the ground colours rely on, as their weights run
// outside 0..1.
Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Cheap smooth variation for the ground's patches of colour.
float Patches(float x, float z) {
    return 0.5f + 0.25f * std::sin(x * 0.031f + std::sin(z * 0.017f) * 2.1f) +
           0.25f * std::sin(z * 0.027f + std::sin(x * 0.013f) * 1.7f);
}

// Layers the colours from the bottom up: patches, slope, peak, then trail, each covering part of
// what came before, so their order matters.
Color GroundColour(const MapDesign& design, const MapGround& ground, int x, int z) {
    float wx = x * ground.spacing() - ground.halfSize(),
          wz = z * ground.spacing() - ground.halfSize();
    Color c = Mix(design.Colour("ground"), design.Colour("groundAlt"), Patches(wx, wz));
    float steep = 1 - ground.NormalAt(x, z).y;
    // Starts where steep passes 0.044, a slope of about 17 degrees, and is full at 0.156, about 32
    // degrees. Flatter ground gives a negative weight, which Mix clamps to none.
    c = Mix(c, design.Colour("slope"), steep * 9 - 0.4f);
    float height = ground.HeightAt(x, z);
    // Begins 8 metres above hillHeight and is full 25 metres higher: with a hillHeight of 16, from
    // 24 to 49 metres.
    c = Mix(c, design.Colour("peak"), (height - design.terrain.hillHeight - 8) / 25);
    // Every layout's road shows as a worn trail; the running one lays its surface on top.
    return Mix(c, design.Colour("trail"), ground.RoadWeightAt(x, z) * 0.6f);
}

// Builds one chunk, including the samples on its far border, which the next chunk repeats. Both
// take height, normal and colour from the whole ground, so no gap or shading seam shows between
// them.
std::shared_ptr<engine::Mesh> ChunkMesh(const MapDesign& design, const MapGround& ground, int cx,
                                        int cz, int cells) {
    auto mesh =
        std::make_shared<engine::Mesh>("Ground" + std::to_string(cx) + "_" + std::to_string(cz));
    const int x0 = cx * cells, z0 = cz * cells;
    const int x1 = std::min(x0 + cells, ground.samples() - 1);
    const int z1 = std::min(z0 + cells, ground.samples() - 1);
    const int width = x1 - x0 + 1;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            // Positions count from sample (0, 0), not from the map's middle; the root object's
            // position moves them into place.
            mesh->vertices.push_back(
                {x * ground.spacing(), ground.HeightAt(x, z), z * ground.spacing()});
            mesh->normals.push_back(ground.NormalAt(x, z));
            mesh->uvs.push_back({x * 0.25f, z * 0.25f});
            mesh->colors.push_back(GroundColour(design, ground, x, z));
        }
    // The same diagonal as the collider: from (x+1, z) to (x, z+1).
    for (int z = 0; z < z1 - z0; ++z)
        for (int x = 0; x < x1 - x0; ++x) {
            uint32_t a = z * width + x, b = a + 1, c = a + width, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
        }
    mesh->RecalculateBounds();
    return mesh;
}

// What a car hits of a plant: its trunk, a little stouter than drawn, up past the bonnet.
constexpr float kTrunkSolidHeight = 2.5f;
constexpr int kTrunkSolidSides = 6;

// A region's scenery: what is drawn, and what a car runs into.
struct Region {
    std::shared_ptr<engine::Mesh> look, solid;
};

// The crown starts at 1.6 and the trunk ends at 2.2 times the scale, so the trunk's open top stays
// inside the crown.
void Tree(Region& region, Vector3 base, float scale, const MapDesign& design, std::mt19937& rng) {
    engine::Mesh& mesh = *region.look;
    std::uniform_real_distribution<float> unit(0, 1);
    meshkit::Cylinder(mesh, base, 0.25f * scale, 2.2f * scale, 4, design.Colour("trunk"),
                      meshkit::Lid::Open);
    // The solid trunk starts 0.5 below the foot, so it ends 2 metres above it. Its height doesn't
    // grow with the scale, and its colour is left empty because this mesh is only used for
    // collision.
    meshkit::Cylinder(*region.solid, base - Vector3{0, 0.5f, 0}, 0.3f * scale, kTrunkSolidHeight,
                      kTrunkSolidSides, {});
    Color leaves = Mix(design.Colour("foliage"), design.Colour("foliageAlt"), unit(rng));
    meshkit::Cone(mesh, base + Vector3{0, 1.6f * scale, 0}, 1.9f * scale, 5.5f * scale, 6, leaves);
}

// Keeps the trunk's lid, since its top is in plain view. The arm is only drawn: a car meets just
// the solid trunk.
void Cactus(Region& region, Vector3 base, float scale, const MapDesign& design, std::mt19937& rng) {
    engine::Mesh& mesh = *region.look;
    std::uniform_real_distribution<float> unit(0, 1);
    Color green = Mix(design.Colour("foliage"), design.Colour("foliageAlt"), unit(rng) * 0.5f);
    meshkit::Cylinder(mesh, base, 0.3f * scale, 3.4f * scale, 4, green);
    meshkit::Cylinder(*region.solid, base - Vector3{0, 0.5f, 0}, 0.35f * scale, kTrunkSolidHeight,
                      kTrunkSolidSides, {});
    // The arm stands 0.7 times the scale to the left or right, and the box bridges the gap between
    // it and the trunk.
    float side = unit(rng) < 0.5f ? -1.f : 1.f;
    Vector3 arm = base + Vector3{side * 0.7f * scale, 1.3f * scale, 0};
    meshkit::Cylinder(mesh, arm, 0.2f * scale, 1.4f * scale, 4, green);
    meshkit::Box(mesh, base + Vector3{side * 0.4f * scale, 1.35f * scale, 0},
                 Vector3{0.7f * scale, 0.3f * scale, 0.3f * scale}, green);
}

} // namespace

// Chunks only divide up the drawing; the collider takes the whole heightfield at once. It sits on
// the root, as the chunks do, so both share the offset to the map's corner.
GameObject& BuildGround(engine::Scene& scene, const MapDesign& design, const MapGround& ground) {
    GameObject& root = scene.CreateObject("Terrain");
    root.transform().SetPosition(ground.origin());
    auto& collider = root.AddComponent<engine::TerrainCollider>();
    collider.SetHeights(ground.samples(), ground.samples(), ground.spacing(), ground.heights());

    auto material = std::make_shared<engine::Material>(design.name + "Ground", "Terrain");
    // Rounded up, so the last cells aren't dropped: 288 cells over 7 chunks would give 42 each,
    // and ChunkMesh cuts the last one to 36.
    const int cells = (ground.samples() - 1 + kGroundChunks - 1) / kGroundChunks;
    for (int cz = 0; cz < kGroundChunks; ++cz)
        for (int cx = 0; cx < kGroundChunks; ++cx) {
            GameObject& chunk =
                root.CreateChild("Chunk" + std::to_string(cx) + "_" + std::to_string(cz));
            auto& renderer = chunk.AddComponent<engine::MeshRenderer>();
            renderer.mesh = ChunkMesh(design, ground, cx, cz, cells);
            renderer.SetMaterial(material);
            renderer.castShadows = false;
        }
    return root;
}

// Needs the finished ground, for its heights and its clearance from the roads.
GameObject& BuildScenery(engine::Scene& scene, const MapDesign& design, const MapGround& ground) {
    constexpr int kRegions = 4; // per side: one merged mesh and one collider each
    GameObject& root = scene.CreateObject("Scenery");
    std::vector<Region> regions;
    for (int i = 0; i < kRegions * kRegions; ++i)
        regions.push_back({meshkit::NewMesh(design.name + "Scenery" + std::to_string(i)),
                           meshkit::NewMesh(design.name + "Solid" + std::to_string(i))});
    const float half = ground.halfSize();
    auto region = [&](Vector3 p) -> Region& {
        // A prop belongs wholly to the region its foot stands in, even if it reaches over the
        // border. With half at 576, x = 100 gives 2.35 and so column 2; the clamp keeps x = half
        // out of a column 4.
        int rx =
            std::clamp(static_cast<int>((p.x + half) / (2 * half) * kRegions), 0, kRegions - 1);
        int rz =
            std::clamp(static_cast<int>((p.z + half) / (2 * half) * kRegions), 0, kRegions - 1);
        return regions[static_cast<size_t>(rz) * kRegions + rx];
    };

    const SceneryDesign& s = design.scenery;
    std::mt19937 rng(design.seed * 31u + 5u);
    std::uniform_real_distribution<float> across(-half + 8, half - 8), unit(0, 1);
    std::normal_distribution<float> spread(0, s.woodRadius);
    std::vector<engine::Vector2> woods;
    for (int i = 0; i < s.woods; ++i)
        woods.push_back({across(rng), across(rng)});
    // Scenery keeps well clear of every road, whichever layout runs.
    auto place = [&](float clearance, bool inWoods, auto&& put) {
        // A prop that finds no free spot in 40 tries is left out, so the design's counts are upper
        // limits.
        for (int tries = 0; tries < 40; ++tries) {
            float x = across(rng), z = across(rng);
            if (inWoods && !woods.empty()) {
                // Each try picks a wood anew, so a wood crossed by a road doesn't use up all the
                // tries. Plants that spread too far are pulled back to 8 metres from the edge.
                const engine::Vector2& wood = woods[rng() % woods.size()];
                x = std::clamp(wood.x + spread(rng), -half + 8, half - 8);
                z = std::clamp(wood.y + spread(rng), -half + 8, half - 8);
            }
            // Clearance is read at the nearest sample, which at 4 metre spacing can be 2.8 metres
            // away, so the true distance can be that much shorter than asked for.
            if (ground.Clearance(x, z) < clearance) continue;
            // Sunk a little, so that on a slope the foot doesn't hang free on the low side.
            put(Vector3{x, ground.Height(x, z) - 0.15f, z});
            return;
        }
    };
    for (int i = 0; i < s.count; ++i)
        place(7, unit(rng) < s.woodShare, [&](Vector3 p) {
            float scale = 0.8f + unit(rng) * 0.7f;
            if (s.kind == "cacti")
                Cactus(region(p), p, scale, design, rng);
            else
                Tree(region(p), p, scale, design, rng);
        });
    // Boulders stand taller than a bumper, so a car that slides into one stops against its
    // side instead of riding up onto it.
    for (int i = 0; i < s.rocks; ++i)
        place(5, unit(rng) < s.woodShare * 0.5f, [&](Vector3 p) {
            // From 0.9 to 3.3 metres; multiplying two draws makes small rocks more common, with a
            // mean of 1.5.
            float radius = 0.9f + unit(rng) * unit(rng) * 2.4f;
            // The lowest corner lies at least 0.59 radii under the centre, so a centre 0.45 radii
            // up still leaves the rock rooted in the ground.
            Vector3 centre = p + Vector3{0, radius * 0.45f, 0};
            // Drawn once and used for both meshes, so the solid rock has exactly the shape of the
            // drawn one.
            uint32_t seed = static_cast<uint32_t>(rng());
            Region& r = region(p);
            meshkit::Rock(*r.look, centre, radius, seed, design.Colour("rock"), 0.15f);
            meshkit::Rock(*r.solid, centre, radius, seed, {}, 0.15f);
        });

    auto material = std::make_shared<engine::Material>(design.name + "Scenery", "Lit");
    for (size_t i = 0; i < regions.size(); ++i) {
        // Each prop fills both meshes of its region, so an empty look means there is nothing to
        // collide with either.
        if (regions[i].look->vertices.empty()) continue;
        meshkit::Finish(*regions[i].look);
        GameObject& part = root.CreateChild("Region" + std::to_string(i));
        auto& renderer = part.AddComponent<engine::MeshRenderer>();
        renderer.mesh = regions[i].look;
        renderer.SetMaterial(material);
        part.AddComponent<engine::MeshCollider>().SetMesh(*regions[i].solid);
    }
    return root;
}

} // namespace scenes
