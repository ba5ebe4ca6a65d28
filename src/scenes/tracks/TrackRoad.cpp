// The road surface as a ribbon laid just above the ground along the centre line, its cross
// section by kind (off-road: mud with darker ruts where the wheels run, wet and dark with the
// ruts cut in through its mud stretches; rally: a gravel or tarmac carriageway with edge lines
// and a verge), and the markers along its sides.
#include "scenes/tracks/TrackParts.h"

#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/tracks/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Off-road ribbons follow the humps closely; rally roads are smooth and longer.
constexpr float kOffRoadSectionMetres = 3, kRallySectionMetres = 4;

struct SectionPoint {
    float offset; // metres right of the centre line (negative: left)
    Color colour;
    float sink = 0; // metres below the ribbon's height: where the wheels have cut in
};

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// How deep in mud the road is at a distance along it: 0 none .. 1 in the thick of it, the
// mud's look thickening over a few metres from its ends as its grip does.
constexpr float kMudLookRampMetres = 5;
float MudAt(const TrackLine& line, float along) {
    float mud = 0;
    for (const TrackFeature& f : line.features)
        if (f.design.HasGround() && !f.design.HasWater()) {
            float inside = std::min(along - f.startMetres, f.endMetres() - along);
            float t = std::clamp(inside / kMudLookRampMetres, 0.f, 1.f);
            mud = std::max(mud, t * t * (3 - 2 * t));
        }
    return mud;
}

// Mud this thick holds water in its ruts.
constexpr float kPuddleMud = 0.8f;
constexpr float kPuddleLift = 0.015f; // above the rut's floor

// Deepest cut of the ruts in the thick of the mud.
constexpr float kMudRutMetres = 0.07f;

// `mud` darkens an off-road track to wet mud and cuts its ruts in where the wheels run.
std::vector<SectionPoint> CrossSection(const RoadBuild& b, float mud) {
    const float w = b.line.halfWidth;
    const MapDesign& s = b.design;
    if (b.line.kind == RoadKind::Rally)
        return {{-w - 1.6f, s.Colour("verge")}, {-w, s.Colour("roadEdge")},
                {-w + 0.35f, s.Colour("road")}, {w - 0.35f, s.Colour("road")},
                {w, s.Colour("roadEdge")},      {w + 1.6f, s.Colour("verge")}};
    const Color surface = Mix(s.Colour("mud"), s.Colour("deepMud"), mud);
    const Color rut = Mix(s.Colour("rut"), s.Colour("deepRut"), mud);
    const Color verge = Mix(s.Colour("mudVerge"), s.Colour("deepMud"), mud * 0.6f);
    const float cut = kMudRutMetres * mud;
    // A rut under each wheel line, metres out from the centre: its inner side, its floor (dark
    // and cut in), its outer side.
    constexpr float kRut[4] = {0.35f, 0.65f, 0.95f, 1.25f};
    auto rutPoint = [&](int k, float side) {
        bool floor = k == 1 || k == 2;
        return SectionPoint{side * kRut[k], floor ? rut : surface, floor ? cut : 0};
    };
    std::vector<SectionPoint> section{{-w - 1.4f, verge}, {-w, surface}};
    for (int k = 3; k >= 0; --k)
        section.push_back(rutPoint(k, -1));
    for (int k = 0; k < 4; ++k)
        section.push_back(rutPoint(k, 1));
    section.push_back({w, surface});
    section.push_back({w + 1.4f, verge});
    return section;
}

// The ribbon's height at a point: clear of the ground there and around it. Between two ribbon
// vertices the ground's own triangles can rise above the straight edge joining them, and the
// two surfaces would then fight over the same pixels; the highest ground within half a
// section of the point keeps the ribbon above the grass in between.
Vector3 RibbonPoint(const MapGround& g, Vector3 onGround, float reach, float lift) {
    float h = onGround.y;
    for (auto [dx, dz] : {std::pair{reach, 0.f}, {-reach, 0.f}, {0.f, reach}, {0.f, -reach}})
        h = std::max(h, g.Height(onGround.x + dx, onGround.z + dz));
    return {onGround.x, h + lift, onGround.z};
}

} // namespace

