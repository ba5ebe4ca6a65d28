// Mud and fords on a layout's road. A mud stretch is a surface patch as wide as the road and its
// verges; a ford is a patch over its whole bed holding water up to a level the designed depth
// above the lowest point of the road through it, and a sheet of water at that level, which the
// banks rising out of it hide where they stand higher.
#include "scenes/tracks/TrackParts.h"

#include "platform/physics/SurfacePatch.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/tracks/MeshKit.h"

#include <algorithm>

namespace scenes {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kPathStepMetres = 4;
constexpr float kVergeMetres = 1.5f; // mud reaches onto the verges
constexpr float kMudEdgeMetres = 2;  // and thins out over this much past them and its ends
constexpr int kWaterAcross = 6;      // points across the water sheet

float LowestRoad(const LayoutBuild& b, const TrackFeature& f) {
    float lowest = 1e9f;
    for (float s = f.startMetres; s <= f.endMetres(); s += 1)
        lowest = std::min(lowest, PoseAt(b.line, b.ground, s).ground.y);
    return lowest;
}

std::shared_ptr<engine::Mesh> WaterSheet(const LayoutBuild& b, const TrackFeature& f, float level,
                                         float halfWidth) {
    auto mesh = meshkit::NewMesh("Water");
    const engine::Color colour = b.design.Colour("water");
    int rows = 0;
    for (float s = f.startMetres; s <= f.endMetres(); s += kPathStepMetres / 2, ++rows) {
        TrackPose pose = PoseAt(b.line, b.ground, s);
        for (int k = 0; k < kWaterAcross; ++k) {
            float across = halfWidth * (2.f * k / (kWaterAcross - 1) - 1);
            engine::Vector2 p = engine::Vector2{pose.ground.x, pose.ground.z} + pose.right * across;
            mesh->vertices.push_back({p.x, level, p.y});
            mesh->normals.push_back({0, 1, 0});
            mesh->colors.push_back(colour);
            mesh->uvs.push_back({across, s});
        }
    }
    for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rows); ++r)
        for (uint32_t k = 0; k + 1 < kWaterAcross; ++k) {
            uint32_t a = r * kWaterAcross + k, c = a + kWaterAcross;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, a + 1, a + 1, c, c + 1});
        }
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

void BuildSurfaces(GameObject& level, const LayoutBuild& b) {
    int mud = 0, ford = 0;
    for (const TrackFeature& f : b.line.features) {
        const FeatureDesign& d = f.design;
        if (!d.HasGround()) continue;
        const bool water = d.HasWater();
        GameObject& stretch = level.CreateChild(water ? "Ford" + std::to_string(ford++)
                                                      : "Mud" + std::to_string(mud++));
        auto& patch = stretch.AddComponent<engine::SurfacePatch>();
        for (float s = f.startMetres;; s = std::min(s + kPathStepMetres, f.endMetres())) {
            patch.path.push_back(PoseAt(b.line, b.ground, s).ground);
            if (s >= f.endMetres()) break;
        }
        patch.grip = d.grip;
        patch.rollingResistance = d.rollingResistance;
        patch.ploughDrag = d.ploughDrag;
        if (!water) {
            patch.halfWidth = b.line.halfWidth + kVergeMetres + kMudEdgeMetres;
            patch.edgeMetres = kMudEdgeMetres;
            continue;
        }
        // The water fills the bed across the road and beyond, up to where the banks rise.
        const float halfWidth = d.spreadMetres + d.fadeMetres * 0.5f;
        patch.halfWidth = halfWidth;
        patch.edgeMetres = 1;
        patch.hasWater = true;
        patch.waterLevel = LowestRoad(b, f) + d.waterDepth;
        GameObject& sheet = stretch.CreateChild("Water");
        meshkit::AddRenderer(sheet, WaterSheet(b, f, patch.waterLevel, halfWidth), b.art.water);
        sheet.GetComponent<engine::MeshRenderer>()->castShadows = false;
    }
}

} // namespace scenes
