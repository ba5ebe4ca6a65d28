// What the current frame shows of the world: the drawing camera, the sun, the scene's sky and
// fog, and every active mesh renderer and 3D text with its world matrix. GL-free.
#pragma once

#include "platform/desktop/Matrix4.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include <vector>

namespace desktop {

struct MeshItem {
    const engine::MeshRenderer* renderer;
    Matrix4 model;
};

struct TextItem {
    const engine::TextMesh* text;
    Matrix4 model;
};

struct SceneView {
    const engine::Camera* camera = nullptr; // none: only the interface is drawn
    engine::Vector3 cameraPosition;
    engine::Quaternion cameraRotation;
    const engine::ColorGrading* grading = nullptr;
    const engine::Environment* environment = nullptr;
    const engine::Light* sun = nullptr;
    engine::Vector3 sunForward{0.3f, -0.8f, 0.5f};
    std::vector<MeshItem> meshes;
    std::vector<TextItem> texts;
};

SceneView GatherScene(const engine::World& world);

} // namespace desktop