void BuildRoad(GameObject& level, const RoadBuild& b) {
    // Bumpy off-road ground needs the ribbon a little higher to stay clear of it.
    const float lift = b.line.kind == RoadKind::Rally ? 0.06f : 0.1f;
    auto mesh = meshkit::NewMesh(level.name + "Road");
    const float length = b.line.length();
    const float step = b.line.kind == RoadKind::Rally ? kRallySectionMetres : kOffRoadSectionMetres;
    const int sections = std::max(2, static_cast<int>(std::ceil(length / step)) + 1);
    const uint32_t width = static_cast<uint32_t>(CrossSection(b, 0).size());
    auto puddles = meshkit::NewMesh(level.name + "Puddles");
    std::vector<uint32_t> rutFloor; // where in a section each rut's floor lies, left edge first
    const std::vector<SectionPoint> thick = CrossSection(b, 1);
    for (uint32_t k = 0; k < width; ++k)
        if (thick[k].sink > 0) rutFloor.push_back(k);
    std::vector<float> mudAt(sections);
    for (int i = 0; i < sections; ++i) {
        float s = length * i / (sections - 1);
        TrackPose pose = PoseAt(b.line, b.ground, s);
        mudAt[i] = MudAt(b.line, s);
        for (const SectionPoint& p : CrossSection(b, mudAt[i])) {
            mesh->vertices.push_back(
                RibbonPoint(b.ground, pose.Side(p.offset, b.ground), step * 0.5f, lift) -
                Vector3{0, p.sink, 0});
            mesh->colors.push_back(p.colour);
            mesh->uvs.push_back({p.offset, s});
        }
    }
    // Water standing in the ruts of thick mud: in every other section, one rut or the other.
    for (int i = 0; i + 1 < sections && rutFloor.size() == 4; i += 2) {
        if (std::min(mudAt[i], mudAt[i + 1]) < kPuddleMud) continue;
        const uint32_t left = rutFloor[(i / 2) % 3 == 1 ? 2 : 0] + static_cast<uint32_t>(i) * width;
        const Vector3 up{0, kPuddleLift, 0};
        meshkit::Quad(*puddles, mesh->vertices[left] + up, mesh->vertices[left + width] + up,
                      mesh->vertices[left + width + 1] + up, mesh->vertices[left + 1] + up,
                      b.design.Colour("water"), {0, 1, 0});
    }
    for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(sections); ++i)
        for (uint32_t k = 0; k + 1 < width; ++k) {
            uint32_t a = i * width + k, c = a + width;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, a + 1, a + 1, c, c + 1});
        }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    GameObject& road = level.CreateChild("Road");
    auto& renderer = road.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetMaterial(b.art.road);
    renderer.castShadows = false;
    if (!puddles->vertices.empty()) {
        meshkit::Finish(*puddles);
        meshkit::AddRenderer(road.CreateChild("Puddles"), puddles, b.art.water).castShadows = false;
    }
}

void BuildMarkers(GameObject& level, const RoadBuild& b) {
    auto mesh = meshkit::NewMesh(level.name + "Markers");
    const bool rally = b.line.kind == RoadKind::Rally;
    const float spacing = rally ? 25.f : 32.f;
    // A run-off between the road and its posts: a car that runs a little wide keeps going.
    const float out = b.line.halfWidth + (rally ? 4.f : 5.f);
    const Color post = rally ? Color{0.95f, 0.95f, 0.93f, 1} : b.design.Colour("trunk");
    const Color tip = b.gateColour();
    for (float s = spacing * 0.5f; s < b.line.length() - 10; s += spacing) {
        TrackPose pose = PoseAt(b.line, b.ground, s);
        for (float side : {-1.f, 1.f}) {
            Vector3 base = pose.Side(side * out, b.ground) - Vector3{0, 0.1f, 0};
            meshkit::Box(*mesh, base + Vector3{0, 0.55f, 0}, {0.14f, 1.1f, 0.14f}, post);
            meshkit::Box(*mesh, base + Vector3{0, 1.05f, 0}, {0.16f, 0.2f, 0.16f}, tip);
        }
    }
    meshkit::Finish(*mesh);
    GameObject& markers = level.CreateChild("Markers");
    auto& renderer = markers.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetMaterial(b.art.props);
    markers.AddComponent<engine::MeshCollider>().SetMesh(*mesh); // posts are solid
}

} // namespace scenes
