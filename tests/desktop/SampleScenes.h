// Sample scenes for the desktop tests and the frame benchmark: a small one with a known
// interface widget, and a heavy one (a 256x256 terrain, fifteen simple cars, a HUD) sized like
// a map of the game. Header-only so the benchmark binary can use it too.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <memory>

namespace sample_scenes {

using engine::Color;
using engine::Vector3;

// Builds two scenes in code from generated terrain, box cars and flat interface images. Register
// files each builder under its scene number, and Plan wraps it as a plan of one build step, which
// fills the scene handed to it. Both builders set up a camera, then light and sky, then meshes,
// then a canvas. TerrainHeight is shared between the ground mesh and whatever has to stand on it,
// and the widget constants are shared with tests that look for those pixels in a captured picture.
constexpr int kSmallScene = 100;
constexpr int kHeavyScene = 101;

// The coloured interface image of the small scene, in reference pixels (bottom-left origin).
constexpr engine::Rect kWidgetRect{140, 510, 200, 100};
// Opaque, so the captured pixels can be compared with this colour directly, with no background
// mixed in.
constexpr Color kWidgetColor{0.1f, 0.9f, 0.2f, 1};

using engine::meshkit::AddRenderer;
using engine::meshkit::BoxMesh;

// Two waves with amplitudes 2.5 and 0.8, so the result stays within -3.3 to 3.3 metres. Terrain's
// colouring relies on that range; change both together.
inline float TerrainHeight(float x, float z) {
    return 2.5f * std::sin(x * 0.05f) * std::cos(z * 0.043f) +
           0.8f * std::sin(x * 0.21f + z * 0.17f);
}

// A grid of `quads` x `quads` cells of `cell` metres centred on the origin, coloured by height.
inline std::shared_ptr<engine::Mesh> Terrain(int quads, float cell) {
    auto m = std::make_shared<engine::Mesh>("Terrain");
    // 256 cells of 1 metre run from -128 to 128 on both axes.
    float half = quads * cell * 0.5f;
    // Inclusive bounds, since a row of cells needs one vertex more than it has cells: 16 cells
    // give 17 x 17 = 289 vertices.
    for (int j = 0; j <= quads; ++j)
        for (int i = 0; i <= quads; ++i) {
            float x = i * cell - half, z = j * cell - half, y = TerrainHeight(x, z);
            m->vertices.push_back({x, y, z});
            m->uvs.push_back({i / 8.f, j / 8.f});
            // Maps the height range -3.3 to 3.3 onto 0 to 1; a height of 0 gives 0.5.
            float t = (y + 3.3f) / 6.6f;
            m->colors.push_back({0.35f + 0.25f * t, 0.45f + 0.1f * t, 0.2f + 0.05f * t, 1});
        }
    // Index of a vertex in the row-by-row order of the loop above. It needs 32 bits: 256 cells a
    // side make 257 x 257 = 66049 vertices, more than 16 bits can number.
    auto at = [&](int i, int j) { return static_cast<uint32_t>(j * (quads + 1) + i); };
    // Two triangles per cell, sharing the diagonal from (i, j) to (i + 1, j + 1). The cross
    // product of their first two edges points up; reversing the order would turn the faces
    // downwards.
    for (int j = 0; j < quads; ++j)
        for (int i = 0; i < quads; ++i)
            m->triangles.insert(m->triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1),
                                                     at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

inline std::shared_ptr<engine::Material> MaterialOf(const char* shader, Color base,
                                                    float reflection = 0) {
    auto m = std::make_shared<engine::Material>(shader, shader);
    m->SetColor("_BaseColor", base);
    m->SetFloat("_ReflectionColor", reflection);
    return m;
}

inline void AddSunAndSky(engine::Scene& scene) {
    auto& sun = scene.CreateObject("Sun");
    sun.transform().SetLocalEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>();
    scene.CreateObject("Environment").AddComponent<engine::Environment>();
}

inline engine::GameObject& AddCanvas(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().Fill();
    return canvas;
}

inline engine::Image& AddImage(engine::GameObject& parent, const char* name, engine::Rect rect,
                               Color color) {
    auto& go = parent.CreateChild(name);
    auto& rt = go.AddComponent<engine::RectTransform>();
    // With anchors and pivot all at the parent's bottom left corner, position and size are simply
    // the rect: the small scene's widget covers x 140 to 340 and y 510 to 610.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {rect.x, rect.y};
    rt.sizeDelta = {rect.width, rect.height};
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A car of boxes: body, cabin with glass, four wheels; a few hundred triangles.
inline void AddCar(engine::Scene& scene, Vector3 position, float yawDegrees, Color paint) {
    // Seven renderers a car, each with its own mesh and material and none shared between cars, so
    // the heavy scene's fifteen cars add 105.
    auto& car = scene.CreateObject("Car");
    car.transform().SetLocalPosition(position);
    car.transform().SetLocalEulerAngles({0, yawDegrees, 0});
    AddRenderer(car.CreateChild("Body"), BoxMesh({1.8f, 0.7f, 4.2f}),
                MaterialOf("Paint", paint, 0.5f))
        .gameObject()
        .transform()
        .SetLocalPosition({0, 0.75f, 0});
    // The body spans heights 0.4 to 1.1 and the cabin 1.1 to 1.7, so the cabin rests on it without
    // a gap.
    auto& cabin = car.CreateChild("Cabin");
    cabin.transform().SetLocalPosition({0, 1.4f, -0.3f});
    AddRenderer(cabin, BoxMesh({1.6f, 0.6f, 2.0f}), MaterialOf("Paint", paint, 0.5f));
    auto glass = std::make_shared<engine::Material>("Glass", "Glass");
    glass->SetColor("_DiffuseColor", {0.1f, 0.12f, 0.15f, 0.5f});
    glass->SetColor("_BaseColor", {1, 1, 1, 0.6f});
    auto& windscreen = cabin.CreateChild("Windscreen");
    // Relative to the cabin, whose front face is at z = 1.0. The pane is 0.04 thick, so it fills
    // 1.00 to 1.04 and lies on that face instead of inside it.
    windscreen.transform().SetLocalPosition({0, 0, 1.02f});
    AddRenderer(windscreen, BoxMesh({1.5f, 0.5f, 0.04f}), glass);
    for (float x : {-0.95f, 0.95f})
        for (float z : {-1.3f, 1.4f}) {
            auto& wheel = car.CreateChild("Wheel");
            // Half the wheel's height of 0.76, which puts its underside at the car's origin;
            // callers can therefore place a car at ground height.
            wheel.transform().SetLocalPosition({x, 0.38f, z});
            AddRenderer(wheel, BoxMesh({0.3f, 0.76f, 0.76f}, {0.1f, 0.1f, 0.1f, 1}),
                        MaterialOf("Lit", Color::White()));
        }
}

inline void BuildSmall(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Camera");
    // The camera looks down by 15 degrees from the cube's own height, so the cube appears above
    // the middle of the picture. The window tests sample fixed pixels that depend on this view.
    camera.transform().SetLocalPosition({0, 3, -8});
    camera.transform().SetLocalEulerAngles({15, 0, 0});
    camera.AddComponent<engine::Camera>();
    AddSunAndSky(scene);
    AddRenderer(scene.CreateObject("Ground"), Terrain(16, 4),
                MaterialOf("Terrain", Color::White()));
    auto& cube = scene.CreateObject("Cube");
    cube.transform().SetLocalPosition({0, 3, 0});
    cube.transform().SetLocalEulerAngles({0, 35, 0});
    AddRenderer(cube, BoxMesh({2, 2, 2}), MaterialOf("Paint", {0.8f, 0.1f, 0.1f, 1}, 0.4f));
    auto& canvas = AddCanvas(scene);
    AddImage(canvas, "Widget", kWidgetRect, kWidgetColor);
}

inline void BuildHeavy(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Camera");
    // Four metres above the ground near one corner, turned 45 degrees to look along the diagonal
    // where the cars stand.
    camera.transform().SetLocalPosition({-100, TerrainHeight(-100, -100) + 4, -100});
    camera.transform().SetLocalEulerAngles({8, 45, 0});
    camera.AddComponent<engine::Camera>();
    AddSunAndSky(scene);
    AddRenderer(scene.CreateObject("Terrain"), Terrain(256, 1),
                MaterialOf("Terrain", Color::White()));
    for (int i = 0; i < 15; ++i) {
        // Cars stand every 9 metres along the view diagonal, 4 metres to alternate sides; 0.707 is
        // the cosine of 45 degrees. The first has d = 12 and side = -4, giving x about -94.3 and z
        // about -88.7. The last has d = 138 and still stands on the terrain.
        float d = 12.f + 9.f * i, side = (i % 2 ? 4.f : -4.f);
        float x = -100 + d * 0.707f + side * 0.707f, z = -100 + d * 0.707f - side * 0.707f;
        // Channels stay within 0 to 1 for these fifteen cars; red would pass 1 from i = 17.
        Color paint{0.2f + 0.05f * i, 0.9f - 0.05f * i, 0.3f + 0.03f * i, 1};
        AddCar(scene, {x, TerrainHeight(x, z), z}, 45.f + 20.f * i, paint);
    }
    auto& canvas = AddCanvas(scene);
    AddImage(canvas, "Speed", {1040, 20, 220, 220}, {0, 0, 0, 0.4f});
    auto& gauge = AddImage(canvas, "Gauge", {1050, 30, 200, 200}, {1, 0.6f, 0.1f, 0.9f});
    gauge.fillMethod = engine::Image::FillMethod::Radial360;
    gauge.SetFillAmount(0.62f);
    auto& timer = AddImage(canvas, "Timer", {440, 660, 400, 40}, {0, 0, 0, 0.5f});
    auto& label = timer.gameObject().CreateChild("Label");
    label.AddComponent<engine::RectTransform>().Fill();
    label.AddComponent<engine::Text>().text = "01:23.45  \xEF\xBB\xA3\xEF\xBA\x8E\xEF\xBA\xB3";
    // Six buttons in a row from x = 20 to 670, clear of the speed panel that starts at 1040.
    for (int i = 0; i < 6; ++i)
        AddImage(canvas, "Button", {20.f + 110 * i, 20, 100, 100}, {1, 1, 1, 0.35f});
    auto& fuel = AddImage(canvas, "Fuel", {20, 660, 300, 30}, {0.2f, 0.8f, 0.3f, 1});
    fuel.fillMethod = engine::Image::FillMethod::Horizontal;
    fuel.SetFillAmount(0.7f);
}

// The builder is captured as a plain function pointer, so the plan stays valid after this call
// returns and makes a fresh step list each time it runs.
inline engine::ScenePlan Plan(void (*build)(engine::Scene&)) {
    return [build] { return std::vector<engine::BuildStep>{build}; };
}

// ScreenCaptureTest searches scene numbers 0 to 127 only, so a sample scene numbered higher would
// not be captured.
inline void Register(engine::Engine& engine) {
    engine.scenes().Register(kSmallScene, "DesktopSample", Plan(BuildSmall));
    engine.scenes().Register(kHeavyScene, "DesktopHeavy", Plan(BuildHeavy));
}

} // namespace sample_scenes
