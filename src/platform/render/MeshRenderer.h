// Draws a mesh with one material per sub-mesh (here: one material for the whole mesh, or a list
// the renderer cycles through by triangle range).
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Component {
    KES_COMPONENT(MeshRenderer, Component)

public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;

    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    void SetMaterial(std::shared_ptr<Material> m) {
        if (materials.empty())
            materials.push_back(std::move(m));
        else
            materials.front() = std::move(m);
    }
};

// A 3D text in the world (number plates).
class TextMesh : public Component {
    KES_COMPONENT(TextMesh, Component)

public:
    std::string text;
    Color color = Color::Black();
    float characterSize = 0.1f;
};

// The scene's look: sky, fog and ambient light.
class Environment : public Component {
    KES_COMPONENT(Environment, Component)

public:
    Color skyTop{0.35f, 0.55f, 0.85f, 1};
    Color skyHorizon{0.75f, 0.82f, 0.9f, 1};
    Color fogColor{0.75f, 0.8f, 0.85f, 1};
    float fogStart = 120.f;
    float fogEnd = 450.f;
    Color ambient{0.45f, 0.45f, 0.5f, 1};
};

// The sun: a directional light along the object's forward axis.
class Light : public Component {
    KES_COMPONENT(Light, Component)

public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1.f;
    bool shadows = true;
};

} // namespace engine
